#include "engine/data/ClassInfo.h"

#include <algorithm>

#include "engine/data/Types.h"

namespace engine {

namespace {

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void Replace(std::vector<Entry>& entries, Entry entry) {
    std::erase_if(entries, [&](const Entry& old) { return old.name == entry.name; });
    entries.push_back(std::move(entry));
}

}  // namespace

std::size_t Scope::Resolve(std::string_view path, const Json& place, Matcher, const std::type_info&) const {
    place.Fail("\"{}\" names an object, but there are none here", path);
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

const MemberInfo* ClassInfo::FindMember(std::string_view member) const {
    return FindNamed(members, member);
}

void ClassInfo::Add(FieldInfo field) {
    Replace(fields, std::move(field));
}

void ClassInfo::Add(MemberInfo member) {
    Replace(members, std::move(member));
}

void ClassInfo::Inherit(const ClassInfo& base, void* (*upcast)(void*)) {
    for (FieldInfo field : base.fields) {
        field.locate = [upcast, locate = field.locate](void* instance) { return locate(upcast(instance)); };
        Add(std::move(field));
    }
    for (const MemberInfo& member : base.members) Add(member);
}

Recipe ClassInfo::CompileFields(const Json& json, const Scope& scope) const {
    std::vector<std::pair<const FieldInfo*, Recipe>> steps;
    for (const auto& [key, member] : json.AsObject()) {
        const FieldInfo* field = FindField(key);
        if (field && field->compile) {
            steps.emplace_back(field, field->compile(member, scope));
        } else if (key != "type" || !matches) {
            member.Fail("{} has no field \"{}\"", name, key);
        }
    }
    for (const FieldInfo& field : fields) {
        const Json* given = field.required ? json.Find(field.name) : &json;
        if (!given || given->IsNull()) json.Fail("{} needs the field \"{}\"", name, field.name);
    }
    return [steps = std::move(steps)](void* instance, const Links& links) {
        for (const auto& [field, fill] : steps) fill(field->locate(instance), links);
    };
}

Json ClassInfo::WriteFields(const void* instance) const {
    Json::Object written;
    for (const FieldInfo& field : fields) {
        if (!field.write) throw Error("{}.{} cannot be saved", name, field.name);
        written.emplace_back(field.name, field.write(field.locate(const_cast<void*>(instance))));
    }
    return written;
}

Recipe CompileAnyValue(const Json& json, const Scope& scope) {
    if (json.IsNull()) return Constant(Value());
    const auto [type, literal] = Slot<Types>().TypedLiteral(json);
    return type.compile(literal, scope);
}

void ThrowAbsentArgument(const std::type_info& wanted, const Value& given) {
    throw Error("expected a {}, found {}", TypeName(wanted), given.As<bool>() ? given.ToText() : "nothing");
}

Recipe RefuseLiteral(const Json& json, const Scope&) {
    json.Fail("this value cannot be written in data");
}

}  // namespace engine
