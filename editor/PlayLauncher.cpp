/*
 * Launch finds the path of the running binary, builds an argument vector from it and either
 * reports the command or hands it to posix_spawn as a child process. Started child pids go into
 * one static list, and each real launch first clears the ended ones out of it.
 */
#include "editor/PlayLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

bool PlayLauncher::enabled = true;

namespace {
std::vector<pid_t>& Started() {
    static std::vector<pid_t> pids;
    return pids;
}
// Our children that ended are collected so they do not linger as zombies while the editor runs.
void ReapFinished() {
    // waitpid with WNOHANG returns 0 while the child still runs; its pid or -1 means there is
    // nothing left to wait for, so both drop the entry.
    std::erase_if(Started(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
}  // namespace

std::vector<std::string> PlayLauncher::BuildArguments(const std::filesystem::path& executable, const std::filesystem::path& assets,
                                                      const std::filesystem::path& dataDir, int stageId) {
    return {executable.string(), "--assets", assets.string(), "--data-dir", dataDir.string(), "--stage", std::to_string(stageId)};
}

std::filesystem::path PlayLauncher::SelfExecutable() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

bool PlayLauncher::Launch(const std::filesystem::path& assets, const std::filesystem::path& dataDir, int stageId, std::string& message) {
    const auto exe = SelfExecutable();
    if (exe.empty()) {
        message = "找不到游戏程序, 无法试玩";
        return false;
    }
    const auto args = BuildArguments(exe, assets, dataDir, stageId);
    std::string shown;
    for (const auto& a : args) shown += (shown.empty() ? "" : " ") + a;
    // A disabled launch still counts as success, and callers learn the command from the message.
    if (!enabled) {
        message = "无窗口运行, 未启动试玩: " + shown;
        engine::Log::Info(message);
        return true;
    }
    ReapFinished();
    std::vector<char*> argv;
    // These pointers borrow the strings in args, so args must stay alive and unchanged until the
    // spawn returns.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, so strerror takes rc and not errno.
    if (rc != 0) {
        message = std::string("试玩启动失败: ") + std::strerror(rc);
        engine::Log::Error(message);
        return false;
    }
    Started().push_back(pid);
    message = "已启动试玩关卡 " + std::to_string(stageId);
    engine::Log::Info(message + ": " + shown);
    return true;
}
