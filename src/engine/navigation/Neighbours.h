#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The figures of one frame, sorted into a grid, and how each keeps clear of the others.
class Neighbours {
public:
    struct Figure {
        Vec3 position;
        Vec3 velocity;
        float radius = 0;
        float give = 0;  ///< Two that overlap share the getting apart in the ratio of this.
    };

    struct Advice {
        Vec3 sidestep;  ///< To add to the heading; up to about its length.
        Vec3 overlap;   ///< The move that would take it out of the others.
    };

    void Clear() { entries.clear(); }
    /// Returns the figure's index.
    int Add(const Figure& figure);
    /// Between the last `Add` and the first `Advise`.
    void Sort();
    /// For a figure that wants to go `distance` further with the velocity `wanted`.
    Advice Advise(int index, Vec3 wanted, float distance) const;

    /// The cell of the grid, on x and z. Figures that an absurd speed has flung far away share the outermost
    /// cells, so that the cells around any cell are still in range.
    static glm::ivec2 CellOf(Vec3 position);

private:
    struct Entry {
        Figure figure;
        glm::ivec2 cell;
        int next = -1;  ///< In the same bucket.
    };

    std::size_t BucketOf(glm::ivec2 cell) const;

    std::vector<Entry> entries;
    std::vector<int> buckets;
};

}  // namespace engine
