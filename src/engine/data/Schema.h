#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/data/Assets.h"
#include "engine/data/ClassInfo.h"
#include "engine/data/Decode.h"

/// The one mechanism by which data reaches C++. A type is read, in this order of preference:
///  - by its own `static Recipe Compile(const Json&, const Scope&)`;
///  - by an overload of `Decode`;
///  - as a `Handle` (an object's path), an `Asset`, or a vector, optional, map or shared_ptr of readable
///  types;
///  - field by field, as its `static void Describe(Schema<T>&)` declares.
namespace engine {

template <class T>
const ClassInfo& ClassOf();

template <class T>
concept SelfCompiling = requires(const Json& json, const Scope& scope) {
    T::Compile(json, scope);
};
template <class T>
concept Decodable = requires(const Json& json, T& out) {
    Decode(json, out);
};
template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
constexpr bool IsReadable() {
    if constexpr (kIsInstance<T, std::vector> || kIsInstance<T, std::optional>) {
        return IsReadable<typename T::value_type>();
    } else if constexpr (kIsInstance<T, std::map>) {
        return IsReadable<typename T::mapped_type>();
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        return IsReadable<typename T::element_type>() &&
               std::is_default_constructible_v<typename T::element_type>;
    } else {
        return std::is_same_v<T, Value> || kIsInstance<T, Handle> || kIsInstance<T, Asset> ||
               SelfCompiling<T> || Decodable<T> || Described<T>;
    }
}

template <class T>
constexpr bool IsWritable() {
    if constexpr (kIsInstance<T, std::vector>) {
        return IsWritable<typename T::value_type>();
    } else if constexpr (kIsInstance<T, std::map>) {
        return IsWritable<typename T::mapped_type>();
    } else if constexpr (Decodable<T>) {
        return requires(const T& value) {
            Encode(value);
        };
    } else {
        return Described<T> && !SelfCompiling<T> && !std::is_polymorphic_v<T>;
    }
}

/// A recipe that copies one value.
template <class T>
Recipe Constant(T value) {
    return [value = std::move(value)](void* out, const Links&) { *static_cast<T*>(out) = value; };
}

template <class T>
T Make(const Recipe& recipe, const Links& links) {
    T value{};
    recipe(&value, links);
    return value;
}

template <class T>
Recipe Compile(const Json& json, const Scope& scope);

template <class T>
std::unique_ptr<Tracked> Create() {
    return std::make_unique<T>();
}

/// Reads a class in place, where copying a decoded value into it is not possible.
template <class T>
Recipe CompileInPlace(const Json& json, const Scope& scope) {
    if constexpr (SelfCompiling<T>) {
        return T::Compile(json, scope);
    } else if constexpr (Decodable<T>) {
        return [json](void* out, const Links&) { Decode(json, *static_cast<T*>(out)); };
    } else {
        return ClassOf<T>().CompileFields(json, scope);
    }
}

/// The shared asset of that name, or the one that `json` writes in place.
template <class T>
Asset<T> LoadAsset(const Json& json) {
    using Class = std::remove_const_t<T>;
    AssetKind kind{typeid(T), &IsA<T>, nullptr, nullptr};
    if constexpr (std::is_default_constructible_v<Class>) {
        kind.create = &Create<Class>;
        kind.compile = &CompileInPlace<Class>;
    }
    return static_cast<T*>(&Assets::Load(json, kind));
}

template <class T>
Recipe Compile(const Json& json, const Scope& scope) {
    static_assert(IsReadable<T>(), "data cannot give a value of this type");
    if constexpr (std::is_same_v<T, Value>) {
        return CompileAnyValue(json, scope);
    } else if constexpr (kIsInstance<T, Asset>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        return Constant(json.IsNull() ? T() : LoadAsset<Target>(json));
    } else if constexpr (kIsInstance<T, Handle>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        if (json.IsNull()) return Constant(T());
        const std::size_t index = scope.Resolve(json.AsString(), json, &IsA<Target>, typeid(Target));
        return [index](void* out, const Links& links) {
            *static_cast<T*>(out) = dynamic_cast<Target*>(links.objects[index]);
        };
    } else if constexpr (kIsInstance<T, std::vector>) {
        std::vector<Recipe> items;
        for (const Json& item : json.AsArray()) items.push_back(Compile<typename T::value_type>(item, scope));
        return [items = std::move(items)](void* out, const Links& links) {
            T& list = *static_cast<T*>(out) = T(items.size());
            for (std::size_t i = 0; i < items.size(); ++i) items[i](&list[i], links);
        };
    } else if constexpr (kIsInstance<T, std::map>) {
        std::map<std::string, Recipe> items;
        for (const auto& [key, item] : json.AsObject())
            items[key] = Compile<typename T::mapped_type>(item, scope);
        return [items = std::move(items)](void* out, const Links& links) {
            for (const auto& [key, fill] : items) fill(&(*static_cast<T*>(out))[key], links);
        };
    } else if constexpr (kIsInstance<T, std::optional>) {
        if (json.IsNull()) return [](void* out, const Links&) { static_cast<T*>(out)->reset(); };
        return [fill = Compile<typename T::value_type>(json, scope)](void* out, const Links& links) {
            fill(&static_cast<T*>(out)->emplace(), links);
        };
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        if (json.IsNull()) return Constant(T());
        return [fill = Compile<typename T::element_type>(json, scope)](void* out, const Links& links) {
            fill((*static_cast<T*>(out) = std::make_shared<typename T::element_type>()).get(), links);
        };
    } else if constexpr (Decodable<T> && !SelfCompiling<T>) {
        T value{};
        Decode(json, value);
        return Constant(std::move(value));
    } else {
        return CompileInPlace<T>(json, scope);
    }
}

/// Reads a value that refers to no objects.
template <class T>
T Read(const Json& json) {
    return Make<T>(Compile<T>(json, Scope()), Links());
}

/// Reads the member, or gives `fallback` when `object` has none.
template <class T>
T Read(const Json& object, std::string_view key, T fallback) {
    const Json* member = object.Find(key);
    return member ? Read<T>(*member) : std::move(fallback);
}

/// The JSON that `Read` makes the value of again.
template <class T>
Json Write(const T& value) {
    static_assert(IsWritable<T>(), "a value of this type cannot be saved");
    if constexpr (kIsInstance<T, std::vector>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(Write(item));
        return items;
    } else if constexpr (kIsInstance<T, std::map>) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(key, Write(item));
        return members;
    } else if constexpr (Decodable<T>) {
        return Encode(value);
    } else {
        return ClassOf<T>().WriteFields(&value);
    }
}

