/*
 * Passes log lines to one process-wide sink, held in a function-local static so that it exists
 * from the first use, even during static initialisation. LogCapture installs a sink that appends
 * to its own list and reinstates the old one on destruction. Nested captures must therefore end in
 * reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
void DefaultSink(LogLevel level, std::string_view message) {
    FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) sink(level, message);
}
Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // The move above leaves the stored function unspecified, so this must assign one; an empty
    // argument selects DefaultSink.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == LogLevel::Error;
    return n;
}

}  // namespace engine
