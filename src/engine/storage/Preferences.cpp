/*
 * Keeps integers and texts as JSON in the preferences table of the `Vault`, which the saved game
 * shares. Setters change memory, and the vault's commit carries that to disk.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Vault.h"

namespace engine {

namespace {
constexpr Vault::Table kTable = &SaveContents::preferences;
}

std::optional<int> Preferences::GetInt(std::string_view key) {
    std::optional<int> value;
    // For a value of another type the exception leaves before the assignment, so the result stays
    // empty.
    Slot<Vault>().Get(kTable, key, [&](const Json& stored) { value = stored.AsInt(); });
    return value;
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
    std::optional<std::string> value;
    Slot<Vault>().Get(kTable, key, [&](const Json& stored) { value = stored.AsString(); });
    return value;
}

void Preferences::SetInt(std::string_view key, int value) {
    Slot<Vault>().Put(kTable, key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Slot<Vault>().Put(kTable, key, std::string(value));
}

void Preferences::DeleteAll() {
    Slot<Vault>().Clear(kTable);
}

void Preferences::Flush() {
    // Goes straight to the commit and so does not wait for the retry time after a failure.
    Slot<Vault>().Commit();
}

}  // namespace engine
