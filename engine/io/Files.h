#pragma once
// Whole-file access to the local file system for saves: reads that tell a missing file from an
// unreadable one, and writes that replace a file atomically so that a crash or power cut at any
// moment leaves either the old or the new content whole. Failures come back as results; nothing
// here throws.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ReadStatus {
    Ok,          // the whole content was read (it may be empty)
    Missing,     // no file at that path
    Unreadable,  // something is there but could not be read (a folder, no permission, I/O error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;   // the bytes as stored (UTF-8 for our files); empty unless Ok
    std::string error;  // why, when not Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = true;
    std::string error;  // what failed and why, when not ok
    explicit operator bool() const { return ok; }
    static WriteResult Success() { return {}; }
    static WriteResult Failure(std::string why) { return {false, std::move(why)}; }
};

struct WriteOptions {
    // Keep the content being replaced as "<file>.bak" (itself replaced atomically).
    bool keepBackup = false;
    // Create the folder (and its parents) when it does not exist.
    bool createFolder = true;
};

// An exclusive hold on a folder (an advisory lock on "<folder>/.lock") for as long as it lives;
// a second holder, in this process or another, is refused until the first lets go. The system
// drops the lock with the process, so a crash leaves nothing stale behind.
class FolderLock {
public:
    struct Result {
        std::unique_ptr<FolderLock> lock;  // null when refused
        bool inUse = false;                // held by someone else (else: could not be taken)
        std::string error;
    };
    static Result Acquire(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

class Files {
public:
    static ReadResult ReadWholeFile(const std::filesystem::path& file);

    // Writes `text` to a temp of its own ("<file>.tmp.<unique>") in the same folder, flushes it
    // to the device, renames it over `file` and syncs the folder. On failure the old file is
    // untouched and the temp is removed. Writers in other processes never share a temp.
    static WriteResult WriteAtomic(const std::filesystem::path& file, std::string_view text,
                                   const WriteOptions& options = {});

    // Creates the folder and any missing parents; succeeds when it exists already.
    static WriteResult CreateFolders(const std::filesystem::path& folder);

    // True when something (file or folder) exists at the path.
    static bool Exists(const std::filesystem::path& path);
    static bool IsRegularFile(const std::filesystem::path& path);

    // Renames within one file system, replacing `to`; the folder is synced afterwards.
    static WriteResult Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static WriteResult Remove(const std::filesystem::path& file);

    // Runs after each change has reached the local file system for good (a write, a rename, a
    // removal). The browser build copies its in-memory files to the page's lasting storage here.
    static void SetDurableHook(std::function<void()> hook);

    // "<file>.bak", and "<file>.tmp", the stem of every temp name for `file`.
    static std::filesystem::path BackupPathOf(const std::filesystem::path& file);
    static std::filesystem::path TempPathOf(const std::filesystem::path& file);
};

}  // namespace engine
