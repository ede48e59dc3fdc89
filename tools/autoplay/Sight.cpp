#include "autoplay/Sight.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/data/Assets.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace autoplay {

using engine::Vec2;
using engine::Vec3;

namespace {

/// Which model each mesh belongs to, as "sources/pine/piece1": what one learns of the look of things.
struct Catalogue {
    std::map<const engine::Mesh*, std::string> names;
};

const Catalogue& Models() {
    auto& catalogue = engine::Slot<Catalogue>();
    if (!catalogue.names.empty()) return catalogue;
    const auto folder = engine::Runtime::Current().Settings().assetFolder / "models";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file =
            "models/" + entry.path().lexically_relative(folder).replace_extension().string();
        const engine::Json* content = engine::Assets::Find(file);
        if (!content || !content->IsObject()) continue;
        const auto add = [&](const std::string& name) {
            try {
                const auto model = engine::LoadAsset<engine::Model>(engine::Json(name));
                catalogue.names.emplace(&model->Geometry(), name.substr(7));
            } catch (const std::exception&) {
                // A member that is no model, such as a file's own parts.
            }
        };
        if (content->Find("parts") || content->Find("shape")) {
            add(file);
            continue;
        }
        for (const auto& [member, value] : content->AsObject()) {
            if (value.IsObject()) add(file + "/" + member);
        }
    }
    return catalogue;
}

std::string Family(const std::string& model) {
    return model.substr(0, model.rfind('/'));
}

