#pragma once
// A throw-away resource store for table tests: write small tables, then use the loaders. Every
// table is forgotten before and after, so each test reads its own files.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "config/validate/ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("qf_config_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
        previousRoot_ = engine::Resources::Get().root();
        engine::Resources::Get().SetRoot(root_);
        ContentValidator::ForgetTables();
    }
    void TearDown() override {
        ContentValidator::ForgetTables();
        engine::Resources::Get().SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Writes `text` as the resource `path` (a .json file under the store's root).
    void Write(const std::string& path, const std::string& text) {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
