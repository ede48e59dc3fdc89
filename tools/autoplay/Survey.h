#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"

namespace buildings {
class Building;
}

namespace engine {
class Button;
}

namespace gathering {
class Tool;
}

/// What the bot reads from the scene. Nothing here changes it.
namespace autoplay {

int Island();
bool IsPlaying();
bool IsFinished();
bool WaveIsOn();
/// The closing card is up.
bool CardIsOpen();

engine::GameObject& Figure();
int Stock(const std::string& kind);
/// The player's tool for that kind; null until it is owned.
const gathering::Tool* OwnedTool(const std::string& kind);
/// Whether the figure can work on `thing` from where it stands.
bool InReach(const engine::GameObject& thing);
/// The nearest living enemy or animal that the figure could shoot from where it stands, or null.
engine::GameObject* InBowshot(std::string_view tag);

/// The middle of where `thing` is worked on or touched.
engine::Vec3 CenterOf(const engine::GameObject& thing);
/// The corners of the way to where `thing` can be worked on or touched; none when there is no such way.
std::optional<std::vector<engine::Vec3>> WayTo(const engine::GameObject& thing);
float Length(const std::vector<engine::Vec3>& way);

/// The sites on offer.
std::vector<buildings::Building*> OpenSites();
bool IsBuilt(const engine::Component& use);

/// The uses of one class on the buildings that stand.
template <class T>
std::vector<T*> Built() {
    std::vector<T*> uses = engine::Scenes::FindAll<T>();
    std::erase_if(uses, [](const T* use) { return !IsBuilt(*use); });
    return uses;
}

/// The button at that path if a tap would click it now, else null.
const engine::Button* Touchable(std::string_view path);

}  // namespace autoplay
