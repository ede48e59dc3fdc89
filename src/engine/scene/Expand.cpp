/*
 * Writes out scene data in full, in two passes. Flattening comes first: the template an object
 * extends is flattened, then the object's own values, components and children are laid over it,
 * children recursively. Only then are the "${...}" parameters filled in from the root downwards,
 * so that they see the merged values. Bytes copied on the way are charged to one budget, shared by
 * the expansions that are alive together, and whatever breaks a limit fails at its place in the
 * data.
 */
#include "engine/scene/Expand.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// Limits three separate things: the chain of "extends", the nesting of children and the expansions
// alive at once.
constexpr int kDeepestTree = 32;
// Five nested uses pass, since the test is `uses > kMostUses` and starts from 0; the sixth fails.
constexpr int kMostUses = 4;
/// Bytes copied for one scene or template. Copies, parameters and inner templates multiply each other.
constexpr std::size_t kMostCopied = 64 << 20;

struct Budget {
    int expansions = 0;  ///< That are alive, one inside the other.
    // Grows until an expansion starts while no other is alive; ending an expansion gives nothing
    // back.
    std::size_t copied = 0;
};

// An estimate that counts nested values in full: an array of two numbers counts as three `Json`,
// the array and its items.
std::size_t SizeOf(const Json& json) {
    std::size_t size = sizeof json;
    if (json.IsString()) {
        size += json.AsString().size();
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) size += SizeOf(item);
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.AsObject()) size += key.size() + SizeOf(member);
    }
    return size;
}

void Charge(std::size_t bytes, const Json& place) {
    if ((Slot<Budget>().copied += bytes) > kMostCopied) place.Fail("this grows too large");
}

Json CopyOf(const Json& json) {
    // Charged before the copy is made, so that an oversized value fails without taking the memory.
    Charge(SizeOf(json), json);
    return json;
}

Json EmptyLike(Json empty, const Json& place) {
    return std::move(empty).PlacedAt(place);
}

// Adds an empty list where the key is missing, so callers can loop and merge without a test. The
// reference points into `object` and ends when the key is erased.
Json::Array& ListOf(Json& object, const char* key) {
    if (!object.Find(key)) object.Set(key, EmptyLike(Json::Array(), object));
    return object.Find(key)->AsArray();
}

/// `changes` over `base`, member by member.
void Override(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.AsObject()) {
        Json* old = base.Find(key);
        // These two merge one level deep: {a: 1, b: 2} changed by {b: 3} gives {a: 1, b: 3}. A
        // value under another key is replaced whole.
        const bool byMember = key == "with" || key == "variables";
        if (byMember && old && old->IsObject() && value.IsObject()) {
            for (const auto& [name, member] : value.AsObject()) old->Set(name, member);
        } else {
            base.Set(key, value);
        }
    }
}

/// The component entries of an object, those of its shorthand keys first.
Json::Array TakeComponents(Json& object) {
    Json::Array components;
    for (const Shorthand& shorthand : Slot<Types>().Shorthands()) {
        const Json* value = object.Find(shorthand.key);
        if (!value) continue;
        // Without a field the shorthand's value is itself the entry; otherwise it becomes the one
        // field of a new entry.
        Json entry =
            shorthand.field.empty() ? *value : EmptyLike(Json::Object{{shorthand.field, *value}}, *value);
        entry.Set("type", Json(shorthand.component).PlacedAt(*value));
        components.push_back(std::move(entry));
        // `value` points into `object`, so this has to come after its last use.
        object.Erase(shorthand.key);
    }
    // Fixed before listed entries join, so these merge only into shorthand entries; two listed
    // entries of one type stay two components.
    const std::ptrdiff_t shorthands = std::ssize(components);
    for (Json& entry : ListOf(object, "components")) {
        if (entry.IsString()) entry = EmptyLike(Json::Object{{"type", entry}}, entry);
        // A listed entry of a shorthand's type adds to that one.
        const auto end = components.begin() + shorthands;
        // Both iterators are found anew for each entry, because push_back may move the storage.
        const auto same = std::find_if(components.begin(), end,
                                       [&](const Json& c) { return c.At("type") == entry.At("type"); });
        same != end ? Override(*same, entry) : components.push_back(std::move(entry));
    }
    object.Erase("components");
    return components;
}

