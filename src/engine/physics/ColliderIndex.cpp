/*
 * Keeps colliders in one Bullet bounding-volume tree per layer and finds those near an area.
 * Update inserts or moves a collider's leaf, Remove takes it out, and Collect walks the trees of
 * the wanted layers. The collider itself stores its leaf, which is null while it is not in a tree.
 */
#include "engine/physics/ColliderIndex.h"

#include <bit>

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderProxy.h"

namespace engine {

namespace {

constexpr int kLayers = 32;
/// Metres that a collider can move before its leaf has to.
constexpr float kSlack = 0.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

void Descend(const btDbvtNode& node, const btDbvtVolume& area, std::vector<ColliderProxy*>& found) {
    if (!Intersect(node.volume, area)) return;
    if (node.isinternal()) {
        for (const btDbvtNode* child : node.childs) Descend(*child, area, found);
        return;
    }
    auto* collider = static_cast<ColliderProxy*>(node.data);
    // The leaf's volume may be larger than the collider by the slack, so the exact bounds decide.
    if (Intersect(VolumeOf(collider->WorldBounds()), area)) found.push_back(collider);
}

}  // namespace

ColliderIndex::ColliderIndex() : trees(std::make_unique<btDbvt[]>(kLayers)) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Update(ColliderProxy& collider) {
    btDbvtVolume volume = VolumeOf(collider.WorldBounds());
    btDbvt& tree = trees[collider.Layer()];
    if (collider.leaf) {
        // Bullet leaves the leaf alone while it still contains the new bounds; otherwise it
        // enlarges them by the slack and moves the leaf.
        tree.update(collider.leaf, volume, kSlack);
    } else {
        collider.leaf = tree.insert(volume, &collider);
        occupied |= 1u << collider.Layer();
    }
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    if (!collider.leaf) return;
    btDbvt& tree = trees[collider.Layer()];
    tree.remove(std::exchange(collider.leaf, nullptr));
    if (tree.empty()) occupied &= ~(1u << collider.Layer());
}

void ColliderIndex::Collect(const Bounds& area, LayerMask layers, std::vector<ColliderProxy*>& found) const {
    // Takes the lowest set bit and clears it on each round: binary 1010 visits trees 1 and 3.
    // Masking with `occupied` also keeps out empty trees, whose root is null.
    for (std::uint32_t left = layers.bits & occupied; left != 0; left &= left - 1) {
        Descend(*trees[std::countr_zero(left)].m_root, VolumeOf(area), found);
    }
}

}  // namespace engine
