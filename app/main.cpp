/*
 * Turns the process arguments into options, answers a bad command line with code 2 and --help with
 * 0, and otherwise starts the game, in the browser or as a plain process.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Options.h"
#include "app/WebHost.h"

namespace {
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}
std::filesystem::path ExeDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, argv[0] is resolved against the working directory.
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseOptions(args, ExeDir(argv[0]), Env);
    if (!parsed.options) {
        std::fprintf(stderr, "quillfen: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::cout << UsageText();
        return 0;
    }
#ifdef __EMSCRIPTEN__
    RunInBrowser(*parsed.options);
    // The run can outlast main here, so its exit code reaches the page through Module.qfExited
    // instead.
    return 0;
#else
    return Application(*parsed.options).Run();
#endif
}
