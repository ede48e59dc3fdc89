#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Error.h"

namespace engine {

/// JSON texts by key.
using SaveTable = std::map<std::string, std::string, std::less<>>;

struct SaveContents {
    SaveTable game;
    SaveTable preferences;

    bool operator==(const SaveContents&) const = default;
};

/// The fault lies in the file's bytes, not in the disk.
class DamagedFile : public Error {
public:
    using Error::Error;
};

/// One SQLite file of two tables. SQLite does not notice changed bytes inside a value, so the file's header
/// carries a checksum of all rows. Private to this folder.
class SaveFile {
public:
    enum class Sync { EveryWrite, Never };

    SaveFile(std::filesystem::path path, Sync sync);
    ~SaveFile();

    const std::filesystem::path& Path() const { return path; }
    bool Exists() const;
    /// Leaves the file untouched. None for a file that holds no save yet; throws unless it is whole.
    std::optional<SaveContents> Read() const;
    /// Writes what differs from the last write, in one transaction. After an exception the file is whole.
    void Write(const SaveContents& contents);

    /// Copies the file to an unused name, which it returns, and then empties it.
    std::filesystem::path SetAside();
    void Remove();

private:
    class Connection;

    void Connect();
    void WriteTable(const char* name, const SaveTable& wanted, SaveTable& held);

    std::filesystem::path path;
    Sync sync;
    std::unique_ptr<Connection> writer;
    SaveContents written;  ///< Through `writer`.
};

}  // namespace engine
