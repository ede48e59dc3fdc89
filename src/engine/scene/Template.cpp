/*
 * Turns a JSON tree of objects into a plan and builds copies from it. `Decode` expands the data,
 * lists objects and components in a `Plan`, then compiles each component's entry into a recipe,
 * with a `PlanScope` turning paths into indices. `Build` makes the objects, then the components,
 * and runs the recipes last, so that a reference can point anywhere in the tree. `Spawn` and
 * `Populate` follow it with preparing, late checks and waking, in that order, while `Specimen`
 * stops after building.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/data/LateChecks.h"
#include "engine/data/Types.h"
#include "engine/scene/Expand.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {

/// The tree as a list, parents first. In `Links::objects` the objects come first, then the components.
struct Template::Plan {
    struct Object {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        // The root has 0 here too, so test for index 0 before following this upwards.
        std::size_t parent = 0;
        std::vector<std::size_t> children;
        std::vector<std::size_t> parts;
    };
    struct Part {
        const ClassInfo* type = nullptr;
        std::size_t object = 0;
        // Empty until `Decode` has listed the whole tree, because an entry may refer to objects
        // that come after its own.
        Recipe fill;
    };

    std::vector<Object> objects;
    std::vector<Part> parts;

    /// Also lists the components' entries, in the order of `parts`.
    void Add(const Json& json, std::size_t parent, std::vector<const Json*>& entries) {
        json.AllowOnly(
            {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        // Taken before the push, so it is this object's own index. It is 0 for the root alone,
        // whose `parent` means nothing.
        const std::size_t index = objects.size();
        // A child is on its parent's layer unless it names its own.
        const int layer = json.Find("layer") ? ReadLayer(json.At("layer"))
                          : index            ? objects[parent].layer
                                             : 0;
        // The vector may move its elements when it grows, here and in the recursion below, so
        // objects are reached by index and not through a kept reference.
        objects.push_back({Read<std::string>(json, "name", "Object"), Read<std::string>(json, "tag", ""),
                           layer, Read(json, "active", true), Read(json, "position", Vec3()),
                           Read(json, "rotation", Quat()), Read(json, "scale", Vec3(1)), parent});
        if (index) objects[parent].children.push_back(index);
        // `entries` grows in step with `parts`, so entry 3 describes part 3. `Decode` relies on
        // that.
        for (const Json& entry : json.At("components").AsArray()) {
            objects[index].parts.push_back(parts.size());
            parts.push_back({&Slot<Types>().Creatable(entry.At("type")), index});
            entries.push_back(&entry);
        }
        for (const Json& child : json.At("children").AsArray()) Add(child, index, entries);
    }

    /// The nearest of that name among `top` and its descendants, leaving out those under `searched`.
    std::optional<std::size_t> FindUnder(std::size_t top, std::string_view name,
                                         std::optional<std::size_t> searched) const {
        // Breadth first, which makes the nearest match win. If `top` has the children A and B, and
        // A has the child C, the order is A, B, C and finally `top` itself. The loop goes by index
        // because the queue grows under it.
        std::vector<std::size_t> queue = objects[top].children;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::size_t index = queue[i];
            if (objects[index].name == name) return index;
            // The descendants of `searched` had no match in the round before, so they are not
            // queued again. Without a `searched`, every index differs from the empty optional and
            // nothing is left out.
            if (index != searched)
                queue.insert(queue.end(), objects[index].children.begin(), objects[index].children.end());
        }
        return objects[top].name == name ? std::optional(top) : std::nullopt;
    }

    /// Searches outwards: under the object, then under its parent, and so on.
    std::optional<std::size_t> FindAround(std::size_t from, std::string_view name) const {
        // For object 5 under 2 under the root, the rounds are (5, none), (2, 5) and (0, 2). The
        // root has to end the loop, as its parent index leads back to itself.
        for (std::optional<std::size_t> searched;; searched = from, from = objects[from].parent) {
            if (const auto found = FindUnder(from, name, searched); found || from == 0) return found;
        }
    }
};

/// Resolves paths as seen from one object of a plan.
class Template::PlanScope final : public Scope {
public:
    explicit PlanScope(const Plan& plan) : plan(plan) {}

    void StandOn(std::size_t object) { here = object; }

    /// An instance to ask what a class derives from.
    const Tracked& Probe(const ClassInfo& type) const {
        // Made at the first question about a class and kept, so many components of one class share
        // a single probe.
        auto& probe = probes[&type];
        if (!probe) probe = type.create();
        return *probe;
    }

    std::size_t Resolve(std::string_view path, const Json& place, Matcher wanted,
                        const std::type_info& type) const override {
        // The result is an index into `Links::objects`: the object's own, or the number of objects
        // plus that of the part. With 4 objects, part 2 becomes 6. In "Door:Light", "Door" is the
        // path and "Light" the class; without a colon the whole text is the path.
        const std::size_t colon = path.find(':');
        const std::size_t object = Follow(path.substr(0, colon), place);
        const ClassInfo* named =
            colon == std::string_view::npos ? nullptr : &Slot<Types>().Class(path.substr(colon + 1), place);
        // A field that accepts a game object gets the object itself, unless the path names a
        // class.
        if (!named && wanted(plainObject)) return object;

        // With a type named, a component of exactly that class is preferred to one of a subclass.
        std::optional<std::size_t> best;
        for (const std::size_t part : plan.objects[object].parts) {
            const ClassInfo* candidate = plan.parts[part].type;
            if (!wanted(Probe(*candidate)) ||
                (named && !(named->matches && named->matches(Probe(*candidate)))))
                continue;
            // The first match stands, unless a later one is exactly the named class and the
            // current one is not.
            if (!best || (candidate == named && plan.parts[*best].type != named)) best = part;
        }
        if (!best)
            place.Fail("\"{}\" has no {}", plan.objects[object].name, named ? named->name : TypeName(type));
        return plan.objects.size() + *best;
    }

private:
    std::size_t Follow(std::string_view path, const Json& place) const {
        std::optional<std::size_t> at = here;
        bool first = true;
        for (const std::string_view step : Split(path, "/")) {
            if (step == "..") {
                // Going up from the root leaves nothing, which the test below reports.
                at = *at ? std::optional(plan.objects[*at].parent) : std::nullopt;
            } else if (step != ".") {
                // Only the first step searches outwards. A leading "." or ".." counts as that
                // step, so "./Door" looks no further than this object and its descendants.
                at = first ? plan.FindAround(*at, step) : plan.FindUnder(*at, step, std::nullopt);
            }
            if (!at) place.Fail("there is no object \"{}\" around \"{}\"", path, plan.objects[here].name);
            first = false;
        }
        return *at;
    }

    const Plan& plan;
    std::size_t here = 0;
    // Shown to a `Matcher` to learn whether a field accepts a game object.
    GameObject plainObject{"", false};
    mutable std::map<const ClassInfo*, std::unique_ptr<Tracked>> probes;
};

Template::Template() = default;
Template::~Template() = default;

void Decode(const Json& json, Template& out) {
    // The pointers in `entries` lead into its result, so it has to live until the last recipe is
    // compiled.
    const Expansion expansion(json);
    out.plan = std::make_unique<Template::Plan>();
    std::vector<const Json*> entries;
    out.plan->Add(expansion.Result(), 0, entries);

    Template::PlanScope scope(*out.plan);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& part = out.plan->parts[i];
        // `Build` casts each created instance to `Component` unchecked and relies on this test.
        if (!IsA<Component>(scope.Probe(*part.type))) entries[i]->Fail("{} is no component", part.type->name);
        // Paths in an entry start from the object that holds it, so the scope moves there before
        // compiling.
        scope.StandOn(part.object);
        part.fill = part.type->compile(*entries[i], scope);
    }
}

std::vector<Component*> Template::Build(GameObject& root) const {
    std::vector<Tracked*> made;
    made.reserve(plan->objects.size() + plan->parts.size());
    const auto objectAt = [&](std::size_t index) -> GameObject& {
        // Holds only for indices below the number of objects, as the components follow them in
        // `made`.
        return static_cast<GameObject&>(*made[index]);
    };
    for (const Plan::Object& planned : plan->objects) {
        // Parents come first in the plan, so the parent has been made by now. The root was made by
        // the caller, and its planned name is not applied here.
        GameObject& object = made.empty() ? root : objectAt(planned.parent).AddChild(planned.name);
        object.tag = planned.tag;
        object.layer = planned.layer;
        object.activeSelf = planned.active;
        object.localPosition = planned.position;
        object.localRotation = planned.rotation;
        object.localScale = planned.scale;
        made.push_back(&object);
    }

    std::vector<Component*> components;
    components.reserve(plan->parts.size());
    for (const Plan::Part& part : plan->parts) {
        std::unique_ptr<Component> component(static_cast<Component*>(part.type->create().release()));
        // Appended after all the objects, which puts each part at the index that
        // `PlanScope::Resolve` gave out.
        made.push_back(components.emplace_back(&objectAt(part.object).Attach(std::move(component))));
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The recipe takes an untyped address. This cast gives that of the whole object, which may
        // differ from the `Component` pointer when a class has several bases.
        plan->parts[i].fill(dynamic_cast<void*>(components[i]), Links{made});
    }
    return components;
}

GameObject& Template::Spawn(GameObject* parent, const std::function<void(GameObject&)>& place) const {
    GameObject& root = (parent ? *parent : Slot<World>().ActiveScene()).AddChild(plan->objects.front().name);
    LateChecks::Gathering checks;
    const std::vector<Component*> components = Build(root);
    // Placed before anything is prepared or woken, so that those callbacks already see the final
    // position.
    place(root);
    for (Component* component : components) component->Run(&Component::Prepare);
    checks.Run();
    // Waking comes last, once the fields are filled, the place is set and the checks have run.
    root.RefreshActive();
    return root;
}

GameObject& Template::Instantiate(GameObject* parent) const {
    return Spawn(parent, [](GameObject&) {});
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation, GameObject* parent) const {
    return Spawn(parent, [&](GameObject& root) {
        // Overrides the position and rotation that `Build` took from the template; the scale
        // stays.
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

void Template::Populate(GameObject& scene) const {
    // The top of the plan is laid onto the hidden scene object, which `Scenes::Visit` passes over,
    // so a component there would not be found.
    if (!plan->objects.front().parts.empty())
        throw DataError("the scene {} has components at its top", Name());
    LateChecks::Gathering checks;
    for (Component* component : Build(scene)) component->Run(&Component::Prepare);
    checks.Run();

    // Every root is active before the first one wakes, so that it can find the others.
    std::vector<GameObject*> flipped;
    for (const auto& root : scene.children) root->FlipActive(flipped);
    GameObject::Announce(flipped);
}

const GameObject& Template::Specimen() const {
    // Built at the first look and then shared by later callers, hence the mutable member.
    if (!specimen) {
        specimen.reset(new GameObject(plan->objects.front().name, false));
        // A specimen is never woken, so its data is checked only where it is instantiated.
        const LateChecks::Gathering unchecked;
        Build(*specimen);
    }
    return *specimen;
}

}  // namespace engine
