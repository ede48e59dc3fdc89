#include "engine/data/Decode.h"

#include <charconv>
#include <cmath>

#include "engine/data/Assets.h"

namespace engine {

namespace {

/// Physics and navigation count cells in whole numbers, which anything much larger would overflow.
float ReadCoordinate(const Json& json) {
    constexpr float kLargest = 100'000;
    const float coordinate = json.AsFloat();
    if (std::abs(coordinate) > kLargest) json.Fail("{} is out of range", coordinate);
    return coordinate;
}

template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.IsNumber()) return Vector(ReadCoordinate(json));
    if (std::ssize(json.AsArray()) != Vector::length()) json.Fail("expected {} numbers", Vector::length());
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadCoordinate(json.AsArray()[i]);
    return vector;
}

Color ReadHex(const Json& json) {
    const std::string& text = json.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail("unknown colour \"{}\"", text);
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Decode(const Json& json, bool& out) {
    out = json.AsBool();
}

void Decode(const Json& json, int& out) {
    out = json.AsInt();
}

void Decode(const Json& json, float& out) {
    out = json.AsFloat();
}

void Decode(const Json& json, std::string& out) {
    out = json.AsString();
}

void Decode(const Json& json, Vec2& out) {
    out = ReadVector<Vec2>(json);
}

void Decode(const Json& json, Vec3& out) {
    if (json.IsObject()) {
        json.AllowOnly({"x", "y", "z"});
        const auto axis = [&](const char* name) {
            return json.Find(name) ? ReadCoordinate(json.At(name)) : 0;
        };
        out = {axis("x"), axis("y"), axis("z")};
    } else {
        out = ReadVector<Vec3>(json);
    }
}

void Decode(const Json& json, Vec4& out) {
    out = ReadVector<Vec4>(json);
}

void Decode(const Json& json, Quat& out) {
    out = json.IsNumber() ? Yaw(json.AsFloat()) : Euler(ReadVector<Vec3>(json));
}

void Decode(const Json& json, Color& out) {
    if (json.IsArray() && json.AsArray().size() == 2) {
        Decode(json.AsArray()[0], out);
        out.a = json.AsArray()[1].AsFloat();
        return;
    }
    const Json* named =
        json.AsString().starts_with('#') ? nullptr : Assets::Find("palette/" + json.AsString());
    out = ReadHex(named ? *named : json);
}

void Decode(const Json& json, DateTime& out) {
    constexpr std::int64_t kTenThousandYears = 315'576'000'000'000;  // Keeps differences from overflowing.
    const std::int64_t milliseconds = json.AsInt64();
    if (milliseconds < -kTenThousandYears || milliseconds > kTenThousandYears) json.Fail("this is no date");
    out = DateTime(std::chrono::milliseconds(milliseconds));
}

Json Encode(bool value) {
    return value;
}

Json Encode(int value) {
    return value;
}

Json Encode(float value) {
    return value;
}

Json Encode(const std::string& value) {
    return value;
}

Json Encode(const Vec3& value) {
    return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

Json Encode(DateTime value) {
    return std::int64_t{value.time_since_epoch().count()};
}

int DecodeEnum(const Json& json, std::span<const char* const> names) {
    if (json.IsInteger()) return json.AsInt();
    std::string known;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (json.AsString() == names[i]) return static_cast<int>(i);
        known.append(i ? ", " : "").append(names[i]);
    }
    json.Fail("\"{}\" is not one of {}", json.AsString(), known);
}

}  // namespace engine
