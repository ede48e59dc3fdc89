/*
 * Measures how tightly the navigating figures stand, one Sample per frame. Each call lists the
 * figures afresh and compares every pair once, adding to the counters that Share divides. Pairs
 * that stand too close are kept in `huddles` with the seconds they have lasted, and the next call
 * builds on that list.
 */
#include "autoplay/Crowding.h"

#include <algorithm>

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Scenes.h"

namespace autoplay {

namespace {

struct Figure {
    engine::GameObject* object = nullptr;
    engine::Vec3 position;
    float radius = 0;
    bool enabled = false;
    bool standing = false;
};

std::vector<Figure> Figures() {
    std::vector<Figure> figures;
    for (engine::NavigationAgent* agent : engine::Scenes::FindAll<engine::NavigationAgent>()) {
        const bool enabled = agent->IsActiveAndEnabled();
        const auto* obstacle = agent->Object().GetComponent<engine::NavigationObstacle>();
        const bool held = obstacle && obstacle->IsActiveAndEnabled();
        // A figure whose agent is off still takes up room while its obstacle is on; with both off
        // it is left out.
        if (!enabled && !held) continue;
        figures.push_back({&agent->Object(), engine::Flat(agent->Object().Position()), agent->Radius(),
                           enabled, enabled ? agent->HasArrived() : true});
    }
    return figures;
}

}  // namespace

void Crowding::Sample(float seconds) {
    const std::vector<Figure> figures = Figures();
    std::vector<Huddle> now;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
            const Figure& a = figures[i];
            const Figure& b = figures[j];
            const float apart = glm::distance(a.position, b.position);
            const float room = a.radius + b.radius;
            if (a.enabled && b.enabled) {
                ++pairFrames;
                if (apart < room / 2) ++closeFrames;
            }
            // With radii of 0.5 each, `room` is 1: below 0.5 a frame counts as close, below 0.8 a
            // standing pair huddles.
            if (!a.standing || !b.standing || apart >= 0.8f * room) continue;
            const auto before = std::ranges::find_if(huddles, [&](const Huddle& huddle) {
                const engine::GameObject* first = huddle.first.Get();
                const engine::GameObject* second = huddle.second.Get();
                // Matches in either order, as a pair may be listed the other way round in another
                // frame.
                return (first == a.object && second == b.object) || (first == b.object && second == a.object);
            });
            const float lasted = (before == huddles.end() ? 0 : before->seconds) + seconds;
            now.push_back({a.object, b.object, lasted});
            longestHuddle = std::max(longestHuddle, lasted);
        }
    }
    // Replacing the whole list drops pairs that parted or moved, so their time starts from zero
    // again.
    huddles = std::move(now);
}

double Crowding::Share() const {
    return pairFrames == 0 ? 0 : static_cast<double>(closeFrames) / static_cast<double>(pairFrames);
}

}  // namespace autoplay
