#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gathering/resources/ResourceContracts.h"

namespace engine {
class NavigationAgent;
class Rigidbody;
}  // namespace engine

namespace gathering {

class Player;
class Tool;

/// Any acting figure. Its tools are those on its object and its active descendants when it wakes.
class Character final : public engine::Component {
public:
    static void Describe(engine::Schema<Character>& schema);

    /// The stock that it pays from and gains for. Throws when it has none.
    Player& Owner() const;
    void SetOwner(Player& stock);

    /// Whether its body, or else its navigation agent, is moving.
    bool Running() const;

    std::vector<Tool*> EnabledTools() const;
    /// The first that collects that kind, enabled or not; null when there is none.
    Tool* GetToolFor(const IResource& resource) const;
    Tool* GetEnabledToolFor(const IResource& resource) const;
    bool HasCollectorFor(const IResource& resource) const { return GetEnabledToolFor(resource) != nullptr; }

    /// Adds the packet to the owner's stock.
    void Gain(IResource& resource);
    engine::Stream<engine::Handle<IResource>> ObserveGainedResource() const {
        return gainedResource.Observe();
    }

    /// Empties its `Health`, which raises no influence event.
    void Die() const;

private:
    void Awake() override;
    engine::Vec3 Velocity() const;
    // For data, which names a kind by its template.
    Tool* ToolForKind(const Resource& kind) const { return GetToolFor(kind); }
    bool CollectsKind(const Resource& kind) const { return HasCollectorFor(kind); }

    bool deactivateTools = true;  ///< Put the tools away after the island load.

    engine::Handle<Player> owner;
    std::vector<engine::Handle<Tool>> tools;
    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Handle<engine::NavigationAgent> agent;
    engine::Subject<engine::Handle<IResource>> gainedResource;
};

}  // namespace gathering
