/*
 * Runs a core conversion and its reference on the same input and turns the first difference into
 * one readable line; agreement gives an empty string. The text readers are compared on the input
 * as it comes. CheckRoundTrips instead cuts the input into 32-bit values and hands each to
 * CheckValue, which compares the three writers first and then reads their texts back. CheckValue
 * goes through CheckParseDecimal as well, so the decimal reader meets its reference on that text
 * too.
 */
#include "DifferentialChecks.h"

#include "Exception.h"
#include "IntegerText.h"
#include "RadixText.h"
#include "ReferenceConversions.h"

#include <cstdint>
#include <optional>
#include <sstream>

namespace quorvel::fuzz {
namespace {

// Shows every byte, so a disagreement on blanks, tabs or high bytes can be read in the report.
std::string Escaped(std::string_view text) {
    std::ostringstream out;
    out << '"';
    for (const char c : text) {
        // Without the unsigned cast a byte above 0x7F could be negative, fail the range test and
        // then index outside kHex.
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F && c != '"' && c != '\\') {
            out << c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // The high half comes first: byte 0xE9 is written as \xE9.
            out << "\\x" << kHex[code >> 4] << kHex[code & 0xF];
        }
    }
    out << "\" (" << text.size() << " bytes)";
    return out.str();
}

// For readers that give a value for every text: an exception from either one is not caught here
// and reaches the caller.
template <class Read, class Reference>
std::string CheckReader(const char* name, std::string_view text, Read read, Reference reference) {
    const int32_t got = read(text);
    const int32_t expected = reference(text);
    if (got == expected) {
        return {};
    }
    std::ostringstream out;
    out << name << Escaped(text) << ": got " << got << ", expected " << expected;
    return out.str();
}

} // namespace

std::string CheckParseDecimal(std::string_view text) {
    // The report is built only on a disagreement: this runs millions of times under the fuzzer.
    const auto fault = [text](const std::string& what) {
        return "ParseDecimal " + Escaped(text) + ": " + what;
    };
    const std::optional<int32_t> expected = reference::ParseDecimal(text);
    try {
        const int32_t got = ParseDecimal(text);
        // Has to come before the comparison below, which dereferences expected.
        if (!expected) {
            return fault("accepted as " + std::to_string(got) + ", expected a rejection");
        }
        if (got != *expected) {
            return fault("got " + std::to_string(got) + ", expected " + std::to_string(*expected));
        }
    } catch (const EConvertError& error) {
        // The core rejected the text. If the reference did too, the messages still have to match
        // byte for byte.
        if (expected) {
            return fault("rejected, expected " + std::to_string(*expected));
        }
        // Message(), not what(): a text may hold a null character.
        if (const std::string message = reference::NotAnIntegerMessage(text);
            error.Message() != message) {
            return fault("message " + Escaped(error.Message()) + ", expected " + Escaped(message));
        }
    } catch (const std::exception& error) {
        return fault(std::string("threw something other than EConvertError: ") + error.what());
    }
    return {};
}

std::string CheckHexTextToValue(std::string_view text) {
    return CheckReader("HexTextToValue ", text, HexTextToValue, reference::HexTextToValue);
}

std::string CheckBinaryTextToValue(std::string_view text) {
    return CheckReader("BinaryTextToValue ", text, BinaryTextToValue, reference::BinaryTextToValue);
}

namespace {

std::string CheckValue(int32_t value) {
    const auto fault = [value](const std::string& what) {
        return "value " + std::to_string(value) + ": " + what;
    };
    const std::string decimal = FormatDecimal(value);
    const std::string hex = ToHexText(value);
    const std::string binary = ToBinaryText(value);
    if (decimal != reference::FormatDecimal(value)) {
        return fault("FormatDecimal gave " + Escaped(decimal));
    }
    if (hex != reference::ToHexText(value)) {
        return fault("ToHexText gave " + Escaped(hex));
    }
    if (binary != reference::ToBinaryText(value)) {
        return fault("ToBinaryText gave " + Escaped(binary));
    }
    if (std::string parse = CheckParseDecimal(decimal); !parse.empty()) {
        return fault(parse);
    }
    // Cannot throw here: the text equals the reference's, which is in range, and CheckParseDecimal
    // has just found the core accepting it.
    if (const int32_t back = ParseDecimal(decimal); back != value) {
        return fault("ParseDecimal read it back as " + std::to_string(back));
    }
    if (const int32_t back = HexTextToValue(hex); back != value) {
        return fault("HexTextToValue read " + hex + " back as " + std::to_string(back));
    }
    if (const int32_t back = BinaryTextToValue(binary); back != value) {
        return fault("BinaryTextToValue read " + binary + " back as " + std::to_string(back));
    }
    return {};
}

} // namespace

std::string CheckRoundTrips(std::string_view bytes) {
    // A short tail is padded with zero bytes, so every input gives at least one value.
    std::size_t at = 0;
    // The test stands at the end so that empty input still checks the value 0; five bytes give two
    // values.
    do {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
            // Lowest byte first: the bytes 01 02 give 0x0201, which is 513.
            bits |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
        }
        // The upper half of the unsigned range becomes the negative values: four FF bytes check
        // -1.
        if (std::string fault = CheckValue(static_cast<int32_t>(bits)); !fault.empty()) {
            return fault;
        }
        at += 4;
    } while (at < bytes.size());
    return {};
}

} // namespace quorvel::fuzz
