#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Signal;
class Template;
}  // namespace engine

namespace framework {

class Zoning;

/// An overlay for capturing and testing: its buttons apply any zone, or restart the game on any island.
class CaptureCanvas final : public engine::Component {
public:
    static void Describe(engine::Schema<CaptureCanvas>& schema);

    /// Hides every panel, then shows the one of that name, if there is one.
    void OpenPanel(std::string_view name);

private:
    void Start() override;
    void CreateButtons();
    void CreateZoningButtons();
    void CreateLevelButtons();
    void RestartOn(int levelIndex);
    void InstantiateButton(std::string_view panel, std::string name, std::string label,
                           std::function<void()> onClick);
    engine::GameObject* GetPanelByName(std::string_view name) const;

    bool enabledZoneSelection = false;
    bool enableLevelSelection = false;
    /// Named "Buttons", "Zoning" and "Levels".
    std::vector<engine::Handle<engine::GameObject>> panels;
    engine::Asset<engine::Template> buttonTemplate;
    engine::Asset<Zoning> zoning;
    engine::Asset<engine::Signal> resetGameState;
};

}  // namespace framework
