// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_about.h"
#include "D_auto_clean_warning.h"
#include "D_font_size.h"
#include "D_welcome.h"
#include "Profile.h"
#include "Sqlite_registry.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "dialog_pictures.h"
#include "gui_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a control shows: the text of a label, button or field, or "<picture>".
QString shown(QWidget* control)
{
    // Push buttons and check boxes both pass the first cast, and their mnemonic marker is stripped
    // so "&Yes" compares as "Yes"; a label holding a pixmap reports "<picture>" in place of its
    // text, and any other widget yields an empty string.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return without_mnemonic(button->text());
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().isNull() ? without_mnemonic(label->text()) : "<picture>";
    return {};
}

// One expected control, or with id 0 a text that only has to appear somewhere in the dialog.
struct Control {
    int id; // 0 for a text without a control id
    const char* text;
};

// Gathers what every descendant widget shows, then checks id-0 entries by presence in that list
// and the others by exact match on the control found with by_id.
void expect_controls(QWidget& dialog, std::initializer_list<Control> controls)
{
    QStringList texts;
    for (QWidget* child : dialog.findChildren<QWidget*>())
        texts << shown(child);
    for (const Control& c : controls) {
        if (c.id == 0) {
            EXPECT_TRUE(texts.contains(c.text)) << c.text;
            continue;
        }
        auto* control = by_id(dialog, c.id);
        // ASSERT_NE returns only from this helper, so a missing id skips the remaining entries
        // while the test itself goes on.
        ASSERT_NE(control, nullptr) << "control " << c.id;
        EXPECT_EQ(shown(control), c.text) << "control " << c.id;
    }
}

// Clicks a check box where its box is drawn, as the user does.
void click_box(QCheckBox* box)
{
    // The click point is half the box's height in from its top-left corner, so on a 20-pixel-high
    // box it lands at (10, 10), on the indicator rather than the label.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Every test gets its own registry database in a fresh temporary folder, a profile over it, and a
// report presenter that collects messages instead of showing them.
class SmallDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Open returns 0 on success and hands the registry back through its second argument.
        ASSERT_EQ(Sqlite_registry::open(dir.filePath("registry.db").toStdString(), registry), 0);
        profile = std::make_unique<Profile>(*registry, "Corvanta");
        // Any report that is not an error fails the test; the earlier presenter is kept so
        // TearDown can put it back for the tests that follow.
        previous_presenter = set_report_presenter(
            [this](Report_level level, const std::string&, const std::string& message) {
                EXPECT_EQ(level, Report_level::error);
                reports.push_back(message);
            });
    }
    void TearDown() override { set_report_presenter(previous_presenter); }

    // A default of 99 tells an entry that was never written apart from the 0 and 1 the dialogs
    // write.
    int setting(const char* entry) const { return profile->GetProfileInt("Settings", entry, 99); }

    // Members are destroyed in reverse order, so the profile goes before the registry and the
    // registry before the folder holding its database file.
    QTemporaryDir dir;
    std::unique_ptr<Sqlite_registry> registry;
    std::unique_ptr<Profile> profile;
    Report_presenter previous_presenter;
    std::vector<std::string> reports;
};

TEST_F(SmallDialogs, WelcomeShowsItsCaptionTextsAndControls)
{
    D_welcome dialog(*profile);
    EXPECT_EQ(dialog.windowTitle(), "Welcome!");
    expect_controls(dialog, {
                                {program_icon_picture, "<picture>"},
                                {0, "Welcome to Quillmend!"},
                                {0, "Would you like to see an overview on how to get started with this program?"},
                                {D_welcome::dont_ask_box, "Don't ask me again."},
                                {yes_id, "Yes"},
                                {no_id, "No"},
                            });
    // Being the default button is what lets Enter answer Yes in the test of answers below.
    EXPECT_TRUE(by_id<QPushButton>(dialog, yes_id)->isDefault());
}

