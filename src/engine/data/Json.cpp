#include "engine/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Feeds the parser and notes the line of the last token character that it took.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    int* tokenLine;
    int line = 1;

    reference operator*() const { return *at; }
    bool operator==(const LineCounter& other) const { return at == other.at; }
    LineCounter& operator++() {
        if (*at++ == '\n') {
            ++line;
        } else {
            *tokenLine = line;
        }
        return *this;
    }
};

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInt64();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    nlohmann::ordered_json result;
    if (json.IsArray()) {
        result = nlohmann::ordered_json::array();
        for (const Json& item : json.AsArray()) result.push_back(ToLibrary(item));
    } else if (json.IsObject()) {
        result = nlohmann::ordered_json::object();
        // Appended, because the library's search for each key would take minutes on a huge object.
        auto& members = result.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(json.AsObject().size());
        for (const auto& [key, member] : json.AsObject()) members.emplace_back(key, ToLibrary(member));
    }
    return result;
}

/// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Widen(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

}  // namespace

class JsonReader final : public nlohmann::json::json_sax_t {
public:
    explicit JsonReader(std::string name) : source(std::make_shared<const std::string>(std::move(name))) {}

    Json Read(std::string_view text) {
        const LineCounter begin{text.data(), &line};
        const LineCounter end{text.data() + text.size(), &line};
        nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(root);
    }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > std::numeric_limits<std::int64_t>::max()) return Add(static_cast<double>(value));
        return Add(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        open.back()->AsObject().emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view what = error.what();
        const std::size_t reason = what.find(": ");
        Fail(what.substr(reason == std::string_view::npos ? 0 : reason + 2, 200));
    }

private:
    [[noreturn]] void Fail(std::string_view what) const { throw DataError("{}:{}: {}", *source, line, what); }

    Json& Place(Json json) {
        json.source = source;
        json.line = line;
        if (open.empty()) return root = std::move(json);
        if (open.back()->IsArray()) return open.back()->AsArray().emplace_back(std::move(json));
        return open.back()->AsObject().back().second = std::move(json);
    }
    bool Add(Json json) {
        Place(std::move(json));
        return true;
    }
    bool Open(Json json) {
        if (open.size() >= Json::kDeepest) Fail("nested too deeply");
        open.push_back(&Place(std::move(json)));
        return true;
    }
    bool Close() {
        if (open.back()->IsObject()) RefuseRepeatedKeys(*open.back());
        open.pop_back();
        return true;
    }
    static void RefuseRepeatedKeys(const Json& object) {
        std::vector<std::string_view> keys;
        for (const auto& member : object.AsObject()) keys.emplace_back(member.first);
        std::ranges::sort(keys);
        const auto repeated = std::ranges::adjacent_find(keys);
        if (repeated != keys.end()) object.Fail("\"{}\" is given twice", *repeated);
    }

    std::shared_ptr<const std::string> source;
    int line = 1;
    Json root;
    std::vector<Json*> open;
};

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(float value) : value(Widen(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, std::string source) {
    return JsonReader(std::move(source)).Read(text);
}

std::string Json::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    Fail("expected {}, found {:.60}", kind, Dump());
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t wide = AsInt64();
    if (!std::in_range<int>(wide)) Fail("{} is out of range", wide);
    return static_cast<int>(wide);
}

std::int64_t Json::AsInt64() const {
    return Expect<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    const double wide = AsDouble();
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) Fail("{} is out of range", wide);
    return static_cast<float>(wide);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    AsObject();
    if (const Json* member = Find(key)) return *member;
    Fail("\"{}\" is missing", key);
}

void Json::Set(std::string_view key, Json member) {
    if (Json* existing = Find(key)) {
        *existing = std::move(member);
    } else {
        AsObject().emplace_back(key, std::move(member));
    }
}

void Json::Erase(std::string_view key) {
    std::erase_if(AsObject(), [key](const Member& member) { return member.first == key; });
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : AsObject()) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field \"{}\"", key);
    }
}

Json Json::PlacedAt(const Json& place) && {
    source = place.source;
    line = place.line;
    return std::move(*this);
}

std::string Json::Place() const {
    return source ? fmt::format("{}:{}", *source, line) : "value";
}

void Json::Throw(const std::string& message) const {
    throw DataError("{}: {}", Place(), message);
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace engine
