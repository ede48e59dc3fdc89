/*
 * Carries data of many types in one variant and gives it back as the type the reader asks for.
 * KindOf sorts a C++ type into a kind at compile time, and both directions branch on it: Wrap
 * picks the alternative to store, As the way to read it. Objects go in as handles through Refer
 * and come out through a search for something that can stand for the wanted type.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reactive/Stream.h"

namespace engine {

/// What can be told about a value when data is loaded. Enumerations are `Int`.
enum class ValueKind { None, Bool, Int, Float, Text, Vector, Reference, List, Record, Any };

/// Whether a value of one kind may be given where the other is wanted.
bool Converts(ValueKind from, ValueKind to);
const char* KindName(ValueKind kind);

template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
concept Pointing = std::is_pointer_v<T> || kIsInstance<T, Handle> || kIsInstance<T, Asset> ||
    kIsInstance<T, std::shared_ptr>;

/// A value of any type, as blackboards, graphs, signals and scene-wired events pass them.
/// Anything polymorphic is held by handle and must be `Tracked`; a `shared_ptr` is also kept alive.
/// Other classes are copied in as records.
class Value {
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(const char* text) : held(std::string(text)) {}
    // Value itself is kept out so that copying a value does not nest it, and arrays so that a
    // string literal goes to the constructor above.
    template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_array_v<T>) Value(const T& value) : held(Wrap(value)) {}

    // The first test that holds decides. What passes them all is a record, which takes in double,
    // std::nullptr_t and streams; Wrap deals with those three before it stores a record.
    template <class T>
    static constexpr ValueKind KindOf() {
        using enum ValueKind;
        if constexpr (std::is_void_v<T>) return None;
        if constexpr (std::is_same_v<T, Value>) return Any;
        if constexpr (std::is_same_v<T, bool>) return Bool;
        if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) return Int;
        if constexpr (std::is_same_v<T, float>) return Float;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) return Text;
        if constexpr (std::is_same_v<T, Vec3>) return Vector;
        if constexpr (Pointing<T> || std::is_polymorphic_v<T>) return Reference;
        if constexpr (kIsInstance<T, std::vector>) return ValueKind::List;
        return Record;
    }

    /// `None` also for a reference whose target is gone.
    ValueKind Kind() const;

    /// None reads as T's default, an integer as a float, and a reference as whether it is set. A reference
    /// to something that cannot stand for T reads as none. Any other mismatch throws.
    template <class T>
    T As() const {
        constexpr ValueKind kind = KindOf<T>();
        if constexpr (kind == ValueKind::Any) {
            return *this;
        } else if constexpr (kind == ValueKind::Bool) {
            return AsBool();
        } else if constexpr (kind == ValueKind::Float) {
            return AsFloat();
        } else if constexpr (kind == ValueKind::Int) {
            return static_cast<T>(Plain<int>());
        } else if constexpr (kind == ValueKind::Text) {
            // A std::string_view read this way points into this value, which must outlive it.
            return Kind() == ValueKind::None ? T() : T(Expect<std::string>(kind));
        } else if constexpr (kind == ValueKind::Vector) {
            return Plain<Vec3>();
        } else if constexpr (kIsInstance<T, std::shared_ptr>) {
            // The pointer comes from the usual search and the ownership from the keeper, joined by
            // the aliasing constructor. A reference made from a bare pointer has no keeper and
            // throws here.
            auto* target = As<typename T::element_type*>();
            return target ? T(Keeper(), target) : nullptr;
        } else if constexpr (kind == ValueKind::Reference) {
            using Target = std::remove_reference_t<decltype(*std::declval<T>())>;
            // Find yields a Tracked or null; the cast then moves to the address of Target within
            // that object.
            return T(dynamic_cast<Target*>(Find(&IsA<Target>)));
        } else if constexpr (kind == ValueKind::List) {
            T items;
            if (Kind() == ValueKind::None) return items;
            // Each item converts by itself, so a list of Int 1 and Float 2.5 reads as
            // std::vector<float>{1, 2.5}, and one item that does not fit makes the whole read
            // throw.
            for (const Value& item : Expect<List>(kind)) items.push_back(item.As<typename T::value_type>());
            return items;
        } else {
            // A T without a default constructor cannot stand for nothing, so None goes on to
            // Expect and throws.
            if constexpr (std::is_default_constructible_v<T>) {
                if (Kind() == ValueKind::None) return T();
            }
            // The stored type must be T exactly; a base class of it does not match.
            const T* record = std::any_cast<T>(&Expect<std::any>(kind));
            if (!record) ThrowOtherRecord(typeid(T));
            return *record;
        }
    }

    /// As a label shows it.
    std::string ToText() const;
    /// Records never compare equal.
    bool operator==(const Value& other) const;

private:
    struct Reference {
        Handle<Tracked> target;
        std::shared_ptr<const void> keeper;
    };
    /// In the order of `ValueKind`.
    using Held = std::variant<std::monostate, bool, int, float, std::string, Vec3, Reference, List, std::any>;

    template <class T>
    static Reference Refer(const T* target, std::shared_ptr<const void> keeper = {}) {
        // The cast reaches the Tracked base from any polymorphic T. Null passes as an empty
        // reference, whose kind is None; an object without that base throws.
        const auto* tracked = dynamic_cast<const Tracked*>(target);
        if (target && !tracked) ThrowUntracked();
        return {const_cast<Tracked*>(tracked), std::move(keeper)};
    }

    template <class T>
    static Held Wrap(const T& value) {
        constexpr ValueKind kind = KindOf<T>();
        // Stops double, unsigned and the like at compile time, as they would otherwise be stored
        // as records that a read as float rejects.
        static_assert(kind != ValueKind::Record || !std::is_arithmetic_v<T>, "numbers are int or float");
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (kind == ValueKind::Int) {
            return Held(std::in_place_type<int>, static_cast<int>(value));
        } else if constexpr (kind == ValueKind::Text) {
            return Held(std::in_place_type<std::string>, value);
        } else if constexpr (std::is_pointer_v<T>) {
            return Held(std::in_place_type<Reference>, Refer(value));
        } else if constexpr (kIsInstance<T, std::shared_ptr>) {
            return Held(std::in_place_type<Reference>, Refer(value.get(), value));
        } else if constexpr (Pointing<T>) {
            return Held(std::in_place_type<Reference>, Refer(value.Get()));
        } else if constexpr (kind == ValueKind::Reference) {
            // The object is not copied: the value refers to the caller's own.
            return Held(std::in_place_type<Reference>, Refer(&value));
        } else if constexpr (kind == ValueKind::List) {
            // Each element passes through a Value constructor, so nested vectors become nested
            // lists.
            return Held(std::in_place_type<List>, value.begin(), value.end());
        } else if constexpr (kIsInstance<T, Stream>) {
            // The items become Values first, so that a reader need not know the stream's own item
            // type.
            return Held(std::in_place_type<std::any>,
                        value.Map([](const auto& item) { return Value(item); }));
        } else if constexpr (kind == ValueKind::Record) {
            return Held(std::in_place_type<std::any>, value);
        } else {
            return Held(std::in_place_type<T>, value);
        }
    }

    template <class T>
    const T& Expect(ValueKind kind) const {
        // Looks at the stored alternative and not at Kind(), so it accepts a reference whose
        // target is gone. The kind passed in just words the error.
        const T* value = std::get_if<T>(&held);
        if (!value) ThrowMismatch(kind);
        return *value;
    }
    template <class T>
    T Plain() const {
        return Kind() == ValueKind::None ? T() : Expect<T>(KindOf<T>());
    }

    bool AsBool() const;
    float AsFloat() const;
    Tracked* Find(Matcher wanted) const;
    std::shared_ptr<const void> Keeper() const;
    [[noreturn]] void ThrowMismatch(ValueKind wanted) const;
    [[noreturn]] void ThrowOtherRecord(const std::type_info& wanted) const;

    Held held;
};

}  // namespace engine
