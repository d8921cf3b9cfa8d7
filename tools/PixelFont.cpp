/*
 * Turns a string into a grid of coverage levels by copying hand-drawn glyphs side by side.
 * Characters are looked up in a compile-time table, their widths are summed to size the grid, and
 * a second pass translates the drawn marks into levels 0 to 4. No colour is involved here; the
 * caller decides how a level looks.
 */
#include "PixelFont.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace quorvel::skin {
namespace {

// Rows from the capitals' top to the baseline: ' ' bare, '.' and ':' blends, '+' body, '#' core.
struct Glyph {
    char character;
    // The rows run from top to bottom. The first one stands for the width of the glyph, which
    // differs between characters: 'l' takes 2 columns, 'Q' takes 9.
    std::array<std::string_view, kGlyphHeight> rows;
};

constexpr std::array kGlyphs{
    Glyph{' ',
          {"      ", "      ", "      ", "      ", "      ", "      ", "      ", "      ", "      ",
           "      ", "      "}},
    Glyph{'.', {"  ", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "#+", "++"}},
    Glyph{'0',
          {":#####:", "#+   #+", "#+   #+", "#+   #+", "#+   #+", "#+   #+", "#+   #+", "#+   #+",
           "#+   #+", "#+   #+", ":#####:"}},
    Glyph{'1',
          {"  :#+", " :##+", ":#:#+", "   #+", "   #+", "   #+", "   #+", "   #+", "   #+", "   #+",
           "   #+"}},
    Glyph{'Q',
          {":#######:", "#+     #+", "#+     #+", "#+     #+", "#+     #+", "#+     #+",
           "#+     #+", "#+     #+", "#+  :: #+", "#+   :##+", ":######+#"}},
    Glyph{'e',
          {"       ", "       ", "       ", "       ", ":#####:", "#+   #+", "#+   #+", "#######",
           "#+     ", "#+   .:", ":#####:"}},
    Glyph{'l', {"#+", "#+", "#+", "#+", "#+", "#+", "#+", "#+", "#+", "#+", "#+"}},
    Glyph{'o',
          {"       ", "       ", "       ", "       ", ":#####:", "#+   #+", "#+   #+", "#+   #+",
           "#+   #+", "#+   #+", ":#####:"}},
    Glyph{'r',
          {"      ", "      ", "      ", "      ", "#+:##:", "####+.", "#+    ", "#+    ", "#+    ",
           "#+    ", "#+    "}},
    Glyph{'u',
          {"       ", "       ", "       ", "       ", "#+   #+", "#+   #+", "#+   #+", "#+   #+",
           "#+   #+", "#+  .#+", ":#####+"}},
    Glyph{'v',
          {"        ", "        ", "        ", "        ", "#+    #+", "#+    #+",
           ":#+  #+:", " #+  #+ ", " :#++#: ", "  #++#  ", "  :##:  "}},
    Glyph{'x',
          {"    ", "    ", "    ", "    ", "+  +", "#::#", ":##:", " ## ", ":##:", "#::#", "+  +"}},
};

constexpr bool RowsShareWidth(const Glyph& glyph) {
    for (const auto row : glyph.rows) {
        if (row.size() != glyph.rows[0].size()) {
            return false;
        }
    }
    return true;
}

// RenderText reads each row up to the width of the first, so a shorter row would be indexed past
// its end; the build stops instead.
static_assert(std::all_of(kGlyphs.begin(), kGlyphs.end(), RowsShareWidth),
              "every row of a glyph has the glyph's width");

const Glyph& FindGlyph(char character) {
    const auto found = std::find_if(kGlyphs.begin(), kGlyphs.end(), [character](const Glyph& g) {
        return g.character == character;
    });
    if (found == kGlyphs.end()) {
        throw std::invalid_argument(std::string("the skin face has no glyph for '") + character +
                                    "'");
    }
    return *found;
}

// A space, like any mark outside the four drawn ones, gives 0.
std::uint8_t CoverageOf(char mark) {
    switch (mark) {
    case '.':
        return 1;
    case ':':
        return 2;
    case '+':
        return 3;
    case '#':
        return kCoreCoverage;
    default:
        return 0;
    }
}

} // namespace

TextCoverage RenderText(std::string_view text) {
    std::vector<const Glyph*> glyphs;
    int textWidth = 0;
    for (const char c : text) {
        // The pointers stay valid because they lead into the constant table. An unknown character
        // throws here, before the grid exists.
        glyphs.push_back(&FindGlyph(c));
        textWidth += static_cast<int>(glyphs.back()->rows[0].size());
    }
    // Without glyphs, size() - 1 would wrap to a huge unsigned value, so empty text keeps width 0.
    // For "10" the sum is 5 + 7 plus one gap of 2, which makes 14.
    if (!glyphs.empty()) {
        textWidth += kLetterGap * static_cast<int>(glyphs.size() - 1);
    }
    TextCoverage coverage(textWidth, kGlyphHeight);
    int left = 0;
    for (const Glyph* glyph : glyphs) {
        const int width = static_cast<int>(glyph->rows[0].size());
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                coverage.At(left + x, y) = CoverageOf(glyph->rows[std::size_t(y)][std::size_t(x)]);
            }
        }
        // In "10" the second glyph starts at column 7. After the last glyph the extra gap has no
        // effect, as nothing more is drawn.
        left += width + kLetterGap;
    }
    return coverage;
}

} // namespace quorvel::skin
