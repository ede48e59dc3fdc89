/*
 * Stores two tables of texts in an SQLite file and tells a whole save from a damaged one. `Read`
 * opens a passing read-only connection and checks structure, tables and checksum in that order.
 * `Write` keeps its connection open and compares the wanted contents with `written`, so the two
 * must match whenever `writer` exists; a failure drops the connection, and the next write starts
 * over. `SetAside` and `Remove` close the writer before they touch the files.
 */
#include "engine/storage/SaveFile.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <vector>

#include <sqlite3.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// SQLite's write-ahead log, which holds the latest transactions while the game runs and after a kill.
fs::path LogOf(fs::path file) {
    return file += "-wal";
}

// Escapes each byte that is not a letter or digit, since a `?` or `#` in a folder name would
// otherwise end the path. `/my saves` becomes `file:%2fmy%20saves`. The byte has to be unsigned,
// both for `isalnum` and for two hex digits.
std::string UriOf(const fs::path& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02x}", c);
    }
    return uri.append(options);
}

/// SQLite reads a file whose header names an unknown write format, but would never write to it again.
bool HasKnownWriteFormat(const fs::path& file) {
    // The header keeps the write version in byte 18: 1 stands for a rollback journal, 2 for the
    // write-ahead log that `Connect` turns on.
    constexpr int kOffset = 18;
    return std::ifstream(file, std::ios::binary).seekg(kOffset).get() <= 2;
}

/// FNV-1a, which every change of a single byte alters.
std::int32_t Checksum(const SaveContents& contents) {
    std::uint32_t hash = 2166136261u;
    const auto add = [&hash](std::string_view text) {
        for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
        // Ends each text with a byte that valid UTF-8 does not contain, so that `ab`, `c` and `a`,
        // `bc` hash differently.
        hash = (hash ^ 0xffu) * 16777619u;
    };
    for (const SaveTable* table : {&contents.game, &contents.preferences}) {
        for (const auto& [key, value] : *table) {
            add(key);
            add(value);
        }
        // Marks the end of a table, so that a row which moves from one table to the other changes
        // the sum.
        add({});
    }
    // `user_version` is a signed 32-bit number, so a hash of 0xffffffff is stored and compared as
    // -1.
    return static_cast<std::int32_t>(hash);
}

}  // namespace

class SaveFile::Connection {
public:
    using Row = std::vector<std::string>;

    Connection(const fs::path& file, std::string_view options, int flags) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(UriOf(file, options).c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
        // SQLite usually hands out a handle even when opening fails, and it must be closed, so it
        // is owned before the result is checked.
        database.reset(opened);
        Check(result);
        // Without this the log needs a third file of shared memory.
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }

    // Runs a statement to its end and returns its rows as texts. The arguments are bound without a
    // copy and must stay alive during the call.
    std::vector<Row> Run(const std::string& sql, std::initializer_list<std::string_view> arguments = {}) {
        sqlite3_stmt* statement = Prepared(sql);
        int index = 0;
        for (const std::string_view text : arguments) {
            Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        }
        std::vector<Row> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
        // The loop ends on an error as well as on the last row. Resetting returns the error of the
        // latest step, so this one check covers both, and the statement can be used again.
        Check(sqlite3_reset(statement));
        return rows;
    }

    /// For a text that differs each time, and so is not worth keeping prepared.
    void RunOnce(const std::string& sql) {
        Check(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }

    // The first column of the first row, or an empty text when there is no row.
    std::string Ask(const std::string& sql) {
        const std::vector<Row> rows = Run(sql);
        return rows.empty() ? std::string() : rows.front().front();
    }

    SaveTable ReadTable(const char* name) {
        SaveTable table;
        for (Row& row : Run(fmt::format("SELECT key, value FROM {}", name)))
            table[row[0]] = std::move(row[1]);
        return table;
    }

    /// Closing would otherwise fold the log into the file.
    void LeaveUntouchedOnClose() {
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

private:
    struct Closer {
        void operator()(sqlite3* open) const { sqlite3_close(open); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    static Row CurrentRow(sqlite3_stmt* statement) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // Numbers arrive as their digits, which lets callers compare with "0". The pointer is
            // null for an empty value, and the length keeps zero bytes inside a text.
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
        }
        return row;
    }

    // Compiles each text once and keeps it for the life of the connection. After a failure the
    // entry stays null, so the next call tries again.
    sqlite3_stmt* Prepared(const std::string& sql) {
        auto& kept = statements[sql];
        if (!kept) {
            sqlite3_stmt* statement = nullptr;
            Check(sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr));
            kept.reset(statement);
        }
        return kept.get();
    }

    void Check(int result) const {
        if (result == SQLITE_OK) return;
        // `SQLITE_ERROR` includes a missing table or column, which here means that the file is not
        // a proper save. Other results, such as a full disk, say nothing against its bytes.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw DamagedFile("{}", sqlite3_errstr(result));
        }
        throw Error("{}", sqlite3_errstr(result));
    }

