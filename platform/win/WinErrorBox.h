#pragma once

class QString;
class QWidget;

// The system's own error box: the stop icon, one OK button, the caption given, modal to the
// owner (the whole task when there is none). Returns when the user has closed it.
void ShowWinErrorBox(QWidget* owner, const QString& caption, const QString& message);
