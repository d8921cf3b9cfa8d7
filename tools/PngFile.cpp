#include "PngFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace quorvel::skin {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::uint8_t kColourTypeRgba = 6;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr auto kCrcTable = MakeCrcTable();

// PNG stores every number big-endian, unlike the Windows formats.
void AppendU32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 const std::vector<std::uint8_t>& data) {
    AppendU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendU32BigEndian(out, Crc32(std::span(out).subspan(typeStart)));
}

std::vector<std::uint8_t> HeaderData(const RgbaImage& image) {
    std::vector<std::uint8_t> data;
    AppendU32BigEndian(data, static_cast<std::uint32_t>(image.width));
    AppendU32BigEndian(data, static_cast<std::uint32_t>(image.height));
    data.push_back(8);
    data.push_back(kColourTypeRgba);
    data.push_back(0); // deflate
    data.push_back(0); // adaptive filtering
    data.push_back(0); // no interlace
    return data;
}

// Each row starts with its filter type; 0 leaves the bytes as they are.
std::vector<std::uint8_t> Scanlines(const RgbaImage& image) {
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(image.height) * (1 + std::size_t(image.width) * 4));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = image.At(x, y);
            raw.insert(raw.end(), {pixel.colour.r, pixel.colour.g, pixel.colour.b, pixel.alpha});
        }
    }
    return raw;
}

std::vector<std::uint8_t> StoredZlibStream(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(offset),
                   raw.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    } while (offset < raw.size());
    AppendU32BigEndian(out, Adler32(raw));
    return out;
}

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        c = kCrcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePngFile(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
        throw std::invalid_argument("a PNG needs a non-empty image whose pixels fill it");
    }
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    AppendChunk(out, "IHDR", HeaderData(image));
    AppendChunk(out, "IDAT", StoredZlibStream(Scanlines(image)));
    AppendChunk(out, "IEND", {});
    return out;
}

} // namespace quorvel::skin
