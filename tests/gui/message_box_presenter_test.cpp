// SPDX-License-Identifier: GPL-3.0-or-later
#include "Background_event.h"
#include "Message_box_presenter.h"
#include "Program_context.h"
#include "Recording_notifier.h"
#include "gui_helpers.h"

#include <QMessageBox>
#include <gtest/gtest.h>

#include <memory>

namespace {

// What the message box showed, read inside the modal callback before the box is closed.
struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

class MessageBoxPresenter : public ::testing::Test {
protected:
    // The fixture keeps a raw pointer to the recorder before handing ownership to the context, so
    // the notices it records can still be read.
    void SetUp() override
    {
        auto recorder = std::make_unique<Recording_notifier>();
        notices = recorder.get();
        context.notifier = std::move(recorder);
        install_message_box_presenter(context);
    }
    // Clears the presenter so no later test reaches this fixture's context after it is destroyed.
    void TearDown() override { set_report_presenter(nullptr); }

    Program_context context;
    Recording_notifier* notices = nullptr;
};

TEST_F(MessageBoxPresenter, ReportsShowTheirCaptionIconAndMessage)
{
    struct Case {
        void (*report)(const Message&);
        const char* caption;
        QMessageBox::Icon icon;
    };
    // Critical reports use the Warning icon, while errors use Critical.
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
            // Accepting the box lets the report call return.
            box->accept();
        });
        c.report("Unable to read all presets.");
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.text, "Unable to read all presets.");
        EXPECT_EQ(shown.icon, c.icon);
    }
    // A report made outside a background event posts no notice.
    EXPECT_TRUE(notices->texts.isEmpty());
}

// Regression: a warning of a background event opened a modal box, which
// stopped Auto Clean until someone found and closed it.
TEST_F(MessageBoxPresenter, AWarningOfABackgroundEventIsANoticeAndOpensNoBox)
{
    bool box_opened = false;
    const QPointer<QTimer> watch = when_modal_opens([&box_opened](QWidget* modal) {
        box_opened = true;
        modal->close();
    });
    {
        // The report below is made while this event object is alive.
        const Background_event copied_elsewhere;
        report_warning("Unable to complete this operation.");
    }
    // A box would have been open, and answered, inside report_warning.
    delete watch.data();
    EXPECT_FALSE(box_opened);
    // The notice carries the program's name as its title and the report's message as its text.
    EXPECT_EQ(notices->titles, QStringList{"Quillmend"});
    EXPECT_EQ(notices->texts, QStringList{"Unable to complete this operation."});
}

} // namespace
