/*
 * Creates a temp folder on construction and deletes its tree on destruction.
 */
#include "tests/support/TestWorld.h"

#include <random>
#include <unistd.h>

namespace qftest {

TempDir::TempDir() {
    std::random_device rd;
    // The random suffix separates folders made by one process.
    path_ = std::filesystem::temp_directory_path() /
            ("qftest-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace qftest
