/*
 * Nodes that compute a value from their inputs: conditions, comparison, arithmetic, choice and
 * text. Their Describe functions bind the inputs to schema names and expose Result as a property.
 * Result is const and stores nothing, so reading it asks the inputs again through Get.
 * RegisterValueNodes makes the node types known to a Types registry.
 */
#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "engine/data/Types.h"
#include "engine/graph/GeneralNodes.h"
#include "engine/graph/Node.h"

namespace engine {

namespace {

struct Not final : Node {
    static void Describe(Schema<Not>& schema) {
        schema.Required("value", &Not::value);
        schema.Property("Result", &Not::Result);
    }
    bool Result() const { return !value.Get(); }

    Input<bool> value;
};

/// All or any "of" a list of conditions; they are read in order, and only as far as needed.
template <bool kAll>
struct Junction final : Node {
    static void Describe(Schema<Junction>& schema) {
        schema.Required("of", &Junction::conditions);
        schema.Property("Result", &Junction::Result);
    }
    bool Result() const {
        // An empty list gives true for All and false for Any. The first false settles All, the
        // first true settles Any.
        return kAll ? std::ranges::all_of(conditions, &Input<bool>::Get)
                    : std::ranges::any_of(conditions, &Input<bool>::Get);
    }

    std::vector<Input<bool>> conditions;
};

enum class Relation { Equal, Unequal, Less, AtMost, Greater, AtLeast };
// The names stand in the order of the enumerators: "<" is third, as Less is. A new relation needs
// its name at the same place and a case in Compare::Result.
constexpr auto EnumNames(Relation) {
    return std::array{"==", "!=", "<", "<=", ">", ">="};
}

/// { "type": "Compare", "a": …, "is": "<", "b": … }; anything can be equal, only numbers are ordered.
struct Compare final : Node {
    static void Describe(Schema<Compare>& schema) {
        schema.Field("a", &Compare::a);
        schema.Field("is", &Compare::relation);
        schema.Field("b", &Compare::b);
        schema.Property("Result", &Compare::Result);
    }
    bool Result() const {
        // Both sides are read once, whatever the relation. Equality compares the values as they
        // are; the orderings convert both to float first.
        const Value left = a.Get();
        const Value right = b.Get();
        switch (relation) {
            case Relation::Equal: return left == right;
            case Relation::Unequal: return left != right;
            case Relation::Less: return left.As<float>() < right.As<float>();
            case Relation::AtMost: return left.As<float>() <= right.As<float>();
            case Relation::Greater: return left.As<float>() > right.As<float>();
            case Relation::AtLeast: return left.As<float>() >= right.As<float>();
        }
        throw Error("unknown relation");
    }

    Input<Value> a;
    Relation relation = Relation::Equal;
    Input<Value> b;
};

enum class Operation { Add, Subtract, Multiply, Min, Max };
constexpr auto EnumNames(Operation) {
    return std::array{"+", "-", "*", "min", "max"};
}

/// { "type": "Math", "a": …, "op": "+", "b": … } on whole numbers, numbers or vectors.
struct Math final : Node {
    static void Describe(Schema<Math>& schema) {
        schema.Required("a", &Math::a);
        schema.Required("op", &Math::operation);
        schema.Required("b", &Math::b);
        schema.Property("Result", &Math::Result);
    }
    Value Result() const {
        const Value left = a.Get();
        const Value right = b.Get();
        // One vector makes the result a vector: 2 * (1, 2, 3) becomes (2, 2, 2) * (1, 2, 3) = (2,
        // 4, 6). This must precede the last return, which reads both sides as float.
        if (left.Kind() == ValueKind::Vector || right.Kind() == ValueKind::Vector)
            return Apply(Spread(left), Spread(right));
        if (left.Kind() == ValueKind::Int && right.Kind() == ValueKind::Int) {
            // Computed in 64 bits, so that 2000000000 * 2 reaches Saturate as 4000000000 instead
            // of overflowing an int. A whole number with a fractional one goes on to the float
            // case.
            return Saturate(Apply<std::int64_t>(left.As<int>(), right.As<int>()));
        }
        return Apply(left.As<float>(), right.As<float>());
    }

    static Vec3 Spread(const Value& value) {
        return value.Kind() == ValueKind::Vector ? value.As<Vec3>() : Vec3(value.As<float>());
    }

    // For Vec3 the operations work component by component: the min of (1, 5, 3) and a spread 2 is
    // (1, 2, 2).
    template <class T>
    T Apply(T left, T right) const {
        switch (operation) {
            case Operation::Add: return left + right;
            case Operation::Subtract: return left - right;
            case Operation::Multiply: return left * right;
            case Operation::Min: return glm::min(left, right);
            case Operation::Max: return glm::max(left, right);
        }
        throw Error("unknown operation");
    }

    Input<Value> a;
    Operation operation = Operation::Add;
    Input<Value> b;
};

struct Choose final : Node {
    static void Describe(Schema<Choose>& schema) {
        schema.Required("if", &Choose::condition);
        schema.Field("then", &Choose::whenTrue);
        schema.Field("else", &Choose::whenFalse);
        schema.Property("Result", &Choose::Result);
    }
    // Only the chosen input is read. The conditional selects one of the two fields by reference,
    // without copying it.
    Value Result() const { return (condition.Get() ? whenTrue : whenFalse).Get(); }

    Input<bool> condition;
    Input<Value> whenTrue;
    Input<Value> whenFalse;
};

/// { "type": "Format", "pattern": "Level{0}", "args": [ … ] }
struct Format final : Node {
    static void Describe(Schema<Format>& schema) {
        schema.Required("pattern", &Format::pattern);
        schema.Required("args", &Format::arguments);
        schema.Property("Result", &Format::Result);
    }
    std::string Result() const {
        std::vector<std::string> texts;
        texts.reserve(arguments.size());
        // Every argument is read, in list order and before the pattern, even one that the pattern
        // does not mention.
        for (const Input<Value>& argument : arguments) texts.push_back(argument.Get().ToText());
        return FillPattern(pattern.Get(), texts);
    }

    Input<std::string> pattern;
    std::vector<Input<Value>> arguments;
};

}  // namespace

void RegisterValueNodes(Types& types) {
    types.Add<Not>();
    // Two instances of one template, so each is given its own name.
    types.Add<Junction<true>>("All");
    types.Add<Junction<false>>("Any");
    types.Add<Compare>();
    types.Add<Math>();
    types.Add<Choose>();
    types.Add<Format>();
}

}  // namespace engine
