/*
 * Turns an image into SVG text by joining equal neighbouring pixels of a row into one rectangle.
 * Runs do not continue into the next row, so each rectangle is one unit high, and the view box
 * makes one unit one source pixel.
 */
#include "IconSvg.h"

#include <array>
#include <sstream>

namespace quorvel::skin {
namespace {

std::string HexColour(Rgb colour) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int channel : std::array<int, 3>{colour.r, colour.g, colour.b}) {
        // High half first: 192 gives "c0".
        text += kDigits[channel >> 4];
        text += kDigits[channel & 15];
    }
    return text;
}

} // namespace

std::string EncodeIconSvg(const RgbaImage& image) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width << "\" height=\""
        << image.height << "\" viewBox=\"0 0 " << image.width << ' ' << image.height
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height; ++y) {
        int x = 0;
        while (x < image.width) {
            const Rgba start = image.At(x, y);
            int end = x + 1;
            // Alpha is part of the comparison, so a clear pixel ends a run of black ones.
            while (end < image.width && image.At(end, y) == start) {
                ++end;
            }
            // Clear runs are skipped and leave the background open.
            if (start.alpha != 0) {
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << HexColour(start.colour) << "\"/>\n";
            }
            x = end;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace quorvel::skin