std::string Part(const std::string& model) {
    return model.substr(model.rfind('/') + 1);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

Kind KindOf(const std::string& model) {
    const std::string family = Family(model);
    const std::string part = Part(model);
    if (family == "figures/player") return Kind::Figure;
    if (family == "figures/woodcutter" || family == "figures/stonecutter") return Kind::Servant;
    if (family == "figures/soldier" || family == "figures/brute") return Kind::Raider;
    if (StartsWith(family, "animals/")) return Kind::Animal;
    if (model == "markers/guideArrow") return Kind::Arrow;
    if (model == "markers/groundArrow") return Kind::Pointer;
    if (family == "tools") return Kind::Tool;
    if (family == "items") return Kind::Item;
    if (StartsWith(family, "sources/")) {
        // The base stays when all is taken: only the pieces show that there is something to gather.
        if (!StartsWith(part, "piece") && !StartsWith(part, "fragment") && part != "crystal")
            return Kind::Other;
        if (family == "sources/rock" || family == "sources/crystalRock") return Kind::Rock;
        if (family == "sources/berryBush") return Kind::Bush;
        if (family == "sources/fishingSpot") return Kind::Fish;
        return Kind::Tree;
    }
    if ((StartsWith(family, "buildings/") && (StartsWith(part, "level") || part == "gate")) ||
        family == "ships") {
        return Kind::Building;
    }
    return Kind::Other;
}

/// Whether a building is only partly there: above some height it is a pale ghost.
bool IsGhost(const engine::Look& look, const engine::Bounds& drawn, const engine::Mat4& transform) {
    constexpr float kSlack = 0.05f;
    return look.cutoutHeight < drawn.max.y - transform[3].y - kSlack;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.position, b.position);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

/// The box on screen of what lies in `bounds`; none when any of it is behind the camera.
std::optional<Rect> Project(const engine::Viewpoint& view, const engine::Bounds& bounds) {
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x,
                         (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec3 pixel = view.ToScreen(point);
        if (pixel.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(pixel));
        high = glm::max(high, Vec2(pixel));
    }
    return Rect{low, high - low};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.position.x < b.Max().x && b.position.x < a.Max().x && a.position.y < b.Max().y &&
           b.position.y < a.Max().y;
}

void SeeWorld(Sight& sight) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Viewpoint view = camera->View();
    const engine::DrawList list = engine::DrawScenes(view);
    const Rect screen{{0, 0}, sight.screen};
    const auto& names = Models().names;

    for (const engine::DrawList::Solid& solid : list.solids) {
        if (!solid.inView) continue;
        const auto named = names.find(solid.mesh);
        if (named == names.end()) continue;
        Kind kind = KindOf(named->second);
        if (kind == Kind::Other) continue;
        const engine::Bounds drawn = solid.mesh->bounds.Transformed(solid.transform);
        if (kind == Kind::Building && IsGhost(solid.look, drawn, solid.transform)) kind = Kind::Site;
        const auto box = Project(view, drawn);
        if (!box || !Overlaps(*box, screen)) continue;
        const Vec3 place(solid.transform[3]);
        const Vec3 foot = view.ToScreen(place);
        if (!Rect(screen).Contains(Vec2(foot)) && kind != Kind::Site && kind != Kind::Building) continue;

        // The parts of one thing are drawn at one place, or near it for a figure's limbs. A gateway in a
        // wall is told apart from the wall.
        const std::string family = Part(named->second) == "gate" ? named->second : Family(named->second);
        float joins = 0.05f;
        if (kind == Kind::Figure || kind == Kind::Servant || kind == Kind::Raider || kind == Kind::Animal)
            joins = 1.2f;
        // A rock is a heap of fragments.
        if (kind == Kind::Rock) joins = 1.8f;
        auto same = std::ranges::find_if(sight.things, [&](const Picture& seen) {
            return seen.model == family &&
                   glm::distance(engine::Flat(seen.place), engine::Flat(place)) < joins;
        });
        if (same != sight.things.end()) {
            same->box = Union(same->box, *box);
            ++same->parts;
            continue;
        }
        Picture picture{
            .kind = kind, .model = family, .foot = Vec2(foot), .box = *box, .depth = foot.z, .place = place};
        if (kind == Kind::Arrow) {
            // It hovers over what it points at.
            picture.foot = Vec2(view.ToScreen(engine::Vec3(place.x, 0, place.z)));
        }
        if (kind == Kind::Pointer) {
            const Vec3 ahead = view.ToScreen(place + Vec3(solid.transform * engine::Vec4(0, 0, 1, 0)));
            picture.heading = engine::Vec2(ahead) - Vec2(foot);
        }
        if (kind == Kind::Figure) {
            // The figure's feet: its body is drawn well above the ground.
            picture.foot = Vec2(view.ToScreen(engine::Vec3(place.x, 0, place.z)));
            picture.place = Vec3(place.x, 0, place.z);
        }
        sight.things.push_back(std::move(picture));
    }

    // What stands wholly behind a building is hidden by it; the figure shows through as a silhouette.
    const auto hides = [](const Picture& front, const Picture& back) {
        return front.kind == Kind::Building && back.kind != Kind::Figure && back.kind != Kind::Arrow &&
               back.kind != Kind::Pointer && front.depth < back.depth &&
               front.box.Contains(back.box.position) && front.box.Contains(back.box.Max());
    };
    std::vector<Picture> seen;
    for (const Picture& thing : sight.things) {
        if (std::ranges::none_of(sight.things, [&](const Picture& other) { return hides(other, thing); }))
            seen.push_back(thing);
    }
    sight.things = std::move(seen);

    // A tool in the figure's hands is no pick-up.
    std::optional<Picture> figure;
    for (const Picture& thing : sight.things) {
        if (thing.kind == Kind::Figure) figure = thing;
    }
    if (figure) {
        const Rect around{figure->box.position - figure->box.size * 0.3f, figure->box.size * 1.6f};
        std::erase_if(sight.things, [&](const Picture& thing) {
            return thing.kind == Kind::Figure || (thing.kind == Kind::Tool && around.Contains(thing.foot));
        });
        sight.figure = figure;
        sight.metre = view.PixelsPerMetre(figure->place);
    }
}

