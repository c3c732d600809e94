#pragma once
// Where a reader is inside a document ("Json/hero", row 3, member "HP"), so that every problem it
// meets is reported once, with the file and the path, and counted. Path segments are pushed and
// popped cheaply; the text of a path is only built when there is something to say.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

class ReadContext {
public:
    explicit ReadContext(std::string_view source) : source_(source) {}

    const std::string& source() const { return source_; }
    // Problems reported so far (each one also went to the log).
    int problems() const { return problems_; }

    // Logs "<source>: <path>: <what>" as an error line and counts it.
    void Problem(std::string_view what);
    // "[3].HP", or "" at the top of the document.
    std::string Path() const;

    // Pushes a member name or an array index for the lifetime of the scope.
    class Scope {
    public:
        Scope(ReadContext& ctx, const char* member) : ctx_(ctx) { ctx_.path_.push_back({member, 0}); }
        Scope(ReadContext& ctx, size_t index) : ctx_(ctx) { ctx_.path_.push_back({nullptr, index}); }
        Scope(ReadContext& ctx, std::string_view key) : ctx_(ctx) {
            ctx_.keys_.emplace_back(key);
            ctx_.path_.push_back({nullptr, size_t(-1)});
        }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
    };

private:
    struct Segment {
        const char* member;  // null for an index or a map key
        size_t index;        // size_t(-1): the next entry of keys_
    };
    std::string source_;
    std::vector<Segment> path_;
    std::vector<std::string> keys_;
    int problems_ = 0;
};

}  // namespace engine::json
