// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lock_keys.h"

#include <windows.h>

std::optional<Lock_keys> read_lock_keys()
{
    // The low bit of a toggle key's state: on.
    const auto on = [](int key) { return (GetKeyState(key) & 1) != 0; };
    return Lock_keys{on(VK_CAPITAL), on(VK_NUMLOCK), on(VK_SCROLL)};
}
