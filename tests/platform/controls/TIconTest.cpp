/*
 * Builds icon files in memory and checks that TIcon reads the images with their masks, agrees with
 * Qt's reader on the program's icon and refuses broken files. IconFileOf writes the directory and
 * appends one block from ImageBytes for each image, and ExpectPixels compares what was read with
 * the TestIconImage that made the file. Many refused cases patch the one-image file from GoodFile
 * at an offset and go through ExpectRefused, which starts from an empty icon. A separate test
 * checks that a loaded icon keeps its images when a later file fails.
 */
#include "TIcon.h"

#include "ControlsTestBitmap.h"
#include "IconFile.h"
#include "IconPicture.h"
#include "RefusedGraphic.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace controls_test;

namespace {

constexpr int kDirectory = 6;
constexpr int kEntry = 16;

struct TestIconImage {
    int width = 0;
    int height = 0;
    int bits = 4;
    QList<QRgb> palette;
    QList<std::uint8_t> indices; // row by row from the top
    QList<bool> clear;           // the mask, row by row from the top
};

// Rows are padded to whole groups of 32 bits: 3 pixels of 4 bits are 12 bits and take 4 bytes, 5
// pixels of 8 bits are 40 and take 8.
int Stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// One image as an icon file stores it: the header, the colour table, the colour rows and the mask
// rows, both bottom-up. Filler bits are set, so that a reader that takes them for pixels shows.
QByteArray ImageBytes(const TestIconImage& icon) {
    const int colourStride = Stride(icon.width, icon.bits);
    const int maskStride = Stride(icon.width, 1);
    const int colours = 40 + 4 * int(icon.palette.size());
    QByteArray bytes(colours + (colourStride + maskStride) * icon.height, '\xFF');
    // The buffer is filled with 0xFF, so the header is cleared first; fields not written below,
    // such as the compression method at 16, must read as 0.
    bytes.replace(0, 40, QByteArray(40, '\0'));
    PutU32(bytes, 0, 40);
    PutU32(bytes, 4, std::uint32_t(icon.width));
    // The stored height counts the colour rows and the mask rows together, so a picture of 2 rows
    // stores 4.
    PutU32(bytes, 8, std::uint32_t(2 * icon.height));
    PutU16(bytes, 12, 1);
    PutU16(bytes, 14, std::uint16_t(icon.bits));
    PutU32(bytes, 32, std::uint32_t(icon.palette.size()));
    for (int i = 0; i < icon.palette.size(); ++i) {
        bytes[40 + 4 * i] = char(qBlue(icon.palette[i]));
        bytes[40 + 4 * i + 1] = char(qGreen(icon.palette[i]));
        bytes[40 + 4 * i + 2] = char(qRed(icon.palette[i]));
        bytes[40 + 4 * i + 3] = '\0';
    }
    for (int y = 0; y < icon.height; ++y) {
        const int row = colours + (icon.height - 1 - y) * colourStride;
        const int maskRow =
            colours + colourStride * icon.height + (icon.height - 1 - y) * maskStride;
        for (int x = 0; x < icon.width; ++x) {
            const std::uint8_t index = icon.indices[y * icon.width + x];
            if (icon.bits == 8) {
                bytes[row + x] = char(index);
            } else {
                // The left pixel of a pair goes into the high half, and the other half is kept.
                // Indices 1, 2, 3 turn the first byte from 0xFF into 0x1F and then 0x12, and the
                // second into 0x3F, whose low half stays filler.
                const int at = row + x / 2;
                const auto kept = std::uint8_t(bytes[at]) & (x % 2 == 0 ? 0x0F : 0xF0);
                bytes[at] = char(kept | (x % 2 == 0 ? index << 4 : index));
            }
            // The leftmost pixel is the highest bit, and a set bit means clear: false, true, false
            // turns 0xFF into 0x7F, leaves it, and then gives 0x5F.
            const auto bit = std::uint8_t(0x80 >> (x % 8));
            const auto maskByte = std::uint8_t(bytes[maskRow + x / 8]);
            bytes[maskRow + x / 8] =
                char(icon.clear[y * icon.width + x] ? maskByte | bit : maskByte & ~bit);
        }
    }
    return bytes;
}

QByteArray IconFileOf(const QList<TestIconImage>& images) {
    QByteArray file(kDirectory + kEntry * int(images.size()), '\0');
    PutU16(file, 2, 1);
    PutU16(file, 4, std::uint16_t(images.size()));
    for (int i = 0; i < images.size(); ++i) {
        const QByteArray image = ImageBytes(images[i]);
        const int entry = kDirectory + kEntry * i;
        file[entry] = char(images[i].width);
        file[entry + 1] = char(images[i].height);
        PutU16(file, entry + 4, 1);
        PutU16(file, entry + 6, std::uint16_t(images[i].bits));
        PutU32(file, entry + 8, std::uint32_t(image.size()));
        // The file's present size is where the image will start, so this must come before the
        // append. With two images the first starts at 38; ThreeByTwo takes 120 bytes, so the next
        // starts at 158.
        PutU32(file, entry + 12, std::uint32_t(file.size()));
        file.append(image);
    }
    return file;
}

// 3 x 2 in 16 colours: an odd width leaves half a byte and a padded row; two pixels are clear.
TestIconImage ThreeByTwo() {
    // The clear pixels have colours of their own, indices 2 and 7, so a reader that ignores the
    // mask is caught.
    TestIconImage icon{3, 2, 4, {}, {1, 2, 3, 15, 0, 7}, {false, true, false, false, false, true}};
    for (int i = 0; i < 16; ++i) {
        icon.palette.append(qRgb(16 * i, 255 - 16 * i, (53 * i) % 256));
    }
    return icon;
}

TestIconImage FiveByOneEightBit() {
    TestIconImage icon{5, 1, 8, {}, {200, 0, 255, 17, 128}, {false, false, true, false, false}};
    for (int i = 0; i < 256; ++i) {
        icon.palette.append(qRgb(i, (3 * i) % 256, 255 - i));
    }
    return icon;
}

void ExpectPixels(const QImage& image, const TestIconImage& icon) {
    ASSERT_EQ(image.width(), icon.width);
    ASSERT_EQ(image.height(), icon.height);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const int i = y * icon.width + x;
            const QRgb expected = icon.clear[i] ? qRgba(0, 0, 0, 0) : icon.palette[icon.indices[i]];
            EXPECT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(TIconTest, ReadsEachImageWithItsMask) {
    TIcon icon;
    EXPECT_TRUE(icon.Empty());
    icon.LoadFromIconFile(IconFileOf({ThreeByTwo(), FiveByOneEightBit()}));
    ASSERT_EQ(icon.Images().size(), 2);
    ExpectPixels(icon.Images()[0], ThreeByTwo());
    ExpectPixels(icon.Images()[1], FiveByOneEightBit());
    EXPECT_EQ(icon.ToQIcon().availableSizes(), (QList<QSize>{{3, 2}, {5, 1}}));
}

// The taskbar must show the same icon as Qt's own icon reader would give it.
TEST(TIconTest, ReadsTheProgramIconAsQtsIconReaderDoes) {
    const std::vector<std::uint8_t> stored =
        quorvel::skin::EncodeIconFile(quorvel::skin::DrawIcon(quorvel::skin::kIconSize));
    const QByteArray file(reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size()));
    // QImage's comparison takes the format into account, so Qt's result is brought to ARGB32
    // before it is compared.
    const QImage byQt = QImage::fromData(file, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(byQt.isNull()) << "Qt's icon reader is not installed";
    TIcon icon;
    icon.LoadFromIconFile(file);
    ASSERT_EQ(icon.Images().size(), 1);
    EXPECT_EQ(icon.Images()[0], byQt);
}

TEST(TIconTest, KeepsItsImagesWhenAFileFails) {
    TIcon icon;
    icon.LoadFromIconFile(IconFileOf({ThreeByTwo()}));
    // The length is given because the bytes start with a zero. Four bytes end inside the 6-byte
    // directory header.
    EXPECT_THROW(icon.LoadFromIconFile(QByteArray("\0\0\1\0", 4)), EInvalidGraphic);
    ASSERT_EQ(icon.Images().size(), 1);
    ExpectPixels(icon.Images()[0], ThreeByTwo());
}

// --- Files that must be refused ---

constexpr int kImage = kDirectory + kEntry; // the one image of a one-image file

QByteArray GoodFile() {
    return IconFileOf({ThreeByTwo()});
}

// The offset counts from the start of the file; the only image begins at kImage, 22, so kImage + 8
// is its height.
QByteArray WithU32(int offset, std::uint32_t value) {
    QByteArray file = GoodFile();
    PutU32(file, offset, value);
    return file;
}

QByteArray WithU16(int offset, std::uint16_t value) {
    QByteArray file = GoodFile();
    PutU16(file, offset, value);
    return file;
}

class TIconBadFileTest : public testing::TestWithParam<RefusedBytes> {};

TEST_P(TIconBadFileTest, ThrowsWithAMessageNamingTheFault) {
    ExpectRefused<TIcon>(GetParam(), &TIcon::LoadFromIconFile);
}

// With a count of 2, the second entry falls on the first image's header: its size reads as 4 and
// its offset as 1 + 4 * 65536 = 262145, far past the 142-byte file.
const RefusedBytes kBadFiles[] = {
    // The directory.
    {"EmptyFile", [] { return QByteArray(); }, "directory ends after 0 bytes"},
    {"CursorFile", [] { return WithU16(2, 2); }, "type 2"},
    {"ReservedSet", [] { return WithU16(0, 1); }, "reserved 1"},
    {"NoImage", [] { return WithU16(4, 0); }, "lists no image"},
    {"EntryCut", [] { return GoodFile().left(kDirectory + 10); }, "directory ends"},
    {"MoreEntriesThanListed", [] { return WithU16(4, 2); }, "past the end"},
    {"ImagePastTheEnd", [] { return WithU32(kDirectory + 8, 4000); }, "past the end"},
    {"HugeOffset", [] { return WithU32(kDirectory + 12, 0xFFFFFFF0u); }, "past the end"},
    // The image header.
    {"ImageCut",
     [] {
         QByteArray file = GoodFile();
         // The image's bytes are still in the file, but the entry grants only 20, fewer than the
         // 40-byte header.
         PutU32(file, kDirectory + 8, 20);
         return file;
     },
     "image header ends"},
    {"PngImage", [] { return WithU32(kImage, 0x474E5089u); }, "image header size"},
    {"WidthUnlikeTheDirectory", [] { return WithU32(kImage + 4, 4); }, "gives 4 x 4"},
    {"HeightWithoutTheMask", [] { return WithU32(kImage + 8, 2); }, "gives 3 x 2"},
    {"OneBitPerPixel", [] { return WithU16(kImage + 14, 1); }, "1 bits per pixel"},
    {"TwentyFourBitsPerPixel", [] { return WithU16(kImage + 14, 24); }, "24 bits per pixel"},
    {"Compressed", [] { return WithU32(kImage + 16, 2); }, "compression method 2"},
    {"TooManyColours", [] { return WithU32(kImage + 32, 17); }, "17 colours for 4 bits"},
    // The pixels and the mask.
    {"MaskCut",
     [] {
         QByteArray file = GoodFile();
         // The entry's size drops from 120 to 119 along with the file, so the directory still fits
         // and only the mask's last byte is missing.
         PutU32(file, kDirectory + 8, GetU32(file, kDirectory + 8) - 1);
         return file.left(file.size() - 1);
     },
     "the image ends"},
    {"IndexBeyondTheTable",
     [] {
         TestIconImage image = ThreeByTwo();
         // Eight colours leave 0 to 7 valid. The 9 replaces a 15 that would be out of range too,
         // so pixel 3, the first on row 1, is the only fault.
         image.palette.resize(8);
         image.indices[3] = 9;
         return IconFileOf({image});
     },
     "colour index 9 on row 1"},
};

INSTANTIATE_TEST_SUITE_P(Files, TIconBadFileTest, testing::ValuesIn(kBadFiles),
                         quorvel::test::RowName());

} // namespace
