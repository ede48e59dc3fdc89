// Takes pictures of models, templates and scenes without a display, in the game's own light.

#include <algorithm>
#include <cmath>
#include <set>

#include <CLI/CLI.hpp>

#include "app/Register.h"
#include "engine/core/Text.h"
#include "engine/data/Schema.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Program.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/Model.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "staging/CommandLine.h"
#include "staging/Staging.h"

namespace {

using namespace engine;

// The camera looks down by this many degrees when neither --pitch nor --from-front is given.
constexpr float kGamePitch = 50;
constexpr float kLabelHeight = 34;
constexpr Color kInk{0.15f, 0.13f, 0.17f, 1};

struct Options {
    std::vector<std::string> names;
    std::string out = "sheet.png";
    std::string size;
    std::filesystem::path assets = DefaultAssetFolder();
    bool fromFront = false;
    bool icons = false;
    bool scene = false;
    std::optional<float> pitch;
    float yaw = 0;
    std::vector<float> at;
    float width = 14;
    float seconds = 0;

    // An explicit --pitch wins over both defaults, while --yaw is added to the front view's turn:
    // --from-front with --yaw 10 gives a pitch of 20 and a yaw of 215.
    Quat Rotation() const {
        return Euler({pitch.value_or(fromFront ? 20 : kGamePitch), yaw + (fromFront ? 205 : 0), 0});
    }
};

bool IsTemplate(const std::string& name) {
    return name.starts_with("templates/");
}

/// Adds the model or template of that name, or else all that lie under the name.
void Collect(const std::string& name, const Options& options, std::vector<std::string>& found) {
    const Json* json = Assets::Find(name);
    const auto has = [&](const char* key) { return json && json->Find(key); };
    // One of these keys marks an object as something to draw. Returning here keeps the search from
    // descending into its own parts and children.
    if (has("parts") || has("shape") || has("model") || has("components") || has("children") ||
        has("extends")) {
        found.push_back(name);
        return;
    }
    // Without such a key the object is a group, so its members are tried as longer names. Members
    // that are neither objects nor folders add nothing.
    if (json && json->IsObject()) {
        for (const auto& member : json->AsObject()) Collect(name + "/" + member.first, options, found);
    }
    // This is no alternative to the branch above: a name that is both a group and a folder yields
    // the contents of both.
    if (std::filesystem::is_directory(options.assets / name)) {
        // The set sorts the names, since directory order is unspecified, and merges a file
        // pine.json with a folder pine into one stem.
        std::set<std::string> stems;
        for (const auto& entry : std::filesystem::directory_iterator(options.assets / name))
            stems.insert(entry.path().stem());
        for (const std::string& stem : stems) Collect(fmt::format("{}/{}", name, stem), options, found);
    } else if (!json) {
        throw Error("there is no asset \"{}\"", name);
    }
}

// Only children are tested for being active, so the root is drawn regardless, and an inactive
// child hides everything below it.
void DrawTree(const GameObject& object, DrawList& list) {
    for (const Drawable* drawable : object.GetComponents<Drawable>()) drawable->Draw(list);
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) DrawTree(*child, list);
    }
}

/// What a model or a template shows, seen from so far away that nothing is left out.
std::vector<DrawList::Solid> SolidsOf(const std::string& name) {
    DrawList list({.position = {0, 0, -200}, .fieldOfView = 90}, {});
    if (IsTemplate(name)) {
        DrawTree(LoadAsset<Template>(name)->Specimen(), list);
    } else {
        list.Add(LoadAsset<Model>(name)->Geometry(), Mat4(1));
    }
    return list.solids;
}

