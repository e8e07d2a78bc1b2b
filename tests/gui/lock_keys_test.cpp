// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lock_keys.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Under xcb a real display exists, so an empty lock-key state cannot be expected there.
TEST(LockKeys, WithoutAnX11DisplayThereIsNoStateToShow)
{
    if (QGuiApplication::platformName() == "xcb")
        GTEST_SKIP() << "runs on an X11 display";
    EXPECT_FALSE(read_lock_keys().has_value());
}
