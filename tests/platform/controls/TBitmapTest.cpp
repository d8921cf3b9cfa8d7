/*
 * Feeds built picture records to TBitmap and checks that good ones give the expected pixels and
 * bad ones are refused with a message naming the fault. A good case turns a TestPicture into a
 * file and then a record, loads it and compares the result with the same picture. Many bad cases
 * change one field of a single good file, so that the expected message can come from that change
 * alone. Refusal is tried on an empty bitmap, and once on a loaded one, which must keep its
 * picture.
 */
#include "TBitmap.h"

#include "ControlsTestBitmap.h"
#include "RefusedGraphic.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace controls_test;

namespace {

// 5 x 3: each row needs 3 bytes of padding, and every pixel has a colour of its own.
TestPicture FiveByThree() {
    TestPicture picture{5, 3, {}, {}};
    // Pixel i uses colour i, so a misplaced pixel shows as a wrong colour: i = 7, column 2 of row
    // 1, is qRgb(70, 185, 3), as 37 * 7 = 259 wraps to 3.
    for (int i = 0; i < 15; ++i) {
        picture.palette.append(qRgb(10 * i, 255 - 10 * i, (37 * i) % 256));
        picture.indices.append(static_cast<std::uint8_t>(i));
    }
    // Filler bytes that are no colour of the table: they must be skipped, not read as pixels.
    picture.padding = 0xEE;
    return picture;
}

void ExpectPixels(const TBitmap& bitmap, const TestPicture& picture) {
    // A wrong size ends this helper at once, so no pixel is read outside the bitmap; the calling
    // test goes on.
    ASSERT_EQ(bitmap.Width(), picture.width);
    ASSERT_EQ(bitmap.Height(), picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            EXPECT_EQ(bitmap.Image().pixel(x, y),
                      picture.palette[picture.indices[y * picture.width + x]])
                << "at " << x << "," << y;
        }
    }
}

TEST(TBitmapTest, StartsEmpty) {
    const TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

TEST(TBitmapTest, ReadsBottomUpRowsAndSkipsTheirPadding) {
    const TestPicture picture = FiveByThree();
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(StoredRecord(BitmapFile(picture)));
    EXPECT_FALSE(bitmap.Empty());
    ExpectPixels(bitmap, picture);
}

TEST(TBitmapTest, ReadsTopDownRowsWhenTheHeightIsNegative) {
    TestPicture picture = FiveByThree();
    QByteArray file = BitmapFile(picture);
    // Only the header field changes, to 0xFFFFFFFD for -3; the stored rows stay in the order
    // BitmapFile wrote them, bottom row first.
    PutU32(file, kHeightField, static_cast<std::uint32_t>(-picture.height));
    // Stored top-down, the file's first row is the picture's top row.
    TestPicture flipped = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            flipped.indices[y * picture.width + x] =
                picture.indices[(picture.height - 1 - y) * picture.width + x];
        }
    }
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(StoredRecord(file));
    ExpectPixels(bitmap, flipped);
}

TEST(TBitmapTest, ReadsAFullTableWhenTheColourCountIsZero) {
    // The pixels use both ends of the table, 0 and 255. The file must hold 256 entries even though
    // the count is cleared below, because the pixels start right after them, at 54 + 1024 = 1078.
    TestPicture picture{4, 2, {}, {0, 255, 128, 1, 2, 3, 254, 7}};
    for (int i = 0; i < 256; ++i) {
        picture.palette.append(qRgb(i, 255 - i, i / 2));
    }
    QByteArray file = BitmapFile(picture);
    PutU32(file, kColoursUsedField, 0);
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(StoredRecord(file));
    ExpectPixels(bitmap, picture);
}

TEST(TBitmapTest, AcceptsTheRecordAsRawBytes) {
    const TestPicture picture = FiveByThree();
    const QByteArray record = StoredRecord(BitmapFile(picture));
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(
        std::as_bytes(std::span(record.constData(), static_cast<std::size_t>(record.size()))));
    ExpectPixels(bitmap, picture);
}