/// How data writes a parameter or a variable of type T: an asset by its name, an object by its path.
template <class T>
ValueType ValueTypeOf() {
    if constexpr (std::is_pointer_v<T>) {
        return ValueTypeOf<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        return ValueTypeOf<Asset<T>>();
    } else if constexpr (std::is_polymorphic_v<T>) {
        return ValueTypeOf<Handle<T>>();
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return ValueTypeOf<std::string>();
    } else if constexpr (IsReadable<T>()) {
        return {Value::KindOf<T>(), [](const Json& json, const Scope& scope) -> Recipe {
                    return [fill = Compile<T>(json, scope)](void* out, const Links& links) {
                        *static_cast<Value*>(out) = Make<T>(fill, links);
                    };
                }};
    } else {
        return {Value::KindOf<T>(), &RefuseLiteral};
    }
}

[[noreturn]] void ThrowAbsentArgument(const std::type_info& wanted, const Value& given);

/// `value` as an argument for a parameter of type P.
template <class P>
decltype(auto) Argument(const Value& value) {
    using T = std::remove_cvref_t<P>;
    if constexpr (std::is_polymorphic_v<T>) {
        T* target = value.As<T*>();
        if (!target) ThrowAbsentArgument(typeid(T), value);
        return *target;
    } else {
        return value.As<T>();
    }
}