Bitmap DrawCell(Offscreen& offscreen, const std::string& name, Vec2 size, const Options& options) {
    // The solids serve twice: merged into one mesh to measure and frame the asset, then one by
    // one, with their own looks, to draw it.
    const std::vector<DrawList::Solid> solids = SolidsOf(name);
    Mesh whole;
    for (const DrawList::Solid& solid : solids) whole.Append(*solid.mesh, solid.transform);
    whole.UpdateBounds();

    Viewpoint view{.rotation = options.Rotation(), .fieldOfView = 20, .size = size};
    // The fog and the lawn below take their distances from view.farthest, so the camera has to be
    // framed first.
    view.Frame(whole.points, 0.72f);
    Daylight light{.fogStart = view.farthest, .fogEnd = 2 * view.farthest};
    // The sun turns by half a circle with the front view, but does not follow --yaw.
    if (options.fromFront) light.sunDirection = Yaw(180) * light.sunDirection;
    DrawList list(view, light);

    Mesh lawn;
    const float reach = view.farthest / 4;
    // The lawn lies 2 mm below the lowest point or below height 0, whichever is lower, so the
    // surfaces don't coincide. A lowest point of -0.3 puts it at -0.302; one of 0.5 leaves the
    // asset hovering over a lawn at -0.002.
    lawn.AddLid(RingAt({{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}},
                       std::min(whole.bounds.min.y, 0.0f) - 0.002f),
                true, {0.52f, 0.78f, 0.34f, 1});
    lawn.UpdateBounds();
    Overlay overlay;
    // In this mode the draw list stays empty and the cell shows just the overlay: the icon large,
    // beside the label's strip, and again 40 units wide in a corner. The solids still supply the
    // label's measurements.
    if (options.icons) {
        const Sprite* sprite = LoadAsset<Sprite>(name).Get();
        overlay.Add(OverlayIcon{.rect = {{0, kLabelHeight}, size - Vec2(0, kLabelHeight)}, .sprite = sprite});
        overlay.Add(OverlayIcon{.rect = {{2, size.y - 42}, {40, 40}}, .sprite = sprite});
    } else {
        list.Add(lawn, Mat4(1), {.castsShadow = false});
        for (const DrawList::Solid& solid : solids) list.Add(*solid.mesh, solid.transform, solid.look);
    }

    const Vec3 metres = whole.bounds.max - whole.bounds.min;
    // The text after the first slash is shown, so models/pine becomes pine. Without a slash, find
    // gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string label =
        fmt::format("{}\n{:.1f} x {:.1f} x {:.1f} m, {} tris", name.substr(name.find('/') + 1), metres.x,
                    metres.y, metres.z, whole.faces.size());
    overlay.Add(OverlayBox{.rect = {{0, 0}, size}, .color = {}, .outline = 1, .outlineColor = kInk});
    // The text shrinks to fit narrow cells: a label 20 wide at size 1 in a cell 200 wide gets (200
    // - 8) / 20 = 9.6 instead of 13.
    overlay.Add(OverlayText{.rect = {{0, 2}, {size.x, kLabelHeight}},
                            .text = label,
                            .size = std::min(13.0f, (size.x - 8) / Font::Measure(label, 1).x),
                            .outline = 2,
                            .outlineColor = kInk});
    return offscreen.Draw(list, overlay);
}

/// A faulty asset is reported, and leaves its cell black.
Bitmap DrawSheet(Offscreen& offscreen, const Options& options, bool& faulty) {
    std::vector<std::string> names;
    // This runs outside the try below, so a name that matches nothing ends the tool instead of
    // leaving a black cell.
    for (const std::string& name : options.names) Collect(name, options, names);
    if (names.empty()) throw Error("there is nothing to show");

    Bitmap sheet(ParseSize(options.size.empty() ? "1500x1000" : options.size));
    const int count = static_cast<int>(names.size());
    // Picks columns that make the cells roughly square. Ten names on 1500x1000 give sqrt(15) =
    // 3.87, so 4 columns, 3 rows and cells of 375x333. The cap matters for a single name, which
    // would otherwise get 2 columns.
    const int columns = std::min(
        count, static_cast<int>(std::ceil(std::sqrt(1.0 * count * sheet.Size().x / sheet.Size().y))));
    const int rows = (count + columns - 1) / columns;
    const glm::ivec2 cell = sheet.Size() / glm::ivec2(columns, rows);
    for (int i = 0; i < count; ++i) {
        try {
            // Rows are filled from the highest index down: with 4 columns and 3 rows, name 0 goes
            // to row 2 and name 8 to row 0.
            sheet.Paste(DrawCell(offscreen, names[i], cell, options),
                        cell * glm::ivec2(i % columns, rows - 1 - i / columns));
        } catch (const DataError& error) {
            fmt::print(stderr, "gallery: {}\n", engine::Printable(error.what()));
            // The loop goes on to the next name, and the flag later turns into exit status 1.
            faulty = true;
        }
    }
    return sheet;
}

