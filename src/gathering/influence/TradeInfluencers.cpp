#include "gathering/influence/TradeInfluencers.h"

#include "buildings/usable/Merchant.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/Player.h"
#include "gathering/influence/Refusals.h"

namespace gathering {

namespace {

bool IsKind(const engine::Asset<Resource>& wanted, const Resource& kind) {
    return wanted && *wanted == kind;
}

}  // namespace

void TradeInfluencer::Describe(engine::Schema<TradeInfluencer>& schema) {
    schema.Base<BaseInfluencer>();
    schema.Field("restrictSell", &TradeInfluencer::restrictSell);
    schema.Field("sellingResource", &TradeInfluencer::sellingResource);
    schema.Field("restrictBuy", &TradeInfluencer::restrictBuy);
    schema.Field("buyingResource", &TradeInfluencer::buyingResource);
}

bool TradeInfluencer::CanInfluence(IInteractable* interactable) {
    auto* trader = dynamic_cast<buildings::Merchant*>(interactable);
    if (!trader || character->Running()) return false;
    merchant = trader;
    const Terms terms = TermsOf(*trader);
    return !SellRestrictedAndCanTrade(terms) && !BuyRestrictedAndCanTrade(terms) && HasResourceToTrade(terms);
}

void TradeInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (CanInfluence(interactable)) Trade();
    Complete(completeDlg);
}

TradeInfluencer::Terms TradeInfluencer::TermsOf(const buildings::Merchant& trader) const {
    return {*trader.DemandedResource(), trader.AmountToBuy(), *trader.PaymentResource(),
            trader.PaymentInReturn()};
}

void TradeInfluencer::Trade() {
    const Terms terms = TermsOf(*merchant);
    character->Owner().Spend(terms.sold.Key(), terms.soldAmount);
    Resource packet(terms.bought.Key(), terms.boughtAmount);
    merchant->OnInfluenced(*this, &packet);
}

bool TradeInfluencer::SellRestrictedAndCanTrade(const Terms& terms) const {
    return restrictSell && !IsKind(sellingResource, terms.sold);
}

bool TradeInfluencer::BuyRestrictedAndCanTrade(const Terms& terms) const {
    return restrictBuy && !IsKind(buyingResource, terms.bought);
}

bool TradeInfluencer::HasResourceToTrade(const Terms& terms) const {
    if (character->Owner().HasResource(terms.sold, terms.soldAmount)) return true;
    throw NotEnoughResourceException(ResourceList{engine::Handle<IResource>(terms.sold)});
}

void TradeForResourceInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    Trade();
    Complete(completeDlg);
}

TradeInfluencer::Terms TradeForResourceInfluencer::TermsOf(const buildings::Merchant& trader) const {
    return {*trader.PaymentResource(), trader.ReverseAmountToBuy(), *trader.DemandedResource(),
            trader.ReversePaymentInReturn()};
}

}  // namespace gathering
