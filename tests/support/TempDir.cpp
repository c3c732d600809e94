/*
 * Creates and removes per-test folders and writes files for tests.
 */
#include "tests/support/TempDir.h"

#include <fstream>

#include <random>
#include <unistd.h>

namespace qftest {

TempDir::TempDir() {
    std::random_device rd;
    static int counter = 0;
    // Process id, counter and random number together keep parallel processes and repeated use
    // apart.
    path_ = std::filesystem::temp_directory_path() /
            ("qftest-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace qftest
