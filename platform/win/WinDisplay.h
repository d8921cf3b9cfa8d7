#pragma once

#include <QSize>

// The primary display's full size as Windows gives it (GetSystemMetrics), in Qt's
// device-independent pixels.
QSize WinPrimaryDisplaySize();
