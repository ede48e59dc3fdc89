#pragma once

#include "buildings/costs/UpgradeLevel.h"
#include "buildings/usable/BaseInteractableBuilding.h"
#include "framework/blackboards/HybridVariable.h"

namespace buildings {

/// The terms of a market. The trade influencers take the price; handing the payment to the player is up to
/// the listeners of the two events.
class Merchant final : public BaseInteractableBuilding, public IUpgradableStatOwner {
public:
    static void Describe(engine::Schema<Merchant>& schema);

    const engine::Asset<gathering::Resource>& DemandedResource() const { return demandedResource; }
    const engine::Asset<gathering::Resource>& PaymentResource() const { return paymentResource; }
    bool TradesInverse() const { return tradesInverse; }

    /// The player gives this much of the demanded kind…
    int AmountToBuy() const { return amountToBuy.Value(); }
    /// …for this much of the payment kind.
    int PaymentInReturn() const { return paymentInReturn.Value(); }
    /// The player gives this much of the payment kind…
    int ReverseAmountToBuy() const { return reverseAmountToBuy.Value(); }
    /// …for this much of the demanded kind.
    int ReversePaymentInReturn() const { return reversePaymentInReturn.Value(); }

    void OnInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;
    void UpgradeStats(const IUpgradable& upgradable) override;

private:
    engine::Asset<gathering::Resource> demandedResource;
    engine::Asset<gathering::Resource> paymentResource;
    framework::HybridVariable<int> amountToBuy;
    framework::HybridVariable<int> paymentInReturn;
    bool tradesInverse = false;
    framework::HybridVariable<int> reverseAmountToBuy;
    framework::HybridVariable<int> reversePaymentInReturn;
    gathering::InfluencedEvent OnEveryReverseInfluenced;  ///< In place of `OnEveryInfluence`.
};

}  // namespace buildings
