#include "FieldSync.h"

#include "IntegerText.h"
#include "RadixText.h"

namespace quorvel {

void FieldSync::Edit1Change() {
    const std::string text = decimal_.Text();
    if (text.empty()) {
        return;
    }
    const int32_t value = ParseDecimal(text);
    if (!binary_.Focused()) {
        binary_.SetText(ToBinaryText(value));
    }
    if (!hex_.Focused()) {
        hex_.SetText(ToHexText(value));
    }
}

void FieldSync::Edit2Change() {
    if (!hex_.Focused()) {
        return;
    }
    const std::string text = hex_.Text();
    if (text.empty()) {
        return;
    }
    decimal_.SetText(FormatDecimal(HexTextToValue(text)));
}

void FieldSync::Edit3Change() {
    if (!binary_.Focused()) {
        return;
    }
    const std::string text = binary_.Text();
    if (text.empty()) {
        return;
    }
    decimal_.SetText(FormatDecimal(BinaryTextToValue(text)));
}

} // namespace quorvel
