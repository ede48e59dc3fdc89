#include "gathering/influence/InfluenceNodes.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/core/Log.h"
#include "engine/data/Types.h"
#include "engine/graph/Node.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sensor.h"
#include "engine/storage/Preferences.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/resources/CollectableInteractableResource.h"

namespace gathering::nodes {

namespace {

using engine::FlowOut;
using engine::GameObject;
using engine::Handle;
using engine::Input;
using engine::Schema;

/// A class that data chooses by its name.
struct ClassName {
    static engine::Recipe Compile(const engine::Json& json, const engine::Scope&) {
        const engine::ClassInfo& named = engine::Slot<engine::Types>().Class(json.AsString(), json);
        if (!named.matches) json.Fail("{} is only a record", named.name);
        return engine::Constant(ClassName{&named});
    }

    const engine::ClassInfo* info = nullptr;
};

/// Runs `finally` after `body`, also when that throws.
template <class Body>
void RunWithFinally(const FlowOut& finally, Body body) {
    try {
        body();
    } catch (...) {
        finally();
        throw;
    } finally();
}

/// Puts `item` after all of its priority or a lower one.
template <class List, class Item>
void InsertByPriority(List& list, Item* item) {
    const auto priority = [](const auto& each) { return each->Priority(); };
    list.emplace(std::ranges::upper_bound(list, item->Priority(), {}, priority), item);
}

/// Tries each influencer in turn on everything that the sensors detect, and stops at the first pair that
/// fits. A refusal, also one from the "Found" flow, is signalled to the own graphs, and the search goes on.
/// Influencers that come one after another in the order and are named "Together" choose among the things
/// together: the thing comes first, then which of them acts on it.
struct GetProperInfluencer final : engine::Node {
    static void Describe(Schema<GetProperInfluencer>& schema) {
        schema.Required("Sensors", &GetProperInfluencer::sensors);
        schema.Required("SortedInfluencers", &GetProperInfluencer::sortedInfluencers);
        schema.Field("Together", &GetProperInfluencer::together);
        schema.Field("InfluencerException", &GetProperInfluencer::influencerException);
        schema.Property("Influencer", &GetProperInfluencer::influencer);
        schema.Property("Interactable", &GetProperInfluencer::interactable);
        schema.Output("Found", &GetProperInfluencer::found);
        schema.Output("Not Found", &GetProperInfluencer::notFound);
        schema.Method("In", &GetProperInfluencer::In);
    }

    void In() {
        // A source is being worked while it loses what it held when it was chosen; one that grew back since
        // has had its turn. A figure that walks has left what it worked, even if that is still in reach, and
        // so has one that took a step while it was busy, between two choices, and stands again.
        const auto* character = Agent().GetComponent<Character>();
        const bool standing = !character || !character->Running();
        constexpr float kStep = 0.05f;  ///< Metres.
        const engine::Vec3 at = Agent().Position();
        const bool stayed = chosenStanding && glm::length(engine::Flat(at - chosenAt)) < kStep;
        Handle<IInteractable> worked = stayed && standing ? interactable : Handle<IInteractable>();
        if (const auto* source = dynamic_cast<const CollectableInteractableResource*>(worked.Get());
            source && source->CurrentAmount() >= workedLeft)
            worked = {};
        chosenStanding = standing;
        chosenAt = at;
        influencer = NullInfluencer::Instance();
        interactable = NullInteractable::Instance();
        if (!Search(worked.Get())) notFound();
    }

    struct Candidate {
        Handle<IInteractable> each;
        const GameObject* thing;  ///< Whose part it is.
        int rank;  ///< 0 for what is being worked, 1 for the rest, 2 for a source that is not whole.
        float remoteness;
        float reachRemoteness;  ///< To the middle of where it is reached, with the factor for facing squared.
    };

