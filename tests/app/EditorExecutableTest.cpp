#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

int RunQuillfen(const std::string& args) {
    const std::string cmd = std::string(QF_BINARY_DIR) + "/bin/quillfen " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The designer's whole path: author a stage in the map maker, export it, check the exported
// tables and start the stage in the game on them.
TEST(EditorExecutableTest, AnAuthoredStageIsExportedCheckedAndStartsInTheGame) {
    const fs::path data = fs::path(QF_BINARY_DIR) / "test-data-editor";
    fs::remove_all(data);
    const fs::path author = fs::path(QF_SOURCE_DIR) / "tests/editor/scripts/author_stage.txt";
    ASSERT_EQ(RunQuillfen("--headless --editor --data-dir " + data.string() + " --script " + author.string()), 0);
    const fs::path exported = data / "Editor/Export/assets";
    ASSERT_TRUE(fs::exists(exported / "Json/levelplan.json"));
    EXPECT_EQ(RunQuillfen("--check-content --assets " + exported.string()), 0);

    // The first stage after the shipped campaign's last one (310).
    const fs::path play = data / "play.txt";
    std::ofstream(play) << "frames 200\nexpect-active StageFlow\n";
    EXPECT_EQ(RunQuillfen("--headless --assets " + exported.string() + " --data-dir " + (data / "PlayData").string() +
                  " --stage 311 --script " + play.string()),
              0);
    EXPECT_EQ(RunQuillfen("--headless --data-dir " + (data / "PlayData").string() + " --stage 311 --frames 1"), 2)
        << "the shipped tables must not know the editor's stage";
    fs::remove_all(data);
}

}  // namespace
