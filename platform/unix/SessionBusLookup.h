#pragma once

#include <string>

// How libdbus finds the session bus when a program connects: the address in
// DBUS_SESSION_BUS_ADDRESS, else the socket "bus" in XDG_RUNTIME_DIR, else it runs dbus-launch,
// a process of its own, to read the address that an earlier dbus-launch recorded on the X display
// for this user on this machine (or to start a bus and record it).

// The machine's id as libdbus reads it for dbus-launch: the first of /var/lib/dbus/machine-id and
// /etc/machine-id that holds one; empty when neither does.
std::string LocalMachineId();

// The machine id in a file: 32 hexadecimal digits, then at most a line end; empty otherwise.
std::string MachineIdInFile(const char* path);

// The user's login name, as dbus-launch names the record; empty when the user has none.
std::string LoginName();
