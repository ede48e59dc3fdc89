#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// Owns the objects and drives their life cycle. It is private to this folder; the game uses `Scenes`.
/// Each scene is a hidden object whose children are the scene's roots.
class World {
public:
    World();

    /// The scene of the objects that survive loads comes first, then the active one, then the added ones.
    const std::vector<std::unique_ptr<GameObject>>& AllScenes() const { return scenes; }
    GameObject& ActiveScene();
    GameObject& AddScene(std::string name);
    void UnloadScenes();
    void Keep(GameObject& object);

    /// Lists a component that was just enabled for its start or its updates.
    void Schedule(Component& component);
    void DestroyLater(GameObject& object) { doomedObjects.emplace_back(object); }
    /// Keeps the memory until no callback is on the stack.
    void Bury(std::unique_ptr<Tracked> dead) { graveyard.push_back(std::move(dead)); }

private:
    void RunStarts();
    void RunUpdates();
    void RunDestruction();
    void DestroyScenesFrom(std::size_t first);

    std::vector<std::unique_ptr<GameObject>> scenes;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
    std::vector<Handle<GameObject>> doomedObjects;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine
