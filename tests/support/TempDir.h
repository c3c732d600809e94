#pragma once
// A fresh folder under the system temp folder for one test, removed with everything in it.
#include <filesystem>
#include <string>

namespace qftest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes `text` to `file` as it stands (binary), making the folders on the way.
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace qftest
