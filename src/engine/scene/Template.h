#pragma once

#include <memory>

#include "engine/data/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Json;

/// A tree of objects, checked and resolved once, from which copies are made. Fields hold one as
/// `Asset<Template>`; a scene is one too.
class Template final : public DataAsset {
public:
    Template();
    ~Template() override;

    /// The copy has woken when these return. Without a parent it is a root of the active scene.
    /// With the template's own local placement:
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// At a place in the world:
    GameObject& Instantiate(Vec3 position, Quat rotation = {}, GameObject* parent = nullptr) const;

    /// A copy as data gives it, only for looking at.
    const GameObject& Specimen() const;
    /// The root's component as data gives it, for reading its settings. It never wakes and has no scene.
    template <class T>
    const T* Peek() const {
        return Specimen().GetComponent<T>();
    }

    /// Makes the root's children the roots of `scene`, which is the hidden object of a new scene.
    void Populate(GameObject& scene) const;

    friend void Decode(const Json& json, Template& out);

private:
    struct Plan;
    class PlanScope;

    /// Gives `root` its settings, components and descendants; returns the components, none of them awake.
    std::vector<Component*> Build(GameObject& root) const;
    GameObject& Spawn(GameObject* parent, const std::function<void(GameObject&)>& place) const;

    std::unique_ptr<Plan> plan;
    mutable std::unique_ptr<GameObject> specimen;
};

}  // namespace engine
