#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/reactive/Lifespan.h"

namespace engine {

class GameObject;
template <class T>
class Schema;

/// A piece of behaviour on a `GameObject`. Write the class, declare what data may touch, and add one line to
/// the folder's Register.cpp:
///
///     void Regrow::Describe(engine::Schema<Regrow>& schema) {
///         schema.Field("timeForStepGrow", &Regrow::timeForStepGrow);
///         schema.Method("GrowNow", &Regrow::GrowNow);
///     }
///
/// Constructors and destructors do nothing that others can see; that belongs in the steps below. An exception
/// ends one step and is reported as a fault.
class Component : public Tracked {
public:
    using SchemaRoot = Component;
    static void Describe(Schema<Component>& schema);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an active object, and told so by `OnEnable`.
    bool IsActiveAndEnabled() const { return whileEnabled.Alive(); }

    /// Until the component is destroyed.
    Lifespan Lifetime() const { return lifetime.Span(); }
    /// Until the component is next disabled; already over while it is.
    Lifespan WhileEnabled() const { return whileEnabled.Span(); }

    /// Handles read as none when this returns; the memory stays valid until the end of the frame.
    void DestroyComponentNow();

    std::string Path() const override;
    Tracked* StandIn(Matcher wanted) override;

protected:
    /// When every field of its scene or template is set and nothing has woken yet, active or not.
    virtual void Prepare() {}
    /// Once, when the object first becomes active, enabled or not: in data order, parents first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, while enabled and active, at the beginning of a frame.
    virtual void Start() {}
    /// Each frame after `Start` while enabled and active. A component that does not override it costs
    /// nothing.
    virtual void Update() { updates = false; }
    virtual void OnDisable() {}
    /// Only if it has woken. Handles to it, and its `Lifetime()`, last until this has returned.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Template;
    friend class World;

    /// Wakes, enables or disables the component, whichever its state calls for.
    void Refresh();
    void Run(void (Component::*step)());
    void Expire();

    GameObject* object = nullptr;
    Subscription lifetime;
    Subscription whileEnabled;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool dying = false;
    bool updates = true;
    bool listedForUpdate = false;
};

}  // namespace engine
