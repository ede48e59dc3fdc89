#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"

/// Plain values in data. To give a type of your own a short form, overload `Decode` beside it, and `Encode`
/// too if it is ever saved.
namespace engine {

void Decode(const Json& json, bool& out);
void Decode(const Json& json, int& out);
void Decode(const Json& json, float& out);
void Decode(const Json& json, std::string& out);
/// Vectors are lists; a single number stands for all components. A `Vec3` may also be {"x", "y", "z"}.
void Decode(const Json& json, Vec2& out);
void Decode(const Json& json, Vec3& out);
void Decode(const Json& json, Vec4& out);
/// Euler angles in degrees, or a single number for the yaw.
void Decode(const Json& json, Quat& out);
/// "#rrggbb", "#rrggbbaa", a name from the asset "palette", or [one of those, alpha].
void Decode(const Json& json, Color& out);
/// Milliseconds since 1970.
void Decode(const Json& json, DateTime& out);

Json Encode(bool value);
Json Encode(int value);
Json Encode(float value);
Json Encode(const std::string& value);
Json Encode(const Vec3& value);
Json Encode(DateTime value);

/// An enumeration whose members count from 0 is read by name or number once it has, beside it:
///
///     constexpr auto EnumNames(SlideType) { return std::array{"SlideToCharacter", "SlideToUI"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

int DecodeEnum(const Json& json, std::span<const char* const> names);

template <NamedEnum T>
void Decode(const Json& json, T& out) {
    out = static_cast<T>(DecodeEnum(json, EnumNames(T{})));
}

template <NamedEnum T>
Json Encode(T value) {
    return static_cast<int>(value);
}

}  // namespace engine
