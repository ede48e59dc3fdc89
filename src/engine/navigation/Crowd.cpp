#include "engine/navigation/Crowd.h"

#include "engine/core/Clock.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/Route.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// So that a rebuild under hundreds of agents makes no hitch; the others wait their turn.
constexpr int kPlansPerFrame = 24;
constexpr std::size_t kFramesPerShortCut = 12;
/// So that passers-by do not shove a standing agent along.
constexpr float kGiveOfStanding = 0.1f;

}  // namespace

Crowd::Crowd() {
    Runtime::Current().Attach(Phase::Navigation, [this] { Update(); });
}

NavigationMesh* Crowd::Mesh() const {
    return surface ? surface->mesh.get() : nullptr;
}

void Crowd::SetSurface(NavigationSurface* newSurface) {
    surface = newSurface;
    for (NavigationAgent* agent : agents) agent->LoseFooting();
}

void Crowd::Update() {
    const float seconds = Clock::DeltaTime();
    if (!surface || seconds <= 0) return;
    NavigationMesh& mesh = *Mesh();
    for (NavigationAgent* agent : agents) agent->FindFooting(mesh, rebuilt);
    rebuilt = false;
    PlanSome(mesh);
    SortNeighbours();

    const auto frame = static_cast<std::size_t>(Clock::Frame());
    for (std::size_t i = 0; i < agents.size(); ++i) {
        NavigationAgent& agent = *agents[i];
        if (!agent.route->Placed()) continue;
        const auto [wanted, distance] = agent.Aim(mesh, (frame + i) % kFramesPerShortCut == 0, seconds);
        const auto advice =
            figures[i] < 0 ? Neighbours::Advice() : neighbours.Advise(figures[i], wanted, distance);
        agent.Walk(mesh, wanted, advice.sidestep, advice.overlap, seconds);
    }
}

void Crowd::PlanSome(const NavigationMesh& mesh) {
    int planned = 0;
    for (std::size_t asked = 0; asked < agents.size() && planned < kPlansPerFrame; ++asked) {
        nextToPlan = (nextToPlan + 1) % agents.size();
        if (agents[nextToPlan]->PlanIfDue(mesh)) ++planned;
    }
}

void Crowd::SortNeighbours() {
    neighbours.Clear();
    figures.clear();
    for (const NavigationAgent* agent : agents) {
        const bool counts = agent->route->Placed() && agent->squeezeLeft <= 0;
        const float give = agent->route->HasWay() ? 1 : kGiveOfStanding;
        figures.push_back(
            counts ? neighbours.Add({agent->route->Position(), agent->velocity, agent->radius, give}) : -1);
    }
    for (const NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) {
        if (obstacle->agent && obstacle->agent->IsActiveAndEnabled()) continue;
        neighbours.Add({Flat(obstacle->Object().Position()), {}, obstacle->radius, 0});
    }
    neighbours.Sort();
}

}  // namespace engine
