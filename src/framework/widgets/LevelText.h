#pragma once

#include <string>

#include "framework/blackboards/HybridVariable.h"

namespace engine {
class Label;
}

namespace framework {

/// Shows a level number as it is stored, and follows its blackboard variable.
class LevelText final : public engine::Component {
public:
    static void Describe(engine::Schema<LevelText>& schema);

private:
    void Start() override;
    void Show() const;

    engine::Handle<engine::Label> text;
    std::string pattern = "Level {0}";
    HybridVariable<int> currentLevelIndex;
};

}  // namespace framework
