// SPDX-License-Identifier: GPL-3.0-or-later
#include "bind_data_control.h"

#include "Data_control_device.h"
#include "Ext_data_control.h"
#include "Wlr_data_control.h"

#include <cstdint>
#include <cstring>

namespace {

// The registry names of the globals the clipboard needs.
struct Globals {
    // Each field holds the registry name of a global, with 0 standing for one that was not
    // announced.
    std::uint32_t ext = 0, wlr = 0, seat = 0;
};

// Called for each global the compositor announces during the roundtrip below. For a manager the
// last one announced wins, but only the first seat is kept. The announced version is ignored.
void global_added(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, ext_data_control_manager_v1_interface.name) == 0)
        globals.ext = name;
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        globals.wlr = name;
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == 0)
        globals.seat = name;
}

// Removals are ignored because the names are used only right after the roundtrip, while the
// registry still exists.
void global_removed(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registry_listener{&global_added, &global_removed};

template <class Protocol>
std::unique_ptr<Data_control> bind_device(wl_registry* registry, std::uint32_t name, wl_seat* seat)
{
    // Binds at version 1, whatever version the compositor announced.
    auto* manager =
        static_cast<typename Protocol::manager*>(wl_registry_bind(registry, name, &Protocol::manager_interface(), 1));
    return std::make_unique<Data_control_device<Protocol>>(manager, seat);
}

} // namespace

std::unique_ptr<Data_control> bind_data_control(wl_display* display, wl_seat*& seat)
{
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    // The roundtrip makes the compositor announce all its current globals before the names are
    // checked. Without it every name would still be 0.
    wl_display_roundtrip(display);
    std::unique_ptr<Data_control> control;
    // A seat is bound only when a manager is there too, so seat is left unchanged when null is
    // returned. The ext manager is preferred when both are offered.
    if (globals.seat != 0 && (globals.ext != 0 || globals.wlr != 0)) {
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, globals.seat, &wl_seat_interface, 1));
        control = globals.ext != 0 ? bind_device<Ext_data_control>(registry, globals.ext, seat)
                                   : bind_device<Wlr_data_control>(registry, globals.wlr, seat);
    }
    // Destroying the registry proxy leaves the objects bound through it in use.
    wl_registry_destroy(registry);
    return control;
}
