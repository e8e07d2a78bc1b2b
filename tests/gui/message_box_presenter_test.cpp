// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message_box_presenter.h"
#include "gui_helpers.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

TEST(MessageBoxPresenter, ReportsShowTheirCaptionIconAndMessage)
{
    install_message_box_presenter();
    struct Case {
        void (*report)(const Message&);
        const char* caption;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {report_critical, "CRITICAL ERROR", QMessageBox::Warning},
        {report_error, "OOPS!", QMessageBox::Critical},
        {report_warning, "WARNING", QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        Shown shown{};
        when_modal_opens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = {box->windowTitle(), box->text(), box->icon()};
            box->accept();
        });
        c.report("Unable to read all presets.");
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.text, "Unable to read all presets.");
        EXPECT_EQ(shown.icon, c.icon);
    }
    set_report_presenter(nullptr);
}

} // namespace
