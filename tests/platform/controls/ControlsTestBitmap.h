#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <cstdint>
#include <string_view>

// Builds stored picture records the way the layout keeps them, so that tests can hand the controls
// pictures of known pixels and spoil single fields of them.
namespace controls_test {

// Field offsets inside the bitmap file.
inline constexpr int kFileSizeField = 2;
inline constexpr int kPixelOffsetField = 10;
inline constexpr int kHeaderSizeField = 14;
inline constexpr int kWidthField = 18;
inline constexpr int kHeightField = 22;
inline constexpr int kPlanesField = 26;
inline constexpr int kBitsField = 28;
inline constexpr int kCompressionField = 30;
inline constexpr int kImageSizeField = 34;
inline constexpr int kColoursUsedField = 46;
inline constexpr int kColourTable = 54;

// The bitmap file starts after the class name and the length in the record.
inline constexpr int kFileInRecord = 12;

struct TestPicture {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    QList<std::uint8_t> indices; // row by row from the top
    std::uint8_t padding = 0;    // the filler byte at the end of each stored row
};

inline void PutU16(QByteArray& bytes, int offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

inline void PutU32(QByteArray& bytes, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

inline std::uint32_t GetU32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// An uncompressed 8-bit bitmap file, rows stored bottom-up and padded to multiples of 4 bytes.
inline QByteArray BitmapFile(const TestPicture& picture) {
    const int stride = (picture.width + 3) / 4 * 4;
    const int paletteBytes = 4 * static_cast<int>(picture.palette.size());
    const int pixelOffset = kColourTable + paletteBytes;
    const int fileSize = pixelOffset + stride * picture.height;

    QByteArray file(fileSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, kFileSizeField, static_cast<std::uint32_t>(fileSize));
    PutU32(file, kPixelOffsetField, static_cast<std::uint32_t>(pixelOffset));
    PutU32(file, kHeaderSizeField, 40);
    PutU32(file, kWidthField, static_cast<std::uint32_t>(picture.width));
    PutU32(file, kHeightField, static_cast<std::uint32_t>(picture.height));
    PutU16(file, kPlanesField, 1);
    PutU16(file, kBitsField, 8);
    PutU32(file, kImageSizeField, static_cast<std::uint32_t>(stride * picture.height));
    PutU32(file, 38, 2834);
    PutU32(file, 42, 2834);
    PutU32(file, kColoursUsedField, static_cast<std::uint32_t>(picture.palette.size()));
    for (int i = 0; i < picture.palette.size(); ++i) {
        const QRgb colour = picture.palette[i];
        file[kColourTable + 4 * i] = static_cast<char>(qBlue(colour));
        file[kColourTable + 4 * i + 1] = static_cast<char>(qGreen(colour));
        file[kColourTable + 4 * i + 2] = static_cast<char>(qRed(colour));
    }
    for (int y = 0; y < picture.height; ++y) {
        const int stored = pixelOffset + (picture.height - 1 - y) * stride;
        for (int x = 0; x < stride; ++x) {
            file[stored + x] = static_cast<char>(
                x < picture.width ? picture.indices[y * picture.width + x] : picture.padding);
        }
    }
    return file;
}

inline QByteArray StoredRecord(const QByteArray& file, std::string_view className = "TBitmap") {
    QByteArray record;
    record.append(static_cast<char>(className.size()));
    record.append(className.data(), static_cast<qsizetype>(className.size()));
    QByteArray length(4, '\0');
    PutU32(length, 0, static_cast<std::uint32_t>(file.size()));
    record.append(length);
    record.append(file);
    return record;
}

// A picture of one colour, for controls whose pixels do not matter.
inline TestPicture PlainPicture(int width, int height, QRgb colour) {
    return {width, height, {colour}, QList<std::uint8_t>(width * height, 0)};
}

// Alternating colours, so that a pixel copied from the wrong place shows.
inline TestPicture CheckerPicture(int width, int height, QRgb even, QRgb odd) {
    TestPicture picture{width, height, {even, odd}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.indices.append(static_cast<std::uint8_t>((x + y) % 2));
        }
    }
    return picture;
}

} // namespace controls_test
