#pragma once

#include <functional>
#include <string>

#include "engine/data/Value.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/services/RemoteConfig.h"
#include "framework/loading/ILoadable.h"

namespace engine {
class GlobalBlackboard;
struct VariableType;
}  // namespace engine

namespace framework {

/// Base of the loaders, which override the global blackboard on their own object with its entry of the remote
/// configuration. Whatever goes wrong, a loader that has started reports done, once.
class LoadRemoteGlobalBlackboard : public engine::Component, public ILoadable {
public:
    static void Describe(engine::Schema<LoadRemoteGlobalBlackboard>& schema);

    bool HasFetched() const { return hasFetched; }
    /// One unit and completion when it is done; a later subscriber gets only the completion.
    engine::Stream<> ObserveFetched() const { return fetched.Observe(); }

    engine::Stream<> ObserveLoaded() const override { return ObserveFetched(); }
    bool Enabled() const override { return Component::Enabled(); }

protected:
    /// The attributes that go with the fetch.
    using UserSettings = engine::ConfigAttributes;
    using AppSettings = engine::ConfigAttributes;

    LoadRemoteGlobalBlackboard() = default;

    virtual UserSettings GetUserSettings() const { return {}; }
    virtual AppSettings GetAppSettings() const { return {{"version", version}}; }
    /// Reads a variable list with types.
    virtual void ApplyConfigs();

    const std::string& Identifier() const;
    /// An element for which `apply` throws a `DataError` is told of and skipped.
    static void ForEachElement(const std::string& key, const std::function<void(const engine::Json&)>& apply);
    /// Adds the variable if it is missing; one of another type is a fault of `element`.
    void SetVariable(const engine::Json& element, const engine::VariableType& type,
                     engine::Value value) const;

private:
    void Start() override;
    void Fetch();
    void OnConfigFetched(engine::ConfigResponse response);
    void Complete();

    std::string version;
    engine::Handle<engine::GlobalBlackboard> blackboard;
    engine::Subject<> fetched;
    bool hasFetched = false;
};

class LoadRemoteGlobalBlackboardWithDefaultSettings final : public LoadRemoteGlobalBlackboard {};

/// Reads a variable list without types, all of whose values have the one type that its data names.
class LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType final : public LoadRemoteGlobalBlackboard {
public:
    static void Describe(engine::Schema<LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType>& schema);

private:
    void ApplyConfigs() override;

    std::string type;  ///< "variableType" in data, where "type" is the component's own.
};

}  // namespace framework
