/*
 * Connects a two-way market to its data and to the building's level. An influence of the reverse
 * trade leaves through an event of its own, and the rest go on through the base class. Nothing
 * here checks or moves resources: the class publishes its terms and passes on what happened.
 */
#include "buildings/usable/Merchant.h"

#include "buildings/costs/CostBlackboards.h"
#include "gathering/influence/TradeInfluencers.h"

namespace buildings {

void Merchant::Describe(engine::Schema<Merchant>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("demandedResource", &Merchant::demandedResource);
    schema.Required("paymentResource", &Merchant::paymentResource);
    schema.Required("amountToBuy", &Merchant::amountToBuy);
    schema.Required("paymentInReturn", &Merchant::paymentInReturn);
    schema.Field("tradesInverse", &Merchant::tradesInverse);
    schema.Field("reverseAmountToBuy", &Merchant::reverseAmountToBuy);
    schema.Field("reversePaymentInReturn", &Merchant::reversePaymentInReturn);
    schema.Field("OnEveryReverseInfluenced", &Merchant::OnEveryReverseInfluenced);

    schema.Method("DemandedResource", &Merchant::DemandedResource);
    schema.Method("PaymentResource", &Merchant::PaymentResource);
    schema.Method("TradesInverse", &Merchant::TradesInverse);
    schema.Method("AmountToBuy", &Merchant::AmountToBuy);
    schema.Method("PaymentInReturn", &Merchant::PaymentInReturn);
    schema.Method("ReverseAmountToBuy", &Merchant::ReverseAmountToBuy);
    schema.Method("ReversePaymentInReturn", &Merchant::ReversePaymentInReturn);
}

void Merchant::OnInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) {
    // The influencer's type alone tells the direction. A reverse trade bypasses the base handler,
    // so listeners of the usual event do not take it for a forward one.
    if (dynamic_cast<gathering::TradeForResourceInfluencer*>(&influencer)) {
        OnEveryReverseInfluenced.Invoke({influencer, change, nullptr});
    } else {
        BaseInteractableBuilding::OnInfluenced(influencer, change);
    }
}

void Merchant::UpgradeStats(const IUpgradable& upgradable) {
    const auto& stats = CurrentBuildingStats::Instance();
    const int level = upgradable.CurrentLevel();
    stats.UpdateStat(level, amountToBuy);
    stats.UpdateStat(level, paymentInReturn);
    // The reverse amounts are optional in data, so a one-way market stops here and its reverse
    // variables are left as they are.
    if (!tradesInverse) return;
    stats.UpdateStat(level, reverseAmountToBuy);
    stats.UpdateStat(level, reversePaymentInReturn);
}

}  // namespace buildings
