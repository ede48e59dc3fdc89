/*
 * Holds both tables in memory as JSON texts and carries changes to two files. Construction locks
 * the folder, loads the main file or else the spare, and attaches a commit to each frame. Edits
 * only set `changed`; `Commit` writes the main file first and the spare after it, and a failure
 * leaves the change pending for a later try. Pausing or quitting cancels the wait between tries.
 */
#include "engine/storage/Vault.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/reactive/Application.h"

namespace engine {

namespace {

// After a failure at 20 s the frame commits hold off until 21 s.
constexpr double kSecondsBetweenRetries = 1;

const std::filesystem::path& DataFolder() {
    return Runtime::Current().Settings().dataFolder;
}

}  // namespace

Vault::FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made is told of by the first write.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The lock belongs to the open descriptor, so a program started by the game must not inherit
    // it and keep the folder locked.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the game. If the folder cannot be opened or locked for
    // another reason, it runs without one.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws.
        close(descriptor);
        throw Error("another game is already running on the data folder {}", folder.string());
    }
}

Vault::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

// `lock` is the first member, so the folder is claimed before `Load` touches a file.
Vault::Vault()
    : lock(DataFolder()),
      main(DataFolder() / "save.db", SaveFile::Sync::EveryWrite),
      spare(DataFolder() / "save.spare.db", SaveFile::Sync::Never) {
    Load();
    Runtime::Current().Attach(Phase::Commit, [this] {
        if (Clock::RealTime() >= retryTime) Commit();
    });
    // There may be no later chance.
    Merge(Application::ObservePause().AsUnit(), Application::ObserveQuit())
        .Subscribe(Lifespan::OfRuntime(), [this] { retryTime = 0; });
}

bool Vault::Has(Table table, std::string_view key) const {
    return (contents.*table).contains(key);
}

// The text is parsed at each call. A `DataError` from the parsing or from `read` ends here, while
// other exceptions pass through.
void Vault::Get(Table table, std::string_view key, const std::function<void(const Json&)>& read) const {
    const auto found = (contents.*table).find(key);
    if (found == (contents.*table).end()) return;
    try {
        read(Json::Parse(found->second, std::string(key)));
    } catch (const DataError& error) {
        Faults::Notice(fmt::format("a saved value is ignored: {}", error.what()));
    }
}

void Vault::Put(Table table, std::string_view key, const Json& value) {
    std::string text = value.Dump();
    std::string& held = (contents.*table)[std::string(key)];
    // Texts are compared, so storing an equal value causes no write. `|=` keeps a change that is
    // already pending.
    changed |= held != text;
    held = std::move(text);
}

void Vault::Delete(Table table, std::string_view key) {
    changed |= (contents.*table).erase(std::string(key)) > 0;
}

void Vault::Clear(Table table) {
    changed |= !std::exchange(contents.*table, {}).empty();
}

void Vault::Commit() {
    if (!changed) return;
    try {
        WriteMain();
    } catch (const std::exception& error) {
        retryTime = Clock::RealTime() + kSecondsBetweenRetries;
        // Only the first of a run of failures is reported, not each retry.
        if (!std::exchange(failing, true)) {
            Faults::Notice(fmt::format("cannot save to {} ({}); the game will keep trying",
                                       main.Path().string(), error.what()));
        }
        return;
    }
    changed = false;
    retryTime = 0;
    if (std::exchange(failing, false)) Faults::Notice("the game is being saved again");
    // Reached only after the main file is written, so a failure there leaves the spare at the last
    // good save.
    WriteSpare();
}

void Vault::Load() {
    if (!main.Exists()) {
        // Deleting the save is how a player starts afresh, so nothing of the old game may come back.
        main.Remove();
        spare.Remove();
        return;
    }
    try {
        if (auto saved = main.Read()) {
            contents = std::move(*saved);
        } else if (ReadSpare()) {
            Recover("it is empty");
        }
    } catch (const std::exception& error) {
        Recover(error.what());
    }
}

void Vault::Recover(std::string_view damage) {
    const std::optional<SaveContents> copy = ReadSpare();
    Faults::Notice(
        fmt::format("{} is damaged ({}); {}", main.Path().string(), damage,
                    copy ? "the last good copy is restored" : "there is no good copy, so a new game begins"));
    contents = copy.value_or(SaveContents());
    // `damaged` makes the commit set the file aside first, and `changed` makes it write although
    // nothing was edited.
    damaged = changed = true;
    Commit();
}

// A spare that is damaged or cannot be read counts as no spare.
std::optional<SaveContents> Vault::ReadSpare() const {
    try {
        return spare.Read();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Vault::WriteMain() {
    if (damaged && main.Exists()) {
        Faults::Notice(fmt::format("the damaged save is kept as {}", main.SetAside().string()));
    }
    // Cleared only once the file is set aside; if that throws, the next try does it again.
    damaged = false;
    try {
        main.Write(contents);
    } catch (const DamagedFile&) {
        // Damage can also show up while writing. Memory still has all values, so the next commit
        // sets the file aside and writes a full new one.
        damaged = true;
        throw;
    }
}

void Vault::WriteSpare() {
    try {
        spare.Write(contents);
    } catch (const DamagedFile&) {
        // The next commit makes a new one.
        spare.Remove();
    } catch (const Error&) {
        // An older copy is better than none, and a disk in trouble is told of when the save itself fails.
    }
}

}  // namespace engine
