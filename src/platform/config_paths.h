// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings, following the XDG base directories.
#pragma once

#include <string>
#include <vector>

// $XDG_CONFIG_HOME, or $HOME/.config when it is unset, empty or not absolute.
std::string config_home();

// $XDG_STATE_HOME, or $HOME/.local/state likewise.
std::string state_home();

// $XDG_DATA_HOME, or $HOME/.local/share likewise.
std::string data_home();

// The absolute folders of $XDG_DATA_DIRS in their order, or /usr/local/share
// and /usr/share when it names none.
std::vector<std::string> data_dirs();

// The trace log of the desktop program: <state home>/quillmend/qm_log.txt.
std::string trace_log_path();

// The registry store: <config home>/quillmend/registry.db.
std::string registry_path();
