/*
 * Puts the save store through restarts, kills, damaged files, a full disk and a read-only folder.
 * Saved values live in save.db beside a spare copy, and preferences share the same file in a table
 * of their own. A saved value reaches the disk with the next frame, a flush or a quit, so the
 * tests place Step, Quit and Restart with care: what lies between them decides what must survive.
 */
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Faults.h"
#include "engine/reactive/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

class StorageTest : public GameTest {
protected:
    void SaveWood(int amount) {
        SaveStore::Save("wood", amount);
        Step();
    }

    /// Runs `play` in a process of its own, which is killed with its files open.
    static void PlayAndGetKilled(const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            play();
            // SIGKILL cannot be caught, so no destructor or exit handler gets to write or tidy up.
            // The parent waits for the child's end before it looks at the files.
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
    }

    const fs::path file = dataFolder / "save.db";
};

TEST_F(StorageTest, ValuesComeBackWithTheirTypes) {
    SaveStore::Save("place", Vec3(1, 0.1f, -3));
    SaveStore::Save("levels", std::vector{1, 2});
    SaveStore::Save("health", 7.0f);
    SaveStore::Save("gone", true);
    // The same key is used in both tables to show that they do not mix.
    Preferences::SetString("place", "a \"text\"");
    Step();
    // The deletion comes after the last frame, so Quit itself has to write it.
    SaveStore::Delete("gone");
    Application::Quit();
    Restart();

    EXPECT_EQ(SaveStore::Load<Vec3>("place"), Vec3(1, 0.1f, -3));
    EXPECT_EQ(SaveStore::Load<std::vector<int>>("levels"), (std::vector{1, 2}));
    EXPECT_EQ(Preferences::GetString("place"), "a \"text\"");
    EXPECT_FALSE(SaveStore::Has("gone"));
    EXPECT_THAT(Faults::TakeNotices(), IsEmpty());

    // Reading a value as another type gives nothing and leaves a notice naming the key; the value
    // is not converted.
    EXPECT_EQ(SaveStore::Load<int>("health"), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("place"), std::nullopt);
    EXPECT_THAT(Faults::TakeNotices(), ElementsAre(HasSubstr("health"), HasSubstr("place")));

    Preferences::DeleteAll();
    Step();
    Restart();
    EXPECT_EQ(Preferences::GetString("place"), std::nullopt);
    // Clearing the preferences must leave the save's entry of the same name.
    EXPECT_TRUE(SaveStore::Has("place"));
}

TEST_F(StorageTest, AKillKeepsBothTablesOrNeither) {
    const auto sail = [](int island) {
        SaveStore::Save("island", island);
        Preferences::SetInt("island", island);
    };
    const auto expectOn = [this](int island) {
        EXPECT_EQ(SaveStore::Load<int>("island"), island);
        EXPECT_EQ(Preferences::GetInt("island"), island);
        EXPECT_THAT(Faults::TakeNotices(), IsEmpty());
        Restart();
    };
    // The second sail is followed by neither a frame nor a flush, so both tables have to come back
    // at island 1.
    PlayAndGetKilled([&] {
        sail(1);
        Step();
        sail(2);
    });
    expectOn(1);
    PlayAndGetKilled([&] {
        sail(2);
        // The flush is asked of Preferences only, yet the save's value has to be written along
        // with it.
        Preferences::Flush();
    });
    expectOn(2);
}

TEST_F(StorageTest, NothingIsWrittenWhenNothingChanged) {
    SaveWood(1);
    // The write-ahead log grows or changes with a write, so equal bytes show that none took place.
    // The save of 2 further down proves that the comparison can tell.
    const std::string before = ReadFile(dataFolder / "save.db-wal");
    SaveStore::Delete("absent");
    SaveWood(1);
    EXPECT_EQ(ReadFile(dataFolder / "save.db-wal"), before);
    SaveWood(2);
    EXPECT_NE(ReadFile(dataFolder / "save.db-wal"), before);
}