/// Each change goes to the next inherited entry that has the same `key`, or removes it, or else is added.
template <class Change, class Add>
void MergeList(Json::Array& entries, const Json::Array& changes, const char* key, Change change, Add add) {
    // Covers the inherited entries only, so a change never matches one that was added by an
    // earlier change. With two inherited entries named A, three changes named A go to the first,
    // to the second and to a new entry.
    std::vector<bool> taken(entries.size());
    for (const Json& entry : changes) {
        const Json* id = entry.Find(key);
        std::size_t i = 0;
        const auto fits = [&] {
            return !taken[i] && id && entries[i].Find(key) && entries[i].At(key) == *id;
        };
        while (i < taken.size() && !fits()) ++i;
        const bool inherited = i < taken.size();
        if (Read(entry, "remove", false)) {
            if (!inherited) entry.Fail("there is nothing of that {} to remove", key);
            // Only emptied here: erasing at once would shift the entries against `taken`.
            entries[i] = Json();
        } else if (inherited) {
            change(entries[i], entry);
        } else {
            entries.push_back(add(entry));
        }
        if (inherited) taken[i] = true;
    }
    std::erase_if(entries, [](const Json& entry) { return entry.IsNull(); });
}

/// Random places that keep their distance, as changes to an object.
Json::Array Scatter(const Json& rule, Vec3 center) {
    rule.AllowOnly({"count", "radius", "spacing", "seed", "scale"});
    const int count = rule.At("count").AsInt();
    if (count > 1000) rule.Fail("too many to scatter");
    const Vec2 radius = Read<Vec2>(rule.At("radius"));
    const float spacing = Read(rule, "spacing", 1.0f);
    const Vec2 scales = Read(rule, "scale", Vec2(1));
    // The sequence depends on the seed alone, so the same rule gives the same places on each load.
    Random random(static_cast<std::uint64_t>(Read(rule, "seed", 1)));

    std::vector<Vec3> points;
    Json::Array placed;
    for (int tries = 0; std::ssize(points) < count; ++tries) {
        // Crowded rules end here: a count of 10 fails after 2001 tries without enough room. A
        // count of 0 or less never enters the loop.
        if (tries > count * 200) rule.Fail("there is room for only {}", points.size());
        // Each try is compared with the points so far, so that work draws on the budget too.
        Charge(points.size(), rule);
        const Vec2 offset = random.InsideUnitCircle() * radius;
        const Vec3 point = center + Vec3(offset.x, 0, offset.y);
        if (std::ranges::any_of(points, [&](Vec3 other) { return glm::distance(point, other) < spacing; }))
            continue;
        points.push_back(point);
        placed.emplace_back(Json::Object{{"position", Encode(point)}, {"rotation", random.Range(0, 360)}});
        // Drawn only when the rule has a scale, so adding one changes the places that follow for
        // the same seed.
        if (rule.Find("scale")) placed.back().Set("scale", random.Range(scales.x, scales.y));
    }
    return placed;
}

class Expander {
public:
    /// The object with everything that it and its children extend merged in.
    Json Flatten(const Json& object) {
        Json result = EmptyLike(Json::Object(), object);
        if (const Json* base = object.Find("extends")) {
            // `extending` holds only the templates being flattened right now. Using one twice side
            // by side is fine, while a template with a child that extends it is caught.
            if (std::ranges::count(extending, base->AsString()))
                base->Fail("\"{}\" extends itself in a loop", base->AsString());
            if (std::ssize(extending) > kDeepestTree) base->Fail("nested too deeply");
            extending.push_back(base->AsString());
            result = Flatten(Assets::Get(*base)).PlacedAt(object);
            extending.pop_back();
        }
        Apply(result, object);
        return result;
    }

