#include "IconPicture.h"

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

// A figure of the fields' text; 'x' marks a lit pixel, each figure is as wide as its rows, and
// the text moves on by a figure's width and one pixel.
struct Figure {
    char character;
    std::array<std::string_view, 5> rows; // unused rows stay empty
};

using Font = std::array<Figure, 3>;

constexpr Font kTallFigures{
    Figure{'0', {"xxx", "x x", "x x", "x x", "xxx"}},
    Figure{'1', {" x ", "xx ", " x ", " x ", "xxx"}},
    Figure{'A', {" x ", "x x", "xxx", "x x", "x x"}},
};
constexpr Font kShortFigures{
    Figure{'0', {"xxx", "x x", "xxx"}},
    Figure{'1', {"x", "x", "x"}},
    Figure{'A', {" x ", "xxx", "x x"}},
};
constexpr Font kDots{Figure{'0', {"x"}}, Figure{'1', {"x"}}, Figure{'A', {"x"}}};

constexpr std::array<std::string_view, 3> kFieldTexts{"10", "A", "1010"};

struct IconLayout {
    int size;
    int strip; // rows of the black title strip
    int titleRow;
    int titleLeft;
    int titleLength;
    int arrowCentre;
    int arrowBar; // the stem runs down from row 0 to the bar; the yellow bar lies under it
    int crossLeft;
    int crossTop;
    int cornerCut; // pixels cut from each corner: the corner and its neighbours along the edges
    int fieldLeft;
    int fieldRight;
    int fieldHeight;
    std::array<int, 3> fieldTops;
    const Font* font;
    int textLeft; // inside the field
    int textTop;
    int markerHeight;
};

// The small sizes keep three title-strip rows for the arrow and the cross, and share out the
// panel's navy rows so that the fields and the gaps between them are whole pixels. At 16 a cut
// of 3 would eat into the cross, so only the corner pixel goes.
constexpr std::array kLayouts{
    IconLayout{16, 3, 1, 2, 4, 9, 1, 12, 0, 1, 2, 10, 3, {4, 8, 12}, &kDots, 1, 1, 1},
    IconLayout{22, 3, 1, 2, 5, 13, 1, 17, 0, 3, 3, 16, 5, {4, 10, 16}, &kShortFigures, 2, 1, 3},
    IconLayout{24, 3, 1, 2, 6, 15, 1, 19, 0, 3, 3, 18, 5, {5, 11, 17}, &kShortFigures, 2, 1, 3},
    IconLayout{32, 5, 2, 3, 9, 21, 2, 26, 1, 3, 4, 25, 7, {7, 15, 23}, &kTallFigures, 2, 1, 3},
};

void Fill(RgbaImage& image, int left, int top, int width, int height, Rgba colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            image.At(x, y) = colour;
        }
    }
}

void DrawTitleStrip(RgbaImage& image, const IconLayout& layout) {
    Fill(image, 0, 0, layout.size, layout.strip, kBlack);
    Fill(image, layout.titleLeft, layout.titleRow, layout.titleLength, 1, kGrey);
    Fill(image, layout.arrowCentre, 0, 1, layout.arrowBar, kRed);
    Fill(image, layout.arrowCentre - 1, layout.arrowBar, 3, 1, kRed);
    Fill(image, layout.arrowCentre - 2, layout.arrowBar + 1, 5, 1, kYellow);
    for (int d = 0; d < 3; ++d) {
        image.At(layout.crossLeft + d, layout.crossTop + d) = kSilver;
        image.At(layout.crossLeft + 2 - d, layout.crossTop + d) = kSilver;
    }
}

void DrawText(RgbaImage& image, const Font& font, int left, int top, std::string_view text) {
    for (const char c : text) {
        const auto figure = std::find_if(font.begin(), font.end(),
                                         [c](const Figure& f) { return f.character == c; });
        const int width = int(figure->rows[0].size());
        for (int y = 0; y < int(figure->rows.size()); ++y) {
            const std::string_view row = figure->rows[std::size_t(y)];
            for (int x = 0; x < int(row.size()); ++x) {
                if (row[std::size_t(x)] == 'x') {
                    image.At(left + x, top + y) = kWhite;
                }
            }
        }
        left += width + 1;
    }
}

void DrawPanel(RgbaImage& image, const IconLayout& layout) {
    const int size = layout.size;
    Fill(image, 0, layout.strip, size, size - layout.strip, kSilver);
    Fill(image, 1, layout.strip + 1, size - 2, size - layout.strip - 2, kNavy);
    const int fieldWidth = layout.fieldRight - layout.fieldLeft + 1;
    const int markerTop = layout.fieldHeight / 2 - layout.markerHeight / 2;
    for (std::size_t i = 0; i < layout.fieldTops.size(); ++i) {
        const int top = layout.fieldTops[i];
        Fill(image, layout.fieldLeft, top, fieldWidth, layout.fieldHeight, kBlue);
        DrawText(image, *layout.font, layout.fieldLeft + layout.textLeft, top + layout.textTop,
                 kFieldTexts[i]);
        Fill(image, layout.fieldRight + 2, top + markerTop, 2, layout.markerHeight, kAqua);
    }
}

void CutCorners(RgbaImage& image, const IconLayout& layout) {
    const int last = layout.size - 1;
    constexpr std::array<std::array<int, 2>, 3> kCut{{{0, 0}, {1, 0}, {0, 1}}};
    for (int i = 0; i < layout.cornerCut; ++i) {
        const auto [x, y] = kCut[std::size_t(i)];
        image.At(x, y) = kClear;
        image.At(last - x, y) = kClear;
        image.At(x, last - y) = kClear;
        image.At(last - x, last - y) = kClear;
    }
}

} // namespace

RgbaImage DrawIcon(int size) {
    const auto layout = std::find_if(kLayouts.begin(), kLayouts.end(),
                                     [size](const IconLayout& l) { return l.size == size; });
    if (layout == kLayouts.end()) {
        throw std::invalid_argument("the icon is not drawn at " + std::to_string(size) + " pixels");
    }
    RgbaImage image(size, size);
    DrawTitleStrip(image, *layout);
    DrawPanel(image, *layout);
    CutCorners(image, *layout);
    return image;
}

} // namespace quorvel::skin
