#pragma once

#include <functional>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/storage/SaveFile.h"

namespace engine {

/// The slot behind `SaveStore` and `Preferences`: their values in memory, and the care of the files. Each
/// commit goes to `save.db`, synced, and then to a spare copy that takes over if that file is ever damaged.
/// Private to this folder.
class Vault {
public:
    using Table = SaveTable SaveContents::*;

    Vault();

    bool Has(Table table, std::string_view key) const;
    /// Calls `read` if the key exists, and tells of its `DataError`.
    void Get(Table table, std::string_view key, const std::function<void(const Json&)>& read) const;
    void Put(Table table, std::string_view key, const Json& value);
    void Delete(Table table, std::string_view key);
    void Clear(Table table);

    /// Never throws: what cannot be written now stays pending.
    void Commit();

private:
    /// Keeps other games out of a folder until it is destroyed or the process ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    void Load();
    void Recover(std::string_view damage);
    std::optional<SaveContents> ReadSpare() const;
    void WriteMain();
    void WriteSpare();

    FolderLock lock;
    SaveFile main;
    SaveFile spare;
    SaveContents contents;
    bool changed = false;
    bool damaged = false;  ///< `main` must be set aside before it is written.
    bool failing = false;
    double retryTime = 0;  ///< Real time.
};

}  // namespace engine