    /// Fills in the parameters of an object and its descendants.
    static void Substitute(Json& object, const Json& outer) {
        // Own values win over inherited ones. They are resolved on use, against the merged set, so
        // a "with" that gives `a` as "${a}" refers to itself and fails.
        Json parameters = CopyOf(outer);
        if (Json* own = object.Find("with")) {
            for (auto& [name, value] : own->AsObject()) parameters.Set(name, std::move(value));
            object.Erase("with");
        }
        for (auto& [key, value] : object.AsObject()) {
            // Children wait for their own call, where their own "with" can still override these
            // parameters.
            if (key != "children") Fill(value, parameters);
        }
        for (Json& child : ListOf(object, "children")) Substitute(child, parameters);
    }

private:
    void Apply(Json& result, const Json& given) {
        // A base is flattened before the object that extends it gets here, so this counts levels
        // of children, not of "extends".
        if (++depth > kDeepestTree) given.Fail("nested too deeply");
        Json changes = CopyOf(given);
        // Components and children are taken out before `Override`, which would replace the
        // inherited lists instead of merging them.
        const Json::Array components = TakeComponents(changes);
        const Json::Array children = Multiply(ListOf(changes, "children"));
        changes.Erase("children");
        changes.Erase("extends");
        Override(result, changes);
        MergeList(ListOf(result, "components"), components, "type", Override, std::identity());
        const auto change = [this](Json& child, const Json& entry) {
            // An entry with its own "extends" replaces the inherited child altogether; others are
            // laid over it.
            entry.Find("extends") ? void(child = Flatten(entry)) : Apply(child, entry);
        };
        MergeList(ListOf(result, "children"), children, "name", change,
                  [this](const Json& entry) { return Flatten(entry); });
        --depth;
    }

    /// Turns each child that has "copies" or "scatter" into that many children.
    static Json::Array Multiply(const Json::Array& children) {
        Json::Array all;
        for (Json child : children) {
            const Json* copies = child.Find("copies");
            const Json* scatter = child.Find("scatter");
            if (!copies && !scatter) {
                all.push_back(std::move(child));
                continue;
            }
            if (copies && scatter) child.Fail("give either \"copies\" or \"scatter\"");
            // A list of its own, since `copies` and `scatter` point into `child` and end with the
            // erasing below.
            const Json::Array changes =
                copies ? copies->AsArray() : Scatter(*scatter, Read(child, "position", Vec3()));
            child.Erase("copies");
            child.Erase("scatter");
            for (const Json& change : changes) {
                Json& copy = all.emplace_back(CopyOf(child));
                // A bare array is short for a position: [[0, 0, 0], [2, 0, 0]] gives two children
                // that differ only in where they stand.
                change.IsArray() ? copy.Set("position", change) : Override(copy, change);
            }
        }
        return all;
    }

    /// "${name}" alone becomes the parameter's value, of any kind; inside a text it becomes text.
    /// `uses` counts the parameters that one value has drawn on, since they may use each other.
    static void Fill(Json& json, const Json& parameters, int uses = 0) {
        if (json.IsArray()) {
            for (Json& item : json.AsArray()) Fill(item, parameters, uses);
        } else if (json.IsObject()) {
            for (auto& member : json.AsObject()) Fill(member.second, parameters, uses);
        } else if (json.IsString() && json.AsString().find("${") != std::string::npos) {
            if (uses > kMostUses) json.Fail("parameters use each other in a loop");
            json = FillText(json, parameters, uses + 1);
        }
    }

    static Json FillText(const Json& json, const Json& parameters, int uses) {
        std::string text = json.AsString();
        for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
            const std::size_t close = text.find('}', open);
            // Without a closing brace the length is huge and `substr` stops at the end of the
            // text, so the error shows the rest of it.
            const std::string name = text.substr(open + 2, close - open - 2);
            const Json* given = close == std::string::npos ? nullptr : parameters.Find(name);
            if (!given) json.Fail("no \"with\" gives the parameter \"{}\"", name);
            Json value = CopyOf(*given);
            Fill(value, parameters, uses);
            // The three are "${" and "}": "${speed}" has 8 characters and its name 5, so nothing
            // surrounds it and the value keeps its kind.
            if (json.AsString().size() == name.size() + 3) return value;
            const std::string piece = value.IsString() ? value.AsString() : value.Dump();
            text.replace(open, close - open + 1, piece);
            // Steps over the inserted piece, which `Fill` has already resolved.
            open += piece.size();
        }
        return Json(std::move(text)).PlacedAt(json);
    }

    std::vector<std::string> extending;
    int depth = 0;
};

}  // namespace

Expansion::Expansion(const Json& object) {
    Budget& budget = Slot<Budget>();
    if (budget.expansions == 0) budget.copied = 0;
    // A template that is written in place may extend the one around it.
    if (budget.expansions > kDeepestTree) object.Fail("nested too deeply");
    result = Expander().Flatten(object);
    Expander::Substitute(result, EmptyLike(Json::Object(), object));
    // Counted last, because a constructor that throws gets no destructor call to take it back.
    ++budget.expansions;
}

Expansion::~Expansion() {
    --Slot<Budget>().expansions;
}

}  // namespace engine
