#pragma once

#include <string>

#include "engine/graph/Signal.h"
#include "engine/scene/Component.h"

namespace framework {

/// Saves and loads the `Persistents` blackboard, on whose object it sits, inside the raise of a signal. A
/// later copy destroys its object as it wakes.
class SaveLoadPersistentBlackboard final : public engine::Component {
public:
    static void Describe(engine::Schema<SaveLoadPersistentBlackboard>& schema);

    /// Saves the blackboard as its save signal would; false when no copy is alive.
    static bool SaveNow();

private:
    void Prepare() override;
    void Awake() override;
    void Save() const;
    void Load() const;
    void Raise(const engine::Asset<engine::Signal>& signal) const;

    std::string saveKey;
    engine::Asset<engine::Signal> saveSignal;
    engine::Asset<engine::Signal> loadSignal;
    engine::Asset<engine::Signal> onSaved;
    engine::Asset<engine::Signal> onLoaded;
    /// In place of `onLoaded` when the stored list is faulty, so that the start-up can go on.
    engine::Asset<engine::Signal> onLoadFailed;
    std::string defaultData;  ///< The blackboard as the scene gives it.
};

}  // namespace framework
