// SPDX-License-Identifier: GPL-3.0-or-later
// Every window can be worked from the keyboard and read by a screen reader:
// each labelled control has a mnemonic no other control of its window
// shares, and each field is named by its label.
#include "app_fixture.h"
#include "D_preset_comms.h"
#include "CMainFrame.h"
#include "command_ids.h"
#include "gui_helpers.h"
#include "option_helpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Checks the controls of window (or of one of its tab pages, with the
// window's own controls): a mnemonic each, no letter twice; a name for each field.
void expect_keyboard_access(QWidget& window)
{
    auto* tabs = window.findChild<QTabWidget*>();
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        QWidget* shown_page = tabs ? tabs->widget(page) : nullptr;
        std::map<QChar, QString> letters;
        const auto take = [&](const QString& text) {
            const QChar letter = mnemonic(text);
            EXPECT_FALSE(letter.isNull()) << "no mnemonic: " << text.toStdString();
            if (letter.isNull())
                return;
            const auto [where, added] = letters.emplace(letter, text);
            EXPECT_TRUE(added) << text.toStdString() << " and " << where->second.toStdString() << " share '"
                               << QString(letter).toStdString() << "'";
        };
        if (tabs) {
            for (int i = 0; i < tabs->count(); ++i)
                take(tabs->tabText(i));
        }
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // Another page's controls are never shown with this one's.
            if (shown_page && tabs->isAncestorOf(control) && !shown_page->isAncestorOf(control))
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
                take(button->text());
            if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                take(label->text());
            if ((qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parentWidget())) ||
                qobject_cast<QComboBox*>(control)) {
                // A combo box's name is its value for AT-SPI; its label reaches
                // screen readers as the "labelled by" relation, or its description.
                QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control);
                QString name = field->text(QAccessible::Name);
                if (qobject_cast<QComboBox*>(control)) {
                    const auto labels = field->relations(QAccessible::Label);
                    name = labels.isEmpty() ? field->text(QAccessible::Description)
                                            : labels.first().first->text(QAccessible::Name);
                }
                EXPECT_FALSE(name.isEmpty()) << "field " << control->objectName().toStdString() << " has no name";
            }
        }
    }
}

// Records Qt's warnings about the tab order while it lives.
class Tab_order_warnings {
public:
    Tab_order_warnings() { previous = qInstallMessageHandler(&record); }
    ~Tab_order_warnings() { qInstallMessageHandler(previous); }
    static inline QStringList seen;

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.contains("setTabOrder"))
            seen << message;
    }
    QtMessageHandler previous;
};

using KeyboardAccess = App_fixture;

// Regression: the Options menu, the option pages' check boxes and most
// fields had no mnemonic, and the 18 fields of Cleaning Options no name; the
// tab order was set before the controls were in one window (ten warnings).
TEST_F(KeyboardAccess, EveryDialogHasAMnemonicPerControlAndANamePerField)
{
    const Tab_order_warnings warnings;
    {
        D_preset_comms preset_commands(context, app.main_frame());
        expect_keyboard_access(preset_commands);
    }
    for (int command : {options_cleaning, options_program, help_about, view_font_size_other}) {
        SCOPED_TRACE(command);
        bool inspected = false;
        when_modal_opens([&](QWidget* modal) {
            expect_keyboard_access(*modal);
            inspected = true;
            QMetaObject::invokeMethod(modal, "reject");
        });
        app.main_frame()->action(command)->trigger();
        EXPECT_TRUE(inspected);
    }
    EXPECT_EQ(Tab_order_warnings::seen, QStringList());
}

// Regression: in Cleaning Options, Alt+C went to "Current Preset:" on every
// page, so the tab whose letter it was could not be reached. Pressed on each
// page in turn, every tab's letter brings its tab to the front, and every
// label's letter moves the focus to its field.
TEST_F(KeyboardAccess, EveryLetterOfCleaningOptionsReachesItsTabOrFieldOnEveryPage)
{
    context.g_prefs->copy_prefs(context.g_prefs->current_prefs, context.g_prefs->temp_prefs);
    const auto sheet = make_sheet(context);
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QTabWidget* tabs = sheet->tabs();
    const auto press = [&](const QString& text) {
        const QChar letter = mnemonic(text);
        ASSERT_FALSE(letter.isNull()) << text.toStdString();
        const Qt::Key key = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue())
                                             : Qt::Key(Qt::Key_A + (letter.unicode() - u'a'));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet.get(), key, Qt::AltModifier);
    };
    // The preset strip stands on every page: one letter for each of its
    // controls on all of them.
    for (const char* strip : {"Current Preset:", "Presets..."}) {
        std::set<QChar> letters;
        for (int page = 0; page < tabs->count(); ++page)
            for (QWidget* control : tabs->widget(page)->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(control);
                const auto* button = qobject_cast<QAbstractButton*>(control);
                const QString text = label ? label->text() : button ? button->text() : QString();
                if (without_mnemonic(text) == QCoreApplication::translate("D_opt_page", strip))
                    letters.insert(mnemonic(text));
            }
        EXPECT_EQ(letters.size(), 1u) << strip;
    }
    for (int page = 0; page < tabs->count(); ++page) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(page);
            ASSERT_EQ(tabs->currentIndex(), page);
            press(tabs->tabText(tab));
            EXPECT_EQ(tabs->currentIndex(), tab)
                << "on " << tabs->tabText(page).toStdString() << ", the letter of " << tabs->tabText(tab).toStdString();
        }
        tabs->setCurrentIndex(page);
        for (QLabel* label : tabs->widget(page)->findChildren<QLabel*>()) {
            if (!label->buddy() || !label->buddy()->isEnabled())
                continue;
            press(label->text());
            EXPECT_EQ(QApplication::focusWidget(), label->buddy())
                << "on " << tabs->tabText(page).toStdString() << ", the letter of " << label->text().toStdString();
        }
    }
}

} // namespace
