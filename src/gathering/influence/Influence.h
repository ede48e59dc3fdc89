#pragma once

#include <functional>

#include "engine/data/Event.h"
#include "gathering/Activation.h"
#include "gathering/resources/Resource.h"

namespace gathering {

class IInfluencer;

/// Lower priorities are tried first.
struct Priority {
    static constexpr int INFLUENCER_DEFAULT = 100;
    static constexpr int INTERACTABLE_DEFAULT = 100;
};

/// Anything that can be influenced: a tree, a figure's health, a construction site, a building.
class IInteractable {
public:
    static void Describe(engine::Schema<IInteractable>& schema);
    virtual ~IInteractable() = default;

    /// `change` is the step's packet, if it has one.
    virtual void OnInfluenced(IInfluencer& influencer, IResource* change) = 0;
    virtual int Priority() const = 0;
    /// Whether it may be chosen now.
    virtual bool InteractionEnabled() const = 0;
};

/// Called when an influence step is over. It may be empty.
using Completion = std::function<void()>;

/// An action that a character can take. On one target the calls are `CanInfluence`, `Activate`, then for each
/// step `OnPreInfluence` and `Influence`, and at last `Deactivate`. A target may be null.
class IInfluencer : public virtual ICanBeActivated, public virtual ICanBeDeactivated {
public:
    static void Describe(engine::Schema<IInfluencer>& schema);

    /// Seconds that the caller leaves between two steps.
    virtual float Cooldown() const = 0;
    virtual int Priority() const = 0;
    virtual bool InfluencerEnabled() const = 0;
    /// Whether what it hits pours out flying pieces.
    virtual bool PoursResource() const = 0;
    /// False when it does not apply; throws a refusal when it applies but may not act.
    virtual bool CanInfluence(IInteractable* interactable) = 0;
    virtual void Influence(IInteractable* interactable, Completion completeDlg) = 0;
    /// What the caller waits for before `Influence`.
    virtual engine::Stream<> OnPreInfluence(IInteractable* interactable) = 0;
};

/// One influence, as its events tell it. The packets read as none once the call is over.
struct InfluenceData {
    static void Describe(engine::Schema<InfluenceData>& schema);

    engine::Handle<IInfluencer> Influencer;
    engine::Handle<IResource> Change;
    engine::Handle<IResource> SourceResource;
};

using InfluencedEvent = engine::Event<InfluenceData>;

}  // namespace gathering
