// SPDX-License-Identifier: GPL-3.0-or-later
// The wlr_data_control_unstable_v1 protocol (wlroots) under the names Data_control_device uses.
#pragma once

#include "wlr-data-control-unstable-v1-client-protocol.h"

// A traits struct: Data_control_device reaches the wlroots protocol through these aliases and
// function pointers rather than through the generated zwlr_ names.
struct Wlr_data_control {
    using manager = zwlr_data_control_manager_v1;
    using device = zwlr_data_control_device_v1;
    using source = zwlr_data_control_source_v1;
    using offer = zwlr_data_control_offer_v1;
    using device_listener = zwlr_data_control_device_v1_listener;
    using source_listener = zwlr_data_control_source_v1_listener;
    using offer_listener = zwlr_data_control_offer_v1_listener;

    // A function returning a reference, since the interface is an object the generated header
    // declares rather than a constant.
    static const wl_interface& manager_interface() { return zwlr_data_control_manager_v1_interface; }
    // The generated requests are static inline functions; their addresses as constexpr pointers
    // let callers write Wlr_data_control::get_data_device(manager, seat).
    static constexpr auto get_data_device = &zwlr_data_control_manager_v1_get_data_device;
    static constexpr auto create_data_source = &zwlr_data_control_manager_v1_create_data_source;
    static constexpr auto destroy_manager = &zwlr_data_control_manager_v1_destroy;
    static constexpr auto add_device_listener = &zwlr_data_control_device_v1_add_listener;
    static constexpr auto set_selection = &zwlr_data_control_device_v1_set_selection;
    static constexpr auto destroy_device = &zwlr_data_control_device_v1_destroy;
    static constexpr auto add_source_listener = &zwlr_data_control_source_v1_add_listener;
    // Named offer_type because offer already names the offer type; it announces one MIME type of a
    // source.
    static constexpr auto offer_type = &zwlr_data_control_source_v1_offer;
    static constexpr auto destroy_source = &zwlr_data_control_source_v1_destroy;
    static constexpr auto add_offer_listener = &zwlr_data_control_offer_v1_add_listener;
    // Asks the offer's sender to write the data of one MIME type into a file descriptor.
    static constexpr auto receive = &zwlr_data_control_offer_v1_receive;
    static constexpr auto destroy_offer = &zwlr_data_control_offer_v1_destroy;
};
