#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/io/TempFolder.h"

using engine::Files;
using engine::ReadStatus;
using engine::WriteOptions;
namespace fs = std::filesystem;

namespace {

void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Get(const fs::path& file) { return Files::ReadWholeFile(file).text; }

}  // namespace

TEST(Files, ReadTellsMissingUnreadableEmptyAndContentApart) {
    qftest::TempFolder dir;
    Put(dir / "empty.json", "");
    Put(dir / "text.json", "{\"名字\":\"猫\"}\n");
    fs::create_directory(dir / "folder.json");

    EXPECT_EQ(Files::ReadWholeFile(dir / "none.json").status, ReadStatus::Missing);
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
    qftest::TempFolder dir;
    std::string big(100'000, 'x');
    big[5] = '\0';
    big += "end";
    Put(dir / "big", big);
    EXPECT_EQ(Get(dir / "big"), big);
}

TEST(Files, WriteAtomicCreatesFoldersAndReplacesWholeContent) {
    qftest::TempFolder dir;
    const fs::path file = dir.path() / "a" / "b" / "Datas" / "Knapsack.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "a much longer first content"));
    ASSERT_TRUE(Files::WriteAtomic(file, "short"));
    EXPECT_EQ(Get(file), "short");
    EXPECT_FALSE(Files::Exists(Files::TempPathOf(file)));
    EXPECT_FALSE(Files::Exists(Files::BackupPathOf(file)));  // only kept when asked
}

TEST(Files, BackupHoldsThePreviousVersion) {
    qftest::TempFolder dir;
    const fs::path file = dir / "PlayerData.json";
    const WriteOptions keep{.keepBackup = true};
    ASSERT_TRUE(Files::WriteAtomic(file, "v1", keep));
    EXPECT_FALSE(Files::Exists(Files::BackupPathOf(file)));  // nothing to keep yet
    ASSERT_TRUE(Files::WriteAtomic(file, "v2", keep));
    ASSERT_TRUE(Files::WriteAtomic(file, "v3", keep));
    EXPECT_EQ(Get(file), "v3");
    EXPECT_EQ(Get(Files::BackupPathOf(file)), "v2");
    EXPECT_FALSE(Files::Exists(fs::path(Files::BackupPathOf(file)) += ".tmp"));
}

TEST(Files, FailedWriteLeavesTheOldFileAndReportsWhy) {
    qftest::TempFolder dir;
    // A folder where the file should be: the rename cannot replace it.
    fs::create_directory(dir / "blocked.json");
    auto blocked = Files::WriteAtomic(dir / "blocked.json", "new");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.error.find("blocked.json"), std::string::npos);
    EXPECT_FALSE(Files::Exists(Files::TempPathOf(dir / "blocked.json")));

    // A plain file where the folder should be: the folder cannot be created.
    Put(dir / "Datas", "not a folder");
    auto noFolder = Files::WriteAtomic(dir / "Datas" / "PlayerData.json", "new");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.empty());
    EXPECT_EQ(Get(dir / "Datas"), "not a folder");

    // A stale temp from an earlier crash does not get in the way.
    Put(dir / "x.json", "old");
    Put(Files::TempPathOf(dir / "x.json"), "half-writ");
    ASSERT_TRUE(Files::WriteAtomic(dir / "x.json", "new"));
    EXPECT_EQ(Get(dir / "x.json"), "new");
}

TEST(Files, CreateRenameRemove) {
    qftest::TempFolder dir;
    EXPECT_TRUE(Files::CreateFolders(dir / "p" / "q"));
    EXPECT_TRUE(Files::CreateFolders(dir / "p" / "q"));  // already there
    Put(dir / "f", "x");
    EXPECT_FALSE(Files::CreateFolders(dir / "f" / "g"));
    ASSERT_TRUE(Files::Rename(dir / "f", dir / "p" / "g"));
    EXPECT_FALSE(Files::Exists(dir / "f"));
    EXPECT_TRUE(Files::IsRegularFile(dir / "p" / "g"));
    EXPECT_FALSE(Files::IsRegularFile(dir / "p"));
    EXPECT_TRUE(Files::Remove(dir / "p" / "g"));
    EXPECT_TRUE(Files::Remove(dir / "p" / "g"));  // gone already: fine
    EXPECT_FALSE(Files::Rename(dir / "none", dir / "other"));
}