TEST(TBitmapTest, KeepsItsPictureWhenARecordFails) {
    const TestPicture picture = FiveByThree();
    TBitmap bitmap;
    bitmap.LoadFromStoredRecord(StoredRecord(BitmapFile(picture)));
    // The record stops after the class name, before the four length bytes.
    EXPECT_THROW(bitmap.LoadFromStoredRecord(QByteArray("\x07TBitmap")), EInvalidGraphic);
    ExpectPixels(bitmap, picture);
}

// --- Records that must be refused ---

QByteArray GoodFile() {
    return BitmapFile(FiveByThree());
}

// The offset counts from the start of the bitmap file, not of the record. The patch keeps the
// file's size, so the record's length stays right.
QByteArray WithFileU32(int offset, std::uint32_t value) {
    QByteArray file = GoodFile();
    PutU32(file, offset, value);
    return StoredRecord(file);
}

QByteArray WithFileU16(int offset, std::uint16_t value) {
    QByteArray file = GoodFile();
    PutU16(file, offset, value);
    return StoredRecord(file);
}

// The file cut to its first bytes, with its size field telling the truth, so that only the missing
// data is wrong.
QByteArray CutFile(int size) {
    QByteArray file = GoodFile().left(size);
    // The size field takes bytes 2 to 5, so a shorter file has no room for it. Cut to 137 bytes,
    // the file loses just one filler byte of its top row and must still be refused.
    if (size >= 6) {
        PutU32(file, kFileSizeField, static_cast<std::uint32_t>(size));
    }
    return StoredRecord(file);
}

// Qt's reader refuses these files; its refusal does not say which field was wrong.
constexpr const char* kUndecodable = "cannot be decoded";

class TBitmapBadRecordTest : public testing::TestWithParam<RefusedBytes> {};

TEST_P(TBitmapBadRecordTest, ThrowsWithAMessageNamingTheFault) {
    // The explicit template argument fixes the type of the member pointer, which selects the load
    // method that takes a QByteArray.
    ExpectRefused<TBitmap>(GetParam(), &TBitmap::LoadFromStoredRecord);
}

