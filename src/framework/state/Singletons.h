#pragma once

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"

namespace framework {

/// Base of a component of which one serves the whole game. Unless a subclass replaces `Awake`, the first to
/// wake survives scene loads and later ones destroy their objects.
template <class T>
class GenericSingleton : public engine::Component {
public:
    /// The holder of the role, else the first active one in the loaded scenes, else a new one without data.
    static T& Instance() {
        engine::Handle<T>& instance = Role();
        if (!instance) instance = engine::Scenes::FindFirst<T>();
        if (!instance) instance = engine::GameObject::Create(engine::TypeName(typeid(T))).AddComponent<T>();
        return *instance;
    }

protected:
    void Awake() override {
        T& self = static_cast<T&>(*this);
        if (Role() && Role() != &self) return Object().Destroy();
        Role() = self;
        engine::Scenes::KeepAcrossLoads(Object());
    }

private:
    static engine::Handle<T>& Role() {
        struct Holder {
            engine::Handle<T> instance;
        };
        return engine::Slot<Holder>().instance;
    }
};

/// Base of a plain service that is made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Slot<T>(); }
};

/// Keeps one object for each identifier: a later copy is destroyed as it wakes, before any component after
/// this one does.
class SingletonSceneObject final : public engine::Component {
public:
    static void Describe(engine::Schema<SingletonSceneObject>& schema);

    /// Frees the identifier for the next object that has it.
    void Cancel() const;

private:
    void Prepare() override;
    void Awake() override;

    std::string identifier;  ///< The object's name unless data gives one.
};

/// Makes its object a root that survives scene loads.
class KeepAcrossSceneLoads final : public engine::Component {
    void Awake() override { engine::Scenes::KeepAcrossLoads(Object()); }
};

}  // namespace framework