    bool Search(const IInteractable* worked) {
        const std::vector<Candidate> candidates = Candidates(worked);
        if (candidates.empty()) return false;
        const std::vector<Handle<IInfluencer>> sorted = sortedInfluencers.Get();
        const std::vector<Handle<IInfluencer>> joined = together.Get();
        const auto joins = [&](const Handle<IInfluencer>& each) {
            return std::ranges::any_of(joined, [&](const auto& one) { return one.Get() == each.Get(); });
        };
        for (std::size_t first = 0; first < sorted.size();) {
            std::size_t end = first + 1;
            if (joins(sorted[first])) {
                while (end < sorted.size() && joins(sorted[end])) ++end;
            }
            if (end - first > 1 ? SearchTogether({&sorted[first], end - first}, candidates)
                                : SearchAlone(sorted[first], candidates))
                return true;
            first = end;
        }
        return false;
    }

    bool SearchAlone(const Handle<IInfluencer>& each, const std::vector<Candidate>& candidates) {
        for (const Candidate& candidate : candidates) {
            if (each && candidate.each && Try(*each, *candidate.each)) return true;
        }
        return false;
    }

    /// Thing by thing, what the figure kept working first, then what it stands at and faces; each thing's
    /// parts in their order.
    bool SearchTogether(std::span<const Handle<IInfluencer>> band, const std::vector<Candidate>& candidates) {
        std::vector<const Candidate*> things;
        for (const Candidate& candidate : candidates) {
            const auto same = [&](const Candidate* one) { return one->thing == candidate.thing; };
            const auto known = std::ranges::find_if(things, same);
            if (known == things.end())
                things.push_back(&candidate);
            else if (candidate.rank < (*known)->rank)
                *known = &candidate;
        }
        std::ranges::stable_sort(things, [](const Candidate* a, const Candidate* b) {
            if (a->rank != b->rank) return a->rank < b->rank;
            return a->reachRemoteness < b->reachRemoteness;
        });
        // Sources keep, among themselves, the order in which they are chosen alone: from their foot.
        const auto isSource = [](const Candidate* one) {
            return dynamic_cast<const CollectableInteractableResource*>(one->each.Get()) != nullptr;
        };
        std::vector<const Candidate*> sources;
        std::ranges::copy_if(things, std::back_inserter(sources), isSource);
        std::ranges::stable_sort(sources, [](const Candidate* a, const Candidate* b) {
            if (a->rank != b->rank) return a->rank < b->rank;
            return a->remoteness < b->remoteness;
        });
        auto next = sources.begin();
        for (const Candidate*& slot : things) {
            if (isSource(slot)) slot = *next++;
        }
        for (const Candidate* thing : things) {
            for (const auto& each : band) {
                for (const Candidate& candidate : candidates) {
                    if (candidate.thing == thing->thing && each && candidate.each &&
                        Try(*each, *candidate.each))
                        return true;
                }
            }
        }
        return false;
    }

    /// Of equal priority, what the figure kept working comes first, then whole sources before those begun or
    /// growing back, and of those what it stands at and faces.
    std::vector<Candidate> Candidates(const IInteractable* worked) const {
        std::vector<Candidate> found;
        for (const auto& sensor : sensors.Get()) {
            if (!sensor) continue;
            for (const GameObject* object : sensor->Detected()) {
                for (IInteractable* each : object->GetComponentsInParents<IInteractable>()) {
                    if (!each->InteractionEnabled()) continue;
                    const auto* source = dynamic_cast<const CollectableInteractableResource*>(each);
                    const bool worn = source && source->CurrentAmount() < source->InitialAmount();
                    const auto* part = dynamic_cast<const engine::Component*>(each);
                    const GameObject& thing = part ? part->Object() : *object;
                    const int rank = each == worked ? 0 : worn ? 2 : 1;
                    const float facing = Facing(object->Position());
                    found.push_back({each, &thing, rank,
                                     Apart(thing.Position()) * (2 - Facing(thing.Position())),
                                     Apart(object->Position()) * (2 - facing) * (2 - facing)});
                }
            }
        }
        std::ranges::stable_sort(found, [](const Candidate& a, const Candidate& b) {
            if (a.each->Priority() != b.each->Priority()) return a.each->Priority() < b.each->Priority();
            if (a.rank != b.rank) return a.rank < b.rank;
            return a.remoteness < b.remoteness;
        });
        return found;
    }

