/*
 * Writes a level number from a blackboard variable into a label, once at the start and again on
 * every change.
 */
#include "framework/widgets/LevelText.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"

namespace framework {

void LevelText::Describe(engine::Schema<LevelText>& schema) {
    schema.Required("text", &LevelText::text);
    schema.Field("pattern", &LevelText::pattern);
    schema.Required("currentLevelIndex", &LevelText::currentLevelIndex);
}

void LevelText::Start() {
    const engine::Variable& variable = currentLevelIndex.BlackboardVariable().RequireVariable();
    // StartWith triggers one Show on subscribing, so the label need not wait for a change.
    variable.ObserveChanged().StartWith().Subscribe(Lifetime(), [this] { Show(); });
}

void LevelText::Show() const {
    // The stored value is used without an offset: 7 gives "Level 7" with the default pattern.
    text->SetText(engine::FillPattern(pattern, std::to_string(currentLevelIndex.Value())));
}

}  // namespace framework
