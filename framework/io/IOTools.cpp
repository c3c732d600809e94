/*
 * Hands whole-file reads and writes to engine::Files and reduces its results to plain text or a
 * bool; the reason for a failure goes only to the log.
 */
#include "framework/io/IOTools.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace net::quillfen {

namespace fs = std::filesystem;

std::string IOTools::ReadFile(std::string_view filePath) const {
    engine::ReadResult read = engine::Files::ReadWholeFile(fs::path(filePath));
    // A missing file is not logged; a caller that must tell it from an empty one needs
    // IsFileExist.
    if (read.status == engine::ReadStatus::Unreadable) engine::Log::Error("读取文件失败: " + read.error);
    return std::move(read.text);
}

bool IOTools::WriteFile(std::string_view dirPath, std::string_view fileName, std::string_view text) const {
    engine::WriteResult written = engine::Files::WriteAtomic(fs::path(dirPath) / fs::path(fileName), text);
    if (!written) engine::Log::Error("写入文件失败: " + written.error);
    return written.ok;
}

bool IOTools::IsFileExist(std::string_view filePath) const {
    return engine::Files::IsRegularFile(fs::path(filePath));
}

}  // namespace net::quillfen
