#pragma once
// The save store: one JSON file per record, "<data folder>/Datas/<name>.json". Writes are atomic
// and keep the previous version as "<name>.json.bak"; loading tells a missing, empty, good and
// broken file apart, sets a broken file aside as "<name>.json.corrupt-<time>" and falls back to
// the ".bak" before the owner's defaults. A failed write is logged and kept; it is tried again at
// the next save and at pause/quit. Nothing here throws into game code.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Trackable.h"
#include "framework/core/SingletonBase.h"
#include "engine/json/JsonText.h"

enum class SaveLoadStatus {
    Missing,    // no file: first run for this record
    Empty,      // a file without content and no usable backup: first run
    Loaded,     // the file was good
    Recovered,  // the file was missing, empty or broken and the ".bak" was good
    Broken,     // the file (set aside) and its backup were both unusable: defaults
};

template <class T>
struct SaveLoadResult {
    SaveLoadStatus status = SaveLoadStatus::Missing;
    std::optional<T> value;  // present when Loaded or Recovered
};

class PlayerDataTools : public net::quillfen::SingletonBase<PlayerDataTools>, public engine::Trackable {
public:
    // The application's persistent data folder; saves go to its "Datas" folder. Set before any
    // controller loads (the executable from --data-dir, tests from a temp folder).
    void SetDataFolder(const std::filesystem::path& persistentDataFolder);
    // "$XDG_DATA_HOME/quillfen", else "$HOME/.local/share/quillfen", else ".quillfen"; `env` reads
    // the variables (the process environment when null).
    static std::filesystem::path DefaultDataFolder(std::optional<std::string> (*env)(const char*) = nullptr);
    const std::filesystem::path& filePath() const { return filePath_; }

    // "Knapsack" and "Knapsack.json" name the same file.
    static std::string FileNameOf(std::string_view name);
    std::filesystem::path PathOf(std::string_view name) const { return filePath_ / FileNameOf(name); }

    template <class T>
    SaveLoadResult<T> Load(std::string_view fileName) {
        SaveLoadResult<T> result;
        result.status = LoadUsable(fileName, [&](std::string_view text, const std::string& source) {
            result.value = engine::json::FromText<T>(text, source);
            return result.value.has_value();
        });
        if (result.status != SaveLoadStatus::Loaded && result.status != SaveLoadStatus::Recovered) result.value.reset();
        return result;
    }

    // The record, or nothing when there is none to read (first run, or nothing usable is left).
    template <class T>
    std::optional<T> LoadPlayerData(std::string_view fileName) {
        return Load<T>(fileName).value;
    }

    // Writes the whole record. False when the write failed; it is then retried later.
    template <class T>
    bool SavePlayerData(const T& source, std::string_view fileName) {
        return SaveText(fileName, engine::json::ToText(source));
    }

    bool SaveText(std::string_view fileName, std::string text);

    // Writes every record whose last write failed; true when none is left. Run at pause and quit.
    bool FlushPending();
    bool HasPendingWrites() const { return !pending_.empty(); }

    // Whether the player's progress is being kept: not while a write waits for a retry, nor when
    // the data folder could not be made or locked. The game says so; it never stops for it.
    bool ProgressKept() const { return pending_.empty() && folderProblem_.empty(); }
    // Every write that failed since start-up (a retry that fails again counts again).
    int failedWrites() const { return failedWrites_; }
    void NoteFolderProblem(std::string why) { folderProblem_ = std::move(why); }
    const std::string& folderProblem() const { return folderProblem_; }

    // Test-only: forgets failed writes and held files.
    void ForgetStateForTests();

private:
    friend class net::quillfen::SingletonBase<PlayerDataTools>;
    PlayerDataTools();

    // Reads the record from `text`, reporting member damage under `source`; false when unusable.
    using Parse = std::function<bool(std::string_view text, const std::string& source)>;
    SaveLoadStatus LoadUsable(std::string_view fileName, const Parse& parse);
    // Moves a file we could not use out of the way so that nothing overwrites it.
    bool SetAside(const std::filesystem::path& file);
    bool WriteNow(const std::string& fileName, const std::string& text);

    std::filesystem::path filePath_;
    std::map<std::string, std::string> pending_;  // file name -> text that still has to be written
    std::set<std::string> held_;  // unreadable files that could not be set aside: never overwritten
    bool flushAtQuit_ = false;  // FlushPending is on the world's pause/quit list
    int failedWrites_ = 0;
    std::map<std::string, std::string> failureSaid_;  // file name -> the write error last logged
    std::string folderProblem_;
};