Bitmap DrawScene(Offscreen& offscreen, const Options& options) {
    if (!options.size.empty()) Screen::Resize(ParseSize(options.size));
    Scenes::LoadFirst(options.names.front());
    for (std::size_t i = 1; i < options.names.size(); ++i) Scenes::Load(options.names[i], LoadMode::Additive);
    // The two extra frames let the scenes update even when --seconds is 0.
    staging::RunFor(options.seconds + 2 * staging::kFrame);
    // Here the game's own camera takes the picture, so the options for pitch, yaw and width have
    // no effect.
    if (options.at.empty() && Camera::Main()) return offscreen.Screenshot();

    Viewpoint view{.rotation = options.Rotation(), .size = Screen::Size()};
    const Vec3 middle = options.at.empty() ? Vec3() : AtHeight({options.at[0], options.at[1]}, 0);
    // Half the width to each side along the camera's right: 14 metres put the two framed points 7
    // metres from the middle, whatever the yaw.
    const Vec3 side = view.rotation * kRight * options.width / 2.0f;
    view.Frame({middle - side, middle + side}, 1);
    const DrawList seen = DrawScenes(view);
    // The haze is meant for the game's own distance, and would hide an overview.
    Daylight light = seen.daylight;
    light.fogStart = view.farthest;
    light.fogEnd = 2 * view.farthest;
    // The contents are moved to a second list because the light is given when a list is made, and
    // the fog distances depend on the first one's daylight.
    DrawList list(view, light);
    list.terrain = seen.terrain;
    list.solids = seen.solids;
    list.billboards = seen.billboards;
    return offscreen.Draw(list, {});
}

int Run(const Options& options) {
    // Declared before the runtime and so destroyed after it: the data folder outlasts the runtime
    // that uses it.
    const staging::TemporaryFolder folder;
    const Runtime runtime({.assetFolder = options.assets, .dataFolder = folder.Path()});
    app::RegisterTypes();
    Offscreen offscreen;
    bool faulty = false;
    (options.scene ? DrawScene(offscreen, options) : DrawSheet(offscreen, options, faulty))
        .SavePng(options.out);
    // The picture has been saved by now, so a sheet with faulty cells is still written. Scenes
    // never set the flag; their errors reach main as exceptions.
    return faulty ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws a labelled sheet of models and templates, or a picture of scenes.", "gallery");
    // DrawScene takes the first name without a check and relies on this option being required.
    app.add_option("names", options.names, "Assets, or files and folders of them: models/pine templates")
        ->required();
    app.add_option("--out", options.out, "The PNG file to write");
    app.add_option("--size", options.size, "WxH of the picture");
    app.add_option("--assets", options.assets, "The asset folder");
    app.add_flag("--from-front", options.fromFront, "Look at the +z side, where figures have their faces");
    app.add_flag("--icons", options.icons, "Show models as the icons that they make");
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
    app.add_option("--yaw", options.yaw, "Degrees that the camera is turned");
    app.add_flag("--scene", options.scene, "The names are scenes (Level1), loaded together");
    // Exactly two values, because DrawScene reads both once the list is not empty. Without extra
    // arguments, "--at 3,4 Level1" leaves Level1 to the names.
    app.add_option("--at", options.at, "X,Z to look at, in place of the scene's camera")
        ->delimiter(',')
        ->expected(2)
        ->allow_extra_args(false);
    app.add_option("--width", options.width, "Metres of ground across the picture, with --at");
    app.add_option("--seconds", options.seconds, "How long the scenes run first");
    if (const auto status = staging::Parse(app, argc, argv)) return *status;
    return Run(options);
} catch (const std::exception& error) {
    return staging::Fail("gallery", error);
}
