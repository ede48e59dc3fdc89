/*
 * Makes new fuzzer inputs by changing a JSON document or by giving it a part of another. Both
 * entry points take their documents by value, pick places in them through Somewhere and return the
 * altered copy. Every choice comes from the one seeded generator, so the order of the draws is
 * part of the result: the same seed and input give the same output.
 */
#include "fuzz/Mutator.h"

#include <limits>

namespace fuzz {

using engine::Json;

namespace {

using Int = std::numeric_limits<int>;
using Int64 = std::numeric_limits<std::int64_t>;

constexpr std::int64_t kWholeNumbers[] = {0,
                                          1,
                                          -1,
                                          2,
                                          3,
                                          4,
                                          100,
                                          -100,
                                          999,
                                          65'536,
                                          50'000'000,
                                          Int::max() - 1,
                                          Int::max(),
                                          Int::min(),
                                          300'000'000'000'000,
                                          Int64::max(),
                                          Int64::min()};
// For a reader that narrows to float, 1e-40 is below the smallest normal value, 3e38 just fits and
// 1e300 is too large.
constexpr double kFractions[] = {0,   -1,  0.5,  1e-3, 1e-9, 1e-40, 300,  -300,
                                 9e3, 1e6, 1e12, 1e20, 3e38, -3e38, 1e300};
constexpr const char* kTexts[] = {"",       ".",      "..",         "/",    ":",      "nan",
                                  "-inf",   "1e39",   "true",       "{",    "{0}{1}", "{0:999999999}",
                                  "${",     "${id}",  "${id}${id}", "int",  "float",  "bool",
                                  "string", "Object", "List<int>",  "Wood", "Game"};
constexpr const char* kShapes[] = {"null", "true", "0", "\"\"", "[]", "{}", "[[]]", "[null]", "[0,0,0]"};

void Collect(Json& json, std::vector<Json*>& all) {
    all.push_back(&json);
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) Collect(item, all);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject()) Collect(member.second, all);
    }
}

}  // namespace

Json Mutator::Mutate(Json document) {
    // A run of the game is dear, so some inputs try many numbers at once.
    if (OneIn(3)) {
        // Makes 1, 2, 4, 8, 16 or 32 changes. The place is looked up anew each time, since a
        // change may move or remove values. Without any number in the document, the root itself is
        // changed.
        for (int left = 1 << random.Below(6); left > 0; --left)
            Change(Somewhere(document, &Json::IsNumber), document);
    } else {
        Change(Somewhere(document), document);
    }
    return document;
}

Json Mutator::Cross(Json document, Json donor) {
    const bool lists = OneIn(2);
    const auto kind = lists ? &Json::IsArray : &Json::IsObject;
    Json& to = Somewhere(document, kind);
    const Json& from = Somewhere(donor, kind);
    if (lists && !from.AsArray().empty()) to.AsArray().push_back(AnyOf(from.AsArray()));
    if (!lists && !from.AsObject().empty()) {
        const auto& [key, value] = AnyOf(from.AsObject());
        to.Set(key, value);
    }
    return document;
}

void Mutator::Change(Json& value, Json& document) {
    if (OneIn(20)) {
        // The copy is made before the assignment, because the source may lie inside `value` and
        // would vanish with it. This branch is also the only one that changes a null.
        value = OneIn(2) ? Json::Parse(AnyOf(kShapes), "shape") : Json(Somewhere(document));
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.IsNumber()) {
        value = OtherNumber(value);
    } else if (value.IsString()) {
        value = OtherText(value, document);
    } else if (value.IsArray()) {
        ChangeList(value.AsArray());
    } else if (value.IsObject()) {
        ChangeMembers(value, document);
    }
}

void Mutator::ChangeList(Json::Array& items) {
    if (items.empty()) return;
    Json& item = AnyOf(items);
    if (OneIn(2)) {
        // The copy is needed, as insert must not be given a reference into its own list. Half of
        // the changes repeat an item, an eighth clear the list and the rest drop one item.
        items.insert(items.end(), OneIn(8) ? 40 : 1, Json(item));
    } else if (OneIn(4)) {
        items.clear();
    } else {
        // The last item fills the gap: dropping b from [a, b, c, d] leaves [a, d, c].
        std::swap(item, items.back());
        items.pop_back();
    }
}

void Mutator::ChangeMembers(Json& object, Json& document) {
    const bool erase = OneIn(2);
    const Json::Object& members = (erase ? object : Somewhere(document, &Json::IsObject)).AsObject();
    if (members.empty()) return;
    // Taken by value, since Erase or Set may alter the very members that the pair comes from.
    const auto [key, value] = AnyOf(members);
    erase ? object.Erase(key) : object.Set(key, value);
}

Json Mutator::OtherNumber(const Json& number) {
    // Four in five whole numbers stay whole. The others, and all fractions, are scaled or replaced
    // below: 10 may become anything from -40 to 40.
    if (number.IsInteger() && !OneIn(5)) return AnyOf(kWholeNumbers);
    return OneIn(4) ? number.AsDouble() * random.Range(-4, 4) : AnyOf(kFractions);
}

Json Mutator::OtherText(const Json& text, Json& document) {
    if (OneIn(2)) return Somewhere(document, &Json::IsString);
    // One in four keeps the old text in front, so "Wood" can become "Wood${id}".
    return (OneIn(4) ? text.AsString() : "") + AnyOf(kTexts);
}

Json& Mutator::Somewhere(Json& document, bool (Json::*fits)() const) {
    std::vector<Json*> all;
    Collect(document, all);
    if (fits) std::erase_if(all, [fits](const Json* json) { return !(json->*fits)(); });
    // A caller that asks for a kind must expect the root, of whatever kind, when nothing fits. The
    // reference holds only until the tree around it changes.
    return all.empty() ? document : *AnyOf(all);
}

}  // namespace fuzz