    /// Metres from the figure to `point` over the ground.
    float Apart(engine::Vec3 point) const { return glm::length(engine::Flat(point - Agent().Position())); }
    /// 1 for a point ahead of the figure, 0 at its side, -1 behind. A remoteness is metres times two less
    /// this: as far again at the side, thrice behind.
    float Facing(engine::Vec3 point) const {
        const engine::Vec3 way = engine::Flat(point - Agent().Position());
        return glm::dot(engine::Normalized(way), engine::Normalized(engine::Flat(Agent().Forward())));
    }

    bool Try(IInfluencer& actor, IInteractable& target) {
        try {
            if (!actor.CanInfluence(&target)) return false;
            influencer = actor;
            interactable = target;
            const auto* source = dynamic_cast<const CollectableInteractableResource*>(&target);
            workedLeft = source ? source->CurrentAmount() : 0;
            found();
            return true;
        } catch (const CanNotInfluenceException& refusal) {
            engine::Log::Info("{}", refusal.what());
            if (const auto signal = influencerException.Get()) signal->RaiseOn(Agent(), {refusal.Share()});
            return false;
        } catch (const BuildingAlreadyBuiltException&) {
            return false;
        }
    }

    Input<std::vector<Handle<engine::Sensor>>> sensors;
    int workedLeft = 0;           ///< What the chosen source held when it was chosen.
    bool chosenStanding = false;  ///< Whether the figure stood when it last chose.
    engine::Vec3 chosenAt{0};     ///< Where it stood then.
    Input<std::vector<Handle<IInfluencer>>> sortedInfluencers;
    Input<std::vector<Handle<IInfluencer>>> together;
    Input<engine::Asset<engine::Signal>> influencerException;
    FlowOut found;
    FlowOut notFound;
    Handle<IInfluencer> influencer;
    Handle<IInteractable> interactable;
};

/// The influencers on the graph's own object, in the order in which they are to be tried.
struct GetSortedInfluencers final : engine::Node {
    static void Describe(Schema<GetSortedInfluencers>& schema) {
        schema.Property("Result", &GetSortedInfluencers::Result);
    }
    std::vector<IInfluencer*> Result() const {
        const std::vector<IInfluencer*> own = Agent().GetComponents<IInfluencer>();
        std::vector<IInfluencer*> sorted;
        sorted.reserve(own.size());
        for (IInfluencer* each : own) InsertByPriority(sorted, each);
        return sorted;
    }
};

/// Fetches the player's influencer of the class "T". A refusal, also one from "Out", leads to "Exception".
struct GetPlayerInfluencerFor final : engine::Node {
    static void Describe(Schema<GetPlayerInfluencerFor>& schema) {
        schema.Required("T", &GetPlayerInfluencerFor::wanted);
        schema.Field("Interactable", &GetPlayerInfluencerFor::interactable);
        schema.Property("Influencer", &GetPlayerInfluencerFor::influencer);
        schema.Property("Thrown Exception", &GetPlayerInfluencerFor::canNotInfluenceException);
        schema.Output("Out", &GetPlayerInfluencerFor::out);
        schema.Output("Exception", &GetPlayerInfluencerFor::refused);
        schema.Output("Finally", &GetPlayerInfluencerFor::finally);
        schema.Method("In", &GetPlayerInfluencerFor::In);
    }

    void In() {
        const MainPlayerCharacter& player = MainPlayerCharacter::Instance();
        IInteractable* target = interactable.Get();
        RunWithFinally(finally, [&] {
            try {
                influencer = player.GetInfluencerFor(*wanted.info->type, target);
                out();
            } catch (const CanNotInfluenceException& refusal) {
                canNotInfluenceException = refusal.Share();
                refused();
            }
        });
    }

