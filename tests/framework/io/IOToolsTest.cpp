/*
 * Exercises whole-file reading and writing in a temporary folder. A write creates missing folders
 * and replaces earlier content, and a read returns the same bytes. Failures come back as false or
 * empty text, with an error logged only when the path exists but cannot be used as a file.
 */
#include "framework/io/IOTools.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using net::quillfen::IOTools;

TEST(IOTools, WriteCreatesTheFolderAndReplacesTheWholeFile) {
    qftest::TempDir dir;
    const std::string folder = (dir.path() / "Datas" / "sub").string();
    auto& io = IOTools::Instance();
    EXPECT_TRUE(io.WriteFile(folder, "Knapsack.json", "[{\"name\":\"金币\",\"num\":12345678901234}]"));
    EXPECT_TRUE(io.IsFileExist(folder + "/Knapsack.json"));
    EXPECT_EQ(io.ReadFile(folder + "/Knapsack.json"), "[{\"name\":\"金币\",\"num\":12345678901234}]");
    // The new text is shorter than the old, so leftover bytes would reveal a write without
    // truncation.
    EXPECT_TRUE(io.WriteFile(folder, "Knapsack.json", "[]"));
    EXPECT_EQ(io.ReadFile(folder + "/Knapsack.json"), "[]");
}

TEST(IOTools, MissingReadsEmptyAndFailuresAreLoggedNotThrown) {
    qftest::TempDir dir;
    auto& io = IOTools::Instance();
    engine::LogCapture log;
    EXPECT_EQ(io.ReadFile((dir / "none.json").string()), "");
    EXPECT_FALSE(io.IsFileExist((dir / "none.json").string()));
    EXPECT_EQ(log.ErrorCount(), 0);  // a missing file is first run, not an error

    // A folder with a file's name makes reading and writing fail on a path that does exist.
    std::filesystem::create_directory(dir / "folder.json");
    EXPECT_FALSE(io.IsFileExist((dir / "folder.json").string()));
    EXPECT_EQ(io.ReadFile((dir / "folder.json").string()), "");
    EXPECT_FALSE(io.WriteFile(dir.path().string(), "folder.json", "x"));
    // One error from the read and one from the write; the existence check logs nothing.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("folder.json"));
}
