/*
 * Reads, replaces, renames and removes files through POSIX calls, and returns failures as text
 * made from the path and the system error. WriteAtomic is the main path: it writes and syncs a
 * temp, keeps a backup if asked, renames the temp over the target and syncs the folder. The order
 * matters, since the bytes must be on the device before the rename makes them visible. Changes
 * that succeed end in one shared hook. FolderLock stands apart and holds a descriptor for as long
 * as it lives.
 */
#include "engine/io/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Takes the error as an argument because building the text or cleaning up may change errno;
// callers with cleanup to do save it first.
std::string Describe(std::string_view what, const fs::path& path, int err) {
    std::string text(what);
    text += " \"";
    text += path.string();
    text += "\": ";
    text += std::strerror(err);
    return text;
}

// Closes on every path out, so that no early return leaks a descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    // A copy would close the same number twice, and by then it may belong to another file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Reports the error of close(), which is where some file systems report a failed write.
    int Close() {
        int result = 0;
        if (fd_ >= 0) result = ::close(fd_);
        // Cleared even when close() fails, so the destructor does nothing after an explicit
        // Close().
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write() may take less than it was given: of 10000 bytes it may take 4096, and the next call
// starts there with 5904 left. A call interrupted by a signal is repeated. Empty text succeeds
// without a call.
bool WriteAll(int fd, std::string_view text, int& err) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    // A bare "save.json" has an empty parent, which open() would refuse; "." names the same
    // folder.
    return folder.empty() ? fs::path(".") : folder;
}

std::function<void()>& DurableHook() {
    static std::function<void()> hook;
    return hook;
}

void RunDurableHook() {
    if (DurableHook()) DurableHook()();
}

// Makes a finished rename durable; the rename itself is already atomic.
void SyncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
    RunDurableHook();
}

// "<base>.<pid>-<n>-<random>": a name no other write, in this process or another, is using.
fs::path UniqueSibling(const fs::path& base) {
    static std::atomic<unsigned> counter{0};
    // The counter separates writes within this process; the salt, drawn once per run, separates
    // processes that share a pid. Base "a.tmp", pid 42 and salt 7 give "a.tmp.42-1-7" first.
    static const unsigned salt = std::random_device{}();
    fs::path name = base;
    name += "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + std::to_string(salt);
    return name;
}

// Creates a fresh temp next to `base` (never one that exists: another writer may own it), writes
// `text` and syncs it to the device. Removes the temp on failure.
WriteResult WriteSynced(const fs::path& base, std::string_view text, fs::path& temp) {
    int raw = -1;
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        temp = UniqueSibling(base);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try; other errors would just repeat.
        if (raw < 0 && errno != EEXIST) break;
    }
    Fd fd(raw);
    // errno is still that of the failed open; a call put in between could overwrite it.
    if (!fd.valid()) return WriteResult::Failure(Describe("cannot create", temp, errno));
    int err = 0;
    bool ok = WriteAll(fd.get(), text, err);
    if (ok && ::fsync(fd.get()) != 0) {
        err = errno;
        ok = false;
    }
    // The file is closed even after a failed write, but the first error is the one reported.
    if (fd.Close() != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return WriteResult::Failure(Describe("cannot write", temp, err));
    }
    return WriteResult::Success();
}

// Puts the current content of `file` at `backup` without a moment in which `backup` is partial:
// a hard link to the current file when the file system has them, else a synced copy.
WriteResult KeepBackup(const fs::path& file, const fs::path& backup) {
    fs::path stem = backup;
    stem += ".tmp";
    fs::path staging = UniqueSibling(stem);
    // The link gives the old content a second name, so it survives when WriteAtomic renames the
    // new file over `file`. link() refuses an existing name, hence the unique staging name and the
    // rename onto `backup`.
    if (::link(file.c_str(), staging.c_str()) != 0) {
        ReadResult old = Files::ReadWholeFile(file);
        if (!old.ok()) return WriteResult::Failure(old.error);
        // WriteSynced picks a name of its own and stores it in `staging`, which the rename below
        // then uses.
        if (WriteResult r = WriteSynced(stem, old.text, staging); !r) return r;
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        int err = errno;
        ::unlink(staging.c_str());
        return WriteResult::Failure(Describe("cannot keep backup", backup, err));
    }
    return WriteResult::Success();
}

}  // namespace