void SeeInterface(Sight& sight) {
    const engine::Overlay overlay = engine::Overlay::Paint();
    const Rect screen{{0, 0}, sight.screen};
    for (const auto& item : overlay.Items()) {
        // What lies off the screen is not seen.
        const Rect& rect = std::visit([](const auto& shape) -> const Rect& { return shape.rect; }, item);
        if (!screen.Contains(rect.Center())) continue;
        if (const auto* text = std::get_if<engine::OverlayText>(&item)) {
            // A text broken over lines reads as one.
            std::string words = text->text;
            std::ranges::replace(words, '\n', ' ');
            if (!words.empty() && text->color.a > 0.05f)
                sight.texts.push_back({words, text->rect, text->size});
        } else if (const auto* icon = std::get_if<engine::OverlayIcon>(&item)) {
            if (icon->sprite && icon->tint.a > 0.05f)
                sight.icons.push_back({icon->sprite->Name(), icon->rect});
        } else if (const auto* box = std::get_if<engine::OverlayBox>(&item)) {
            // A marker at the edge is a drop: a disc with one sharp corner that points the way.
            if (box->rotation != 0 && box->color.a > 0.05f) sight.markers.push_back({"", box->rect});
        }
    }
    // Each drop is drawn twice, as its outline and its face, and carries its icon in the middle.
    std::vector<Icon> markers;
    for (const Icon& drop : sight.markers) {
        if (std::ranges::any_of(markers, [&](const Icon& seen) {
                return glm::distance(seen.rect.Center(), drop.rect.Center()) < drop.rect.size.x;
            }))
            continue;
        Icon marker = drop;
        for (const Icon& icon : sight.icons) {
            if (glm::distance(icon.rect.Center(), drop.rect.Center()) < 2 * drop.rect.size.x)
                marker.sprite = icon.sprite;
        }
        markers.push_back(marker);
    }
    sight.markers = std::move(markers);
}

}  // namespace

const Picture* Sight::Nearest(Kind kind) const {
    const Picture* best = nullptr;
    const Vec2 from = figure ? figure->foot : screen * 0.5f;
    for (const Picture& thing : things) {
        if (thing.kind == kind &&
            (!best || glm::distance(thing.foot, from) < glm::distance(best->foot, from)))
            best = &thing;
    }
    return best;
}

const Picture* Sight::First(Kind kind) const {
    const auto found = std::ranges::find(things, kind, &Picture::kind);
    return found == things.end() ? nullptr : &*found;
}

const Writing* Sight::Text(std::string_view words) const {
    const std::string wanted = Lower(words);
    const auto found = std::ranges::find_if(
        texts, [&](const Writing& writing) { return Lower(writing.text).find(wanted) != std::string::npos; });
    return found == texts.end() ? nullptr : &*found;
}

std::optional<int> Sight::Counter(std::string_view sprite) const {
    // The stock runs down the left edge: an icon, and its number beside it.
    for (const Icon& icon : icons) {
        if (icon.sprite != sprite || icon.rect.Center().x > screen.x * 0.3f) continue;
        for (const Writing& writing : texts) {
            const Vec2 offset = writing.rect.Center() - icon.rect.Center();
            if (offset.x <= 0 || offset.x > icon.rect.size.x * 3 ||
                std::abs(offset.y) > icon.rect.size.y * 0.5f)
                continue;
            try {
                std::size_t used = 0;
                const int number = std::stoi(writing.text, &used);
                if (used == writing.text.size()) return number;
            } catch (const std::exception&) {
            }
        }
    }
    return std::nullopt;
}

std::string Sight::Objective() const {
    // The line runs beside a star at the top; panels show stars for levels too.
    const Writing* line = nullptr;
    float highest = -1;
    for (const Icon& icon : icons) {
        if (icon.sprite != "star" || icon.rect.position.y < highest) continue;
        // A marker at the screen's edge carries a star too.
        if (std::ranges::any_of(markers, [&](const Icon& marker) {
                return glm::distance(marker.rect.Center(), icon.rect.Center()) < marker.rect.size.x;
            }))
            continue;
        for (const Writing& writing : texts) {
            const Vec2 offset = writing.rect.Center() - icon.rect.Center();
            if (offset.x > 0 && std::abs(offset.y) < icon.rect.size.y * 0.6f &&
                offset.x < 12 * icon.rect.size.x) {
                line = &writing;
                highest = icon.rect.position.y;
                break;
            }
        }
    }
    return line ? line->text : std::string();
}

Sight Look() {
    Sight sight;
    sight.screen = engine::Screen::Size();
    SeeWorld(sight);
    SeeInterface(sight);
    return sight;
}

}  // namespace autoplay