    ClassName wanted;
    Input<IInteractable*> interactable;
    FlowOut out;
    FlowOut refused;
    FlowOut finally;
    Handle<IInfluencer> influencer;
    std::shared_ptr<CanNotInfluenceException> canNotInfluenceException;
};

/// Catches from its "Try" flow the refusals of the class "T", or all when none is named.
struct CatchCannotInfluenceException final : engine::Node {
    static void Describe(Schema<CatchCannotInfluenceException>& schema) {
        schema.Field("T", &CatchCannotInfluenceException::wanted);
        schema.Output("Try", &CatchCannotInfluenceException::attempt);
        schema.Output("Catch", &CatchCannotInfluenceException::caught);
        schema.Output("Finally", &CatchCannotInfluenceException::finally);
        schema.Property("Exception", &CatchCannotInfluenceException::exception);
        schema.Method("In", &CatchCannotInfluenceException::In);
    }

    void In() {
        RunWithFinally(finally, [&] {
            try {
                attempt();
            } catch (const CanNotInfluenceException& refusal) {
                if (wanted.info && !wanted.info->matches(refusal)) throw;
                exception = refusal.Share();
                caught();
            }
        });
    }

    ClassName wanted;
    FlowOut attempt;
    FlowOut caught;
    FlowOut finally;
    std::shared_ptr<CanNotInfluenceException> exception;
};

/// Goes on at "Influence" when the influencer is ready for a step.
struct OnPreInfluence final : engine::Node {
    static void Describe(Schema<OnPreInfluence>& schema) {
        schema.Output("Influence", &OnPreInfluence::ready);
        schema.Required("Influencer", &OnPreInfluence::influencer);
        schema.Field("Interactable", &OnPreInfluence::interactable);
        schema.Method("In", &OnPreInfluence::In);
    }
    void In() {
        influencer.Get()->OnPreInfluence(interactable.Get()).Subscribe(Lifetime(), [this] { ready(); });
    }

    Input<Handle<IInfluencer>> influencer;
    Input<IInteractable*> interactable;
    FlowOut ready;
};

/// Begins one step. "Completed" may come before "Out", later, or not at all.
struct Influence final : engine::ActionNode {
    static void Describe(Schema<Influence>& schema) {
        schema.Base<engine::ActionNode>();
        schema.Required("Influencer", &Influence::influencer);
        schema.Field("Interactable", &Influence::interactable);
        schema.Output("Completed", &Influence::completed);
    }
    void Invoke() override {
        influencer.Get()->Influence(interactable.Get(), [this, owner = Lifetime()] {
            if (owner.Alive()) completed();
        });
    }

    Input<Handle<IInfluencer>> influencer;
    Input<IInteractable*> interactable;
    FlowOut completed;
};

struct EnableInfluencer final : engine::ActionNode {
    static void Describe(Schema<EnableInfluencer>& schema) {
        schema.Base<engine::ActionNode>();
        schema.Required("influencer", &EnableInfluencer::influencer);
    }
    void Invoke() override {
        if (IInfluencer* given = influencer.Get()) given->Activate();
    }

    Input<IInfluencer*> influencer;
};

struct DisableInfluencer final : engine::ActionNode {
    static void Describe(Schema<DisableInfluencer>& schema) {
        schema.Base<engine::ActionNode>();
        schema.Required("influencer", &DisableInfluencer::influencer);
    }
    void Invoke() override {
        if (IInfluencer* given = influencer.Get()) given->Deactivate();
    }

    Input<IInfluencer*> influencer;
};

/// The same for every object.
struct InfluenceCooldown final : engine::Node {
    static void Describe(Schema<InfluenceCooldown>& schema) {
        schema.Field("interactedObject", &InfluenceCooldown::interactedObject);
        schema.Required("Default", &InfluenceCooldown::seconds);
        schema.Property("Result", &InfluenceCooldown::Result);
    }
    float Result() const { return seconds.Get(); }

