/*
 * Keeps the stack of open scopes and turns it into a readable path for error lines; scopes must
 * close in reverse order, since each destructor drops the newest segment.
 */
#include "engine/json/ReadContext.h"

#include "engine/core/Log.h"

namespace engine::json {

ReadContext::Scope::~Scope() {
    if (ctx_.path_.back().member == nullptr && ctx_.path_.back().index == size_t(-1)) ctx_.keys_.pop_back();
    ctx_.path_.pop_back();
}

std::string ReadContext::Path() const {
    std::string out;
    // Map keys lie in keys_ in the order they were pushed, so one counter pairs each key segment
    // with its text.
    size_t key = 0;
    for (const auto& s : path_) {
        if (s.member) {
            if (!out.empty()) out += '.';
            out += s.member;
        } else if (s.index == size_t(-1)) {
            out += "[\"" + keys_[key++] + "\"]";
        } else {
            out += '[' + std::to_string(s.index) + ']';
        }
    }
    return out;
}

void ReadContext::Problem(std::string_view what) {
    ++problems_;
    std::string line = source_;
    const std::string path = Path();
    if (!path.empty()) line += ": " + path;
    line += ": ";
    line += what;
    Log::Error(line);
}

}  // namespace engine::json