// Regression: the About and Welcome dialogs forced a white background, so
// under a dark theme their texts (drawn light) vanished, white on white.
TEST_F(SmallDialogs, AboutAndWelcomeTextsStandOutInLightAndDarkThemes)
{
    // The current palette serves as the light theme, and the dark one copies it with six roles
    // overridden.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(45, 45, 45)}, {QPalette::Base, QColor(30, 30, 30)},
                                {QPalette::WindowText, QColor(230, 230, 230)}, {QPalette::Text, QColor(230, 230, 230)},
                                {QPalette::Button, QColor(60, 60, 60)}, {QPalette::ButtonText, QColor(230, 230, 230)}})
        dark.setColor(role, colour);
    for (const QPalette& theme : {light, dark}) {
        // Each dialog is built after the palette is set, so it picks up the theme under test.
        QApplication::setPalette(theme);
        D_about about;
        D_welcome welcome(*profile);
        for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&welcome)}) {
            const QColor background = dialog->palette().color(QPalette::Window);
            for (QWidget* text : dialog->findChildren<QWidget*>()) {
                auto* label = qobject_cast<QLabel*>(text);
                // Only labels with text and check boxes are measured; a picture label has empty
                // text and is skipped.
                if (!(label && !label->text().isEmpty()) && !qobject_cast<QCheckBox*>(text))
                    continue;
                const QColor colour = text->palette().color(text->foregroundRole());
                // Lightness runs from 0 to 255; in the dark theme, text at 230 over a window at 45
                // differs by 185, well above the 90 required.
                EXPECT_GT(std::abs(colour.lightness() - background.lightness()), 90)
                    << dialog->windowTitle().toStdString() << ": " << text->objectName().toStdString()
                    << (label ? label->text().toStdString() : "");
            }
        }
    }
    // The light palette is restored so later tests do not run under the dark one.
    QApplication::setPalette(light);
}

TEST_F(SmallDialogs, WelcomeCheckBoxWritesTheSettingTheMomentItIsClicked)
{
    // The box never reads the setting: it starts unchecked even when the setting is 0.
    profile->WriteProfileInt("Settings", "Show Welcome Screen", 0);
    D_welcome dialog(*profile);
    dialog.show();
    auto* box = by_id<QCheckBox>(dialog, D_welcome::dont_ask_box);
    EXPECT_FALSE(box->isChecked());

    // The first click writes 0 (do not show) and the second writes 1, each while the dialog stays
    // open.
    click_box(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(setting("Show Welcome Screen"), 0);
    click_box(box);
    EXPECT_EQ(setting("Show Welcome Screen"), 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SmallDialogs, WelcomeEndsWithTheAnswerGiven)
{
    struct Case {
        const char* how;
        std::function<void(QWidget*)> answer;
        int result;
    };
    // Enter gives yes because Yes is the default button, and Escape gives cancelled, a result
    // distinct from no.
    const Case cases[] = {
        {"Yes", [](QWidget* d) { QTest::mouseClick(by_id<QPushButton>(*d, yes_id), Qt::LeftButton); }, D_welcome::yes},
        {"No", [](QWidget* d) { QTest::mouseClick(by_id<QPushButton>(*d, no_id), Qt::LeftButton); }, D_welcome::no},
        {"Enter", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); }, D_welcome::yes},
        {"Escape", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, D_welcome::cancelled},
    };
    for (const Case& c : cases) {
        D_welcome dialog(*profile);
        when_modal_opens(c.answer);
        // exec blocks until the answer handed to when_modal_opens closes the dialog, and a fresh
        // dialog is built for each case.
        EXPECT_EQ(dialog.exec(), c.result) << c.how;
    }
}

