#pragma once

#include <array>

#include "engine/ui/Widget.h"

namespace engine {

enum class Direction { Row, Column };
constexpr auto EnumNames(Direction) {
    return std::array{"Row", "Column"};
}

/// Lines its active children up, from the left or from the top. Across the line a child keeps to its own
/// anchor, or else to `align`.
class Layout final : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

private:
    friend class RectTransform;

    Vec2 Measure() const override;
    static bool Places(const RectTransform& child);
    std::vector<RectTransform*> Members() const;
    void Arrange(Vec2 size) const;
    int Axis() const { return direction == Direction::Row ? 0 : 1; }

    Direction direction = Direction::Row;
    float spacing = 0;
    Vec2 padding;
    /// Where the line lies when there is more room than it needs.
    Anchors align{Vec2(0.5f), Vec2(0.5f)};
};

}  // namespace engine
