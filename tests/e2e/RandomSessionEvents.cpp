/*
 * Plays recorded events on the form model. Apply splits a line into words, chooses a branch by the
 * first word and calls the model, passing typed and pasted input to whichever field has the focus
 * at that moment. Nothing is kept here between calls, so the form carries all the state and the
 * order of the lines matters. The text helpers below convert between field bytes, UTF-8 and hex,
 * and Apply uses two of them to decode a paste.
 */
#include "RandomSessionEvents.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorvel::session {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

[[noreturn]] void Misfit(std::string_view line, const char* why) {
    throw std::runtime_error("event '" + std::string(line) + "': " + why);
}

// Misfit never returns, so this function can end on it without a return statement.
FieldModel& FieldCalled(FormModel& form, std::string_view name, std::string_view line) {
    if (name == "decimal") {
        return form.Edit1;
    }
    if (name == "hex") {
        return form.Edit2;
    }
    if (name == "binary") {
        return form.Edit3;
    }
    Misfit(line, "no such field");
}

FieldModel& Focused(FormModel& form, std::string_view line) {
    FieldModel* field = form.FocusedField();
    if (field == nullptr) {
        Misfit(line, "no field has the focus");
    }
    return *field;
}

} // namespace

void Apply(FormModel& form, std::string_view line) {
    const std::vector<std::string> words = Words(line);
    // The count includes the event word itself. Events that do not call this, such as minimize,
    // ignore extra words.
    const auto has = [&](std::size_t count) {
        if (words.size() != count) {
            Misfit(line, "wrong number of words");
        }
    };
    if (words.empty()) {
        Misfit(line, "empty");
    }
    const std::string& kind = words[0];
    if (kind == "key") {
        has(3);
        // The code is written in decimal: 233 types the byte E9. The keysym in words[1] plays no
        // part here.
        Focused(form, line).Type(static_cast<char>(std::stoi(words[2])));
    } else if (kind == "edit") {
        has(2);
        FieldModel& field = Focused(form, line);
        const std::string& key = words[1];
        if (key == "Delete") {
            field.Delete();
        } else if (key == "Left") {
            field.Left();
        } else if (key == "Right") {
            field.Right();
        } else if (key == "Home") {
            field.Home();
        } else if (key == "End") {
            field.End();
        } else {
            Misfit(line, "no such caret key");
        }
    } else if (kind == "tab") {
        form.Tab();
    } else if (kind == "backtab") {
        form.BackTab();
    } else if (kind == "paste") {
        has(3);
        // The hex holds UTF-8, so c3a9 reaches the field as the single byte E9.
        Focused(form, line).Paste(Utf8ToFieldText(FromHex(words[2])));
    } else if (kind == "click") {
        has(3);
        form.Click(FieldCalled(form, words[1], line), 0);
    } else if (kind == "minimize") {
        form.Minimize();
    } else if (kind == "restore") {
        form.Restore();
    } else if (kind == "check") {
        // A triple click focuses the field and selects its whole text, caret at the end.
        for (FieldModel* field : {&form.Edit1, &form.Edit2, &form.Edit3}) {
            form.Click(*field, 0);
            field->SelectAll();
        }
    } else if (kind != "nothing" && kind != "dismiss") {
        Misfit(line, "no such event");
    }
}

std::string FieldTextToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            // Codes from 80 to FF take two bytes, the top two bits in the first and the low six in
            // the second: E9 becomes C3 A9.
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string Utf8ToFieldText(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length marker from the lead byte. For C3 A9 it is 0x1F, which leaves
        // 3, and 3 << 6 | 0x29 gives E9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        // The second bound keeps a sequence cut off by the end of the text from being read past
        // it.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // One character gives one '?', however many bytes it took.
        text += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return text;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // A plain char may be negative, which would index before the digits.
        const auto code = static_cast<unsigned char>(c);
        hex += kDigits[code >> 4];
        hex += kDigits[code & 0xF];
    }
    return hex;
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Written as i + 1 so that an empty text does not wrap the unsigned size; a lone last digit is
    // dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

} // namespace quorvel::session