TEST_F(SmallDialogs, WelcomeDeclinedForGoodStaysDeclinedAfterNo)
{
    D_welcome dialog(*profile);
    when_modal_opens([](QWidget* d) {
        // The box is clicked before No, so No must not undo the 0 the box wrote.
        click_box(by_id<QCheckBox>(*d, D_welcome::dont_ask_box));
        QTest::mouseClick(by_id<QPushButton>(*d, no_id), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), D_welcome::no);
    EXPECT_EQ(setting("Show Welcome Screen"), 0);
}

TEST_F(SmallDialogs, AutoCleanWarningShowsItsCaptionTextsAndControls)
{
    D_auto_clean_warning dialog(*profile);
    EXPECT_EQ(dialog.windowTitle(), "Auto Clean is Enabled");
    expect_controls(
        dialog,
        {
            {information_picture, "<picture>"},
            {0, "The Auto Clean setting is currently turned on.  This can be a great time saver, because the "
                "cleaning is done in the background, every time you cut or copy text."},
            {0, "When cutting, copying, and pasting graphics which include text, this can sometimes cause the "
                "graphical part to be removed.  Auto Clean should be turned off when you don't want Quillmend to "
                "modify text that you cut or copy."},
            {0, "Auto Clean may be turned on or off from the \"Options\" menu or system tray menu.  For more "
                "information, click on the \"Help\" button with the mouse."},
            {D_auto_clean_warning::dont_show_box, "Don't show this message again."},
            {ok_id, "OK"},
            {help_current_task, "Help"},
        });
}

TEST_F(SmallDialogs, AutoCleanWarningCheckBoxWritesTheSettingTheMomentItIsClicked)
{
    D_auto_clean_warning dialog(*profile);
    QSignalSpy help(&dialog, &D_auto_clean_warning::help_requested);
    // The -1 start value stays, and fails the check, if the callback never runs.
    int while_open = -1;
    when_modal_opens([&](QWidget* d) {
        click_box(by_id<QCheckBox>(*d, D_auto_clean_warning::dont_show_box));
        while_open = setting("Show Auto Clean Warning");
        // Help only emits help_requested and leaves the dialog open; Return then accepts it.
        QTest::mouseClick(by_id<QPushButton>(*d, help_current_task), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()) << "Help keeps the warning open";
        QTest::keyClick(d, Qt::Key_Return);
    });
    const int result = dialog.exec();
    EXPECT_EQ(while_open, 0);
    EXPECT_EQ(setting("Show Auto Clean Warning"), 0);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(result, QDialog::Accepted);

    D_auto_clean_warning again(*profile);
    again.show();
    auto* box = by_id<QCheckBox>(again, D_auto_clean_warning::dont_show_box);
    // On a second dialog two clicks bring the setting back to 1, so the box writes both states.
    click_box(box);
    click_box(box);
    EXPECT_EQ(setting("Show Auto Clean Warning"), 1);
}

TEST_F(SmallDialogs, FontSizeShowsItsCaptionTextsAndControls)
{
    D_font_size dialog;
    EXPECT_EQ(dialog.windowTitle(), "Custom Font Size");
    // Without this flag the dialog's title bar has no system menu.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    expect_controls(dialog, {
                                {0, "Enter the font size here:"},
                                {D_font_size::font_size_field, ""},
                                {ok_id, "OK"},
                                {cancel_id, "Cancel"},
                                {help_current_task, "Help"},
                            });
}

