#include "framework/blackboards/SaveLoadPersistentBlackboard.h"

#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "framework/blackboards/Persistents.h"
#include "framework/blackboards/VariableList.h"

namespace framework {

void SaveLoadPersistentBlackboard::Describe(engine::Schema<SaveLoadPersistentBlackboard>& schema) {
    schema.Required("saveKey", &SaveLoadPersistentBlackboard::saveKey);
    schema.Required("saveSignal", &SaveLoadPersistentBlackboard::saveSignal);
    schema.Required("loadSignal", &SaveLoadPersistentBlackboard::loadSignal);
    schema.Field("onSaved", &SaveLoadPersistentBlackboard::onSaved);
    schema.Field("onLoaded", &SaveLoadPersistentBlackboard::onLoaded);
    schema.Field("onLoadFailed", &SaveLoadPersistentBlackboard::onLoadFailed);
}

bool SaveLoadPersistentBlackboard::SaveNow() {
    const auto& instance = engine::Slot<engine::Handle<SaveLoadPersistentBlackboard>>();
    if (!instance) return false;
    instance->Save();
    return true;
}

void SaveLoadPersistentBlackboard::Prepare() {
    defaultData =
        GlobalBlackboardExtensions::GetVariablesJson(Object().RequireComponent<engine::GlobalBlackboard>());
}

void SaveLoadPersistentBlackboard::Awake() {
    auto& instance = engine::Slot<engine::Handle<SaveLoadPersistentBlackboard>>();
    if (instance) return Object().DestroyNow();
    instance = this;
    saveSignal->Observe().Subscribe(Lifetime(), [this] { Save(); });
    loadSignal->Observe().Subscribe(Lifetime(), [this] { Load(); });
}

void SaveLoadPersistentBlackboard::Save() const {
    Persistents::Instance().Save(saveKey);
    Raise(onSaved);
}

void SaveLoadPersistentBlackboard::Load() const {
    try {
        Persistents::Instance().Load(saveKey, defaultData);
    } catch (const engine::DataError& error) {
        engine::Faults::Notice(fmt::format("the saved progress could not all be read: {}", error.what()));
        return Raise(onLoadFailed);
    }
    Raise(onLoaded);
}

void SaveLoadPersistentBlackboard::Raise(const engine::Asset<engine::Signal>& signal) const {
    if (signal) signal->RaiseFrom(Object());
}

}  // namespace framework
