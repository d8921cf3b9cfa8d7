#pragma once

#include "Field.h"

#include <cstdint>
#include <string_view>

namespace quorvel {

// Keeps the decimal, hex and binary fields showing one value. The decimal field is the hub:
// the hex and binary handlers write only the decimal field, whose handler writes the other
// two. A handler acts only for the field the user is editing, which ends every cascade.
class FieldSync {
public:
    FieldSync(Field& decimal, Field& hex, Field& binary)
        : decimal_(decimal), hex_(hex), binary_(binary) {}

    void DecimalChanged(); // throws EConvertError when the decimal text is no integer
    void HexChanged();
    void BinaryChanged();

private:
    void WriteDecimalFrom(const Field& source, int32_t (*read)(std::string_view));

    Field& decimal_;
    Field& hex_;
    Field& binary_;
};

} // namespace quorvel
