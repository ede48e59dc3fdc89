/*
 * Runs the question and turns a refusal into a signal on the player's character, which carries the
 * refusal along. Without a refusal, or without a signal in the asset references, nothing is
 * raised; an exception of another type passes through to the caller.
 */
#include "interface/views/Refusal.h"

#include "engine/graph/Signal.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/influence/Refusals.h"

namespace interface {

namespace names = framework::GlobalBlackboardConstants;

void ExplainRefusal(const std::function<void()>& ask) {
    try {
        ask();
    } catch (const gathering::CanNotInfluenceException& refusal) {
        const auto* signal = framework::AssetReferences::Instance().GetVariableValue<engine::Signal*>(
            names::AssetReferences::InfluencerException);
        if (signal) signal->RaiseOn(gathering::MainPlayerCharacter::Instance().Object(), {refusal.Share()});
    }
}

}  // namespace interface
