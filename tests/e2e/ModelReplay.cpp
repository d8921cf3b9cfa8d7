// Replays a random session's event stream (standard input, one event a line) on the window-less
// model and prints, for each check, the three fields' texts as the X selection would carry them
// (UTF-8, in hex, "-" for an empty text) and the number of error boxes shown so far. With --focus
// it prints only the name of the field that has the focus after the stream; with --messages only
// the message of each error, in the order they came, one a line in the same form as the texts.
#include "RandomSessionEvents.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

const char* FocusName(const quorvel::FormModel& form) {
    const quorvel::FieldModel* field = form.FocusedField();
    return field == &form.Edit1   ? "decimal"
           : field == &form.Edit2 ? "hex"
           : field == &form.Edit3 ? "binary"
                                  : "none";
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    const bool focusOnly = mode == "--focus";
    const bool messagesOnly = mode == "--messages";
    quorvel::FormModel form;
    form.Activate();
    int number = 0;
    try {
        for (std::string line; std::getline(std::cin, line);) {
            ++number;
            quorvel::session::Apply(form, line);
            if (focusOnly || messagesOnly || line != "check") {
                continue;
            }
            std::cout << number;
            for (const quorvel::FieldModel* field : {&form.Edit1, &form.Edit2, &form.Edit3}) {
                const std::string hex =
                    quorvel::session::ToHex(quorvel::session::FieldTextToUtf8(field->Text()));
                std::cout << ' ' << (hex.empty() ? "-" : hex);
            }
            std::cout << ' ' << form.Errors().size() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "line " << number << ": " << error.what() << '\n';
        return 1;
    }
    if (focusOnly) {
        std::cout << FocusName(form) << '\n';
    }
    if (messagesOnly) {
        for (const std::string& message : form.Errors()) {
            const std::string hex =
                quorvel::session::ToHex(quorvel::session::FieldTextToUtf8(message));
            std::cout << (hex.empty() ? "-" : hex) << '\n';
        }
    }
    return 0;
}
