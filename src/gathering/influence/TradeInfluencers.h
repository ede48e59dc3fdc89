#pragma once

#include "gathering/influence/BaseInfluencer.h"

namespace buildings {
class Merchant;
}

namespace gathering {

/// One trade with a merchant for each step: the demanded kind for the payment kind.
class TradeInfluencer : public BaseInfluencer {
public:
    static void Describe(engine::Schema<TradeInfluencer>& schema);

    bool CanInfluence(IInteractable* interactable) final;
    /// Completes also when it does not apply.
    void Influence(IInteractable* interactable, Completion completeDlg) override;

protected:
    /// One direction of a merchant's trade, as the player sees it.
    struct Terms {
        Resource& sold;
        int soldAmount;
        Resource& bought;
        int boughtAmount;
    };

    virtual Terms TermsOf(const buildings::Merchant& trader) const;
    /// With the merchant that `CanInfluence` has just accepted.
    void Trade();

private:
    bool SellRestrictedAndCanTrade(const Terms& terms) const;
    bool BuyRestrictedAndCanTrade(const Terms& terms) const;
    /// Refuses instead of answering false.
    bool HasResourceToTrade(const Terms& terms) const;

    bool restrictSell = false;  ///< It sells only `sellingResource`.
    engine::Asset<Resource> sellingResource;
    bool restrictBuy = false;  ///< It buys only `buyingResource`.
    engine::Asset<Resource> buyingResource;

    engine::Handle<buildings::Merchant> merchant;
};

/// The reverse trade: the payment kind for the demanded kind.
class TradeForResourceInfluencer : public TradeInfluencer {
public:
    /// Completes only after a trade.
    void Influence(IInteractable* interactable, Completion completeDlg) override;

private:
    Terms TermsOf(const buildings::Merchant& trader) const override;
};

/// The player's influencers are looked up by exact class; these two tell selling from cooking.
class TradeForCoinInfluencer final : public TradeInfluencer {};
class CookInfluencer final : public TradeInfluencer {};

}  // namespace gathering