/// Lists what data may touch of a class; see `Component` for an example.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : info(info) {}

    /// Takes over all that a base class declares. A class without a `Describe` of its own does so by itself.
    template <class B>
    void Base() {
        info.Inherit(ClassOf<B>(),
                     [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    }

    /// A field that data may leave out; it then keeps its initial value. Graphs can observe an `Event` field.
    template <class M, class Owner>
    void Field(const char* name, M Owner::*member) {
        info.Add(Readable(name, member));
        if constexpr (requires { M::kIsEvent; }) {
            AddMember<Stream<Value>, true>(name, [member](T& self) { return (self.*member).Observe(); });
        }
    }

    template <class M, class Owner>
    void Required(const char* name, M Owner::*member) {
        FieldInfo field = Readable(name, member);
        field.required = true;
        info.Add(std::move(field));
    }

    /// A flow output of a graph node.
    template <class M, class Owner>
    void Output(const char* name, M Owner::*member) {
        info.Add(Locate(name, member));
    }

    /// Something that graphs and scene-wired events can call, read or, if it returns a stream, observe.
    template <class R, class Owner, class... Args>
    void Method(const char* name, R (Owner::*method)(Args...)) {
        AddMember<R, true, Args...>(name, method);
    }
    template <class R, class Owner, class... Args>
    void Method(const char* name, R (Owner::*method)(Args...) const) {
        AddMember<R, true, Args...>(name, method);
    }
    template <class R, class... Args>
    void Method(const char* name, R (*function)(Args...)) {
        AddMember<R, false, Args...>(name, function);
    }

    /// A data member, or a method without parameters, that graphs can read.
    template <class M, class Owner>
    void Property(const char* name, M Owner::*member) {
        AddMember<std::invoke_result_t<M Owner::*, T&>, true>(name, member);
    }

private:
    template <class M, class Owner>
    static FieldInfo Locate(const char* name, M Owner::*member) {
        return {name, &typeid(M), false,
                [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }};
    }

    template <class M, class Owner>
    static FieldInfo Readable(const char* name, M Owner::*member) {
        FieldInfo field = Locate(name, member);
        field.compile = &Compile<M>;
        if constexpr (IsWritable<T>() && IsWritable<M>()) {
            field.write = [](const void* value) { return Write(*static_cast<const M*>(value)); };
        }
        return field;
    }

    template <class R, bool kHasTarget, class... Args, class F>
    void AddMember(const char* name, F function) {
        using Result = std::remove_cvref_t<R>;
        const auto call = [function](const Value& target, std::span<const Value> arguments) {
            return Invoke<R, kHasTarget, Args...>(function, target, arguments,
                                                  std::index_sequence_for<Args...>());
        };
        info.Add(MemberInfo{name,
                            !kHasTarget,
                            {ValueTypeOf<std::remove_cvref_t<Args>>()...},
                            Value::KindOf<Result>(),
                            kIsInstance<Result, Stream>,
                            call});
    }

    template <class R, bool kHasTarget, class... Args, class F, std::size_t... kIndex>
    static Value Invoke(const F& function, [[maybe_unused]] const Value& target,
                        [[maybe_unused]] std::span<const Value> arguments, std::index_sequence<kIndex...>) {
        const auto run = [&](auto&... self) -> Value {
            if constexpr (std::is_void_v<R>) {
                std::invoke(function, self..., Argument<Args>(arguments[kIndex])...);
                return {};
            } else {
                return std::invoke(function, self..., Argument<Args>(arguments[kIndex])...);
            }
        };
        if constexpr (kHasTarget) {
            decltype(auto) self = Argument<T>(target);
            return run(self);
        } else {
            return run();
        }
    }

    ClassInfo& info;
};

template <class T, class Describer>
void RunDescribe(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(schema);
    } else {
        schema.template Base<Describer>();
    }
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo described = [] {
        ClassInfo info{TypeName(typeid(T)), &typeid(T)};
        if constexpr (std::is_polymorphic_v<T>) info.matches = &IsA<T>;
        if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
            info.create = &Create<T>;
            info.compile = &CompileInPlace<T>;
        }
        Schema<T> schema(info);
        // Classes of a family that names a `SchemaRoot` have the root's entries without asking for them.
        if constexpr (requires { typename T::SchemaRoot; }) {
            if constexpr (!std::is_same_v<T, typename T::SchemaRoot>)
                schema.template Base<typename T::SchemaRoot>();
        }
        if constexpr (Described<T>) RunDescribe(schema, &T::Describe);
        return info;
    }();
    return described;
}

}  // namespace engine