    // Declared before the statements so that it is destroyed after them: SQLite refuses to close a
    // database that still has statements.
    std::unique_ptr<sqlite3, Closer> database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

SaveFile::SaveFile(fs::path path, Sync sync) : path(std::move(path)), sync(sync) {}
// Defined here because destroying `writer` needs the complete `Connection`.
SaveFile::~SaveFile() = default;

bool SaveFile::Exists() const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<SaveContents> SaveFile::Read() const {
    // `SetAside` leaves a file of zero bytes, which counts as no save rather than as damage.
    if (!Exists() || fs::file_size(path) == 0) return std::nullopt;
    // Either way nothing is locked or created, so that a read-only disk can be read.
    Connection reader(path, fs::exists(LogOf(path)) ? "?vfs=unix-none" : "?immutable=1",
                      SQLITE_OPEN_READONLY);
    // An immutable file is read without its log, so that option serves only when there is none.
    // With a log, closing must not fold it in either.
    reader.LeaveUntouchedOnClose();
    if (reader.Ask("PRAGMA integrity_check(1)") != "ok" || !HasKnownWriteFormat(path)) {
        throw DamagedFile("its structure is broken");
    }
    // A kill between the creation of the file and the first commit leaves a database without
    // tables.
    if (reader.Ask("SELECT count(*) FROM sqlite_schema") == "0") return std::nullopt;

    SaveContents contents{reader.ReadTable("game"), reader.ReadTable("preferences")};
    if (reader.Ask("PRAGMA user_version") != std::to_string(Checksum(contents))) {
        throw DamagedFile("its checksum does not match");
    }
    return contents;
}

// The tables, rows and checksum change in one transaction, so a kill leaves either the old save or
// the new one.
void SaveFile::Write(const SaveContents& contents) {
    try {
        const bool first = !writer;
        if (first) Connect();
        writer->Run("BEGIN");
        // What a failed write has left is not known, so each connection starts by writing everything.
        if (first) {
            for (const char* name : {"game", "preferences"}) {
                writer->Run(fmt::format("DROP TABLE IF EXISTS {}", name));
                writer->Run(
                    fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID", name));
            }
        }
        WriteTable("game", contents.game, written.game);
        WriteTable("preferences", contents.preferences, written.preferences);
        writer->RunOnce(fmt::format("PRAGMA user_version = {}", Checksum(contents)));
        writer->Run("COMMIT");
    } catch (const Error&) {
        // `written` may already list rows that were not committed. Dropping the connection rolls
        // the transaction back, and the next `Connect` clears the list.
        if (writer) writer->LeaveUntouchedOnClose();
        writer.reset();
        throw;
    }
}

void SaveFile::Connect() {
    written = {};
    writer = std::make_unique<Connection>(path, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Full syncing makes each commit wait for the disk; without it the operating system decides
    // when the bytes get there.
    writer->Run(sync == Sync::EveryWrite ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // With a log a transaction costs one sync instead of three.
    writer->Run("PRAGMA journal_mode = WAL");
    // Once the log reaches 100 pages, a commit folds it into the file, which keeps it short.
    writer->Run("PRAGMA wal_autocheckpoint = 100");
}

// Brings the table from `held` to `wanted` and updates `held` on the way. From {a: 1, b: 2} to {b:
// 3, c: 4} it deletes a and writes b and c; an unchanged row costs nothing.
void SaveFile::WriteTable(const char* name, const SaveTable& wanted, SaveTable& held) {
    const std::string remove = fmt::format("DELETE FROM {} WHERE key = ?", name);
    const std::string replace = fmt::format("REPLACE INTO {} VALUES (?, ?)", name);
    std::erase_if(held, [&](const auto& row) {
        if (wanted.contains(row.first)) return false;
        writer->Run(remove, {row.first});
        return true;
    });
    for (const auto& [key, value] : wanted) {
        // A new key starts with an empty text, which differs from any JSON text, so its row is
        // written.
        std::string& old = held[key];
        if (old != value) writer->Run(replace, {key, old = value});
    }
}

fs::path SaveFile::SetAside() {
    writer.reset();
    fs::path aside;
    // Tries numbers until one is free: with `save.db.damaged-1` present, the copy becomes
    // `save.db.damaged-2`.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // The name is never vacant, even for a moment: a missing file means a new game.
    try {
        fs::copy(path, aside);
        // The log goes along under the matching name, since it may hold the latest transactions of
        // the copy and must not stay beside the emptied file.
        if (fs::exists(LogOf(path))) fs::rename(LogOf(path), LogOf(aside));
        fs::resize_file(path, 0);
    } catch (const fs::filesystem_error&) {
        // This removal must not throw, so that the caller gets the original failure.
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw;
    }
    return aside;
}

// The log is removed even when the file is already gone, so that none is left for a new save of
// the same name.
void SaveFile::Remove() {
    writer.reset();
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(LogOf(path), ignored);
}

}  // namespace engine
