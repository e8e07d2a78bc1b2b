// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preset_name.h"

// The name is stored before the signal, so slots reading value() already see it.
void Preset_name::set(std::string_view text)
{
    name = text;
    emit changed(name);
}
