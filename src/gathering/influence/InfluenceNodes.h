#pragma once

namespace engine {
class Types;
}

namespace gathering {

/// The nodes of the interaction graphs.
/// Choosing: GetProperInfluencer, GetSortedInfluencers, GetPlayerInfluencerFor, DetectedObject,
/// GetInteractiveInteractable. Acting: EnableInfluencer, OnPreInfluence, Influence, InfluenceCooldown,
/// DisableInfluencer, CatchCannotInfluenceException. Others: IsOnGround, OnToolEnabled, UpgradeSaveData.
void RegisterInfluenceNodes(engine::Types& types);

}  // namespace gathering
