#include "IconPicture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvel::skin {
namespace {

enum PaletteIndex : std::uint8_t {
    kBlack = 0,
    kNavy = 4,
    kSilver = 7,
    kGrey = 8,
    kRed = 9,
    kYellow = 11,
    kBlue = 12,
    kAqua = 14,
    kWhite = 15,
};

// Figures 3 x 5 for the fields, 'x' marking a lit pixel.
struct TinyGlyph {
    char character;
    std::array<std::string_view, 5> rows;
};

constexpr std::array kTinyGlyphs{
    TinyGlyph{'0', {"xxx", "x x", "x x", "x x", "xxx"}},
    TinyGlyph{'1', {" x ", "xx ", " x ", " x ", "xxx"}},
    TinyGlyph{'A', {" x ", "x x", "xxx", "x x", "x x"}},
};

struct FieldRow {
    int top;
    std::string_view text;
};

constexpr int kFieldLeft = 4;
constexpr int kFieldRight = 25;
constexpr int kFieldHeight = 7;
constexpr std::array kFields{FieldRow{7, "10"}, FieldRow{15, "A"}, FieldRow{23, "1010"}};

void Fill(IconImage& icon, int left, int top, int width, int height, std::uint8_t colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            icon.At(x, y) = colour;
        }
    }
}

void DrawTinyText(IconImage& icon, int left, int top, std::string_view text) {
    for (const char c : text) {
        const auto glyph = std::find_if(kTinyGlyphs.begin(), kTinyGlyphs.end(),
                                        [c](const TinyGlyph& g) { return g.character == c; });
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (glyph->rows[std::size_t(y)][std::size_t(x)] == 'x') {
                    icon.At(left + x, top + y) = kWhite;
                }
            }
        }
        left += 4;
    }
}

void DrawTitleStrip(IconImage& icon) {
    Fill(icon, 0, 0, kIconSize, 5, kBlack);
    Fill(icon, 3, 2, 9, 1, kGrey);
    Fill(icon, 21, 0, 1, 3, kRed);
    Fill(icon, 20, 2, 3, 1, kRed);
    Fill(icon, 19, 3, 5, 1, kYellow);
    for (int d = 0; d < 3; ++d) {
        icon.At(26 + d, 1 + d) = kSilver;
        icon.At(28 - d, 1 + d) = kSilver;
    }
}

void DrawPanel(IconImage& icon) {
    Fill(icon, 0, 5, kIconSize, kIconSize - 5, kSilver);
    Fill(icon, 1, 6, kIconSize - 2, kIconSize - 7, kNavy);
    for (const auto& field : kFields) {
        Fill(icon, kFieldLeft, field.top, kFieldRight - kFieldLeft + 1, kFieldHeight, kBlue);
        DrawTinyText(icon, kFieldLeft + 2, field.top + 1, field.text);
        Fill(icon, kFieldRight + 2, field.top + 2, 2, 3, kAqua);
    }
}

// Rounded corners: the two outermost pixels of each corner let the desktop through.
void CutCorners(IconImage& icon) {
    constexpr int last = kIconSize - 1;
    for (const auto [x, y] : std::array<std::array<int, 2>, 3>{{{0, 0}, {1, 0}, {0, 1}}}) {
        icon.SetTransparent(x, y);
        icon.SetTransparent(last - x, y);
        icon.SetTransparent(x, last - y);
        icon.SetTransparent(last - x, last - y);
    }
}

} // namespace

IconImage DrawIcon() {
    IconImage icon;
    DrawTitleStrip(icon);
    DrawPanel(icon);
    CutCorners(icon);
    return icon;
}

} // namespace quorvel::skin
