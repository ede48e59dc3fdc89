#include "engine/navigation/Neighbours.h"

#include <bit>
#include <utility>

namespace engine {

namespace {

/// Metres within which figures mind each other; also the side of a cell.
constexpr float kRange = 3;
constexpr float kElbowRoom = 0.15f;
/// In a throng each figure minds only so many, or the cost would grow with the square of its density.
constexpr int kMostMinded = 16;

/// How hard to step to the right, from -1 to 1, for someone at `offset` from a walker.
float Sidestep(Vec3 offset, Vec3 heading, float room, float distanceToGo) {
    const float ahead = glm::dot(offset, heading);
    const float right = glm::dot(offset, glm::cross(kUp, heading));
    if (ahead <= 0 || ahead > distanceToGo + room / 2 || std::abs(right) >= room) return 0;
    const float urgency = Clamp01(3 * (1 - ahead / kRange)) * Clamp01(2 * (1 - std::abs(right) / room));
    // Dead ahead, everyone keeps right.
    return right > 0.01f ? -urgency : urgency;
}

}  // namespace

glm::ivec2 Neighbours::CellOf(Vec3 position) {
    constexpr int kOutermost = 1'000'000;
    const auto cell = [](float coordinate) {
        return glm::clamp(Truncate(glm::floor(coordinate / kRange)), -kOutermost, kOutermost);
    };
    return {cell(position.x), cell(position.z)};
}

int Neighbours::Add(const Figure& figure) {
    entries.push_back({figure, CellOf(figure.position)});
    return static_cast<int>(entries.size()) - 1;
}

std::size_t Neighbours::BucketOf(glm::ivec2 cell) const {
    return (static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u) &
           (buckets.size() - 1);
}

void Neighbours::Sort() {
    buckets.assign(std::bit_ceil(4 * entries.size()), -1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].next = std::exchange(buckets[BucketOf(entries[i].cell)], static_cast<int>(i));
    }
}

Neighbours::Advice Neighbours::Advise(int index, Vec3 wanted, float distance) const {
    const Figure& self = entries[index].figure;
    const Vec3 heading = Normalized(wanted);
    float sidestep = 0;
    Vec3 overlap;
    int minded = 0;
    const auto mind = [&](int otherIndex) {
        const Figure& other = entries[otherIndex].figure;
        const Vec3 offset = other.position - self.position;
        if (LengthSquared(offset) > kRange * kRange) return;
        ++minded;
        const float room = self.radius + other.radius;
        if (glm::dot(wanted - other.velocity, heading) > 0.2f) {
            sidestep += Sidestep(offset, heading, room + kElbowRoom, distance);
        }
        if (LengthSquared(offset) >= room * room) return;
        Vec3 towards = Normalized(offset);
        // Two on the very same spot part in a direction that is particular to the pair.
        if (towards == Vec3()) {
            towards = Yaw(137.5f * static_cast<float>(index + otherIndex)) *
                      (index < otherIndex ? kRight : -kRight);
        }
        overlap -= towards * (room - glm::length(offset)) * self.give / (self.give + other.give);
    };
    // Its own cell, where the nearest are, comes first.
    for (const int around : {4, 1, 3, 5, 7, 0, 2, 6, 8}) {
        const glm::ivec2 cell = entries[index].cell + glm::ivec2(around % 3 - 1, around / 3 - 1);
        for (int other = buckets[BucketOf(cell)]; other >= 0 && minded < kMostMinded;
             other = entries[other].next) {
            if (other != index && entries[other].cell == cell) mind(other);
        }
    }
    return {glm::cross(kUp, heading) * glm::clamp(sidestep, -1.0f, 1.0f), overlap};
}

}  // namespace engine
