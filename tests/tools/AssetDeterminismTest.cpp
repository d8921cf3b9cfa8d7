/*
 * Guards the generated artwork in two ways: the encoders' output must match fixed checksums, and
 * the files made by the build must equal that output byte for byte.
 */
#include "BitmapFile.h"
#include "IconFile.h"
#include "IconPicture.h"
#include "SkinPicture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace quorvel::skin {
namespace {

// The 64-bit FNV-1a hash: xor first, then multiply, with the product wrapping modulo 2^64. The
// order of the bytes matters, so swapped bytes change the result too.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const auto byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}

std::vector<std::uint8_t> SkinRecord() {
    return EncodeStoredPicture(EncodeBitmapFile(MakeSkinPicture()));
}

// A file that cannot be opened reads as empty, so the comparison with the generator's output
// fails.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pinned after looking at the pictures: a change here is a change of the artwork.
TEST(AssetDeterminism, OutputsKeepTheirChecksums) {
    EXPECT_EQ(Fnv1a(SkinRecord()), 0xf672f9967ab3c673ull);
    EXPECT_EQ(Fnv1a(EncodeIconFile(DrawIcon(kIconSize))), 0x42880e22fd3b3ac1ull);
}

TEST(AssetDeterminism, BuiltFilesAreTheGeneratorsOutput) {
    EXPECT_EQ(ReadFile(QUORVEL_TEST_SKIN_RECORD), SkinRecord());
    EXPECT_EQ(ReadFile(QUORVEL_TEST_ICON_FILE), EncodeIconFile(DrawIcon(kIconSize)));
}

} // namespace
} // namespace quorvel::skin
