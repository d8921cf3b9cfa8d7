/*
 * Draws the skin picture in full colour and reduces it to a palette. The title strip and the panel
 * are both clouds: noise fitted to region means in red, turned into green and blue through a
 * colour ramp, then fitted again in each of those channels. The means of the strip are measured on
 * a mask that leaves out lettering and glyphs, so the mask is built first. Lettering and shadows
 * blend with the pixels already there and must follow the strip's cloud.
 */
#include "SkinPicture.h"

#include "ColourRamp.h"
#include "PaletteQuantizer.h"
#include "PixelFont.h"
#include "RegionFit.h"
#include "ValueNoise.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace quorvel::skin {
namespace {

// Each character needs a glyph in the pixel font, or RenderText throws. The text is 86 columns
// wide, so it covers columns 4 to 89 and rows 2 to 12.
constexpr std::string_view kTitle = "Quorvel 1.0";
constexpr int kTitleLeft = 4;
constexpr int kTitleTop = 2;
// The 'x' is 4 columns wide and ends at column 227. Its upper four rows are bare, so with top 0 it
// shows in rows 4 to 10.
constexpr int kCloseGlyphLeft = 224;
constexpr int kFitSweeps = 40;

// The strip fills rows 0 to 16 and the panel starts at 19; rows 17 and 18 belong to neither and
// keep the black the image is created with.
constexpr Box kTitleStrip{0, 0, kSkinWidth, 17};
constexpr Box kPanel{0, 19, kSkinWidth, 76};
// The panel without its one-pixel frame: 229 - 2 = 227 columns and 76 - 2 = 74 rows.
constexpr Box kPanelInterior{1, 20, 227, 74};

// The minimize and close glyphs with the minimize glyph's shadow.
constexpr Box kGlyphArea{212, 3, 16, 14};

struct ColourTarget {
    Box box; // picture coordinates
    Rgb mean;
};

struct CloudStyle {
    // Red must rise along the ramp, since PaintCloud takes the red of the first and last entries
    // as the low and high limits of its clamp.
    std::span<const Rgb> ramp;
    std::span<const NoiseOctave> octaves;
    std::uint32_t seed;
    int blurRadius;
};

constexpr std::array kTitleRamp{Rgb{15, 11, 46},  Rgb{22, 18, 54}, Rgb{31, 26, 69},
                                Rgb{39, 34, 81},  Rgb{47, 41, 92}, Rgb{51, 45, 99},
                                Rgb{63, 56, 117}, Rgb{75, 68, 132}};
constexpr std::array kTitleOctaves{NoiseOctave{23, 9, 14 * kFieldOne},
                                   NoiseOctave{11, 5, 8 * kFieldOne},
                                   NoiseOctave{6, 3, 3 * kFieldOne}};
constexpr Rgb kTitleOverallMean{39, 34, 81};
// The columns tile the strip without gap or overlap: 5 * 38 + 39 = 229.
constexpr std::array kTitleColumns{
    ColourTarget{{0, 0, 38, 17}, {47, 41, 92}},   ColourTarget{{38, 0, 38, 17}, {22, 18, 54}},
    ColourTarget{{76, 0, 38, 17}, {48, 42, 94}},  ColourTarget{{114, 0, 38, 17}, {63, 56, 117}},
    ColourTarget{{152, 0, 38, 17}, {51, 45, 99}}, ColourTarget{{190, 0, 39, 17}, {31, 26, 69}},
};

constexpr std::array kPanelRamp{Rgb{0, 0, 31},     Rgb{11, 6, 56},     Rgb{18, 13, 68},
                                Rgb{35, 28, 93},   Rgb{57, 49, 126},   Rgb{80, 70, 161},
                                Rgb{100, 88, 190}, Rgb{128, 114, 227}, Rgb{140, 125, 241},
                                Rgb{167, 151, 255}};
constexpr std::array kPanelOctaves{NoiseOctave{37, 29, 42 * kFieldOne},
                                   NoiseOctave{17, 13, 22 * kFieldOne},
                                   NoiseOctave{8, 7, 10 * kFieldOne}};

struct Span {
    int start;
    int size;
};

// Together with the bands these tile kPanelInterior: 5 * 38 + 37 = 227 columns, 25 + 24 + 25 = 74
// rows. The sizes have to be changed together with that box.
constexpr std::array kPanelColumns{Span{1, 38},   Span{39, 38},  Span{77, 38},
                                   Span{115, 38}, Span{153, 38}, Span{191, 37}};
constexpr std::array kPanelBands{Span{20, 25}, Span{45, 24}, Span{69, 25}};
// Indexed by band first, then by column.
constexpr std::array<std::array<Rgb, 6>, 3> kPanelCellMeans{{
    {{{80, 70, 161}, {66, 57, 140}, {80, 69, 161}, {90, 79, 176}, {67, 58, 141}, {35, 28, 93}}},
    {{{60, 51, 131}, {112, 99, 207}, {121, 108, 219}, {49, 40, 114}, {48, 40, 113}, {56, 47, 124}}},
    {{{57, 49, 126}, {100, 88, 190}, {128, 114, 227}, {77, 67, 156}, {18, 13, 68}, {33, 26, 90}}},
}};
constexpr std::array kPanelPatches{
    ColourTarget{{80, 55, 31, 26}, {140, 125, 241}}, // the bright patch
    ColourTarget{{160, 80, 31, 14}, {14, 8, 60}},    // dark, lower right
    ColourTarget{{1, 60, 10, 16}, {11, 6, 56}},      // dark, left edge
};

std::vector<ColourTarget> PanelTargets() {
    std::vector<ColourTarget> targets;
    for (std::size_t band = 0; band < kPanelBands.size(); ++band) {
        for (std::size_t column = 0; column < kPanelColumns.size(); ++column) {
            const Box cell{kPanelColumns[column].start, kPanelBands[band].start,
                           kPanelColumns[column].size, kPanelBands[band].size};
            targets.push_back({cell, kPanelCellMeans[band][column]});
        }
    }
    // The patches overlap the cells. Placed last, they are corrected after the cells in each
    // sweep, so where the two disagree the patches prevail.
    targets.insert(targets.end(), kPanelPatches.begin(), kPanelPatches.end());
    return targets;
}

int CountedIn(const CountedMask& counted, const Box& box) {
    int count = 0;
    for (int y = box.top; y <= box.Bottom(); ++y) {
        for (int x = box.left; x <= box.Right(); ++x) {
            // The mask is laid out by the strip's width. Picture coordinates can index it directly
            // because the strip starts at 0, 0.
            count += counted[std::size_t(y) * kTitleStrip.width + x] ? 1 : 0;
        }
    }
    return count;
}

// The strip's overall mean is given darker than its column means make it; the columns meet
// it halfway, so that both stay close.
std::vector<ColourTarget> TitleTargets(const CountedMask& counted) {
    // Each column counts by its number of ground pixels, so a column largely hidden by letters
    // pulls less on the average.
    std::array<std::int64_t, 3> weightedSum{0, 0, 0};
    std::int64_t totalCount = 0;
    for (const auto& column : kTitleColumns) {
        const int count = CountedIn(counted, column.box);
        for (int c = 0; c < 3; ++c) {
            weightedSum[std::size_t(c)] += std::int64_t(Channel(column.mean, c)) * count;
        }
        totalCount += count;
    }
    std::vector<ColourTarget> targets;
    for (const auto& column : kTitleColumns) {
        auto shifted = [&](int c) {
            // Every column gets the same shift, which keeps the differences between them. With
            // equal counts the reds 47, 22, 48, 63, 51, 31 average 43.67 against a wanted 39; half
            // the difference rounds to -2, and 47 becomes 45. The mask must leave some pixel
            // counted, as totalCount is in the divisor.
            const std::int64_t excess = std::int64_t(Channel(kTitleOverallMean, c)) * totalCount -
                                        weightedSum[std::size_t(c)];
            return static_cast<std::uint8_t>(Channel(column.mean, c) +
                                             DivideRounded(excess, 2 * totalCount));
        };
        targets.push_back({column.box, {shifted(0), shifted(1), shifted(2)}});
    }
    return targets;
}

std::vector<RegionTarget> ChannelTargets(const std::vector<ColourTarget>& targets, const Box& area,
                                         int channel) {
    std::vector<RegionTarget> regions;
    for (const auto& target : targets) {
        // Fields start at 0, 0, so the origin of the area is taken off: the cell at 39, 45 lies at
        // 38, 25 within the panel's interior. A mean of 80 becomes 80 * 256 = 20480.
        const Box local{target.box.left - area.left, target.box.top - area.top, target.box.width,
                        target.box.height};
        regions.push_back({local, Channel(target.mean, channel) * kFieldOne});
    }
    return regions;
}

std::uint8_t ToByte(std::int32_t value) {
    // Rounds to the nearest step, halves upwards: 20352, which is 79.5 steps, gives 80. Clamping
    // first keeps the result at 255 or below.
    return static_cast<std::uint8_t>((std::clamp(value, 0, 255 * kFieldOne) + kFieldOne / 2) /
                                     kFieldOne);
}

// Noise shaped to the region means along the ramp; green and blue are then fitted on their
// own, since the ramp is not straight and the means along it drift a little.
void PaintCloud(RgbImage& image, const Box& area, const std::vector<ColourTarget>& targets,
                const CountedMask& counted, const CloudStyle& style) {
    ScalarField red = MakeValueNoise(area.width, area.height, style.seed, style.octaves);
    BlurField(red, style.blurRadius, 2);
    const FitLimits redLimits{style.ramp.front().r * kFieldOne, style.ramp.back().r * kFieldOne};
    // Red is fitted first because it carries the shape of the cloud, and the other two channels
    // are looked up from it.
    FitRegionMeans(red, ChannelTargets(targets, area, 0), redLimits, counted, kFitSweeps);

    ScalarField green(area.width, area.height);
    ScalarField blue(area.width, area.height);
    for (std::size_t i = 0; i < red.cells.size(); ++i) {
        // The fit clamps only what it measures, so cells can still lie beyond the ends of the
        // ramp. They are brought inside before the lookup and before they are written out.
        red.cells[i] = std::clamp(red.cells[i], redLimits.low, redLimits.high);
        green.cells[i] = RampChannel(style.ramp, 1, red.cells[i]);
        blue.cells[i] = RampChannel(style.ramp, 2, red.cells[i]);
    }
    // Green and blue may leave the range of the ramp here; only the limits of a byte hold for
    // them.
    const FitLimits byteLimits{0, 255 * kFieldOne};
    FitRegionMeans(green, ChannelTargets(targets, area, 1), byteLimits, counted, kFitSweeps);
    FitRegionMeans(blue, ChannelTargets(targets, area, 2), byteLimits, counted, kFitSweeps);

    // Masked-out pixels are painted as well, so letters and shadows have cloud beneath them to
    // blend with.
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            image.At(area.left + x, area.top + y) = {ToByte(red.At(x, y)), ToByte(green.At(x, y)),
                                                     ToByte(blue.At(x, y))};
        }
    }
}

