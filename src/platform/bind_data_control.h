// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the compositor's data-control manager (ext_data_control_manager_v1,
// else zwlr_data_control_manager_v1) for its first seat.
#pragma once

#include "Data_control.h"

#include <memory>

struct wl_display;
struct wl_seat;

// Null when the compositor offers no data-control manager or no seat; else
// the device, with the seat it uses in seat (destroyed by the caller after
// the device).
std::unique_ptr<Data_control> bind_data_control(wl_display* display, wl_seat*& seat);
