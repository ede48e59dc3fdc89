/*
 * Measures and fills a row or column of child rectangles. Measure sums what the members want, and
 * Arrange hands each member its rectangle once the real size is known. Both take their children
 * from Members, so they agree on who is in the line.
 */
#include "engine/ui/Layout.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("direction", &Layout::direction);
    schema.Field("spacing", &Layout::spacing);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
}

bool Layout::Places(const RectTransform& child) {
    return child.Object().ActiveSelf() && !child.ignoreLayout;
}

std::vector<RectTransform*> Layout::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Transform().children) {
        if (Places(*child)) members.push_back(child.Get());
    }
    return members;
}

Vec2 Layout::Measure() const {
    const std::vector<RectTransform*> members = Members();
    if (members.empty()) return {};
    const int along = Axis();
    const int across = 1 - along;
    Vec2 content;
    // Starts one gap short, since the loop adds a gap per member: sizes 30 and 50 with a spacing
    // of 10 give 90.
    content[along] = -spacing;
    for (const RectTransform* member : members) {
        const Vec2 wanted = member->WantedSize();
        content[along] += wanted[along] + spacing;
        content[across] = std::max(content[across], wanted[across]);
    }
    return content + 2.0f * padding;
}

void Layout::Arrange(Vec2 size) const {
    const int along = Axis();
    const int across = 1 - along;
    std::vector<RectTransform*> members = Members();
    // y runs upwards and the pen starts at the bottom, so the first child is placed last to end up
    // on top.
    if (direction == Direction::Column) std::ranges::reverse(members);

    const auto growers = static_cast<float>(std::ranges::count(members, true, &RectTransform::grow));
    const float spare = size[along] - Measure()[along];
    const float breadth = size[across] - 2 * padding[across];
    // Growers take up the spare room, so `align` shifts the line only when there are none.
    float pen = padding[along] + (growers > 0 ? 0 : spare * align.min[along]);
    for (RectTransform* member : members) {
        const Anchors anchors = member->anchors.value_or(align);
        const float span = (anchors.max[across] - anchors.min[across]) * breadth;
        Rect rect{{}, member->WantedSize()};
        if (member->grow) rect.size[along] = std::max(rect.size[along] + spare / growers, 0.0f);
        if (span > 0) rect.size[across] = span;
        rect.position[along] = pen;
        // A point anchor shares out only the free room: breadth 100, size 20 and anchor 0.5 give
        // an offset of 40.
        rect.position[across] =
            padding[across] + anchors.min[across] * (span > 0 ? breadth : breadth - rect.size[across]);
        pen += rect.size[along] + spacing;
        member->Place(rect);
    }
}

}  // namespace engine