    Input<GameObject*> interactedObject;
    Input<float> seconds;
};

/// The detected object whose interactable comes first; of equals, the far sensor's.
struct DetectedObject final : engine::Node {
    static void Describe(Schema<DetectedObject>& schema) {
        schema.Field("FarSensor", &DetectedObject::farSensor);
        schema.Field("CloseSensor", &DetectedObject::closeSensor);
        schema.Property("Result", &DetectedObject::Result);
    }
    GameObject* Result() const {
        GameObject* best = nullptr;
        int bestPriority = 0;
        for (const engine::Sensor* sensor : {farSensor.Get(), closeSensor.Get()}) {
            if (!sensor) continue;
            for (GameObject* object : sensor->Detected()) {
                const auto* interactable = object->GetComponentInParents<IInteractable>();
                if (!interactable || (best && interactable->Priority() >= bestPriority)) continue;
                best = object;
                bestPriority = interactable->Priority();
            }
        }
        return best;
    }

    Input<engine::Sensor*> farSensor;
    Input<engine::Sensor*> closeSensor;
};

/// The first interactable on or above the object that may be chosen now.
struct GetInteractiveInteractable final : engine::Node {
    static void Describe(Schema<GetInteractiveInteractable>& schema) {
        schema.Required("gameObject", &GetInteractiveInteractable::gameObject);
        schema.Property("Result", &GetInteractiveInteractable::Result);
    }
    IInteractable* Result() const {
        const GameObject* object = gameObject.Get();
        if (!object) return nullptr;
        for (IInteractable* each : object->GetComponentsInParents<IInteractable>()) {
            if (each->InteractionEnabled()) return each;
        }
        return nullptr;
    }

    Input<GameObject*> gameObject;
};

/// Whether there is ground from 10 metres above the position to 90 below it.
struct IsOnGround final : engine::Node {
    static void Describe(Schema<IsOnGround>& schema) {
        schema.Required("position", &IsOnGround::position);
        schema.Property("Result", &IsOnGround::Result);
    }
    bool Result() const {
        const engine::Vec3 above = position.Get() + engine::kUp * 10.0f;
        return engine::Physics::Raycast(above, -engine::kUp, 100, {1u << engine::kGroundLayer}).has_value();
    }

    Input<engine::Vec3> position;
};

/// Each tool that the player picks up. Data calls it "OnToolEnabled".
struct Tool final : engine::Node {
    static void Describe(Schema<Tool>& schema) {
        schema.Output("Enabled", &Tool::enabled);
        schema.Property("Tool", &Tool::tool);
    }
    void OnInit() override {
        MainPlayerCharacter::Instance().ObserveToolEnabled().Subscribe(Lifetime(), [this](const auto& taken) {
            tool = taken;
            enabled();
        });
    }

    FlowOut enabled;
    Handle<gathering::Tool> tool;
};

/// Deletes all preferences, whatever the versions.
struct UpgradeSaveData final : engine::ActionNode {
    static void Describe(Schema<UpgradeSaveData>& schema) {
        schema.Base<engine::ActionNode>();
        schema.Field("fromVersion", &UpgradeSaveData::fromVersion);
        schema.Field("toVersion", &UpgradeSaveData::toVersion);
    }
    void Invoke() override { engine::Preferences::DeleteAll(); }

    Input<int> fromVersion;
    Input<int> toVersion;
};

}  // namespace

}  // namespace gathering::nodes

void gathering::RegisterInfluenceNodes(engine::Types& types) {
    types.Add<nodes::GetProperInfluencer>();
    types.Add<nodes::GetSortedInfluencers>();
    types.Add<nodes::GetPlayerInfluencerFor>();
    types.Add<nodes::CatchCannotInfluenceException>();
    types.Add<nodes::OnPreInfluence>();
    types.Add<nodes::Influence>();
    types.Add<nodes::EnableInfluencer>();
    types.Add<nodes::DisableInfluencer>();
    types.Add<nodes::InfluenceCooldown>();
    types.Add<nodes::DetectedObject>();
    types.Add<nodes::GetInteractiveInteractable>();
    types.Add<nodes::IsOnGround>();
    types.Add<nodes::Tool>("OnToolEnabled");
    types.Add<nodes::UpgradeSaveData>();
}
