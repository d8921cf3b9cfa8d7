#pragma once

#include "Images.h"

#include <array>

namespace quorvel::skin {

inline constexpr int kSkinWidth = 229;
inline constexpr int kSkinHeight = 95;

// The colours that the skin shows exactly; the picture's palette starts with them.
inline constexpr Rgb kSeparatorBlack{0, 0, 0};
inline constexpr Rgb kLetterWhite{255, 255, 255};
inline constexpr Rgb kArrowRed{255, 0, 0};
inline constexpr Rgb kBarYellow{255, 246, 0};
inline constexpr Rgb kBarGrey{129, 126, 148};
inline constexpr Rgb kGlyphShadow{20, 14, 51};
inline constexpr Rgb kFrameLavender{169, 158, 251};
inline constexpr Rgb kLetterGrey{200, 199, 207};
inline constexpr std::array kExactSkinColours{kSeparatorBlack, kLetterWhite, kArrowRed,
                                              kBarYellow,      kBarGrey,     kGlyphShadow,
                                              kFrameLavender,  kLetterGrey};

// The skin in full colour: the cloudy title strip with the title and the two glyphs, the
// black separator and the framed cloud panel.
RgbImage DrawSkin();

// The skin reduced to its 256-colour palette, every entry different and used.
IndexedImage MakeSkinPicture();

} // namespace quorvel::skin
