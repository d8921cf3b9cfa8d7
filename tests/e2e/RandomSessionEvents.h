#pragma once

#include "FieldModel.h"

#include <string>
#include <string_view>

// The event stream of the random session, one event a line, and what each event does to the
// window-less model. The same lines drive the real program on an X server.
//
//   key KEYSYM CODE        a typed character: the key's X keysym and the 8-bit character it types
//   edit KEY               Delete, Left, Right, Home or End
//   tab, backtab           Tab and Shift+Tab
//   paste HOW UTF8HEX      a paste into the focused field, HOW menu or shift-insert
//   click FIELD X          a left click into decimal, hex or binary at window column X; a caret
//                          key always follows, since the model does not measure text
//   nothing X Y            a left click where no control answers: picture, caption, hot-spot edge
//   minimize HOW X Y       by the Ctrl key (HOW ctrl) or the hot spot at X, Y (HOW hotspot)
//   restore                from the task bar
//   dismiss                the error box that the previous event raised, closed with OK
//   check                  the three fields read back by a triple click each
namespace quorvel::session {

// Applies one line; throws std::runtime_error for a line that does not fit the model's state.
void Apply(FormModel& form, std::string_view line);

// A field's text (one byte a character, Latin-1) as the X selection carries it, and a pasted
// UTF-8 text as the field holds it ('?' outside Latin-1).
std::string FieldTextToUtf8(std::string_view text);
std::string Utf8ToFieldText(std::string_view utf8);

std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view hex);

} // namespace quorvel::session
