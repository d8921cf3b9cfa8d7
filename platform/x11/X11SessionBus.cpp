#include "X11SessionBus.h"

#include "X11Connection.h"

namespace {

// dbus-launch's limit for the address: 1024 units of 32 bits.
constexpr uint32_t kAddressLongs = 1024;

} // namespace

std::string X11RecordedSessionBus(std::string_view user, std::string_view machineId) {
    if (user.empty() || machineId.empty()) {
        return {};
    }
    const X11OwnConnection display;
    if (display.Broken()) {
        return {};
    }
    xcb_connection_t* connection = display.Connection();
    const std::string selectionName =
        "_DBUS_SESSION_BUS_SELECTION_" + std::string(user) + "_" + std::string(machineId);
    // Only an atom that exists can name a record: asking never creates one.
    X11Atoms atoms(connection, X11Atoms::Missing::kNone);
    atoms.Prefetch({selectionName, "_DBUS_SESSION_BUS_ADDRESS"});
    const xcb_atom_t selection = atoms(selectionName);
    const xcb_atom_t addressAtom = atoms("_DBUS_SESSION_BUS_ADDRESS");
    if (selection == XCB_ATOM_NONE || addressAtom == XCB_ATOM_NONE) {
        return {};
    }
    const X11Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        return {};
    }
    const auto property =
        GetX11Property(connection, owner->owner, addressAtom, false, kAddressLongs);
    if (!property || property->type != XCB_ATOM_STRING || property->format != 8 ||
        property->bytes_after != 0) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(property.get()));
    std::string address(text, std::size_t(xcb_get_property_value_length(property.get())));
    // Read as dbus-launch reads it: up to a null, if one is stored.
    if (const auto end = address.find('\0'); end != std::string::npos) {
        address.resize(end);
    }
    return address;
}
