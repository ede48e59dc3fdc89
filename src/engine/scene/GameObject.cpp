/*
 * Keeps the tree of objects, in which each parent owns its children, along with their active state
 * and their poses. A change of active state first sets the flags of the whole subtree and then
 * tells components and observers. A move only marks poses as stale down the tree; the next read
 * works them out, ancestors first. Destroyed objects and released components are handed to the
 * `World` rather than freed on the spot, so code still running inside them keeps its memory.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// Division that gives 0 where a scale is 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

// `wanted` must be among `owners`, as the place found is used without a test.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

void GameObject::Describe(Schema<GameObject>& schema) {
    schema.Property("Name", &GameObject::name);
    schema.Property("IsActive", &GameObject::active);
    schema.Method("Position", &GameObject::Position);
    schema.Method("SetPosition", &GameObject::SetPosition);
    schema.Method(
        "FirstChildOf",
        +[](const GameObject& object) { return object.ChildCount() ? &object.Child(0) : nullptr; });
    schema.Method("FindDescendant", &GameObject::FindDescendant);
    schema.Method("Face", &GameObject::Face);
    schema.Method("SetActive", &GameObject::SetActive);
    schema.Method("Destroy", &GameObject::Destroy);
}

GameObject::GameObject(std::string name, bool active) : name(std::move(name)), active(active) {
    lifetime.Begin(this);
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = (parent ? *parent : Slot<World>().ActiveScene()).AddChild(std::move(name));
    // `AddChild` leaves the child inactive; this turns it on if its parent is active.
    object.RefreshActive();
    return object;
}

std::string GameObject::Path() const {
    return parent ? fmt::format("{}/{}", parent->Path(), name) : name;
}

Tracked* GameObject::StandIn(Matcher wanted) {
    if (wanted(*this)) return this;
    const auto found =
        std::ranges::find_if(components, [&](const auto& component) { return wanted(*component); });
    return found == components.end() ? nullptr : found->get();
}

void GameObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) RefreshActive();
}

void GameObject::RefreshActive() {
    // All flags first, so that a component that wakes sees its whole tree as active.
    std::vector<GameObject*> flipped;
    FlipActive(flipped);
    Announce(flipped);
}

void GameObject::Announce(const std::vector<GameObject*>& flipped) {
    for (GameObject* object : flipped) {
        // Works on a copy of the list, so a component may add others while it is told.
        for (Component* component : object->GetComponents<Component>()) component->Refresh();
        // Telling components may flip the object again and announce it from within. Comparing with
        // what was last announced keeps observers from hearing the same state twice.
        if (std::exchange(object->announcedActive, object->active) != object->active) {
            (object->active ? object->enabled : object->disabled).EmitGuarded();
        }
    }
}

void GameObject::FlipActive(std::vector<GameObject*>& flipped) {
    const bool wanted = activeSelf && !dying && parent && parent->active;
    // When this flag stays, those below stay too, since they depend only on it and on their own
    // switches.
    if (std::exchange(active, wanted) == wanted) return;
    flipped.push_back(this);
    for (const auto& child : children) child->FlipActive(flipped);
}

void GameObject::Destroy() {
    Slot<World>().DestroyLater(*this);
}

void GameObject::DestroyNow() {
    if (dying) return;
    const std::vector<GameObject*> doomed = Subtree();
    // Marks the whole tree before any handler runs, so that none can add children or components to
    // it or move parts of it.
    for (GameObject* object : doomed) object->dying = true;
    // `dying` makes the wanted state false, so components are told that they are inactive before
    // their `OnDestroy`.
    RefreshActive();
    for (GameObject* object : doomed) {
        object->destroyed.EmitGuarded();
        for (Component* component : object->GetComponents<Component>()) {
            if (!std::exchange(component->dying, true) && component->awake)
                component->Run(&Component::OnDestroy);
        }
    }
    // A second pass, so that the handlers of the whole tree have run before the first object or
    // component in it expires.
    for (GameObject* object : Subtree()) {
        for (const auto& component : object->components) component->Expire();
        object->lifetime.Dispose();
        object->Retire();
    }
    if (parent) Slot<World>().Bury(Detach());
}

void GameObject::SetParent(GameObject* newParent) {
    if (!newParent) {
        // Climbs to the scene's hidden object, whose children are the roots.
        newParent = this;
        while (newParent->parent) newParent = newParent->parent;
    }
    MoveUnder(*newParent);
}

void GameObject::MoveUnder(GameObject& newParent) {
    if (dying || newParent.dying || parent == &newParent) return;
    // Otherwise the object would own its own ancestor and the subtree would hang free of the
    // scene.
    if (newParent.IsUnder(*this)) throw Error("{} cannot be put under itself", Path());
    // A copy, since the cached placement is overwritten below. Reading it also clears `stale`,
    // without which `Moved` would stop at once.
    const Placement before = Placed();
    newParent.children.push_back(Detach());
    // Has to follow `Detach`, which finds the old parent through this field and clears it.
    parent = &newParent;
    // A world scale of 6 under a parent scaled by 2 becomes 3. Setting the position next passes
    // the change on.
    localScale = Unscale(before.scale, newParent.Scale());
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    for (GameObject* object : Subtree()) object->reparented.EmitGuarded();
    // Comes last, so that components that wake find the object in its new place.
    RefreshActive();
}

GameObject& GameObject::AddChild(std::string childName) {
    if (dying) throw Error("{} is destroyed and takes no children", Path());
    // `std::make_unique` cannot reach the private constructor.
    GameObject& child = *children.emplace_back(new GameObject(std::move(childName), false));
    child.parent = this;
    return child;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    return Extract(std::exchange(parent, nullptr)->children, *this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto here = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // An index past the end means the last place.
    const auto there = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (here < there) {
        // The others keep their order: moving A to index 2 in A B C D gives B C A D.
        std::rotate(here, here + 1, there + 1);
    } else {
        std::rotate(there, here, here + 1);
    }
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> copy(children.size());
    std::ranges::transform(children, copy.begin(), &std::unique_ptr<GameObject>::get);
    return copy;
}

std::vector<GameObject*> GameObject::Subtree() const {
    std::vector<GameObject*> all;
    Visit(Search::IncludeInactive, [&](GameObject& object) {
        all.push_back(&object);
        return true;
    });
    return all;
}

GameObject* GameObject::FindDescendant(std::string_view wanted) const {
    std::vector<GameObject*> queue = Children();
    // Breadth first, which makes the match the nearest. It goes by index because push_back may
    // move the storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* object = queue[i];
        if (object->name == wanted) return object;
        for (const auto& child : object->children) queue.push_back(child.get());
    }
    return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

bool GameObject::Visit(Search search, const std::function<bool(GameObject&)>& visit) const {
    return visit(const_cast<GameObject&>(*this)) && std::ranges::all_of(children, [&](const auto& child) {
               // Skipping a child counts as true, so the walk goes on with its siblings. The test
               // is the child's own switch, so a search also works below an inactive ancestor.
               return (search == Search::ActiveOnly && !child->activeSelf) || child->Visit(search, visit);
           });
}

void GameObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Moved();
}

void GameObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Moved();
}

void GameObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Moved();
}

void GameObject::SetPosition(Vec3 position) {
    // `Parent` is null for a root, so the hidden object's transform never takes part.
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void GameObject::Face(Vec3 direction) {
    if (Normalized(Flat(direction)) != Vec3()) SetRotation(LookRotation(Flat(direction)));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order: unrotated, at 10 with scale 2, the point
    // 14 becomes 2. No matrix is inverted, so a scale of 0 does no harm.
    return Unscale(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

void GameObject::Place() const {
    placement = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    stale = false;
    if (!Parent()) return;
    // Brings the ancestors up to date first, so a fresh object never has a stale one above it.
    const Placement& above = parent->Placed();
    placement.matrix = above.matrix * placement.matrix;
    placement.rotation = above.rotation * localRotation;
    placement.scale *= above.scale;
}

void GameObject::Moved() {
    // The descendants of a stale object are stale already.
    if (std::exchange(stale, true)) return;
    moved.Emit();
    for (const auto& child : children) child->Moved();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    if (dying) throw Error("{} is destroyed and takes no components", Path());
    component->object = this;
    component->lifetime.Begin(component.get());
    return *components.emplace_back(std::move(component));
}

void GameObject::Introduce(Component& component) {
    // Comes before `Refresh`, which may already wake the component.
    component.Run(&Component::Prepare);
    component.Refresh();
}

void GameObject::Release(const Component& component) {
    Slot<World>().Bury(Extract(components, component));
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}", Path(), TypeName(type));
}

}  // namespace engine