// The strip's means are those of its bare ground, between the letters and around the glyphs.
CountedMask TitleGroundMask() {
    CountedMask counted(std::size_t(kTitleStrip.width) * kTitleStrip.height, true);
    const TextCoverage title = RenderText(kTitle);
    for (int y = 0; y < title.height; ++y) {
        for (int x = 0; x < title.width; ++x) {
            // Even the faintest edge blend is left out, since its final colour is not pure ground.
            if (title.At(x, y) != 0) {
                counted[std::size_t(kTitleTop + y) * kTitleStrip.width + kTitleLeft + x] = false;
            }
        }
    }
    // The whole rectangle is left out, including the bare pixels between the shapes: columns 212
    // to 223 for the minimize glyph with its shadow, 224 to 227 for the 'x'.
    for (int y = kGlyphArea.top; y <= kGlyphArea.Bottom(); ++y) {
        for (int x = kGlyphArea.left; x <= kGlyphArea.Right(); ++x) {
            counted[std::size_t(y) * kTitleStrip.width + x] = false;
        }
    }
    return counted;
}

// Levels 1 and 2 go 80/256 and 150/256 of the way to grey: a ground red of 39 becomes 89 or 133.
// Level 0 would fall through to white, so the caller must skip it.
Rgb LetterColour(Rgb ground, std::uint8_t coverage) {
    switch (coverage) {
    case 1:
        return Blend(ground, kLetterGrey, 80);
    case 2:
        return Blend(ground, kLetterGrey, 150);
    case 3:
        return kLetterGrey;
    default:
        return kLetterWhite;
    }
}

