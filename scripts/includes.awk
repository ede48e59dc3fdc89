# Prints each include under src/ that runs against the layers. The first file is ARCHITECTURE.md, whose table
# gives the order of the engine's folders.

BEGIN {
    # Each library's headers, and the one folder whose .cpp files may include them.
    home["^nlohmann/"] = "engine/data"
    home["^sqlite3"] = "engine/storage"
    home["^curl/"] = "engine/services"
    home["^(bullet/|bt[A-Z]|Bullet|LinearMath/)"] = "engine/physics"
    home["^(recastnavigation/|Recast|Detour)"] = "engine/navigation"
    home["^(ft2build|freetype)"] = "engine/render"
    home["^(SDL|GL|EGL/|KHR/|stb)"] = "engine/platform"
    home["^CLI/"] = "app"

    split("framework gathering buildings agents interface", game, " ")
    for (i in game) layer[game[i]] = 100
    layer["app"] = 101
}

# The folder that a path from src/ belongs to: "engine/core" or "buildings".
function folder_of(path,    parts) {
    split(path, parts, "/")
    return parts[1] == "engine" ? "engine/" parts[2] : parts[1]
}

function refuse(reason) {
    print FILENAME ":" FNR ": " reason
    failed = 1
}

FILENAME == "ARCHITECTURE.md" {
    if (/^\| `src\/engine\/`/) in_table = 1
    else if (!/^\|/) in_table = 0
    else if (in_table && split($0, cells, "`") > 1) layer["engine/" cells[2]] = ++stacked
    next
}

FILENAME ~ /^src\// && /^#include ["<]/ {
    own = folder_of(substr(FILENAME, 5))
    split($0, pieces, /["<>]/)
    header = pieces[2]
    other = folder_of(header)

    for (library in home) {
        if (header !~ library) continue
        if (own != home[library] || FILENAME !~ /\.cpp$/) refuse(header " belongs in the .cpp files of " home[library])
        next
    }
    if (!(own in layer)) refuse(own " is none of the layers in ARCHITECTURE.md")
    else if (header ~ /\.\./ || (/^#include "/ && !(other in layer))) refuse(header " is not written from src/")
    else if (other in layer && layer[other] > layer[own]) refuse(own " may not include " other)
}

END { exit failed }
