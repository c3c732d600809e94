/*
 * Exercises file reading, atomic writing, backups and folder locking against real files in a
 * temporary folder. Small helpers place and read raw content and count leftover temp files, so a
 * test can check both the result and what was left behind. The failure cases use real obstacles,
 * such as a folder where a file should be, and check that existing data survives.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

using engine::Files;
using engine::ReadStatus;
using engine::WriteOptions;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends and zero bytes as given, so content can be compared byte for byte.
// The stream closes at the end of the statement, before anything reads the file.
void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Drops the status and error, so tests that care why a read failed call ReadWholeFile themselves.
std::string Get(const fs::path& file) { return Files::ReadWholeFile(file).text; }

// Temps left behind in `folder` (any name with ".tmp" in it).
int TempsIn(const fs::path& folder) {
    // Looks only at the folder itself, not at its subfolders.
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(Files, ReadTellsMissingUnreadableEmptyAndContentApart) {
    qftest::TempDir dir;
    Put(dir / "empty.json", "");
    Put(dir / "text.json", "{\"名字\":\"猫\"}\n");
    fs::create_directory(dir / "folder.json");

    EXPECT_EQ(Files::ReadWholeFile(dir / "none.json").status, ReadStatus::Missing);
    // A missing parent folder counts as Missing too, not as Unreadable.
    EXPECT_EQ(Files::ReadWholeFile(dir / "none" / "deeper.json").status, ReadStatus::Missing);
    auto folder = Files::ReadWholeFile(dir / "folder.json");
    EXPECT_EQ(folder.status, ReadStatus::Unreadable);
    EXPECT_NE(folder.error.find("folder.json"), std::string::npos);

    auto empty = Files::ReadWholeFile(dir / "empty.json");
    EXPECT_EQ(empty.status, ReadStatus::Ok);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(Get(dir / "text.json"), "{\"名字\":\"猫\"}\n");
}

TEST(Files, ReadsLargeAndBinaryContentWhole) {
    qftest::TempDir dir;
    std::string big(100'000, 'x');
    // A zero byte at index 5 would cut the text short if it were handled as a C string, and the
    // "end" after 100,000 bytes shows that the tail is not lost.
    big[5] = '\0';
    big += "end";
    Put(dir / "big", big);
    EXPECT_EQ(Get(dir / "big"), big);
}

TEST(Files, WriteAtomicCreatesFoldersAndReplacesWholeContent) {
    qftest::TempDir dir;
    const fs::path file = dir.path() / "a" / "b" / "Datas" / "Knapsack.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "a much longer first content"));
    // Shorter than the first content on purpose: writing over the old bytes without truncating
    // would leave the rest of the first text after "short".
    ASSERT_TRUE(Files::WriteAtomic(file, "short"));
    EXPECT_EQ(Get(file), "short");
    EXPECT_EQ(TempsIn(file.parent_path()), 0);
    EXPECT_FALSE(Files::Exists(Files::BackupPathOf(file)));  // only kept when asked
}

TEST(Files, BackupHoldsThePreviousVersion) {
    qftest::TempDir dir;
    const fs::path file = dir / "PlayerData.json";
    const WriteOptions keep{.keepBackup = true};
    ASSERT_TRUE(Files::WriteAtomic(file, "v1", keep));
    EXPECT_FALSE(Files::Exists(Files::BackupPathOf(file)));  // nothing to keep yet
    ASSERT_TRUE(Files::WriteAtomic(file, "v2", keep));
    // The third write is what shows that the backup moves on: it must hold v2, the version just
    // replaced, and not stay at v1.
    ASSERT_TRUE(Files::WriteAtomic(file, "v3", keep));
    EXPECT_EQ(Get(file), "v3");
    EXPECT_EQ(Get(Files::BackupPathOf(file)), "v2");
    EXPECT_EQ(TempsIn(dir.path()), 0);
}

TEST(Files, FailedWriteLeavesTheOldFileAndReportsWhy) {
    qftest::TempDir dir;
    // A folder where the file should be: the rename cannot replace it.
    fs::create_directory(dir / "blocked.json");
    auto blocked = Files::WriteAtomic(dir / "blocked.json", "new");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.error.find("blocked.json"), std::string::npos);
    // A failed write must also remove its own temp file.
    EXPECT_EQ(TempsIn(dir.path()), 0);

    // A plain file where the folder should be: the folder cannot be created.
    Put(dir / "Datas", "not a folder");
    auto noFolder = Files::WriteAtomic(dir / "Datas" / "PlayerData.json", "new");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.empty());
    EXPECT_EQ(Get(dir / "Datas"), "not a folder");

}

TEST(Files, EveryWriteHasATempOfItsOwn) {
    qftest::TempDir dir;
    // Temps of another writer (another instance on the same folder, or an earlier crash) under
    // the plain names: neither used, truncated nor renamed.
    const fs::path file = dir / "x.json";
    Put(file, "old");
    Put(Files::TempPathOf(file), "someone else's half-writ");
    // += appends to the file name itself, where /= would add a path component, so this is the
    // backup's name with ".tmp" at its end.
    const fs::path foreignBackupTemp = fs::path(Files::BackupPathOf(file)) += ".tmp";
    Put(foreignBackupTemp, "someone else's backup");
    ASSERT_TRUE(Files::WriteAtomic(file, "new", WriteOptions{.keepBackup = true}));
    EXPECT_EQ(Get(file), "new");
    EXPECT_EQ(Get(Files::BackupPathOf(file)), "old");
    EXPECT_EQ(Get(Files::TempPathOf(file)), "someone else's half-writ");
    EXPECT_EQ(Get(foreignBackupTemp), "someone else's backup");
    // The two files placed above are still there, and the write has left none of its own.
    EXPECT_EQ(TempsIn(dir.path()), 2);  // only the foreign ones
}

TEST(Files, AFolderLockAdmitsOneHolderAtATime) {
    qftest::TempDir dir;
    // The folder does not exist yet, and Acquire must succeed all the same.
    const fs::path folder = dir / "profile";
    auto first = engine::FolderLock::Acquire(folder);
    ASSERT_TRUE(first.lock) << first.error;
    auto second = engine::FolderLock::Acquire(folder);
    EXPECT_FALSE(second.lock);
    // inUse tells a folder held by someone else from one that could not be locked for another
    // reason.
    EXPECT_TRUE(second.inUse);
    EXPECT_NE(second.error.find("profile"), std::string::npos);
    // Dropping the lock object releases the folder, so the next Acquire succeeds.
    first.lock.reset();
    EXPECT_TRUE(engine::FolderLock::Acquire(folder).lock);
}

TEST(Files, CreateRenameRemove) {
    qftest::TempDir dir;
    EXPECT_TRUE(Files::CreateFolders(dir / "p" / "q"));
    EXPECT_TRUE(Files::CreateFolders(dir / "p" / "q"));  // already there
    Put(dir / "f", "x");
    // f is a regular file, so no folder can be made beneath it.
    EXPECT_FALSE(Files::CreateFolders(dir / "f" / "g"));
    // Moves the file into another folder as well as renaming it, which needs the p created above.
    ASSERT_TRUE(Files::Rename(dir / "f", dir / "p" / "g"));
    EXPECT_FALSE(Files::Exists(dir / "f"));
    EXPECT_TRUE(Files::IsRegularFile(dir / "p" / "g"));
    EXPECT_FALSE(Files::IsRegularFile(dir / "p"));
    EXPECT_TRUE(Files::Remove(dir / "p" / "g"));
    EXPECT_TRUE(Files::Remove(dir / "p" / "g"));  // gone already: fine
    EXPECT_FALSE(Files::Rename(dir / "none", dir / "other"));
}