void PaintText(RgbImage& image, std::string_view text, int left, int top) {
    const TextCoverage coverage = RenderText(text);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (const auto level = coverage.At(x, y); level != 0) {
                Rgb& pixel = image.At(left + x, top + y);
                pixel = LetterColour(pixel, level);
            }
        }
    }
}

void FillBox(RgbImage& image, const Box& box, Rgb colour) {
    for (int y = box.top; y <= box.Bottom(); ++y) {
        for (int x = box.left; x <= box.Right(); ++x) {
            image.At(x, y) = colour;
        }
    }
}

void ShadeBox(RgbImage& image, const Box& box, int weight) {
    for (int y = box.top; y <= box.Bottom(); ++y) {
        for (int x = box.left; x <= box.Right(); ++x) {
            // The result depends on the pixel already there, so shading a pixel twice darkens it
            // further. The boxes in PaintMinimizeGlyph are laid out without overlap for an even
            // edge.
            image.At(x, y) = Blend(image.At(x, y), kGlyphShadow, weight);
        }
    }
}

// A down arrow over a yellow bar and a grey line, with a soft-edged drop shadow behind.
void PaintMinimizeGlyph(RgbImage& image) {
    constexpr int kHalfShade = 140;
    ShadeBox(image, {219, 3, 4, 1}, kHalfShade);
    ShadeBox(image, {223, 3, 1, 9}, kHalfShade);
    FillBox(image, {219, 4, 4, 8}, kGlyphShadow);
    ShadeBox(image, {212, 12, 2, 1}, kHalfShade);
    FillBox(image, {219, 12, 4, 1}, kGlyphShadow);
    ShadeBox(image, {223, 12, 1, 5}, kHalfShade);
    ShadeBox(image, {212, 13, 1, 4}, kHalfShade);
    FillBox(image, {213, 13, 10, 3}, kGlyphShadow);
    ShadeBox(image, {213, 16, 10, 1}, kHalfShade);

    // The shape itself takes columns 214 to 218 and rows 5 to 12. It shares no pixel with the
    // shadow boxes above.
    FillBox(image, {216, 5, 1, 6}, kArrowRed);
    // The wide row at 9 and the end of the shaft at row 10 together form the arrow's tip.
    FillBox(image, {215, 9, 3, 1}, kArrowRed);
    FillBox(image, {214, 11, 5, 1}, kBarYellow);
    FillBox(image, {214, 12, 5, 1}, kBarGrey);
}

