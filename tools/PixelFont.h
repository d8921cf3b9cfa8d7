#pragma once

#include "Images.h"

#include <cstdint>
#include <string_view>

namespace quorvel::skin {

// A hand-drawn face for the skin's lettering: condensed and squarish, capitals and figures
// 11 pixels tall, lower case 7, with its own anti-aliasing drawn in.
inline constexpr int kGlyphHeight = 11;
inline constexpr int kLetterGap = 2;

// How much a pixel is covered: 0 not at all, 1 and 2 edge blends, 3 the letter body, 4 its core.
inline constexpr std::uint8_t kCoreCoverage = 4;

using TextCoverage = Grid<std::uint8_t>;

// The text set in the face, glyphs kLetterGap apart, the top row being the capitals' top.
// Throws std::invalid_argument for a character that the face does not have.
TextCoverage RenderText(std::string_view text);

} // namespace quorvel::skin
