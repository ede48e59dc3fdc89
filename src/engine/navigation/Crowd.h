#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class GameObject;
class NavigationAgent;
class NavigationMesh;
class NavigationObstacle;
class NavigationSurface;

/// Moves the enabled agents once a frame with Detour's crowd. Agents that stand (arrived, or without a
/// destination) and figures with an obstacle are held in place in it, so that walkers go round them and
/// nobody shoves them along.
class Crowd {
    struct Grid;

public:
    /// Two that stand keep at least this share of their combined radius apart: 80 %, and a little to spare.
    static constexpr float kStandingRoom = 0.82f;

    Crowd();
    ~Crowd();

    NavigationSurface* Surface() const { return surface; }
    /// Null without a surface.
    NavigationMesh* Mesh() const;
    void SetSurface(NavigationSurface* newSurface);
    void NoteRebuild() { rebuilt = true; }

    void Join(NavigationAgent& agent) { agents.push_back(&agent); }
    void Leave(NavigationAgent& agent);
    void Leave(NavigationObstacle& obstacle);

    /// Null until the first update with a surface.
    dtCrowd* Detour() const { return detour.get(); }
    /// A place in the crowd at `point`; -1 when there is no room.
    int Add(const float* point, float radius);
    void Remove(int slot);
    /// One who stands there lets those who are held up by it pass for a while.
    void MakeWay(int slot);
    /// Gives one who stands its radius in the crowd: smaller while it makes way.
    void Fit(int slot, float radius);
    /// One that slips walks through those who walk against it, and they keep clear of it.
    void Slip(int slot, bool slips) { slipping[slot] = slips; }
    bool Slips(int slot) const { return slipping[slot]; }
    /// The slots of those within a metre and a half or so of the point, where they were when first asked
    /// for this frame, or after Detour's update. Valid until the next call.
    const std::vector<int>& Near(Vec3 point) const;
    /// The radius that it was given, in metres, whatever it keeps at the moment.
    float RadiusOf(int slot) const { return radii[slot]; }
    /// The cell of the neighbour grid that holds the point: bounded, however far-flung or absurd the point.
    static glm::ivec2 CellOf(Vec3 point);

private:
    void Update();
    /// Makes it afresh for at least that many, and lets everyone join it again.
    void Renew(int size);
    void HoldFigures(const NavigationMesh& mesh, bool rebuiltNow, float seconds);
    /// Where a figure that has just stopped is held, clear of those who stand.
    Vec3 Settle(const NavigationMesh& mesh, GameObject& figure, float radius) const;
    /// The radius that a figure without an agent has in the crowd.
    static float FigureRadius(NavigationObstacle& obstacle, const NavigationMesh& mesh, bool rebuilt);
    void KeepApart();
    void PartStanding();

    NavigationSurface* surface = nullptr;
    bool rebuilt = false;
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationAgent*> fresh;  ///< Of this frame: placed, and with no errand yet.
    std::unique_ptr<dtCrowd> detour;
    int capacity = 0;
    std::vector<float> makingWay;  ///< Seconds left, by slot.
    std::vector<bool> slipping;    ///< By slot.
    std::vector<float> radii;      ///< By slot.
    std::unique_ptr<Grid> grid;
    mutable std::vector<int> near;
    mutable bool sortDue = true;                 ///< The grid is to be sorted before it is next asked.
    std::unordered_set<const GameObject*> held;  ///< The figures held this frame.
};

}  // namespace engine
