/*
 * Provides start-up hooks that count launches in the stored preferences and turn logging off.
 */
#include "framework/state/StartupHooks.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Preferences.h"

namespace framework {

namespace {
constexpr auto kStartCountKey = "AppStartCount";
}

int AppStartCounter::Count() {
    return engine::Preferences::GetInt(kStartCountKey).value_or(0);
}

void AppStartCounter::Increment() {
    // A missing key counts as 0, so the first start stores 1; at the int limit the count stays
    // put.
    engine::Preferences::SetInt(kStartCountKey, engine::SaturatingAdd(Count(), 1));
    engine::Preferences::Flush();
}

void LogController::SetupLogging() {
    // Logged first, since the next call would silence it.
    engine::Log::Info("[LogController] Disabling logs");
    engine::Log::SetEnabled(false);
}

}  // namespace framework
