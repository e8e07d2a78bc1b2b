// SPDX-License-Identifier: GPL-3.0-or-later
// GUI tests run offscreen unless told otherwise; test discovery runs this
// binary during the build, where there may be no display at all.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
