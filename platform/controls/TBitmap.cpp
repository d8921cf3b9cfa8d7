#include "TBitmap.h"

#include <QColor>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kClassName = "TBitmap";
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kPaletteSize = 256;
constexpr std::int64_t kMaxDimension = 32768;

[[noreturn]] void Fail(const std::string& why) {
    throw EInvalidGraphic("Invalid bitmap: " + why);
}

// Little-endian fields read at checked offsets: nothing is read past the end of the data.
class Reader {
public:
    Reader(std::span<const std::byte> data, const char* what) : data_(data), what_(what) {}

    std::size_t Size() const { return data_.size(); }

    std::span<const std::byte> Bytes(std::size_t offset, std::size_t count) const {
        if (offset > data_.size() || count > data_.size() - offset) {
            Fail(std::string(what_) + " ends after " + std::to_string(data_.size()) +
                 " bytes, before the " + std::to_string(count) + " bytes at offset " +
                 std::to_string(offset));
        }
        return data_.subspan(offset, count);
    }

    std::uint8_t U8(std::size_t offset) const {
        return std::to_integer<std::uint8_t>(Bytes(offset, 1)[0]);
    }
    std::uint16_t U16(std::size_t offset) const {
        const auto b = Bytes(offset, 2);
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(b[0]) |
                                          std::to_integer<unsigned>(b[1]) << 8);
    }
    std::uint32_t U32(std::size_t offset) const {
        const auto b = Bytes(offset, 4);
        return std::to_integer<std::uint32_t>(b[0]) | std::to_integer<std::uint32_t>(b[1]) << 8 |
               std::to_integer<std::uint32_t>(b[2]) << 16 |
               std::to_integer<std::uint32_t>(b[3]) << 24;
    }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

private:
    std::span<const std::byte> data_;
    const char* what_;
};

std::span<const std::byte> UnwrapStoredRecord(std::span<const std::byte> record) {
    const Reader reader(record, "the picture record");
    const std::size_t nameLength = reader.U8(0);
    const auto name = reader.Bytes(1, nameLength);
    const std::string_view actual(reinterpret_cast<const char*>(name.data()), name.size());
    if (actual != kClassName) {
        Fail("the picture record holds class \"" + std::string(actual) + "\", not \"" +
             std::string(kClassName) + "\"");
    }
    const std::size_t lengthOffset = 1 + nameLength;
    const std::uint32_t fileLength = reader.U32(lengthOffset);
    const std::size_t fileOffset = lengthOffset + 4;
    const auto file = reader.Bytes(fileOffset, fileLength);
    if (fileOffset + fileLength != record.size()) {
        Fail("the picture record has " + std::to_string(record.size() - fileOffset - fileLength) +
             " bytes after its bitmap file");
    }
    return file;
}

struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    std::size_t stride = 0;
    std::size_t paletteOffset = 0;
    std::uint32_t colours = 0;
    std::size_t pixelOffset = 0;
};

BitmapLayout ReadHeaders(const Reader& file) {
    if (file.U8(0) != 'B' || file.U8(1) != 'M') {
        Fail("the file does not start with the signature \"BM\"");
    }
    if (file.U32(2) != file.Size()) {
        Fail("the file header gives a size of " + std::to_string(file.U32(2)) +
             " bytes, the file has " + std::to_string(file.Size()));
    }
    const std::uint32_t headerSize = file.U32(14);
    if (headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize &&
        headerSize != kV5HeaderSize) {
        Fail("unsupported information header size " + std::to_string(headerSize));
    }
    const std::int64_t width = file.I32(18);
    const std::int64_t signedHeight = file.I32(22);
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (width <= 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        Fail("unusable dimensions " + std::to_string(width) + " x " + std::to_string(signedHeight));
    }
    if (file.U16(26) != 1) {
        Fail(std::to_string(file.U16(26)) + " colour planes, expected 1");
    }
    if (file.U16(28) != 8) {
        Fail(std::to_string(file.U16(28)) + " bits per pixel; only 8-bit bitmaps are supported");
    }
    if (file.U32(30) != kNoCompression) {
        Fail("compression method " + std::to_string(file.U32(30)) +
             "; only uncompressed bitmaps are supported");
    }

    BitmapLayout layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.bottomUp = signedHeight > 0;
    layout.stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    const std::size_t pixelBytes = layout.stride * static_cast<std::size_t>(height);
    const std::uint32_t imageSize = file.U32(34);
    if (imageSize != 0 && imageSize < pixelBytes) {
        Fail("the header gives a pixel array of " + std::to_string(imageSize) + " bytes, " +
             std::to_string(pixelBytes) + " are needed");
    }
    const std::uint32_t coloursUsed = file.U32(46);
    if (coloursUsed > kPaletteSize) {
        Fail(std::to_string(coloursUsed) + " colours for an 8-bit bitmap");
    }
    layout.colours = coloursUsed == 0 ? kPaletteSize : coloursUsed;
    layout.paletteOffset = kFileHeaderSize + headerSize;
    layout.pixelOffset = file.U32(10);
    if (layout.pixelOffset < layout.paletteOffset + 4 * std::size_t{layout.colours}) {
        Fail("the pixel array at offset " + std::to_string(layout.pixelOffset) +
             " overlaps the headers and the colour table");
    }
    file.Bytes(layout.pixelOffset, pixelBytes);
    return layout;
}

QList<QRgb> ReadColourTable(const Reader& file, const BitmapLayout& layout) {
    const auto entries = file.Bytes(layout.paletteOffset, 4 * std::size_t{layout.colours});
    QList<QRgb> table(layout.colours);
    for (std::uint32_t i = 0; i < layout.colours; ++i) {
        const auto entry = entries.subspan(4 * std::size_t{i}, 4);
        table[i] = qRgb(std::to_integer<int>(entry[2]), std::to_integer<int>(entry[1]),
                        std::to_integer<int>(entry[0]));
    }
    return table;
}

QImage DecodeBitmapFile(std::span<const std::byte> bytes) {
    const Reader file(bytes, "the bitmap file");
    const BitmapLayout layout = ReadHeaders(file);
    const auto pixels =
        file.Bytes(layout.pixelOffset, layout.stride * static_cast<std::size_t>(layout.height));

    QImage image(layout.width, layout.height, QImage::Format_Indexed8);
    if (image.isNull()) {
        Fail("no memory for a picture of " + std::to_string(layout.width) + " x " +
             std::to_string(layout.height));
    }
    image.setColorTable(ReadColourTable(file, layout));
    const auto width = static_cast<std::size_t>(layout.width);
    for (int row = 0; row < layout.height; ++row) {
        const int y = layout.bottomUp ? layout.height - 1 - row : row;
        const auto source = pixels.subspan(static_cast<std::size_t>(row) * layout.stride, width);
        const auto highest =
            std::to_integer<std::uint32_t>(*std::max_element(source.begin(), source.end()));
        if (highest >= layout.colours) {
            Fail("colour index " + std::to_string(highest) + " on row " + std::to_string(y) +
                 " lies beyond the " + std::to_string(layout.colours) + "-entry colour table");
        }
        std::memcpy(image.scanLine(y), source.data(), width);
    }
    return image;
}

} // namespace

void TBitmap::LoadFromStoredRecord(std::span<const std::byte> record) {
    image_ = DecodeBitmapFile(UnwrapStoredRecord(record));
}

void TBitmap::LoadFromStoredRecord(const QByteArray& record) {
    LoadFromStoredRecord(
        std::as_bytes(std::span(record.constData(), static_cast<std::size_t>(record.size()))));
}
