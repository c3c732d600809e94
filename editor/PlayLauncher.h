#pragma once
// "Play this stage": starts a second game process on the exported content. The command line is
// an argument vector handed straight to the new process (no shell), made from the running
// executable's own path; nothing the designer typed can become part of a command.
#include <filesystem>
#include <string>
#include <vector>

class PlayLauncher {
public:
    // When false (headless runs), Launch only reports the command it would run.
    static bool enabled;

    static std::vector<std::string> BuildArguments(const std::filesystem::path& executable, const std::filesystem::path& assets,
                                                   const std::filesystem::path& dataDir, int stageId);
    // The running executable ("/proc/self/exe").
    static std::filesystem::path SelfExecutable();
    // Starts the game on `stageId`; `message` says what happened.
    static bool Launch(const std::filesystem::path& assets, const std::filesystem::path& dataDir, int stageId, std::string& message);
};
