#pragma once

#include <QtGlobal>

class QString;

// Where XDG_RUNTIME_DIR is unset (a root shell, su, ssh without a login manager, a container),
// Qt says on stderr, at every start, which folder it falls back to. The program keeps nothing in
// that folder, so the notice tells the user nothing: it is left out, and every other message
// goes on to the handler installed before. Installed before the QApplication exists, which looks
// the folder up while it chooses its platform.
void LeaveOutRuntimeFolderNotice();

// Whether a message is that notice.
bool IsRuntimeFolderNotice(QtMsgType type, const QString& message);