TEST_F(SmallDialogs, FontSizeAcceptsOneToFiveHundredAndRefusesTheRest)
{
    const char* const range = "The font size must be between 1 and 500.";
    const char* const not_integer = "Please enter an integer.";
    struct Case {
        const char* input;
        int accepted;        // 0 when refused
        const char* message; // when refused
    };
    // The cases cover the bounds 0, 1, 500 and 501, a negative number refused for range rather
    // than as a non-integer, empty and mixed input refused as non-integers, and " 42 " accepted
    // with its spaces ignored.
    const Case cases[] = {
        {"0", 0, range},         {"1", 1, nullptr},     {"500", 500, nullptr},
        {"501", 0, range},       {"", 0, not_integer},  {"12abc", 0, not_integer},
        {"-3", 0, range},        {" 42 ", 42, nullptr},
    };
    for (const Case& c : cases) {
        // Reports are cleared for each case, so each case sees only its own message.
        reports.clear();
        D_font_size dialog;
        bool stayed_open = false;
        bool focus_in_field = false;
        when_modal_opens([&](QWidget* d) {
            auto* field = by_id<QLineEdit>(*d, D_font_size::font_size_field);
            // Pasted text gets past the digits-only typing filter.
            field->setText(c.input);
            QTest::mouseClick(by_id<QPushButton>(*d, ok_id), Qt::LeftButton);
            stayed_open = d->isVisible();
            focus_in_field = d->focusWidget() == field;
            // A refused value leaves the dialog open, so Escape is needed to end exec.
            if (stayed_open)
                QTest::keyClick(d, Qt::Key_Escape);
        });
        // Starting at 12 shows whether run changed the caller's value.
        int size = 12;
        const int result = dialog.run(size);
        // A refused case checks no result, since Escape decided it; the message must be the only
        // report and focus must be back in the field.
        if (c.message) {
            EXPECT_TRUE(stayed_open) << c.input;
            EXPECT_TRUE(focus_in_field) << c.input;
            EXPECT_EQ(reports, std::vector<std::string>{c.message}) << c.input;
            EXPECT_EQ(size, 12) << c.input;
        } else {
            EXPECT_EQ(result, QDialog::Accepted) << c.input;
            EXPECT_TRUE(reports.empty()) << c.input;
            EXPECT_EQ(size, c.accepted) << c.input;
        }
    }
}

TEST_F(SmallDialogs, FontSizeTakesTypedDigitsOnlyAndEnterIsOk)
{
    D_font_size dialog;
    QString shown_first;
    when_modal_opens([&](QWidget* d) {
        auto* field = by_id<QLineEdit>(*d, D_font_size::font_size_field);
        shown_first = field->text();
        // The shown size is selected, so typing replaces it.
        QTest::keyClicks(field, "-3a7");
        QTest::keyClick(field, Qt::Key_Return);
    });
    int size = 12;
    EXPECT_EQ(dialog.run(size), QDialog::Accepted);
    EXPECT_EQ(shown_first, "12");
    EXPECT_EQ(size, 37);
}

TEST_F(SmallDialogs, FontSizeCancelLeavesTheCallersSize)
{
    struct Case {
        const char* how;
        std::function<void(QWidget*)> cancel;
    };
    const Case cases[] = {
        {"Cancel", [](QWidget* d) { QTest::mouseClick(by_id<QPushButton>(*d, cancel_id), Qt::LeftButton); }},
        {"Escape", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        D_font_size dialog;
        when_modal_opens([&](QWidget* d) {
            // A valid size is typed before cancelling, so an unchanged 12 shows that Cancel and
            // Escape both discard the field.
            by_id<QLineEdit>(*d, D_font_size::font_size_field)->setText("40");
            c.cancel(d);
        });
        int size = 12;
        EXPECT_EQ(dialog.run(size), QDialog::Rejected) << c.how;
        EXPECT_EQ(size, 12) << c.how;
    }
}

TEST_F(SmallDialogs, AboutShowsTheProgramNameAndVersionUnderTheTitleGiven)
{
    D_about dialog;
    QString caption;
    when_modal_opens([&](QWidget* d) {
        // The caption is read while the dialog is open because run sets it from its argument.
        caption = d->windowTitle();
        expect_controls(*d, {
                                {program_icon_picture, "<picture>"},
                                {D_about::logo_label, "Quillmend"},
                                {0, "Version 2.0.0"}, // the version CMake sets, as --version shows
                                {ok_id, "OK"},
                            });
        // Return closes the dialog through OK, so run returns Accepted.
        QTest::keyClick(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.run("About Quillmend"), QDialog::Accepted);
    EXPECT_EQ(caption, "About Quillmend");
}

} // namespace
