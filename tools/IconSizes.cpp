/*
 * Serves the larger icon sizes by enlarging a smaller drawing a whole number of times. IconAtSize
 * picks the drawing and the factor, and ScaleByWhole repeats the pixels.
 */
#include "IconSizes.h"

#include "IconPicture.h"

#include <stdexcept>
#include <string>

namespace quorvel::skin {

RgbaImage ScaleByWhole(const RgbaImage& image, int factor) {
    if (factor < 1) {
        throw std::invalid_argument("a scale factor must be at least 1");
    }
    RgbaImage scaled(image.width * factor, image.height * factor);
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            // Integer division leads back to the source pixel: with factor 4, x from 8 to 11 reads
            // source x 2.
            scaled.At(x, y) = image.At(x / factor, y / factor);
        }
    }
    return scaled;
}

RgbaImage IconAtSize(int size) {
    // The cases must cover kThemeIconSizes, because the icon tool requests each size in that list.
    switch (size) {
    case 16:
    case 22:
    case 24:
    case 32:
        return DrawIcon(size);
    case 48:
        return ScaleByWhole(DrawIcon(24), 2);
    case 64:
        return ScaleByWhole(DrawIcon(32), 2);
    case 128:
        return ScaleByWhole(DrawIcon(32), 4);
    default:
        throw std::invalid_argument("the icon is not made at " + std::to_string(size) + " pixels");
    }
}

} // namespace quorvel::skin
