// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_functions.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with a button inside a group of its own and a field beside it.
class ControlFunctions : public ::testing::Test {
protected:
    ControlFunctions()
    {
        auto* group = new QWidget(&dialog);
        button = new QPushButton("Presets...", group);
        button->setObjectName("1019");
        field = new QLineEdit(&dialog);
        field->setObjectName("1001");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(group);
        layout->addWidget(field);
    }

    QDialog dialog;
    QPushButton* button;
    QLineEdit* field;
};

TEST_F(ControlFunctions, DisableAndEnableActOnTheControlWithThatIdOnly)
{
    disable_control(dialog, 1019);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(is_control_enabled(dialog, 1019));
    EXPECT_TRUE(is_control_enabled(dialog, 1001));

    enable_control(dialog, 1019);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(is_control_enabled(dialog, 1019));
}

TEST_F(ControlFunctions, MissingControlIsAnInternalErrorNamingTheControlFunctions)
{
    const char* const report = "internal error has occured.  \\(Error Codes: control_functions\\.cpp, [0-9]+\\)";
    EXPECT_EXIT(enable_control(dialog, 1234), ::testing::ExitedWithCode(1), report);
    EXPECT_EXIT(disable_control(dialog, 1234), ::testing::ExitedWithCode(1), report);
    EXPECT_EXIT(is_control_enabled(dialog, 1234), ::testing::ExitedWithCode(1), report);
}

} // namespace
