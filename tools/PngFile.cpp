/*
 * Copies an RGBA picture into a QImage pixel by pixel and lets Qt's PNG writer encode it into
 * memory, from where the bytes are returned.
 */
#include "PngFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <stdexcept>

namespace quorvel::skin {

std::vector<std::uint8_t> EncodePngFile(const RgbaImage& image) {
    // This has to come first, because the loops below trust width and height when they read the
    // pixels.
    if (!image.IsComplete()) {
        throw std::invalid_argument("a PNG needs pixels, as many as its width and height say");
    }
    QImage picture(image.width, image.height, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height; ++y) {
        // Format_RGBA8888 keeps the bytes in the order red, green, blue, alpha on any byte order
        // of the machine, so the four writes need no swapping.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = image.At(x, y);
            line[4 * x] = pixel.colour.r;
            line[4 * x + 1] = pixel.colour.g;
            line[4 * x + 2] = pixel.colour.b;
            line[4 * x + 3] = pixel.alpha;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // for PNG: the strongest compression, the pixels stay exact
    if (!writer.write(picture)) {
        throw std::runtime_error("Qt cannot write the PNG: " + writer.errorString().toStdString());
    }
    return {bytes.begin(), bytes.end()};
}

} // namespace quorvel::skin
