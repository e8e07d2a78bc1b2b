// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_functions.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The test dialog's control ids, and one it does not have.
enum Control_id : int { field_id = 1001, button_id = 1019, missing_id = 1234 };

// A dialog with a button inside a group of its own and a field beside it.
class ControlFunctions : public ::testing::Test {
protected:
    ControlFunctions()
    {
        auto* group = new QWidget(&dialog);
        button = new QPushButton("Presets...", group);
        button->setObjectName(QString::number(button_id));
        field = new QLineEdit(&dialog);
        field->setObjectName(QString::number(field_id));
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
    disable_control(dialog, button_id);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(is_control_enabled(dialog, button_id));
    EXPECT_TRUE(is_control_enabled(dialog, field_id));

    enable_control(dialog, button_id);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(is_control_enabled(dialog, button_id));
}

TEST_F(ControlFunctions, MissingControlIsAnInternalErrorNamingTheControlFunctions)
{
    // Written in the regular expressions GoogleTest takes on every system
    // (on Windows a simple kind without brackets).
    const char* const report = "internal error has occured.  \\(Error Codes: control_functions\\.cpp, .+\\)";
    EXPECT_EXIT(enable_control(dialog, missing_id), ::testing::ExitedWithCode(1), report);
    EXPECT_EXIT(disable_control(dialog, missing_id), ::testing::ExitedWithCode(1), report);
    EXPECT_EXIT(is_control_enabled(dialog, missing_id), ::testing::ExitedWithCode(1), report);
}

} // namespace
