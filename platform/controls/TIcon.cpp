/*
 * Reads an icon file in two passes: the directory is walked and each image it lists is checked
 * against the raw bytes, then Qt decodes them all. A failed check or decode throws through Fail,
 * and the member list is assigned only once every image is decoded, so a failed load changes
 * nothing. The small readers of 8, 16 and 32 bits do no bounds check: NeedBytes must have covered
 * their range first.
 */
#include "TIcon.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <string>

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr quint32 kInfoHeaderSize = 40;

[[noreturn]] void Fail(const std::string& why) {
    throw EInvalidGraphic("Invalid icon: " + why);
}

// The end is exclusive, so bytes that stop exactly there pass.
void NeedBytes(std::span<const std::byte> bytes, std::size_t end, const char* what) {
    if (end > bytes.size()) {
        Fail(std::string(what) + " ends after " + std::to_string(bytes.size()) + " bytes, before " +
             std::to_string(end));
    }
}

quint16 U16(std::span<const std::byte> bytes, std::size_t offset) {
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

quint32 U32(std::span<const std::byte> bytes, std::size_t offset) {
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

std::uint8_t U8(std::span<const std::byte> bytes, std::size_t offset) {
    return std::to_integer<std::uint8_t>(bytes[offset]);
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t Stride(int width, int bits) {
    // Rounds the row's bits up to whole words: 17 pixels of 4 bits are 68 bits, so 3 words or 12
    // bytes.
    return (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
}

struct Entry {
    int width;
    int height;
    // A view into the caller's file bytes, not a copy; it must not outlive them.
    std::span<const std::byte> image;
};

// A size of 0 in the directory stands for 256.
int DirectorySize(std::uint8_t stored) {
    return stored == 0 ? 256 : stored;
}

Entry EntryAt(std::span<const std::byte> file, std::size_t index) {
    const std::size_t at = kDirectorySize + index * kEntrySize;
    NeedBytes(file, at + kEntrySize, "the icon directory");
    const quint32 size = U32(file, at + 8);
    const quint32 offset = U32(file, at + 12);
    // The offset is widened before the addition, so that where std::size_t has 64 bits two large
    // 32-bit values cannot wrap round and pass.
    if (std::size_t(offset) + size > file.size()) {
        Fail("image " + std::to_string(index) + " of " + std::to_string(size) +
             " bytes at offset " + std::to_string(offset) + " lies past the end of the " +
             std::to_string(file.size()) + "-byte file");
    }
    return {DirectorySize(U8(file, at)), DirectorySize(U8(file, at + 1)),
            file.subspan(offset, size)};
}

// Stricter than Qt's reader, which goes by the image header and draws what it can: the header must
// agree with the directory, the format must be one the program's icon uses, the image whole and
// every colour index within its table. The colour bits and the mask below them count as one
// bitmap of twice the height.
void CheckImage(const Entry& entry) {
    const auto image = entry.image;
    NeedBytes(image, kInfoHeaderSize, "the image header");
    if (U32(image, 0) != kInfoHeaderSize) {
        Fail("unsupported image header size " + std::to_string(U32(image, 0)));
    }
    const auto width = static_cast<qint32>(U32(image, 4));
    const auto height = static_cast<qint32>(U32(image, 8));
    // Read as signed, a negative height (rows stored top down) fails here too, which the row order
    // used below relies on. A 32 x 32 entry needs a header height of 64.
    if (width != entry.width || height != 2 * entry.height) {
        Fail("the image header gives " + std::to_string(width) + " x " + std::to_string(height) +
             ", the directory " + std::to_string(entry.width) + " x " +
             std::to_string(entry.height) + " with its mask");
    }
    const quint16 bits = U16(image, 14);
    if (bits != 4 && bits != 8) {
        Fail(std::to_string(bits) + " bits per pixel; only 4- and 8-bit images are supported");
    }
    if (const quint32 compression = U32(image, 16); compression != 0) {
        Fail("compression method " + std::to_string(compression) +
             "; only uncompressed images are supported");
    }
    // A stored count of 0 means the full table: 16 colours at 4 bits, 256 at 8.
    const quint32 tableSize = U32(image, 32) == 0 ? 1u << bits : U32(image, 32);
    if (tableSize > 1u << bits) {
        Fail(std::to_string(tableSize) + " colours for " + std::to_string(bits) +
             " bits per pixel");
    }

    // For a 32 x 32 image of 4 bits with a full table, the colour bits start at 40 + 64 = 104, the
    // mask at 104 + 16 * 32 = 616, and the image needs 616 + 4 * 32 = 744 bytes.
    const std::size_t colourBits = kInfoHeaderSize + 4 * std::size_t(tableSize);
    const std::size_t colourStride = Stride(entry.width, bits);
    const std::size_t maskBits = colourBits + colourStride * std::size_t(entry.height);
    NeedBytes(image, maskBits + Stride(entry.width, 1) * std::size_t(entry.height), "the image");

    for (int y = 0; y < entry.height; ++y) {
        // Rows are stored from the bottom up.
        const std::size_t row = colourBits + std::size_t(entry.height - 1 - y) * colourStride;
        for (int x = 0; x < entry.width; ++x) {
            // At 4 bits two pixels share a byte, the left one in the high half: pixels 4 and 5
            // both lie in byte 2 of the row.
            const std::uint8_t byte = U8(image, row + std::size_t(x) * bits / 8);
            const std::uint8_t index = bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
            if (index >= tableSize) {
                Fail("colour index " + std::to_string(index) + " on row " + std::to_string(y) +
                     " lies beyond the " + std::to_string(tableSize) + "-entry colour table");
            }
        }
    }
}

// Qt's own icon reader, asked for by name: with detection on, Qt would first load every image
// plugin it has to ask each whether it reads icons. Masked pixels come out clear.
QList<QImage> ReadWithQtIcoReader(std::span<const std::byte> file, const QList<Entry>& entries) {
    // Borrows the file's bytes without copying; the reader is done with them before this function
    // returns.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    QBuffer device(&bytes);
    QImageReader reader(&device, "ico");
    reader.setAutoDetectImageFormat(false);
    QList<QImage> images;
    for (int i = 0; i < entries.size(); ++i) {
        const QImage image = reader.jumpToImage(i) ? reader.read() : QImage();
        // A failed jump or read gives a null image of size 0 x 0. No entry has that size, since a
        // stored 0 became 256, so this one comparison catches failures and wrong sizes alike.
        if (image.size() != QSize(entries[i].width, entries[i].height)) {
            Fail("image " + std::to_string(i) + " cannot be decoded" +
                 (reader.error() == QImageReader::UnsupportedFormatError
                      ? " (Qt's icon reader is not installed)"
                      : ""));
        }
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

} // namespace

void TIcon::LoadFromIconFile(std::span<const std::byte> file) {
    NeedBytes(file, kDirectorySize, "the icon directory");
    // Cursor files share this directory layout but have type 2, so they are refused here.
    if (U16(file, 0) != 0 || U16(file, 2) != 1) {
        Fail("not an icon file (reserved " + std::to_string(U16(file, 0)) + ", type " +
             std::to_string(U16(file, 2)) + ")");
    }
    const quint16 count = U16(file, 4);
    if (count == 0) {
        Fail("the directory lists no image");
    }
    QList<Entry> entries;
    // Every entry is checked before any is decoded, so one bad image rejects the whole file.
    for (std::size_t i = 0; i < count; ++i) {
        entries.append(EntryAt(file, i));
        CheckImage(entries.back());
    }
    images_ = ReadWithQtIcoReader(file, entries);
}

void TIcon::LoadFromIconFile(const QByteArray& file) {
    LoadFromIconFile(
        std::as_bytes(std::span(file.constData(), static_cast<std::size_t>(file.size()))));
}

// Needs a running QGuiApplication, as pixmaps do. With no images loaded the result is a null icon.
QIcon TIcon::ToQIcon() const {
    QIcon icon;
    for (const QImage& image : images_) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
