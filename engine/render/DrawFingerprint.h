#pragma once
// A fingerprint of everything a frame draws. While one is open, every Painter operation and every
// text mixes what it was asked to draw (operation, target, clip, coordinates, colours, source
// picture, text and style) into it; a probe (pixels off) does only that and touches no pixel. Two
// frames with the same fingerprint put the same pixels on screen, so the window skips drawing and
// presenting a frame whose fingerprint matches the one shown (docs/rendering.md).
//
//   DrawFingerprint probe(/*pixels*/ false);
//   ... draw the frame ...
//   if (probe.value() == shown) nothing to do;
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class DrawFingerprint {
public:
    explicit DrawFingerprint(bool pixels) : pixels_(pixels), outer_(active_) { active_ = this; }
    ~DrawFingerprint() { active_ = outer_; }
    DrawFingerprint(const DrawFingerprint&) = delete;
    DrawFingerprint& operator=(const DrawFingerprint&) = delete;

    // The innermost open fingerprint, or null (drawing as usual).
    static DrawFingerprint* Active() { return active_; }

    // Drawing that has mixed its own inputs already (a text) draws its parts (the glyphs on the
    // GPU path) under a Quiet, so a frame prints the same with pixels on as its probe does.
    class Quiet {
    public:
        Quiet() : saved_(active_) { active_ = nullptr; }
        ~Quiet() { active_ = saved_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        DrawFingerprint* saved_;
    };
    // False for a probe: the drawing code mixes its inputs and returns.
    bool pixels() const { return pixels_; }
    uint64_t value() const { return hash_ ^ (count_ * 0x9E3779B97F4A7C15ull); }

    void MixBytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            MixWord(w);
        }
        uint64_t tail = size;
        for (size_t i = 0; i < size; ++i) tail = (tail << 8) | p[i];
        MixWord(tail);
    }
    // Plain values (numbers, enums, pointers, small structs of them) by their bytes.
    template <class... T>
    void Mix(const T&... values) {
        static_assert((std::is_trivially_copyable_v<T> && ...));
        (MixBytes(&values, sizeof(T)), ...);
    }
    void MixText(std::string_view text) {
        Mix(text.size());
        MixBytes(text.data(), text.size());
    }

private:
    void MixWord(uint64_t w) {
        hash_ = (hash_ ^ w) * 0xFF51AFD7ED558CCDull;
        hash_ ^= hash_ >> 31;
        ++count_;
    }
    static inline DrawFingerprint* active_ = nullptr;
    bool pixels_;
    DrawFingerprint* outer_;
    uint64_t hash_ = 0xCBF29CE484222325ull;
    uint64_t count_ = 0;
};

}  // namespace engine
