// SPDX-License-Identifier: GPL-3.0-or-later
// GUI tests run offscreen unless told otherwise; test discovery runs this
// binary during the build, where there may be no display at all.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
