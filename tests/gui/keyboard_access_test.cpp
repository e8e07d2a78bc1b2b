// Every window can be worked from the keyboard and read by a screen reader:
// each labelled control has a mnemonic no other control of its window
// shares, and each field is named by its label.
#include "app_fixture.h"
#include "MainFrm.h"
#include "gui_helpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <map>

namespace {

// The letter after a single "&", in lower case, or none.
QChar mnemonic(const QString& text)
{
    const QString marked = QString(text).replace(QStringLiteral("&&"), QString());
    const qsizetype at = marked.indexOf(u'&');
    return at >= 0 && at + 1 < marked.size() ? marked[at + 1].toLower() : QChar();
}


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
                // screen readers as the "labelled by" relation instead.
                QAccessibleInterface* field = QAccessible::queryAccessibleInterface(control);
                const QString name = qobject_cast<QComboBox*>(control)
                                         ? (field->relations(QAccessible::Label).isEmpty()
                                                ? QString()
                                                : field->relations(QAccessible::Label).first().first->text(
                                                      QAccessible::Name))
                                         : field->text(QAccessible::Name);
                EXPECT_FALSE(name.isEmpty()) << "field " << control->objectName().toStdString() << " has no name";
            }
        }
    }
}

using KeyboardAccess = App_fixture;

// Regression: the Options menu, the option pages' check boxes and most
// fields had no mnemonic, and the 18 fields of Cleaning Options no name.
TEST_F(KeyboardAccess, EveryDialogHasAMnemonicPerControlAndANamePerField)
{
    for (int command : {32777, 32799, 57664, 32784}) {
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
}

} // namespace
