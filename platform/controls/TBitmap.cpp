#include "TBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kClassName = "TBitmap";
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kFileSizeField = 2;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoHeaderSizeField = 14;
constexpr std::array<quint32, 3> kInfoHeaderSizes{40, 108, 124};
constexpr std::size_t kBitsPerPixelField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kImageSizeField = 34;

[[noreturn]] void Fail(const std::string& why) {
    throw EInvalidGraphic("Invalid bitmap: " + why);
}

void NeedBytes(std::span<const std::byte> record, std::size_t end) {
    if (end > record.size()) {
        Fail("the picture record ends after " + std::to_string(record.size()) + " bytes, before " +
             std::to_string(end));
    }
}

// The record's head: the class name's length, the class name, the bitmap file's length.
std::span<const std::byte> BitmapFileOf(std::span<const std::byte> record) {
    NeedBytes(record, 1);
    const std::size_t nameLength = std::to_integer<std::size_t>(record[0]);
    NeedBytes(record, 1 + nameLength);
    const std::string_view name(reinterpret_cast<const char*>(record.data()) + 1, nameLength);
    if (name != kClassName) {
        Fail("the picture record holds class \"" + std::string(name) + "\", not \"" +
             std::string(kClassName) + "\"");
    }
    const std::size_t fileOffset = 1 + nameLength + kLengthSize;
    NeedBytes(record, fileOffset);
    const std::size_t fileLength = qFromLittleEndian<quint32>(record.data() + 1 + nameLength);
    NeedBytes(record, fileOffset + fileLength);
    if (record.size() != fileOffset + fileLength) {
        Fail("the picture record has " + std::to_string(record.size() - fileOffset - fileLength) +
             " bytes after its bitmap file");
    }
    return record.subspan(fileOffset, fileLength);
}

quint32 U32(std::span<const std::byte> file, std::size_t offset) {
    return qFromLittleEndian<quint32>(file.data() + offset);
}

// Qt also reads core and OS/2 headers, whose fields lie elsewhere, and reads 4-bit and
// run-length encoded bitmaps into an 8-bit indexed image; the picture is an uncompressed
// 256-colour one with a Windows information header.
void CheckHeaderFields(std::span<const std::byte> file) {
    if (file.size() < kInfoHeaderSizeField + 4) {
        return; // too short for Qt as well
    }
    const quint32 headerSize = U32(file, kInfoHeaderSizeField);
    if (std::find(kInfoHeaderSizes.begin(), kInfoHeaderSizes.end(), headerSize) ==
        kInfoHeaderSizes.end()) {
        Fail("unsupported information header size " + std::to_string(headerSize));
    }
    if (file.size() < kCompressionField + 4) {
        return;
    }
    const auto bits = qFromLittleEndian<quint16>(file.data() + kBitsPerPixelField);
    if (bits != 8) {
        Fail(std::to_string(bits) + " bits per pixel; only 8-bit bitmaps are supported");
    }
    if (const quint32 compression = U32(file, kCompressionField); compression != 0) {
        Fail("compression method " + std::to_string(compression) +
             "; only uncompressed bitmaps are supported");
    }
}

// Qt trusts neither the file's size nor where its pixels lie: it reads what follows the colour
// table and leaves rows that the file lacks as they were allocated.
void CheckLayout(std::span<const std::byte> file, const QImage& image) {
    if (const quint32 size = U32(file, kFileSizeField); size != file.size()) {
        Fail("the file header gives a size of " + std::to_string(size) + " bytes, the file has " +
             std::to_string(file.size()));
    }
    const std::size_t stride = (std::size_t(image.width()) + 3) / 4 * 4;
    const std::size_t pixelBytes = stride * std::size_t(image.height());
    if (const quint32 declared = U32(file, kImageSizeField);
        declared != 0 && declared < pixelBytes) {
        Fail("the header gives a pixel array of " + std::to_string(declared) + " bytes, " +
             std::to_string(pixelBytes) + " are needed");
    }
    const std::size_t pixelOffset = U32(file, kPixelOffsetField);
    const std::size_t tableEnd =
        kFileHeaderSize + U32(file, kInfoHeaderSizeField) + 4 * std::size_t(image.colorCount());
    if (pixelOffset < tableEnd) {
        Fail("the pixel array at offset " + std::to_string(pixelOffset) +
             " overlaps the headers and the colour table");
    }
    if (pixelOffset + pixelBytes > file.size()) {
        Fail("the bitmap file ends after " + std::to_string(file.size()) + " bytes, before the " +
             std::to_string(pixelBytes) + " bytes of pixels at offset " +
             std::to_string(pixelOffset));
    }
}

// Qt leaves an index past the colour table in the image; such a pixel has no colour.
void CheckIndicesInTable(const QImage& image) {
    const int colours = int(image.colorCount());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= colours) {
                Fail("colour index " + std::to_string(line[x]) + " on row " + std::to_string(y) +
                     " lies beyond the " + std::to_string(colours) + "-entry colour table");
            }
        }
    }
}

// Qt's own BMP reader, asked for by name: with detection on, Qt would first load every image
// plugin it has to ask each whether it reads BMP.
QImage ReadWithQtBmpReader(std::span<const std::byte> file) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer device(&bytes);
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DecodeBitmapFile(std::span<const std::byte> file) {
    CheckHeaderFields(file);
    const QImage image = ReadWithQtBmpReader(file);
    if (image.isNull() || image.format() != QImage::Format_Indexed8) {
        Fail("the bitmap file of " + std::to_string(file.size()) + " bytes cannot be decoded");
    }
    CheckLayout(file, image);
    CheckIndicesInTable(image);
    return image;
}

} // namespace

void TBitmap::LoadFromStoredRecord(std::span<const std::byte> record) {
    image_ = DecodeBitmapFile(BitmapFileOf(record));
}

void TBitmap::LoadFromStoredRecord(const QByteArray& record) {
    LoadFromStoredRecord(
        std::as_bytes(std::span(record.constData(), static_cast<std::size_t>(record.size()))));
}
