/*
 * Carries entries of the remote configuration into the blackboard beside the component. `Start`
 * puts `Fetch` off to the end of a frame; the response goes to `OnConfigFetched`, which lets the
 * virtual `ApplyConfigs` read the list and set the variables. Faulty data is skipped at the
 * smallest level possible, an element or else the entry. The paths through success, a missing
 * blackboard and an exception in `Fetch` all lead to `Complete`, since the loading gate waits for
 * it without a time-out.
 */
#include "framework/remote/LoadRemoteGlobalBlackboard.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"
#include "framework/blackboards/VariableList.h"
#include "framework/remote/ConfigFetcher.h"

namespace framework {

using engine::Json;
using engine::Log;

namespace {

std::string Environment() {
    constexpr auto kAsset = "RemoteConfigEnvironmentSetup";
    std::string environment;
    // The asset is optional: without it the name stays empty, and `ConfigFetcher` then sets no
    // environment.
    if (engine::Assets::Find(kAsset)) {
        environment = engine::LoadAsset<RemoteConfigEnvironmentSetup>(kAsset)->EnvironmentId();
    } else {
        Log::Warning(
            "Could not locate RemoteConfigEnvironmentSetup file. Please create one in order to use dev "
            "environment");
    }
    Log::Info("[LoadRemoteGlobalBlackboard] Using environment: {}", environment);
    return environment;
}

void SkipIfFaulty(std::string_view what, const std::string& key, const std::function<void()>& apply) {
    try {
        apply();
    } catch (const engine::DataError& error) {
        engine::Faults::Notice(fmt::format("{} \"{}\" is skipped: {}", what, key, error.what()));
    }
}

}  // namespace

void LoadRemoteGlobalBlackboard::Describe(engine::Schema<LoadRemoteGlobalBlackboard>& schema) {
    schema.Field("version", &LoadRemoteGlobalBlackboard::version);
    schema.Property("HasFetched", &LoadRemoteGlobalBlackboard::HasFetched);
    schema.Method("ObserveFetched", &LoadRemoteGlobalBlackboard::ObserveFetched);
}

void LoadRemoteGlobalBlackboard::ApplyConfigs() {
    Log::Info("[LoadRemoteGlobalBlackboard] - Applying Configs: {}", Identifier());
    ForEachElement(Identifier(), [this](const Json& element) {
        const GlobalBlackboardVariable entry(element);
        Log::Info("[LoadRemoteGlobalBlackboard] - Setting variable: {} - VarType: {}", entry.Name(),
                  entry.Type());
        SetVariable(element, entry.ResolveType(), entry.Value());
    });
}

const std::string& LoadRemoteGlobalBlackboard::Identifier() const {
    return blackboard->Identifier();
}

void LoadRemoteGlobalBlackboard::ForEachElement(const std::string& key,
                                                const std::function<void(const Json&)>& apply) {
    const Json* entry = engine::RemoteConfig::FindEntry(key);
    // A missing entry and an empty object both mean that there is nothing to override, so neither
    // is reported as a fault.
    if (!entry || *entry == Json(Json::Object())) return;
    // The outer call catches an entry that is not a list, the inner one a fault in a single
    // element. If the second of three elements is faulty, the first and the third are still
    // applied.
    SkipIfFaulty("the entry", key, [&] {
        for (const Json& element : entry->AsArray())
            SkipIfFaulty("an element of", key, [&] { apply(element); });
    });
}

void LoadRemoteGlobalBlackboard::SetVariable(const Json& element, const engine::VariableType& type,
                                             engine::Value value) const {
    const std::string& name = element.At("name").AsString();
    const engine::Variable* existing = blackboard->Find(name);
    // Types are compared by address, so `type` has to be the shared description of its type, not a
    // copy. Failing on the element makes `ForEachElement` skip it, and the variable keeps its old
    // value.
    if (existing && existing->Type() != &type) element.Fail("\"{}\" is not of type {}", name, type.name);
    blackboard->Set(name, std::move(value), &type);
}

void LoadRemoteGlobalBlackboard::Start() {
    engine::AfterFrames(1, engine::Phase::EndOfFrame).Subscribe(Lifetime(), [this] {
        try {
            Fetch();
        } catch (...) {
            // Releases those who wait for this loader before the exception goes on; otherwise they
            // would wait for good.
            Complete();
            throw;
        }
    });
}

void LoadRemoteGlobalBlackboard::Fetch() {
    blackboard = Object().GetComponent<engine::GlobalBlackboard>();
    if (!blackboard) {
        Log::Error(
            "[LoadRemoteGlobalBlackboard] - GameObject: {} - Could not found the configs blackboard. Please "
            "be sure this component is on the same GameObject with GameConfigs",
            Object().Name());
        return Complete();
    }
    // `typeid(*this)` gives the class of the actual object, so loaders of one class share a fetch
    // while another class starts its own.
    ConfigFetcher(typeid(*this))
        .FetchConfig(Environment(), GetUserSettings(), GetAppSettings())
        .Subscribe(Lifetime(), [this](engine::ConfigResponse response) { OnConfigFetched(response); });
}

void LoadRemoteGlobalBlackboard::OnConfigFetched(engine::ConfigResponse response) {
    // A response of default origin changes nothing, and the blackboard keeps the values it has.
    if (response.status == engine::ConfigStatus::Success &&
        response.origin != engine::ConfigOrigin::Default) {
        // Guarded so that a failure while applying does not keep `Complete` from running.
        engine::Guard(this, [this] { ApplyConfigs(); });
    }
    Complete();
}

void LoadRemoteGlobalBlackboard::Complete() {
    // Makes a second call harmless, such as one from the handler in `Start` after `Fetch` has
    // already completed. The flag is set before the unit goes out, so a subscriber that asks
    // `HasFetched` gets true.
    if (std::exchange(hasFetched, true)) return;
    fetched.EmitGuarded();
    fetched.Complete();
}

void LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType::Describe(
    engine::Schema<LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType>& schema) {
    schema.Base<LoadRemoteGlobalBlackboard>();
    schema.Required("variableType", &LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType::type);
}

void LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType::ApplyConfigs() {
    Log::Info("[LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType] - Applying Configs: {}",
              Identifier());
    // Resolved once, outside the handling of single elements: if the type cannot be resolved, the
    // whole list is given up and no variable is set.
    const engine::VariableType& target = ResolvePlainType(type);
    ForEachElement(Identifier(), [&](const Json& element) {
        const GlobalBlackboardVariableWithoutType entry(element);
        Log::Info("[LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType] - Setting variable: {}",
                  entry.Name());
        SetVariable(element, target, entry.GetValue(target));
    });
}

}  // namespace framework