TEST_F(StorageTest, ADamagedSaveIsKeptAsideAndTheLastGoodCopyRestored) {
    // The damages range from an emptied file to a single byte. The key and its value lie side by
    // side in the file, so the fourth turns 12345 into 19345 and the fifth renames the key to
    // "food": both still look like sound data.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); },
        [](std::string& bytes) { bytes.at(bytes.rfind("wood12345") + 5) = '9'; },
        [](std::string& bytes) { bytes.at(bytes.rfind("wood12345")) = 'f'; },
        [](std::string& bytes) { bytes.at(18) = 9; },
    };
    SaveWood(12345);
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        // Closing the run before the file is read and damaged lets the next Load open it anew.
        Restart();
        std::string bytes = ReadFile(file);
        damage(bytes);
        WriteFile(file, bytes);

        EXPECT_EQ(SaveStore::Load<int>("wood"), 12345);
        EXPECT_THAT(Faults::TakeNotices(), ElementsAre(HasSubstr("restored"), HasSubstr("kept as")));
        // The number counts up with each damage, so an earlier damaged file is not overwritten,
        // and its bytes are kept exactly.
        EXPECT_EQ(ReadFile(dataFolder / fmt::format("save.db.damaged-{}", number)), bytes);
    }
}

TEST_F(StorageTest, DeletingTheSaveStartsAfresh) {
    SaveWood(1);
    Restart();
    ASSERT_EQ(SaveStore::Load<int>("wood"), 1);
    Restart();
    // The spare copy is what could bring the old game back.
    ASSERT_TRUE(fs::exists(dataFolder / "save.spare.db"));
    fs::remove(file);
    // A missing file means a new game, unlike a damaged one, which is restored from the spare.
    EXPECT_FALSE(SaveStore::Has("wood"));
    Step();
    Restart();
    EXPECT_FALSE(SaveStore::Has("wood"));
    EXPECT_THAT(Faults::TakeNotices(), IsEmpty());
}

TEST_F(StorageTest, AFullDiskIsToldOnceAndWritingResumes) {
    SaveWood(1);
    const auto limitFiles = [](rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is changed, so it can be raised again afterwards.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error as on a full disk.
        std::signal(SIGXFSZ, bytes == RLIM_INFINITY ? SIG_DFL : SIG_IGN);
    };
    limitFiles(0);
    SaveWood(2);
    RunFor(3);
    // Results are only collected here and checked once the limit is lifted, because it holds for
    // any file that the process writes, a redirected test log included.
    const auto notices = Faults::TakeNotices();
    Restart();
    const auto survivor = SaveStore::Load<int>("wood");
    SaveWood(3);
    limitFiles(RLIM_INFINITY);
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(survivor, 1);

    // No new save is made after the limit is gone, so the waiting value 3 has to be written by a
    // retry.
    RunFor(2);
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("wood"), 3);
}

TEST_F(StorageTest, AReadOnlyFolderIsStillRead) {
    PlayAndGetKilled([&] { SaveWood(1); });
    for (const int wood : {1, 2}) {  // After a kill, then after a clean close.
        for (const auto& entry : fs::directory_iterator(dataFolder)) chmod(entry.path().c_str(), 0444);
        chmod(dataFolder.c_str(), 0555);
        // Root passes over permission bits, so a test run as root gives up its rights for a while.
        // The real user stays root, which lets it return below.
        const bool leftRoot = getuid() == 0 && seteuid(65534) == 0;
        EXPECT_EQ(SaveStore::Load<int>("wood"), wood);
        SaveWood(wood + 1);
        EXPECT_THAT(Faults::TakeNotices(), ElementsAre(HasSubstr("cannot save")));

        ASSERT_TRUE(!leftRoot || seteuid(0) == 0);
        chmod(dataFolder.c_str(), 0700);
        for (const auto& entry : fs::directory_iterator(dataFolder)) chmod(entry.path().c_str(), 0644);
        // With the folder writable again, quitting writes the value that was refused, which the
        // next round expects to load.
        Application::Quit();
        Restart();
    }
    EXPECT_EQ(SaveStore::Load<int>("wood"), 3);
}

TEST_F(StorageTest, ASecondGameOnTheFolderIsRefused) {
    const int other = open(dataFolder.c_str(), O_RDONLY);
    // A flock belongs to the opened descriptor, so a second one in the same process conflicts just
    // as another game's would.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(&SaveStore::Open, ThrowsMessage<Error>(HasSubstr("already running")));
    flock(other, LOCK_UN);
    SaveStore::Open();
    // Once the store is open, it must itself hold the lock.
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

}  // namespace
