/*
 * Collects a file's bytes in one growing buffer; each write appends at the end, so the order of
 * calls is the layout. Wider integers pass through the narrower writers, low half first, which
 * makes the bytes independent of the host's byte order.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel::skin {

// Appends little-endian fields to a byte buffer, as the Windows file formats store them.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    // 0x12345678 is stored as 78 56 34 12.
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Bytes(const std::vector<std::uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    std::size_t Size() const { return bytes_.size(); }
    // Moves the buffer out, so it belongs after the last write.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quorvel::skin
