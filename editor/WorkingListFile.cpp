/*
 * Reads and writes the editor's files so that broken text never silently replaces good data.
 * ReadUsable tries the file, sets a broken one aside, then tries the backup that Write keeps. The
 * two path checks are separate helpers and are not called by Read or Write here.
 */
#include "editor/WorkingListFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {
// Usable means read without error, not blank, and valid JSON; the shape of the records is not
// checked.
bool Usable(const engine::ReadResult& r, const fs::path& file) {
    if (!r.ok() || r.text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    engine::LogCapture quiet;  // the caller reports what it falls back to
    return engine::json::Parse(r.text, file.filename().string()).has_value();
}
}  // namespace

std::optional<std::string> WorkingListFile::ReadUsable(const fs::path& file) {
    engine::ReadResult read = Files::ReadWholeFile(file);
    if (Usable(read, file)) return read.text;
    // A missing file is no error and leaves nothing to set aside.
    if (read.status != engine::ReadStatus::Missing) {
        fs::path aside = file;
        aside += ".broken";
        // Picks the first free name, .broken, then .broken-2, .broken-3, so earlier broken copies
        // survive.
        for (int n = 2; Files::Exists(aside); ++n) {
            aside = file;
            aside += ".broken-" + std::to_string(n);
        }
        if (Files::Rename(file, aside)) engine::Log::Error("编辑器文件 " + file.string() + " 无法读取, 已保留为 " + aside.filename().string());
        else engine::Log::Error("编辑器文件 " + file.string() + " 无法读取");
    }
    engine::ReadResult old = Files::ReadWholeFile(Files::BackupPathOf(file));
    if (Usable(old, file)) {
        if (read.status != engine::ReadStatus::Missing) engine::Log::Error("编辑器文件 " + file.filename().string() + " 已从备份恢复");
        return old.text;
    }
    return std::nullopt;
}

bool WorkingListFile::Write(const fs::path& file, const std::string& text, std::string& error) {
    engine::WriteResult w = Files::WriteAtomic(file, text, {.keepBackup = true, .createFolder = true});
    if (!w) error = w.error;
    return w.ok;
}

bool WorkingListFile::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    // Unsigned bytes keep UTF-8 text from looking negative and failing the control character test.
    // The limit of 64 is also in bytes: 21 Chinese characters of three bytes fit.
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7F) return false;
    return true;
}

bool WorkingListFile::IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
    const fs::path f = fs::weakly_canonical(fs::absolute(folder, ec), ec).lexically_normal();
    auto pi = p.begin();
    // Comparing whole path parts keeps "maps2" from counting as inside "maps", as a text prefix
    // would.
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}
