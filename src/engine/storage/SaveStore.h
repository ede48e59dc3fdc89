#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Schema.h"

namespace engine {

/// The saved game: typed values by key, in `save.db` in the data folder. Reads see a write at once; all that
/// one frame writes reaches the disk as one transaction.
class SaveStore {
public:
    /// Claims the data folder and reads the save; any other call does so too. Throws an `Error`, worded for
    /// the player, when another game is running on that folder.
    static void Open();

    template <class T>
    static void Save(std::string_view key, const T& value) {
        Put(key, Write(value));
    }

    /// A value of another type or shape is reported and reads as absent.
    template <class T>
    static std::optional<T> Load(std::string_view key) {
        std::optional<T> value;
        Get(key, [&](const Json& stored) { value = Read<T>(stored); });
        return value;
    }

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);

private:
    static void Put(std::string_view key, const Json& value);
    /// Calls `read` if the key exists, and reports its `DataError`.
    static void Get(std::string_view key, const std::function<void(const Json&)>& read);
};

}  // namespace engine
