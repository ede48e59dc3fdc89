/*
 * Reads, replaces and appends to files in the data folder; writing creates the folders that are
 * lacking.
 */
#include "engine/services/DataFiles.h"

#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(std::string_view name) {
    return Runtime::Current().Settings().dataFolder / name;
}

void WriteTo(const fs::path& path, std::string_view text, std::ios::openmode mode) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, mode | std::ios::binary);
    file << text;
    // Closing flushes the buffer, so that a late failure still shows in the test below. The
    // destructor would swallow it.
    file.close();
    if (!file) throw Error("cannot write {}", path.string());
}

}  // namespace

std::optional<std::string> ReadDataFile(std::string_view name) {
    return ReadWholeFile(PathOf(name));
}

void ReplaceDataFile(std::string_view name, std::string_view contents) {
    const fs::path draft = PathOf(name) += ".new";
    WriteTo(draft, contents, std::ios::trunc);
    // The draft is complete and closed before it takes the old file's place. A failed write throws
    // earlier and leaves the old file untouched.
    fs::rename(draft, PathOf(name));
}

std::size_t AppendToDataFile(std::string_view name, std::string_view text) {
    WriteTo(PathOf(name), text, std::ios::app);
    return fs::file_size(PathOf(name));
}

}  // namespace engine
