/*
 * Draws the small versions of the icon from a table of pixel positions, one layout for each
 * supported size. The title strip and the panel together cover the whole square, and the corners
 * are made transparent afterwards. A layout also chooses whether the panel's fields show tiny
 * figures or just one dot for each character.
 */
#include "SmallIcon.h"

#include "IconFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel::skin {
namespace {

constexpr Rgba Opaque(int paletteIndex) {
    return {kStandardPalette16[std::size_t(paletteIndex)]};
}

constexpr Rgba kBlack = Opaque(0);
constexpr Rgba kNavy = Opaque(4);
constexpr Rgba kSilver = Opaque(7);
constexpr Rgba kGrey = Opaque(8);
constexpr Rgba kRed = Opaque(9);
constexpr Rgba kYellow = Opaque(11);
constexpr Rgba kBlue = Opaque(12);
constexpr Rgba kAqua = Opaque(14);
constexpr Rgba kWhite = Opaque(15);
constexpr Rgba kClear{{0, 0, 0}, 0};

enum class FieldText { Figures, Dots };

struct SmallLayout {
    int size;
    int strip;
    // The last column of the line, inclusive. The line starts at column 2, so an end of 5 gives a
    // width of 4.
    int titleLineEnd;
    int arrowCentre;
    int crossLeft;
    int cornerCut;
    int fieldLeft;
    // Inclusive as well, so the width of a field is fieldRight - fieldLeft + 1.
    int fieldRight;
    int fieldHeight;
    // The fields must stay on the navy rows. At 16 those are rows 4 to 14, taken by three fields
    // of 3 rows with gaps at rows 7 and 11.
    std::array<int, 3> fieldTops;
    FieldText text;
};

// Three title-strip rows hold the arrow and the cross; the panel's navy rows are shared out
// so that the fields and the gaps between them are whole pixels.
constexpr std::array kLayouts{
    SmallLayout{16, 3, 5, 9, 12, 1, 2, 10, 3, {4, 8, 12}, FieldText::Dots},
    SmallLayout{22, 3, 6, 13, 17, 3, 3, 16, 5, {4, 10, 16}, FieldText::Figures},
    SmallLayout{24, 3, 7, 15, 19, 3, 3, 18, 5, {5, 11, 17}, FieldText::Figures},
};

// The longest text sets the width a field needs: "1010" drawn as figures takes 11 columns, and
// from column 5 it ends at 15, within a field that reaches 16.
constexpr std::array<std::string_view, 3> kFieldTexts{"10", "A", "1010"};

// Figures three pixels high; 'x' marks a lit pixel, and each figure is as wide as its rows.
struct Figure {
    char character;
    std::array<std::string_view, 3> rows;
};

constexpr std::array kFigures{
    Figure{'0', {"xxx", "x x", "xxx"}},
    Figure{'1', {"x", "x", "x"}},
    Figure{'A', {" x ", "xxx", "x x"}},
};

void Fill(RgbaImage& image, int left, int top, int width, int height, Rgba colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            image.At(x, y) = colour;
        }
    }
}

void DrawTitleStrip(RgbaImage& image, const SmallLayout& layout) {
    Fill(image, 0, 0, layout.size, layout.strip, kBlack);
    Fill(image, 2, 1, layout.titleLineEnd - 1, 1, kGrey);
    // The arrow widens downwards from 1 to 3 to 5 pixels, its lowest row in yellow.
    image.At(layout.arrowCentre, 0) = kRed;
    Fill(image, layout.arrowCentre - 1, 1, 3, 1, kRed);
    Fill(image, layout.arrowCentre - 2, 2, 5, 1, kYellow);
    // Two diagonals of a 3 by 3 square; at d = 1 both set the centre pixel.
    for (int d = 0; d < 3; ++d) {
        image.At(layout.crossLeft + d, d) = kSilver;
        image.At(layout.crossLeft + 2 - d, d) = kSilver;
    }
}

void DrawFigures(RgbaImage& image, int left, int top, std::string_view text) {
    for (const char c : text) {
        // The result is used directly, so the text may hold only characters that kFigures has.
        const auto figure = std::find_if(kFigures.begin(), kFigures.end(),
                                         [c](const Figure& f) { return f.character == c; });
        const int width = int(figure->rows[0].size());
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x) {
                if (figure->rows[std::size_t(y)][std::size_t(x)] == 'x') {
                    image.At(left + x, top + y) = kWhite;
                }
            }
        }
        left += width + 1;
    }
}

void DrawDots(RgbaImage& image, int left, int top, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every second pixel is lit, so neighbouring dots stay apart. Only the number of
        // characters matters here.
        image.At(left + 2 * int(i), top) = kWhite;
    }
}

void DrawPanel(RgbaImage& image, const SmallLayout& layout) {
    const int size = layout.size;
    Fill(image, 0, layout.strip, size, size - layout.strip, kSilver);
    // Leaves a silver border one pixel wide around the navy area.
    Fill(image, 1, layout.strip + 1, size - 2, size - layout.strip - 2, kNavy);
    const int fieldWidth = layout.fieldRight - layout.fieldLeft + 1;
    const int middle = layout.fieldHeight / 2;
    const bool figures = layout.text == FieldText::Figures;
    for (std::size_t i = 0; i < layout.fieldTops.size(); ++i) {
        const int top = layout.fieldTops[i];
        Fill(image, layout.fieldLeft, top, fieldWidth, layout.fieldHeight, kBlue);
        if (figures) {
            // Three rows of figures in a field of 5 leave one blue row above and one below.
            DrawFigures(image, layout.fieldLeft + 2, top + 1, kFieldTexts[i]);
        } else {
            DrawDots(image, layout.fieldLeft + 1, top + middle, kFieldTexts[i]);
        }
        const int markerHeight = figures ? 3 : 1;
        // One navy column separates the marker from its field. With figures it spans the same
        // three rows as they do; with dots it is a single row level with them.
        Fill(image, layout.fieldRight + 2, top + middle - markerHeight / 2, 2, markerHeight, kAqua);
    }
}

// A cut of 3 takes the corner pixel and its two neighbours along the edges, as the 32-pixel
// icon does; at 16 that would eat into the cross, so only the corner pixel goes.
void CutCorners(RgbaImage& image, const SmallLayout& layout) {
    const int last = layout.size - 1;
    // The corner pixel comes first, so a cut of 1 removes only that one. The table has three
    // entries, which is the largest cut allowed; each is mirrored to all four corners.
    std::array<std::array<int, 2>, 3> cut{{{0, 0}, {1, 0}, {0, 1}}};
    for (int i = 0; i < layout.cornerCut; ++i) {
        const auto [x, y] = cut[std::size_t(i)];
        image.At(x, y) = kClear;
        image.At(last - x, y) = kClear;
        image.At(x, last - y) = kClear;
        image.At(last - x, last - y) = kClear;
    }
}

} // namespace

RgbaImage DrawSmallIcon(int size) {
    const auto layout = std::find_if(kLayouts.begin(), kLayouts.end(),
                                     [size](const SmallLayout& l) { return l.size == size; });
    if (layout == kLayouts.end()) {
        throw std::invalid_argument("no small icon is drawn at " + std::to_string(size) +
                                    " pixels");
    }
    RgbaImage image(size, size);
    DrawTitleStrip(image, *layout);
    DrawPanel(image, *layout);
    // Has to come last, because the strip and the panel paint right into the corners.
    CutCorners(image, *layout);
    return image;
}

} // namespace quorvel::skin
