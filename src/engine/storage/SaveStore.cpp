/*
 * Passes the saved game's calls on to the game table of the shared `Vault`, which holds the values
 * and writes them.
 */
#include "engine/storage/SaveStore.h"

#include "engine/storage/Vault.h"

namespace engine {

void SaveStore::Open() {
    // Reaching the slot is enough, because the vault's constructor locks the folder and loads.
    Slot<Vault>();
}

bool SaveStore::Has(std::string_view key) {
    return Slot<Vault>().Has(&SaveContents::game, key);
}

void SaveStore::Delete(std::string_view key) {
    Slot<Vault>().Delete(&SaveContents::game, key);
}

void SaveStore::Put(std::string_view key, const Json& value) {
    Slot<Vault>().Put(&SaveContents::game, key, value);
}

void SaveStore::Get(std::string_view key, const std::function<void(const Json&)>& read) {
    Slot<Vault>().Get(&SaveContents::game, key, read);
}

}  // namespace engine
