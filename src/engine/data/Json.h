#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// Faulty data. The message starts with the file and the line.
class DataError : public Error {
public:
    using Error::Error;
};

/// A JSON value that remembers where it was written. Objects keep the order of their members.
/// Every `As…` throws a `DataError` that names that place when the value is of another kind.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Deeper texts are refused, so that nothing that walks a value can run out of stack.
    static constexpr int kDeepest = 64;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. `source` names the text in errors.
    static Json Parse(std::string_view text, std::string source);
    /// Without any whitespace between tokens.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member; its absence is an error.
    const Json& At(std::string_view key) const;
    void Set(std::string_view key, Json member);
    void Erase(std::string_view key);
    /// Refuses an object that has other members than these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This value, reported in errors as written where `place` was.
    Json PlacedAt(const Json& place) &&;
    /// "file:line".
    std::string Place() const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, const Args&... args) const {
        Throw(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;
    [[noreturn]] void Throw(const std::string& message) const;
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
    std::shared_ptr<const std::string> source;
    int line = 0;
};

}  // namespace engine
