/*
 * Turns a character's step at a building into its effect: paying for a building level, a tool
 * level or a servant, emptying or filling a storage, boarding a ship or opening a panel. Each
 * `CanInfluence` recognises its building by a cast, so a null or foreign target gives false, and
 * except for boarding, each `Influence` asks it again before acting. Purchases share `CanBuyFrom`
 * and `BuyFrom`: check, pay, then notify the seller. A refusal thrown by the check also leaves
 * `Influence`, before anything is paid or completed.
 */
#include "gathering/influence/BuildingInfluencers.h"

#include "agents/servants/ServantBehaviour.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/ToolUpgrader.h"
#include "buildings/usable/UIBasedInteractable.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/core/Log.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/ServantPersister.h"

namespace gathering {

using buildings::Storage;
namespace names = framework::GlobalBlackboardConstants;

namespace {

/// Whether the target is a `Seller` that the character, standing still, can pay. Refuses when it lacks
/// something.
template <class Seller>
bool CanBuyFrom(IInteractable* interactable, const Character& buyer) {
    auto* seller = dynamic_cast<Seller*>(interactable);
    // Running is tested before the price, so a character passing by gets a plain false and no
    // refusal about missing resources.
    if (!seller || buyer.Running()) return false;
    const PaymentCheck check = seller->CanConsume(buyer.Owner());
    // Only a failed check that lists what is missing becomes a refusal; one without a list falls
    // through to `possible`.
    if (!check && check.missingResources) throw NotEnoughResourceException(*check.missingResources);
    return check.possible;
}

// Expects a target that has passed `CanBuyFrom`: the reference cast throws `std::bad_cast` for one
// that cannot consume resources. The seller is paid before it is told of the influence.
void BuyFrom(IInteractable& seller, const Character& buyer, IInfluencer& influencer) {
    dynamic_cast<IResourceConsumer&>(seller).Consume(buyer.Owner(), nullptr);
    seller.OnInfluenced(influencer, nullptr);
}

bool IsWaveActive() {
    return framework::TempVars::Instance().GetVariableValue<bool>(names::TempVars::ActiveEnemyWave);
}

}  // namespace

bool UpgradeBuildingInfluencer::CanInfluence(IInteractable* interactable) {
    return CanBuyFrom<buildings::UpgradeBuilding>(interactable, *character);
}

void UpgradeBuildingInfluencer::Influence(IInteractable* interactable, Completion) {
    if (!CanInfluence(interactable)) return;
    engine::Log::Info("[UpgradeBuildingInfluencer-{}] - Upgrading building", Object().Name());
    BuyFrom(*interactable, *character, *this);
}

void UpgradeToolInfluencer::Describe(engine::Schema<UpgradeToolInfluencer>& schema) {
    schema.Base<BaseInfluencer>();
    schema.Required("tool", &UpgradeToolInfluencer::tool);
    schema.Method("CanUpgradeToolForResource", &UpgradeToolInfluencer::CanUpgradeToolForResource);
}

// Data can call this by the name registered above. `tool` is read only here; the purchase check
// does not look at it.
bool UpgradeToolInfluencer::CanUpgradeToolForResource(const IResource& resource) const {
    return tool && tool->CanCollect(resource);
}

bool UpgradeToolInfluencer::CanInfluence(IInteractable* interactable) {
    return CanBuyFrom<buildings::ToolUpgrader>(interactable, *character);
}

void UpgradeToolInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    engine::Log::Info("[UpgradeToolInfluencer] - Upgrading tool");
    BuyFrom(*interactable, *character, *this);
    Complete(completeDlg);
}

bool ServantProduceInfluencer::CanInfluence(IInteractable* interactable) {
    return CanBuyFrom<buildings::ServantSpawner>(interactable, *character);
}

void ServantProduceInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    BuyFrom(*interactable, *character, *this);
    Complete(completeDlg);
}

// Runs once on leaving, not after each purchase, so several servants bought in one activation cost
// one save.
void ServantProduceInfluencer::Deactivate() {
    ServantPersister::Instance().Save(Persistency::ServantsKey());
}

bool WithdrawFromStorageInfluencer::CanInfluence(IInteractable* interactable) {
    const auto* storage = dynamic_cast<Storage*>(interactable);
    return storage && !character->Running() && !storage->IsEmpty();
}

void WithdrawFromStorageInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    dynamic_cast<Storage&>(*interactable).StoredResource().Withdraw(*this);
    Complete(completeDlg);
}

bool AIStorageInfluencer::CanInfluence(IInteractable* interactable) {
    const auto* storage = dynamic_cast<Storage*>(interactable);
    // The kind is compared before the fill level: a full storage for another resource gives false,
    // and only a full one of the servant's kind refuses.
    if (!storage || !storage->AcceptsResource(*collectedResource)) return false;
    if (storage->IsFull()) throw StorageIsFullException();
    return true;
}

void AIStorageInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    // The storage gets a packet of its own, and the load changes only in `Reduce`. That takes the
    // amount read from the packet after the call: if a load of 5 leaves the packet at 5, the load
    // drops by 5.
    Resource packet(collectedResource->Key(), collectedResource->CurrentAmount());
    interactable->OnInfluenced(*this, &packet);
    collectedResource->Reduce(packet.CurrentAmount());
    Complete(completeDlg);
}

void AIStorageInfluencer::Awake() {
    BaseInfluencer::Awake();
    collectedResource = Object().RequireComponent<agents::AICollectedResource>();
}

bool BoardShipInfluencer::CanInfluence(IInteractable* interactable) {
    return dynamic_cast<buildings::Ship*>(interactable) != nullptr;
}

void BoardShipInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (interactable) interactable->OnInfluenced(*this, nullptr);
    Complete(completeDlg);
}

bool UIBasedInfluencer::CanInfluence(IInteractable* interactable) {
    if (!dynamic_cast<buildings::UIBasedInteractable*>(interactable) || character->Running()) return false;
    if (IsWaveActive()) {
        // Raised as a signal because a thrown refusal would count as a failed try and send the
        // search on to the next influencer.
        const auto* refused = framework::AssetReferences::Instance().GetVariableValue<engine::Signal*>(
            names::AssetReferences::InfluencerException);
        if (refused) refused->RaiseOn(Object(), {ExistingEnemiesException().Share()});
    }
    return true;
}

void UIBasedInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    const bool waveActive = IsWaveActive();
    // `CanInfluence` is called first even during a wave, so that the attempt signals the refusal
    // before the step ends here.
    if (!CanInfluence(interactable) || waveActive) return;
    interactable->OnInfluenced(*this, nullptr);
    Complete(completeDlg);
}

void UIBasedInfluencer::Deactivate() {
    engine::UiEvents::Send("OnCloseInteractablePanel");
}

}  // namespace gathering
