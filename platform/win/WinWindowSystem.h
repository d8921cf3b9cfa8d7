#pragma once

#include "GenericWindowSystem.h"

// The window system under Qt's windows platform: Qt's clipboard, as the generic window system; a
// form that the user can minimize, restore and close from its taskbar button but neither move, size
// nor maximize; and what Windows itself gives: the show request of the start, the display's size
// and the system's error box.
class WinWindowSystem final : public GenericWindowSystem {
public:
    void KeepToMinimizeAndClose(QWindow& window) override;
    Qt::WindowFlags FormWindowFlags() const override;
    ShowRequest StartShowRequest() const override;
    QSize PrimaryDisplaySize() const override;
    bool ShowSystemErrorBox(QWidget* owner, const QString& caption,
                            const QString& message) override;
};