ReadResult Files::ReadWholeFile(const fs::path& file) {
    ReadResult result;
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        int err = errno;
        // ENOTDIR means a parent in the path is a plain file, as in "a.txt/b", so nothing can
        // exist there.
        result.status = (err == ENOENT || err == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.error = Describe(result.status == ReadStatus::Missing ? "no file" : "cannot open", file, err);
        return result;
    }
    struct stat info {};
    // A folder can be opened for reading, so the type is checked here, on the descriptor that will
    // be read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.error = Describe("not a regular file", file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return result;
    }
    std::string text;
    // The size only saves reallocations; the loop reads until read() returns 0, so a file that
    // grows meanwhile is still read to its end.
    if (info.st_size > 0) text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Unreadable;
            result.error = Describe("cannot read", file, errno);
            return result;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    return result;
}

WriteResult Files::WriteAtomic(const fs::path& file, std::string_view text, const WriteOptions& options) {
    const fs::path folder = FolderOf(file);
    if (options.createFolder) {
        if (WriteResult r = CreateFolders(folder); !r) return r;
    }
    fs::path temp;
    // Done before the backup is touched, so a full disk here leaves both `file` and its backup as
    // they were.
    if (WriteResult r = WriteSynced(TempPathOf(file), text, temp); !r) return r;

    if (options.keepBackup && IsRegularFile(file)) {
        if (WriteResult r = KeepBackup(file, BackupPathOf(file)); !r) {
            ::unlink(temp.c_str());
            return r;
        }
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return WriteResult::Failure(Describe("cannot replace", file, err));
    }
    SyncFolder(folder);
    return WriteResult::Success();
}

WriteResult Files::CreateFolders(const fs::path& folder) {
    std::error_code ec;
    // The usual case ends here, without a sync or a run of the hook.
    if (fs::is_directory(folder, ec)) return WriteResult::Success();
    fs::create_directories(folder, ec);
    if (ec) return WriteResult::Failure(Describe("cannot create folder", folder, ec.value()));
    if (!fs::is_directory(folder, ec)) return WriteResult::Failure(Describe("not a folder", folder, ENOTDIR));
    SyncFolder(FolderOf(folder));
    return WriteResult::Success();
}

bool Files::Exists(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Files::IsRegularFile(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

WriteResult Files::Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return WriteResult::Failure(Describe("cannot rename", from, errno));
    SyncFolder(FolderOf(to));
    return WriteResult::Success();
}

WriteResult Files::Remove(const fs::path& file) {
    // A file that is already gone counts as removed, and the hook runs then too.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return WriteResult::Failure(Describe("cannot remove", file, errno));
    RunDurableHook();
    return WriteResult::Success();
}

void Files::SetDurableHook(std::function<void()> hook) { DurableHook() = std::move(hook); }

fs::path Files::BackupPathOf(const fs::path& file) {
    fs::path backup = file;
    backup += ".bak";
    return backup;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

FolderLock::Result FolderLock::Acquire(const fs::path& folder) {
    Result result;
    if (WriteResult r = Files::CreateFolders(folder); !r) {
        result.error = r.error;
        return result;
    }
    const fs::path file = folder / ".lock";
    // A ".lock" left by an earlier run is simply opened again: the hold is the flock, not the
    // file's existence. O_CLOEXEC keeps a program started from here from inheriting the hold.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = Describe("cannot open", file, errno);
        return result;
    }
    // LOCK_NB refuses at once instead of waiting. The lock belongs to this open() call, so a
    // second Acquire in the same process is refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        result.inUse = err == EWOULDBLOCK;
        result.error = Describe(result.inUse ? "in use" : "cannot lock", folder, err);
        return result;
    }
    result.lock.reset(new FolderLock(fd));
    return result;
}

fs::path Files::TempPathOf(const fs::path& file) {
    fs::path temp = file;
    // += extends the name where /= would add a path level: "hero.json" gives "hero.json.tmp" in
    // the same folder, and rename() needs both names on one file system.
    temp += ".tmp";
    return temp;
}

}  // namespace engine
