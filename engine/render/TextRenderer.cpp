/*
 * Turns UTF-8 text into placed, coloured glyphs and paints them with SDL_ttf coverage. Text is
 * decoded to code points, stripped of its colour and style tags, broken into lines and aligned by
 * Layout; Draw then places that block in its box and paints the rim before the letters. Fonts are
 * opened once per pixel size and glyphs rasterised once per font, and both stay cached until the
 * renderer goes away. Glyphs are blended straight into the target, or drawn as quads from shared
 * pages when the target's drawing is being recorded.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
std::string& FontPath() {
    static std::string path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return path;
}

struct Glyph {
    int w = 0, h = 0;
    // Set even when there are no pixels, so a space still moves the pen.
    int advance = 0;
    std::vector<uint8_t> alpha;  // coverage, w*h
    // Where the glyph sits on a glyph page (drawing for the GPU), once it was asked for there.
    int page = -1;
    int pageX = 0, pageY = 0;
};

// Glyphs for the GPU: white pictures whose alpha is the coverage, packed on shelves into large
// pages, so a text is a run of quads on one texture. Pages only grow (a new glyph changes the
// page's version, and its texture is uploaded again).
class GlyphPages {
public:
    static constexpr int kSize = 1024;
    // Null for -1, the page of a glyph that was never placed.
    const Surface* page(int i) const { return i >= 0 && i < static_cast<int>(pages_.size()) ? pages_[i].get() : nullptr; }

    // Fills a shelf from left to right, then starts the next one below its tallest glyph. With x_
    // at 1000, a glyph 30 wide needs 31 and would end at 1031, past 1024, so it goes to x 0 of a
    // new shelf. A glyph that already has a page returns at once, so this may be called for every
    // draw.
    void Place(Glyph& g) {
        if (g.page >= 0 || g.alpha.empty()) return;
        const int w = g.w + 1, h = g.h + 1;  // a clear pixel between neighbours
        if (w > kSize || h > kSize) {
            // Larger than a page: a page of its own.
            pages_.push_back(std::make_unique<Surface>(g.w, g.h));
            // The open page and its shelf are left as they are, so smaller glyphs go on filling
            // them.
            Copy(g, static_cast<int>(pages_.size()) - 1, 0, 0);
            return;
        }
        if (pages_.empty() || open_ < 0) NewPage();
        if (x_ + w > kSize) {
            x_ = 0;
            y_ += shelf_;
            shelf_ = 0;
        }
        // Only the newest shared page is filled; space left at the bottom of an older one stays
        // empty.
        if (y_ + h > kSize) NewPage();
        Copy(g, open_, x_, y_);
        x_ += w;
        shelf_ = std::max(shelf_, h);
    }

private:
    void NewPage() {
        // Clear white rather than clear black, so a filtered sample at a glyph's edge mixes in no
        // dark colour.
        pages_.push_back(std::make_unique<Surface>(kSize, kSize, Rgba8{255, 255, 255, 0}));
        open_ = static_cast<int>(pages_.size()) - 1;
        x_ = y_ = shelf_ = 0;
    }
    void Copy(Glyph& g, int page, int x, int y) {
        Surface& s = *pages_[page];
        for (int row = 0; row < g.h; ++row) {
            // The writable row() raises the page's version, which is what tells a GPU copy to
            // upload again.
            Rgba8* d = s.row(y + row) + x;
            const uint8_t* a = g.alpha.data() + static_cast<size_t>(row) * g.w;
            for (int col = 0; col < g.w; ++col) d[col] = {255, 255, 255, a[col]};
        }
        g.page = page;
        g.pageX = x;
        g.pageY = y;
    }
    // Held by pointer, so a page keeps its address when the vector grows.
    std::vector<std::unique_ptr<Surface>> pages_;
    int open_ = -1;
    int x_ = 0, y_ = 0, shelf_ = 0;
};

struct SizedFont {
    TTF_Font* font = nullptr;
    int height = 0, ascent = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Characters that Layout treats as words of their own: the search for a word's start stops at
// them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that must not begin a line (Chinese and Western).
bool IsClosingMark(char32_t c) {
    switch (c) {
    case U'，': case U'。': case U'！': case U'？': case U'、': case U'：': case U'；': case U'）': case U'」':
    case U'』': case U'…': case U'%': case U'％': case U',': case U'.': case U'!': case U'?': case U')': case U':':
        return true;
    default: return false;
    }
}

struct Run {
    char32_t c;
    Color color;
};

// Strips the tags we understand and keeps everything else literally.
std::vector<Run> ParseRich(const std::u32string& text, Color base, bool rich) {
    std::vector<Run> out;
    // The innermost colour is on top. The base at the bottom is never popped, so a surplus closing
    // tag does no harm.
    std::vector<Color> stack{base};
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (rich && c == U'<') {
            const size_t close = text.find(U'>', i);
            // Without a closing bracket the "<" is ordinary text.
            if (close != std::u32string::npos) {
                const std::string tag = TextRenderer::Encode(text.substr(i + 1, close - i - 1));
                if (tag == "/color") {
                    if (stack.size() > 1) stack.pop_back();
                    i = close;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    i = close;
                    continue;
                }
                if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
                    // The length counts the "#": 7 is RRGGBB and 9 is RRGGBBAA. Checking the
                    // digits first means stoul below cannot throw, and eight hex digits fit its
                    // result.
                    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9) &&
                        v.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                        const unsigned long n = std::stoul(v.substr(1), nullptr, 16);
                        Color col;
                        if (v.size() == 7) {
                            col = Color::RGBA8((n >> 16) & 255, (n >> 8) & 255, n & 255, 255);
                            // Six digits carry no alpha, so the enclosing one is kept: #FF0000
                            // inside half-transparent text gives half-transparent red. Eight
                            // digits set their own.
                            col.a = stack.back().a;
                        } else {
                            col = Color::RGBA8((n >> 24) & 255, (n >> 16) & 255, (n >> 8) & 255, n & 255);
                        }
                        stack.push_back(col);
                        i = close;
                        continue;
                    }
                }
            }
        }
        // An unknown or malformed tag also ends here: its "<" is kept and the rest follows
        // character by character.
        out.push_back({c, stack.back()});
    }
    return out;
}
}  // namespace

struct TextRenderer::Impl {
    bool triedInit = false;
    bool ok = false;
    std::map<int, SizedFont> fonts;
    GlyphPages pages;

    // Fonts must be closed before TTF_Quit, which runs only if the library did start.
    ~Impl() {
        for (auto& [size, f] : fonts)
            if (f.font) TTF_CloseFont(f.font);
        if (ok) TTF_Quit();
    }

    bool Init() {
        // One attempt only: a failed start is remembered and logged once, not repeated for every
        // text.
        if (triedInit) return ok;
        triedInit = true;
        if (TTF_Init() != 0) {
            Log::Error(std::string("text is off: the font library does not start: ") + TTF_GetError());
            return false;
        }
        ok = true;
        return true;
    }

    SizedFont* Font(int size) {
        if (!Init()) return nullptr;
        // Sizes out of range share the slot of the nearest limit, so 0 uses the font of size 1.
        size = std::clamp(size, 1, 512);
        auto it = fonts.find(size);
        // A size that failed to open is cached too, with a null font, so the file is not tried
        // again on every call.
        if (it != fonts.end()) return it->second.font ? &it->second : nullptr;
        SizedFont f;
        f.font = TTF_OpenFontIndex(FontPath().c_str(), size, 0);
        if (!f.font) {
            static bool logged = false;
            if (!logged) Log::Error("text is off: cannot open the font " + FontPath() + ": " + TTF_GetError());
            logged = true;
        } else {
            f.height = TTF_FontHeight(f.font);
            f.ascent = TTF_FontAscent(f.font);
        }
        // Map entries do not move when others are added, so callers may keep this pointer while
        // further sizes are opened.
        auto& slot = fonts[size] = std::move(f);
        return slot.font ? &slot : nullptr;
    }

    // The reference stays valid as more glyphs are cached, since an unordered_map does not move
    // its elements when it grows. A glyph that cannot be rendered is stored without pixels and is
    // not tried again.
    Glyph& GetGlyph(SizedFont& f, char32_t c) {
        auto it = f.glyphs.find(c);
        if (it != f.glyphs.end()) return it->second;
        Glyph g;
        int minx, maxx, miny, maxy, adv;
        const Uint32 cp = static_cast<Uint32>(c);
        if (TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
        SDL_Color white{255, 255, 255, 255};
        if (c != U' ' && c != U'\t') {
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, white)) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
                if (rgba) {
                    g.w = rgba->w;
                    g.h = rgba->h;
                    g.alpha.resize(static_cast<size_t>(g.w) * g.h);
                    SDL_LockSurface(rgba);
                    for (int y = 0; y < g.h; ++y) {
                        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                        // White text carries its coverage in the alpha channel, the fourth byte of
                        // each RGBA32 pixel; the colour is applied only when drawing.
                        for (int x = 0; x < g.w; ++x) g.alpha[static_cast<size_t>(y) * g.w + x] = row[x * 4 + 3];
                    }
                    SDL_UnlockSurface(rgba);
                    SDL_FreeSurface(rgba);
                }
            }
        }
        return f.glyphs.emplace(c, std::move(g)).first->second;
    }
};

TextRenderer& TextRenderer::Get() {
    static TextRenderer instance;
    return instance;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
TextRenderer::~TextRenderer() = default;

// Affects only sizes not asked for yet, as cached fonts are kept. Set the path before the first
// text is measured or drawn.
void TextRenderer::SetFontPath(std::string path) { FontPath() = std::move(path); }

// Answers by really opening a font, which then stays cached as size 16.
bool TextRenderer::available() { return impl_->Font(16) != nullptr; }

int TextRenderer::LineHeight(int pixelSize) {
    SizedFont* f = impl_->Font(pixelSize);
    return f ? f->height : pixelSize;
}

std::u32string TextRenderer::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        // E4 BD A0 has length 3: the lead leaves 4, BD makes it 0x13D and A0 makes it 0x4F60.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool bad = false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) { bad = true; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is dropped, so decoding picks up again at the very next byte: E4 41
        // 42 gives U+FFFD, "A", "B".
        if (bad) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The reverse of Decode, with one to four bytes by size of the code point: U+00E9 becomes C3 A9.
std::string TextRenderer::Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, float boxWidth) {
    TextLayout out;
    // Without a font every advance is 0, so nothing wraps, but the line count and a height based
    // on pixelSize are still returned.
    SizedFont* f = impl_->Font(style.pixelSize);
    const std::vector<Run> runs = ParseRich(Decode(text), style.color, style.richText);
    const float lineH = (f ? f->height : style.pixelSize) * style.lineSpacing;
    const bool wrap = style.wrap && boxWidth > 0;

    // Break into lines: at "\n", and when wrapping, before the glyph that would cross the box,
    // going back to the last space or CJK boundary of the line when there is one.
    struct Line { std::vector<std::pair<Run, float>> items; float width = 0; };
    // Starts with one line, so empty text still has the height of a line.
    std::vector<Line> lines(1);
    auto advanceOf = [&](char32_t c) -> float { return f ? static_cast<float>(impl_->GetGlyph(*f, c).advance) : 0.0f; };
    for (const Run& r : runs) {
        if (r.c == U'\r') continue;
        if (r.c == U'\n') {
            lines.emplace_back();
            continue;
        }
        Line* line = &lines.back();
        const float adv = advanceOf(r.c);
        // A line's first glyph is kept even if it is wider than the box, otherwise no progress
        // would be made. Spaces may hang over the edge, and the 0.01 absorbs float rounding.
        if (wrap && !line->items.empty() && line->width + adv > boxWidth + 0.01f && r.c != U' ') {
            size_t cut = line->items.size();
            // A closing mark never starts a line: the glyph before it goes down with it.
            if (IsClosingMark(r.c) && cut > 1) --cut;
            // With advances of 10 and a box of 50, "ab cde" overflows at "e": the walk back stops
            // after the space at 3, so "cd" moves down and "e" joins it at x 20. A word that fills
            // the whole line gives k = 0 and is split where it overflows.
            if (!IsCjk(r.c)) {
                // Find the start of the current word.
                size_t k = line->items.size();
                while (k > 0 && line->items[k - 1].first.c != U' ' && !IsCjk(line->items[k - 1].first.c)) --k;
                if (k > 0) cut = k;
            }
            Line next;
            for (size_t k = cut; k < line->items.size(); ++k) {
                next.items.push_back({line->items[k].first, next.width});
                next.width += advanceOf(line->items[k].first.c);
            }
            line->items.resize(cut);
            // The cut is at least 1, so the old line still has a glyph, and its width becomes the
            // right edge of the last one kept.
            float w = 0;
            for (auto& it : line->items) w = it.second + advanceOf(it.first.c);
            line->width = w;
            lines.push_back(std::move(next));
            line = &lines.back();
        }
        line->items.push_back({r, line->width});
        line->width += adv;
    }
    out.lineCount = static_cast<int>(lines.size());
    for (size_t li = 0; li < lines.size(); ++li) {
        // Trailing spaces do not count for alignment.
        float w = lines[li].width;
        // The width shrinks to where the trailing spaces began: "ab" and two spaces at 10 each go
        // from 40 to 30 to 20.
        for (size_t k = lines[li].items.size(); k > 0 && lines[li].items[k - 1].first.c == U' '; --k)
            w = lines[li].items[k - 1].second;
        lines[li].width = w;
        out.width = std::max(out.width, w);
    }
    // Spacing stretches the steps between lines but not the last line: three lines of height 20 at
    // spacing 1.5 give 30 * 2 + 20 = 80.
    out.height = lineH * (lines.size() - 1) + (f ? f->height : style.pixelSize);
    // The alignment counts row by row through a 3 by 3 grid: 5 is column 2 (right), and Draw's
    // division by 3 gives row 1 (middle).
    const int h = static_cast<int>(style.alignment) % 3;
    for (size_t li = 0; li < lines.size(); ++li) {
        // Wrapped lines are aligned within the box, others within the widest line; Draw then
        // shifts an unwrapped block as a whole.
        const float refW = wrap ? boxWidth : out.width;
        const float dx = h == 0 ? 0 : h == 1 ? (refW - lines[li].width) * 0.5f : refW - lines[li].width;
        for (auto& [r, x] : lines[li].items) out.glyphs.push_back({r.c, x + dx, lineH * li, r.color});
    }
    return out;
}

// Only explicit line breaks count here, whatever the style says about wrapping; tags are still
// stripped when richText is on.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    TextStyle s = style;
    s.wrap = false;
    const TextLayout l = Layout(text, s, 0);
    return {l.width, l.height};
}

void TextRenderer::Draw(Painter& painter, const Rect& box, std::string_view text, const TextStyle& style) {
    if (DrawFingerprint* print = DrawFingerprint::Active()) {
        const Surface& t = painter.target();
        // Everything that shapes the result is mixed in, so a new style field that changes the
        // drawing must be added here as well.
        print->Mix(5, &t, t.id(), t.width(), t.height(), painter.clip(), box, style.pixelSize, style.color,
                   style.alignment, style.wrap, style.lineSpacing, style.richText, style.outlineWidth,
                   style.outlineColor);
        print->MixText(text);
        if (!print->pixels()) return;
    }
    // The text's print above stands for its glyphs.
    const DrawFingerprint::Quiet quiet;
    SizedFont* f = impl_->Font(style.pixelSize);
    if (!f || text.empty()) return;
    const TextLayout layout = Layout(text, style, box.width);
    const int h = static_cast<int>(style.alignment) % 3, v = static_cast<int>(style.alignment) / 3;
    float ox = box.x;
    // Wrapped text was already aligned to the box by Layout, and shifting it again would count the
    // offset twice. Unwrapped text 80 wide, centred in a box of 200, moves by 60.
    if (!(style.wrap && box.width > 0)) ox += h == 0 ? 0 : h == 1 ? (box.width - layout.width) * 0.5f : box.width - layout.width;
    // Text taller than its box gets a negative offset: 30 in 20, middle aligned, starts 5 above
    // the top.
    const float oy = box.y + (v == 0 ? 0 : v == 1 ? (box.height - layout.height) * 0.5f : box.height - layout.height);
    // Drawing for the GPU: every glyph a picture from its page, blended as the blit below blends.
    const bool recording = DrawRecording::For(&painter.target()) != nullptr;
    Surface& target = painter.target();
    const IntRect clip = painter.clip();
    auto blit = [&](Glyph& g, int gx, int gy, Rgba8 c) {
        if (recording) {
            impl_->pages.Place(g);
            // The page's pixels are white, so the tint alone gives the glyph its colour.
            const Color tint = Color::RGBA8(c.r, c.g, c.b, c.a);
            painter.DrawImage(impl_->pages.page(g.page),
                              {static_cast<float>(g.pageX), static_cast<float>(g.pageY), static_cast<float>(g.w),
                               static_cast<float>(g.h)},
                              {static_cast<float>(gx), static_cast<float>(gy), static_cast<float>(g.w), static_cast<float>(g.h)},
                              tint);
            return;
        }
        // Only the visible part is walked, and taking off gx and gy leads back into the coverage:
        // a glyph at x -3 clipped at 0 starts with its column 3.
        const IntRect area = IntRect{gx, gy, g.w, g.h}.Intersect(clip);
        for (int y = area.y; y < area.y + area.h; ++y) {
            Rgba8* row = target.row(y);
            const uint8_t* arow = g.alpha.data() + static_cast<size_t>(y - gy) * g.w;
            for (int x = area.x; x < area.x + area.w; ++x)
                if (const uint8_t a = arow[x - gx]) BlendPixel(row[x], c, a);
        }
    };
    // The rim goes under every glyph first, so a neighbour's rim never covers a letter. Copies
    // of the glyph on a ring of offsets make it; the ring is filled to the radius, so wide rims
    // have no gaps at the diagonals.
    const int rim = std::clamp(style.outlineWidth, 0, 16);
    if (rim > 0 && style.outlineColor.a > 0) {
        std::vector<std::pair<int, int>> offsets;
        for (int dy = -rim; dy <= rim; ++dy)
            for (int dx = -rim; dx <= rim; ++dx) {
                const int d2 = dx * dx + dy * dy;
                // Keeps a band around the radius. For rim 2, d2 must be above 1 and at most 6:
                // (1,1), (2,0) and (2,1) stay, while (1,0) and (2,2) drop out. Rim 1 keeps all
                // eight neighbours.
                if (d2 > 0 && d2 <= rim * rim + rim && d2 > (rim - 1) * (rim - 1)) offsets.emplace_back(dx, dy);
            }
        Color oc = style.outlineColor;
        oc.a *= style.color.a;  // fades with the text
        const Rgba8 c = ToRgba8(oc);
        for (const PlacedGlyph& pg : layout.glyphs) {
            Glyph& g = impl_->GetGlyph(*f, pg.codepoint);
            if (g.alpha.empty()) continue;
            // Rounded to whole pixels exactly as in the letter pass below; the two must agree or
            // the rim would sit off its letter.
            const int gx = static_cast<int>(std::lround(ox + pg.x)), gy = static_cast<int>(std::lround(oy + pg.y));
            for (auto [dx, dy] : offsets) blit(g, gx + dx, gy + dy, c);
        }
    }
    for (const PlacedGlyph& pg : layout.glyphs) {
        Glyph& g = impl_->GetGlyph(*f, pg.codepoint);
        // Spaces and glyphs that could not be rendered have no coverage to draw.
        if (g.alpha.empty()) continue;
        const int gx = static_cast<int>(std::lround(ox + pg.x)), gy = static_cast<int>(std::lround(oy + pg.y));
        blit(g, gx, gy, ToRgba8(pg.color));
    }
}

}  // namespace engine
