/*
 * Keeps three number fields in step through decimal: a hex or binary edit is written there, and
 * the change this raises refreshes the field not being edited.
 */
#include "FieldSync.h"

#include "IntegerText.h"
#include "RadixText.h"

namespace quorvel {

void FieldSync::DecimalChanged() {
    const std::string text = decimal_.Text();
    if (text.empty()) {
        return;
    }
    const int32_t value = ParseDecimal(text);
    // The focused field is skipped, so its text is not rewritten mid-typing.
    if (!binary_.Focused()) {
        binary_.SetText(ToBinaryText(value));
    }
    if (!hex_.Focused()) {
        hex_.SetText(ToHexText(value));
    }
}

void FieldSync::HexChanged() {
    WriteDecimalFrom(hex_, HexTextToValue);
}

void FieldSync::BinaryChanged() {
    WriteDecimalFrom(binary_, BinaryTextToValue);
}

void FieldSync::WriteDecimalFrom(const Field& source, int32_t (*read)(std::string_view)) {
    // Only the field the user is editing converts; this is what ends every cascade.
    if (!source.Focused()) {
        return;
    }
    const std::string text = source.Text();
    // Clearing a field leaves the others at their last values.
    if (text.empty()) {
        return;
    }
    decimal_.SetText(FormatDecimal(read(text)));
}

} // namespace quorvel
