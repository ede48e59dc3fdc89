/*
 * Turns JSON declarations into typed variables and keeps them by name. Declare pairs each name
 * with a type and a literal, Compile makes recipes of them, and running the result fills a
 * blackboard through Set. Variable::Set is where a later value is converted, compared with the old
 * one and announced. Global blackboards add themselves to a shared list in Prepare, which Named
 * searches.
 */
#include "engine/graph/Blackboard.h"

#include "engine/data/Types.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using Globals = std::vector<Handle<GlobalBlackboard>>;

// The type and the literal are borrowed, the literal from the JSON given to Declare or from its
// asset, so a declaration is good while that JSON lives.
struct Declaration {
    std::string name;
    const VariableType* type;
    const Json* literal;
};

std::vector<Declaration> Declare(const Json& json) {
    const Json& variables = json.IsString() ? Assets::Get(json) : json;
    const Types& types = Slot<Types>();
    const Json* commonName = variables.Find("$type");
    const VariableType* common = commonName ? types.FindVariableType(commonName->AsString()) : nullptr;
    if (commonName && !common) commonName->Fail("unknown variable type \"{}\"", commonName->AsString());

    std::vector<Declaration> declared;
    for (const auto& [name, value] : variables.AsObject()) {
        if (name == "$type") continue;
        // An object with one key that names a type brings its own type, even under a common one:
        // beside "$type": "List<int>", { "Signal": "signals/GameStart" } is still a Signal. Other
        // values become literals of the common type as a whole.
        const bool tagged = value.IsObject() && value.AsObject().size() == 1 &&
                            types.FindVariableType(value.AsObject()[0].first);
        if (common && !tagged) {
            declared.push_back({name, common, &value});
        } else {
            const auto [type, literal] = types.TypedLiteral(value);
            declared.push_back({name, &type, &literal});
        }
    }
    return declared;
}

const VariableType* PlainTypeOf(const Value& value) {
    const Types& types = Slot<Types>();
    switch (value.Kind()) {
        case ValueKind::Bool: return types.FindVariableType(typeid(bool));
        case ValueKind::Int: return types.FindVariableType(typeid(int));
        case ValueKind::Float: return types.FindVariableType(typeid(float));
        case ValueKind::Text: return types.FindVariableType(typeid(std::string));
        case ValueKind::Vector: return types.FindVariableType(typeid(Vec3));
        // Nothing, references, lists and records get no type, so a variable that starts with one
        // takes any value later.
        default: return nullptr;
    }
}

}  // namespace

Variable::Variable(std::string name, const VariableType* type, Value value)
    : name(std::move(name)), type(type), value(std::move(value)) {}

void Variable::Set(Value newValue) {
    if (type && newValue.Kind() != type->kind) {
        if (newValue.Kind() == ValueKind::None) {
            newValue = type->initial;
        } else if (!Converts(newValue.Kind(), type->kind)) {
            throw Error("\"{}\" is of type {} and cannot take {}", name, type->name,
                        KindName(newValue.Kind()));
        } else {
            // For a float variable Int 3 becomes 3.0; for a bool one a live reference becomes
            // true.
            newValue =
                type->kind == ValueKind::Bool ? Value(newValue.As<bool>()) : Value(newValue.As<float>());
        }
    }
    // Compared after the conversion, so Int 3 on a float variable that holds 3.0 is quiet. Records
    // never compare equal and so notify each time.
    if (newValue == value) return;
    value = newValue;
    // Stored before it is announced, so that a listener that calls Get sees the new value.
    changed.Emit(newValue);
}

Recipe Blackboard::Compile(const Json& json, const Scope& scope) {
    std::vector<std::tuple<std::string, const VariableType*, Recipe>> variables;
    for (const auto& [name, type, literal] : Declare(json))
        variables.emplace_back(name, type, type->compile(*literal, scope));
    return [variables = std::move(variables)](void* out, const Links& links) {
        // The pointer must be the address of the Blackboard part itself, as nothing adjusts it
        // here.
        for (const auto& [name, type, fill] : variables)
            static_cast<Blackboard*>(out)->Set(name, Make<Value>(fill, links), type);
    };
}

std::map<std::string, const VariableType*, std::less<>> Blackboard::Declarations(const Json& json) {
    std::map<std::string, const VariableType*, std::less<>> types;
    for (const Declaration& declared : Declare(json)) types.emplace(declared.name, declared.type);
    return types;
}

Variable* Blackboard::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

Variable& Blackboard::Set(std::string_view name, Value value, const VariableType* type) {
    // An existing variable keeps its own type; the type passed in is ignored.
    if (Variable* existing = Find(name)) {
        existing->Set(std::move(value));
        return *existing;
    }
    if (!type) type = PlainTypeOf(value);
    auto added = std::make_unique<Variable>(std::string(name), type, std::move(value));
    // The raw pointer stays good while the map grows, because the variable lives in a unique_ptr
    // of its own.
    ordered.push_back(added.get());
    return *byName.emplace(name, std::move(added)).first->second;
}

std::unique_ptr<Variable> Blackboard::Remove(std::string_view name) {
    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    // Comes first, while the map entry still owns the pointer to look for.
    std::erase(ordered, found->second.get());
    return std::move(byName.extract(found).mapped());
}

void GlobalBlackboard::Describe(Schema<GlobalBlackboard>& schema) {
    schema.Method("ValueOf", &GlobalBlackboard::ValueOf);
}

Value GlobalBlackboard::ValueOf(const std::string& name) const {
    const Variable* variable = Find(name);
    if (!variable) throw Error("there is no variable \"{}/{}\"", Identifier(), name);
    return variable->Get();
}

Recipe GlobalBlackboard::Compile(const Json& json, const Scope& scope) {
    json.AllowOnly({"type", "variables"});
    // Blackboard is the second base and lies at another address than the component, so the void
    // pointer must go through GlobalBlackboard first.
    return [fill = Blackboard::Compile(json.At("variables"), scope)](void* out, const Links& links) {
        fill(static_cast<Blackboard*>(static_cast<GlobalBlackboard*>(out)), links);
    };
}

GlobalBlackboard* GlobalBlackboard::Named(std::string_view identifier) {
    for (const auto& handle : Slot<Globals>()) {
        if (handle && handle->Identifier() == identifier) return handle.Get();
    }
    return nullptr;
}

const std::string& GlobalBlackboard::Identifier() const {
    return Object().Name();
}

void GlobalBlackboard::Prepare() {
    // Clears out handles whose objects are gone, so they do not pile up. Appending keeps the order
    // by which Named finds the earliest.
    std::erase(Slot<Globals>(), nullptr);
    Slot<Globals>().emplace_back(this);
}

}  // namespace engine
