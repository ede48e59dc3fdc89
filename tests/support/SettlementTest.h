#pragma once

#include "buildings/sites/Building.h"
#include "gathering/characters/Player.h"
#include "support/GameTest.h"

/// A stock, the blackboards that buildings read, and "Hero": a player figure with a hammer and every
/// influencer that acts on buildings.
class SettlementTest : public GameTest {
public:
    SettlementTest();

    /// Adds all that, and these objects. They have woken, but not started.
    void Settle(const std::string& objects);
    /// Lets the saved parts load, then starts the game.
    void LoadAndStart();

    /// An object with a `Building`, these further components, and its name as its persistent id. There are
    /// costs for "Hut" (2 Wood, 5 Stone), "Keep" (1000 Wood), "Mill", "Gate" and "Well" (1 Wood each), and
    /// level prices for "Mill".
    static std::string Site(const std::string& name, const std::string& components = {},
                            const std::string& buildingFields = {});
    static std::string Finished(const std::string& name, const std::string& components);
    static buildings::Building& SiteOf(const std::string& name) { return Get<buildings::Building>(name); }

    static gathering::Resource& Kind(const std::string& name);
    static gathering::Player& Stock() { return gathering::Player::Instance(); }
    static int Held(const std::string& kind) { return Stock().GetAmount(Kind(kind)); }
    static void Give(const std::string& kind, int amount) { Stock().AddResource(Kind(kind), amount); }

    static void SetRunning(bool running);
    /// A new servant of the template "servants/<kind>"; there is one for Wood and one for Stone.
    static engine::GameObject& Hire(const std::string& kind);
    /// The number of raises of "signals/<name>" from now on.
    const int& CountRaises(const std::string& name);

    /// One step of the hero's influencer of that class; true if it has completed by the time it returns.
    template <class Influencer>
    bool Use(gathering::IInteractable* target) {
        const int before = completions;
        Get<Influencer>("Hero").Influence(target, [this] { ++completions; });
        return completions > before;
    }

    /// The message of the refusal that `action` throws, or nothing.
    static std::string RefusalOf(const std::function<void()>& action);

    bool pouring = true;
    int island = 1;
    int completions = 0;
    std::string persistents = R"("ProducedServant": false, "PlayedIntroduction": false)";

private:
    std::map<std::string, int> raises;
};
