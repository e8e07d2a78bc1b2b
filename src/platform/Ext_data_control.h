// SPDX-License-Identifier: GPL-3.0-or-later
// The ext_data_control_v1 protocol under the names Data_control_device uses.
#pragma once

#include "ext-data-control-v1-client-protocol.h"

// This maps the generated ext_data_control_v1 client types and functions to the names that
// Data_control_device's Protocol parameter expects, so one template serves both protocols.
struct Ext_data_control {
    using manager = ext_data_control_manager_v1;
    using device = ext_data_control_device_v1;
    using source = ext_data_control_source_v1;
    using offer = ext_data_control_offer_v1;
    using device_listener = ext_data_control_device_v1_listener;
    using source_listener = ext_data_control_source_v1_listener;
    using offer_listener = ext_data_control_offer_v1_listener;

    // protocol() reports the name field of this interface.
    static const wl_interface& manager_interface() { return ext_data_control_manager_v1_interface; }
    // This creates the device that reports the selection of the given seat.
    static constexpr auto get_data_device = &ext_data_control_manager_v1_get_data_device;
    static constexpr auto create_data_source = &ext_data_control_manager_v1_create_data_source;
    static constexpr auto destroy_manager = &ext_data_control_manager_v1_destroy;
    static constexpr auto add_device_listener = &ext_data_control_device_v1_add_listener;
    static constexpr auto set_selection = &ext_data_control_device_v1_set_selection;
    static constexpr auto destroy_device = &ext_data_control_device_v1_destroy;
    static constexpr auto add_source_listener = &ext_data_control_source_v1_add_listener;
    static constexpr auto offer_type = &ext_data_control_source_v1_offer;
    static constexpr auto destroy_source = &ext_data_control_source_v1_destroy;
    static constexpr auto add_offer_listener = &ext_data_control_offer_v1_add_listener;
    // This asks the owner of the offered selection to write it as the given MIME type into the fd.
    static constexpr auto receive = &ext_data_control_offer_v1_receive;
    static constexpr auto destroy_offer = &ext_data_control_offer_v1_destroy;
};
