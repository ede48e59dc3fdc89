#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

enum class LoadMode {
    Single,    ///< Replaces every loaded scene and becomes the active one.
    Additive,  ///< Joins them.
};
constexpr auto EnumNames(LoadMode) {
    return std::array{"Single", "Additive"};
}

struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
};

/// The loaded scenes. The scene "Game" is the asset "scenes/Game"; the asset "project/scenes" lists the
/// build's.
class Scenes {
public:
    static void Describe(Schema<Scenes>& schema);

    /// Loads the first scene at once and runs the start-up hooks. Faulty data throws.
    static void LoadFirst(const std::string& name);
    /// Loads between this frame and the next. Faulty data is a fault, and leaves the loaded scenes as they
    /// are.
    static void Load(const std::string& name, LoadMode mode);
    /// After a scene's objects have woken.
    static Stream<SceneLoad> ObserveLoaded();
    static int CountInBuild();

    /// Makes the object a root that survives every load.
    static void KeepAcrossLoads(GameObject& object);
    static std::vector<GameObject*> ActiveSceneRoots();

    /// These walk every scene in hierarchy order: keep what they find.
    template <class T>
    static T* FindFirst() {
        T* found = nullptr;
        Visit(Search::ActiveOnly,
              [&](const GameObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        Visit(search, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }

    static GameObject* FindWithTag(std::string_view tag);
    /// "Name" or "Name/Descendant", active or not; for tests and tools.
    static GameObject* Find(std::string_view path);
    /// Calls `visit` for every object until it returns false.
    static void Visit(Search search, const std::function<bool(GameObject&)>& visit);
};

}  // namespace engine