// A row holds a function, so its bytes are built when its test runs, not when the table is
// initialised. With a count of 16 colours the table would end at 54 + 64 = 118, past the pixels at
// 114, hence the overlap.
const RefusedBytes kBadRecords[] = {
    // The record around the file.
    {"EmptyRecord", [] { return QByteArray(); }, "ends after 0 bytes"},
    {"ClassNameCut", [] { return QByteArray("\x07TBit"); }, "picture record ends"},
    {"WrongClassName", [] { return StoredRecord(GoodFile(), "TBitmaq"); }, "\"TBitmaq\""},
    {"EmptyClassName", [] { return StoredRecord(GoodFile(), ""); }, "not \"TBitmap\""},
    {"LengthCut", [] { return QByteArray("\x07TBitmap\x10\x00", 10); }, "picture record ends"},
    {"LengthPastTheEnd",
     [] {
         QByteArray record = StoredRecord(GoodFile());
         // The length sits at offset 8, after the name's count byte and its 7 letters; it becomes
         // 139 where 138 bytes follow.
         PutU32(record, 8, GetU32(record, 8) + 1);
         return record;
     },
     "picture record ends"},
    {"HugeLength",
     [] {
         QByteArray record = StoredRecord(GoodFile());
         // In 32-bit arithmetic this length plus the 12 bytes before the file would wrap to 11, so
         // a check on such a sum would let it through.
         PutU32(record, 8, 0xFFFFFFFFu);
         return record;
     },
     "picture record ends"},
    {"BytesAfterTheFile", [] { return StoredRecord(GoodFile()).append("xyz"); }, "3 bytes after"},
    // The file header.
    {"EmptyFile", [] { return StoredRecord(QByteArray()); }, kUndecodable},
    {"BadSignature", [] { return WithFileU16(0, 0x4E42); }, kUndecodable},
    {"FileSizeTooLarge", [] { return WithFileU32(kFileSizeField, 4000); }, "size of 4000"},
    {"FileSizeTooSmall", [] { return WithFileU32(kFileSizeField, 54); }, "size of 54"},
    {"CutInTheFileHeader", [] { return CutFile(12); }, kUndecodable},
    {"CutInTheInfoHeader", [] { return CutFile(40); }, kUndecodable},
    // The information header.
    {"CoreHeaderSize", [] { return WithFileU32(kHeaderSizeField, 12); }, "header size 12"},
    {"OddHeaderSize", [] { return WithFileU32(kHeaderSizeField, 41); }, "header size 41"},
    {"ZeroHeaderSize", [] { return WithFileU32(kHeaderSizeField, 0); }, "header size 0"},
    {"OsTwoHeaderSize", [] { return WithFileU32(kHeaderSizeField, 64); }, "header size 64"},
    // A whole one-pixel file with the old 12-byte header, shorter than the fields read after a
    // Windows header.
    {"CoreHeaderFile",
     [] {
         // 14 bytes of file header, 12 of information header, one 3-byte colour ending at 29 and
         // one padded row of 4 make 33.
         QByteArray file(33, '\0');
         file[0] = 'B';
         file[1] = 'M';
         PutU32(file, kFileSizeField, 33);
         PutU32(file, kPixelOffsetField, 29);
         PutU32(file, kHeaderSizeField, 12);
         PutU16(file, 18, 1);
         PutU16(file, 20, 1);
         PutU16(file, 22, 1);
         PutU16(file, 24, 8);
         return StoredRecord(file);
     },
     "header size 12"},
    {"ZeroWidth", [] { return WithFileU32(kWidthField, 0); }, kUndecodable},
    {"NegativeWidth", [] { return WithFileU32(kWidthField, static_cast<std::uint32_t>(-5)); },
     kUndecodable},
    {"ZeroHeight", [] { return WithFileU32(kHeightField, 0); }, kUndecodable},
    {"AbsurdWidth", [] { return WithFileU32(kWidthField, 0x7FFFFFFF); }, kUndecodable},
    {"LowestHeight", [] { return WithFileU32(kHeightField, 0x80000000u); }, kUndecodable},
    {"TwoPlanes", [] { return WithFileU16(kPlanesField, 2); }, kUndecodable},
    {"FourBitsPerPixel", [] { return WithFileU16(kBitsField, 4); }, "4 bits per pixel"},
    {"TwentyFourBitsPerPixel", [] { return WithFileU16(kBitsField, 24); }, "24 bits per pixel"},
    {"RunLengthCompressed", [] { return WithFileU32(kCompressionField, 1); },
     "compression method 1"},
    {"PixelArraySizeTooSmall", [] { return WithFileU32(kImageSizeField, 8); },
     "pixel array of 8 bytes"},
    {"TooManyColours", [] { return WithFileU32(kColoursUsedField, 257); }, kUndecodable},
    // Where the colour table and the pixels lie.
    {"PixelsOverTheColourTable", [] { return WithFileU32(kPixelOffsetField, kColourTable); },
     "overlaps"},
    {"ColourTableLongerThanItsRoom", [] { return WithFileU32(kColoursUsedField, 16); }, "overlaps"},
    {"PixelOffsetPastTheEnd", [] { return WithFileU32(kPixelOffsetField, 0xFFFFFFF0u); },
     "bitmap file ends"},
    {"LastRowCut", [] { return CutFile(GoodFile().size() - 1); }, "bitmap file ends"},
    {"HeightBeyondThePixels",
     [] {
         QByteArray file = GoodFile();
         // Four rows need 32 bytes from 114 on, up to 146, but the file ends at 138. The image
         // size is set to 0 so that the stored 24 does not clash with the new height.
         PutU32(file, kHeightField, 4);
         PutU32(file, kImageSizeField, 0);
         return StoredRecord(file);
     },
     "bitmap file ends"},
    // The pixels themselves.
    {"IndexBeyondTheTable",
     [] {
         TestPicture picture = FiveByThree();
         // Pixel 7 lies on row 1, and 15 is one past the last of the 15 colours.
         picture.indices[7] = 15;
         return StoredRecord(BitmapFile(picture));
     },
     "colour index 15 on row 1"},
};

INSTANTIATE_TEST_SUITE_P(Records, TBitmapBadRecordTest, testing::ValuesIn(kBadRecords),
                         quorvel::test::RowName());

} // namespace
