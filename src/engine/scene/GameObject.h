#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Search { ActiveOnly, IncludeInactive };

/// A named place in a scene's tree that carries components. It is its own transform.
class GameObject final : public Tracked {
public:
    static void Describe(Schema<GameObject>& schema);

    /// An empty, active object under `parent`, or at the root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    int Layer() const { return layer; }
    /// Colliders take the layer when they are enabled.
    void SetLayer(int newLayer) { layer = newLayer; }
    std::string Path() const override;
    Tracked* StandIn(Matcher wanted) override;

    // Life cycle

    /// Its own switch; `IsActive` also asks its ancestors.
    bool ActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool on);
    /// Destroys it and its descendants at the end of the frame.
    void Destroy();
    /// Handles read as none when this returns; the memory stays valid until the end of the frame.
    void DestroyNow();
    Lifespan Lifetime() const { return lifetime.Span(); }
    /// Each change of `IsActive`, after its components have been told.
    Stream<> ObserveEnabled() const { return enabled.Observe(); }
    Stream<> ObserveDisabled() const { return disabled.Observe(); }
    /// Just before it is gone.
    Stream<> ObserveDestroyed() const { return destroyed.Observe(); }

    // Hierarchy

    /// Null for a root.
    GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Keeps the pose in the world. With null it becomes a root of its scene.
    void SetParent(GameObject* newParent);
    /// Moves it to that place among its parent's children, which are drawn and laid out in order.
    void SetSiblingIndex(std::size_t index);
    /// A copy, so that the hierarchy may change while it is walked.
    std::vector<GameObject*> Children() const;
    std::size_t ChildCount() const { return children.size(); }
    GameObject& Child(std::size_t index) const { return *children.at(index); }
    /// The nearest descendant of that name, or null.
    GameObject* FindDescendant(std::string_view wanted) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const GameObject& ancestor) const;
    /// When it or an ancestor has got another parent.
    Stream<> ObserveReparented() const { return reparented.Observe(); }

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    /// The product of the scales on the way to the root.
    Vec3 Scale() const { return Placed().scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns about the vertical axis to face along `direction`; nothing for one without a horizontal part.
    void Face(Vec3 direction);

    /// From local space to the world.
    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The first move, its own or an ancestor's, since its world pose was last read. Handlers only take note:
    /// they must not read or change any transform.
    Stream<> ObserveMoved() const { return moved.Observe(); }

    // Components; T may be an interface.

    /// On an active object the component has woken when this returns; `setUp` is called before that.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Introduce(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The first on the object itself or on its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        for (const GameObject* object = this; object; object = object->parent) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// The object's own, then its ancestors', upwards.
    template <class T>
    std::vector<T*> GetComponentsInParents() const {
        std::vector<T*> found;
        for (const GameObject* object = this; object; object = object->parent) object->Collect(found);
        return found;
    }

    /// The first on the object itself or its descendants, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        Visit(search, [&](const GameObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Visit(search, [&](const GameObject& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    /// Calls `visit` for the object and its descendants, parents first, until it returns false. It must not
    /// change the hierarchy.
    bool Visit(Search search, const std::function<bool(GameObject&)>& visit) const;

private:
    friend class Component;
    friend class Template;
    friend class World;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    GameObject(std::string name, bool active);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    const Placement& Placed() const {
        if (stale) Place();
        return placement;
    }
    void Place() const;
    void Moved();

    /// A child that is not active until `RefreshActive` is called.
    GameObject& AddChild(std::string childName);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& newParent);
    Component& Attach(std::unique_ptr<Component> component);
    static void Introduce(Component& component);
    void Release(const Component& component);
    std::vector<GameObject*> Subtree() const;
    void RefreshActive();
    void FlipActive(std::vector<GameObject*>& flipped);
    static void Announce(const std::vector<GameObject*>& flipped);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool announcedActive = false;
    bool dying = false;

    // What a move reads and writes lies together, in a line or two: a figure's moves reach all its limbs in
    // every frame.
    GameObject* parent = nullptr;  ///< A scene's roots are the children of a hidden object.
    std::vector<std::unique_ptr<GameObject>> children;
    mutable bool stale = true;  ///< `placement` is to be worked out again.
    Subject<> moved;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Placement placement;

    std::string tag;
    std::vector<std::unique_ptr<Component>> components;

    Subscription lifetime;
    Subject<> enabled;
    Subject<> disabled;
    Subject<> destroyed;
    Subject<> reparented;
};

}  // namespace engine
