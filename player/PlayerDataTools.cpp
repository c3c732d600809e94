#include "player/PlayerDataTools.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "engine/io/Files.h"
#include "player/PlayerClock.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;
using engine::ReadStatus;

namespace {

constexpr std::string_view kJson = ".json";

// Our own files never carry a byte-order mark, but a file copied in by hand may.
std::string_view WithoutBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Stamp() {
    engine::DateTime now = PlayerClock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                  now.minute(), now.second());
    return text;
}

std::optional<std::string> ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

fs::path PlayerDataTools::DefaultDataFolder(std::optional<std::string> (*env)(const char*)) {
    if (!env) env = ProcessEnv;
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty()) return fs::path(*xdg) / "quillfen";
    if (auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / ".local/share/quillfen";
    return fs::path(".quillfen");
}

PlayerDataTools::PlayerDataTools() { SetDataFolder(DefaultDataFolder()); }

void PlayerDataTools::SetDataFolder(const fs::path& persistentDataFolder) {
    filePath_ = persistentDataFolder / "Datas";
}

std::string PlayerDataTools::FileNameOf(std::string_view name) {
    std::string fileName(name);
    if (fileName.size() < kJson.size() || fileName.compare(fileName.size() - kJson.size(), kJson.size(), kJson) != 0)
        fileName += kJson;
    return fileName;
}

bool PlayerDataTools::SetAside(const fs::path& file) {
    fs::path aside = file;
    aside += ".corrupt-" + Stamp();
    for (int n = 2; Files::Exists(aside); ++n) {
        aside = file;
        aside += ".corrupt-" + Stamp() + "-" + std::to_string(n);
    }
    if (engine::WriteResult moved = Files::Rename(file, aside); !moved) {
        Log::Error("无法移走损坏的存档，本次运行不会覆盖它: " + moved.error);
        return false;
    }
    Log::Error("损坏的存档已保留为 " + aside.filename().string());
    return true;
}

SaveLoadStatus PlayerDataTools::LoadUsable(std::string_view name, const Parse& parse) {
    const std::string fileName = FileNameOf(name);
    const fs::path file = filePath_ / fileName;
    const fs::path backup = Files::BackupPathOf(file);

    engine::ReadResult read = Files::ReadWholeFile(file);
    SaveLoadStatus status = SaveLoadStatus::Missing;
    if (read.status == ReadStatus::Ok && !IsBlank(WithoutBom(read.text))) {
        if (parse(WithoutBom(read.text), fileName)) return SaveLoadStatus::Loaded;
        Log::Error("存档 " + fileName + " 无法读取，尝试备份");
        if (!SetAside(file)) held_.insert(fileName);
        status = SaveLoadStatus::Broken;
    } else if (read.status == ReadStatus::Unreadable) {
        Log::Error("存档 " + fileName + " 无法打开: " + read.error);
        if (!SetAside(file)) held_.insert(fileName);
        status = SaveLoadStatus::Broken;
    } else if (read.status == ReadStatus::Ok) {
        status = SaveLoadStatus::Empty;
    }

    // The file is gone, empty or set aside: the previous version may still be whole.
    engine::ReadResult old = Files::ReadWholeFile(backup);
    if (old.status == ReadStatus::Ok && !IsBlank(WithoutBom(old.text))) {
        if (parse(WithoutBom(old.text), fileName + ".bak")) {
            Log::Error("存档 " + fileName + " 已从备份恢复");
            // Put it back in place at once, so that a crash before the next save cannot lose it.
            if (!held_.contains(fileName)) WriteNow(fileName, std::string(WithoutBom(old.text)));
            return SaveLoadStatus::Recovered;
        }
        Log::Error("存档备份 " + fileName + ".bak 也无法读取");
        // The next save would replace it; keep it for whoever looks into the loss.
        SetAside(backup);
    }
    if (status == SaveLoadStatus::Broken) Log::Error("存档 " + fileName + " 使用默认数据");
    return status;
}

bool PlayerDataTools::WriteNow(const std::string& fileName, const std::string& text) {
    const fs::path file = filePath_ / fileName;
    if (held_.contains(fileName)) {
        // Until the unreadable file is out of the way it may be the better copy of the player's
        // progress; it may have become movable since.
        if (Files::Exists(file) && !SetAside(file)) {
            Log::Error("存档 " + fileName + " 未写入: 原文件无法读取也无法移走");
            ++failedWrites_;
            return false;
        }
        held_.erase(fileName);
    }
    engine::WriteResult written = Files::WriteAtomic(file, text, {.keepBackup = true, .createFolder = true});
    if (!written) {
        ++failedWrites_;
        // Said once per file and cause: a full disk would otherwise fill the log on every retry.
        if (std::string& said = failureSaid_[fileName]; said != written.error) {
            said = written.error;
            Log::Error("存档 " + fileName + " 写入失败，将在下次保存时重试: " + written.error);
        }
        return false;
    }
    if (failureSaid_.erase(fileName)) Log::Info("存档 " + fileName + " 已重新写入");
    return true;
}

bool PlayerDataTools::SaveText(std::string_view name, std::string text) {
    const std::string fileName = FileNameOf(name);
    pending_.erase(fileName);
    // Earlier failures go first: the disk may have room again.
    FlushPending();
    if (WriteNow(fileName, text)) return true;
    pending_[fileName] = std::move(text);
    if (!flushAtQuit_ && engine::World::HasCurrent()) {
        // A pause may be the last moment the game gets before it is killed.
        flushAtQuit_ = true;
        net::quillfen::MonoTools::Instance().AddApplicationQuitEventListener(
            engine::Action::Bind(this, "FlushPending", [this] { FlushPending(); }));
    }
    return false;
}

bool PlayerDataTools::FlushPending() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (WriteNow(it->first, it->second)) it = pending_.erase(it);
        else ++it;
    }
    return pending_.empty();
}

void PlayerDataTools::ForgetStateForTests() {
    pending_.clear();
    held_.clear();
    flushAtQuit_ = false;
    failedWrites_ = 0;
    folderProblem_.clear();
    failureSaid_.clear();
}