void PaintFrame(RgbImage& image) {
    FillBox(image, {kPanel.left, kPanel.top, kPanel.width, 1}, kFrameLavender);
    FillBox(image, {kPanel.left, kPanel.Bottom(), kPanel.width, 1}, kFrameLavender);
    FillBox(image, {kPanel.left, kPanel.top, 1, kPanel.height}, kFrameLavender);
    FillBox(image, {kPanel.Right(), kPanel.top, 1, kPanel.height}, kFrameLavender);
}

} // namespace

RgbImage DrawSkin() {
    RgbImage image(kSkinWidth, kSkinHeight, kSeparatorBlack);
    const CountedMask titleGround = TitleGroundMask();
    // This overwrites the whole strip, so it has to run before the text and the glyphs.
    PaintCloud(image, kTitleStrip, TitleTargets(titleGround), titleGround,
               {kTitleRamp, kTitleOctaves, 0x51a7e3u, 1});
    PaintText(image, kTitle, kTitleLeft, kTitleTop);
    PaintText(image, "x", kCloseGlyphLeft, 0);
    PaintMinimizeGlyph(image);
    PaintFrame(image);
    // The empty mask counts every pixel. The cloud stays inside the frame and leaves the lavender
    // lines untouched.
    PaintCloud(image, kPanelInterior, PanelTargets(), {},
               {kPanelRamp, kPanelOctaves, 0xc10dd5u, 2});
    return image;
}

IndexedImage MakeSkinPicture() {
    // The quantizer throws when a reserved colour is missing from the picture, so each colour in
    // kExactSkinColours must still be painted somewhere: the black, for instance, by the two
    // separator rows. With 8 entries reserved, 248 are left for the clouds and blends.
    return QuantizeToPalette(DrawSkin(), kExactSkinColours);
}

} // namespace quorvel::skin
