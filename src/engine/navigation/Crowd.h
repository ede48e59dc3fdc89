#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/navigation/Neighbours.h"

namespace engine {

class NavigationAgent;
class NavigationMesh;
class NavigationSurface;

/// Moves the enabled agents, once a frame. It steers them itself, because Detour's own crowd lets standing
/// agents block the others for good, and takes many times as long.
class Crowd {
public:
    Crowd();

    NavigationSurface* Surface() const { return surface; }
    /// Null without a surface.
    NavigationMesh* Mesh() const;
    void SetSurface(NavigationSurface* newSurface);
    void NoteRebuild() { rebuilt = true; }

    void Join(NavigationAgent& agent) { agents.push_back(&agent); }
    void Leave(NavigationAgent& agent) { std::erase(agents, &agent); }

private:
    void Update();
    void PlanSome(const NavigationMesh& mesh);
    void SortNeighbours();

    NavigationSurface* surface = nullptr;
    bool rebuilt = false;
    std::vector<NavigationAgent*> agents;
    std::size_t nextToPlan = 0;
    Neighbours neighbours;
    std::vector<int> figures;  ///< Each agent's index among the neighbours; -1 for one that is left out.
};

}  // namespace engine
