#pragma once

#include <string>
#include <string_view>

// The session bus address that dbus-launch recorded on the X display that DISPLAY names, for this
// user on this machine: the owner of the selection _DBUS_SESSION_BUS_SELECTION_<user>_<machine id>
// holds it in its property _DBUS_SESSION_BUS_ADDRESS. Empty when there is none. This is what
// dbus-launch itself reads before it would start a bus.
std::string X11RecordedSessionBus(std::string_view user, std::string_view machineId);
