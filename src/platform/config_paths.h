// Where the program keeps its settings, following the XDG base directories.
#pragma once

#include <string>

// $XDG_CONFIG_HOME, or $HOME/.config when it is unset, empty or not absolute.
std::string config_home();

// The registry store: <config home>/quillmend/registry.db.
std::string registry_path();
