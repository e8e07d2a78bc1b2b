// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_find_replace.h"
#include "CMainFrame.h"
#include "app_fixture.h"
#include "command_ids.h"
#include "editor_fixture.h"
#include "gui_helpers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An editor over a fresh settings store with its Find and Replace dialog;
// warnings are recorded, and the "Cannot find" messages are answered and kept.
class Find_replace_test : public Editor_fixture {
protected:
    void SetUp() override
    {
        Editor_fixture::SetUp();
        // The dialog is built over the view, so it must be created after the base SetUp and
        // destroyed before the base TearDown.
        dialog = std::make_unique<D_find_replace>(*view);
        // A message box runs its own event loop, which runs this timer.
        QObject::connect(&message_answerer, &QTimer::timeout, [this] {
            // On each tick, any active message box has its title and text recorded as "title:
            // text" and is closed with Return. That lets the search call waiting on the box
            // return.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->windowTitle() + ": " + box->text());
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        // It is started before any test body runs, so every "Cannot find" box is answered within
        // about 10 ms.
        message_answerer.start(10);
    }
    void TearDown() override
    {
        // The dialog holds the view, so it must go before the base fixture drops the view.
        dialog.reset();
        Editor_fixture::TearDown();
    }

    std::pair<int, int> selection() const
    {
        // A caret gives equal ends; for example, a caret at 4 gives (4, 4).
        return {view->textCursor().selectionStart(), view->textCursor().selectionEnd()};
    }
    template <typename Widget = QWidget> Widget* control(const char* id) const
    {
        // Controls are looked up by object name. A missing one records a failure naming the id and
        // yields null.
        auto* widget = dialog->findChild<Widget*>(id);
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    void set_search(const QString& find, bool match_case = false, bool whole_word = false)
    {
        // All three options are set each time, so no option from an earlier case carries over.
        control<QLineEdit>("find_what")->setText(find);
        control<QCheckBox>("match_case")->setChecked(match_case);
        control<QCheckBox>("whole_word")->setChecked(whole_word);
    }
    void click(const char* id) { control<QPushButton>(id)->click(); }

    std::unique_ptr<D_find_replace> dialog;
    std::vector<QString> messages;
    QTimer message_answerer;
};

TEST_F(Find_replace_test, FindNextSelectsTheNearestMatchTheOptionsAllowWithoutWrapping)
{
    struct Case {
        int start, end; // the selection before Find Next
        QString find;
        bool match_case, whole_word, up;
        int found_start, found_end; // -1: no match, the selection stays
    };
    // 0 "cat", 4 "Cat", 11 "cat" inside "concat", 15 "cat".
    const QString text = "cat Cat concat cat";
    // Tracing a case: {1,1,"cat",true,false,...} searches down from 1 with match case, skips "Cat"
    // at 4 and stops at "cat" inside "concat", 11–14. {0,3,...} starts after the selection's end,
    // so it finds 4–7. {2,2,"cat c"} finds "Cat c" at 4–9, a match that spans the blank.
    // {15,18,...,false,false,false} finds nothing after 18 and does not wrap round to 0.
    const Case cases[] = {
        {0, 0, "cat", false, false, false, 0, 3},     {1, 1, "cat", false, false, false, 4, 7},
        {1, 1, "cat", true, false, false, 11, 14},    {1, 1, "cat", true, true, false, 15, 18},
        {1, 1, "CAT", false, true, false, 4, 7},      {0, 3, "cat", false, false, false, 4, 7},
        {18, 18, "cat", true, true, true, 15, 18},    {15, 18, "cat", true, false, true, 11, 14},
        {4, 7, "cat", true, false, true, 0, 3},       {4, 7, "Cat", true, false, true, -1, -1},
        {15, 18, "cat", false, false, false, -1, -1}, {0, 0, "dog", false, false, false, -1, -1},
        {2, 2, "cat c", false, false, false, 4, 9},
    };
    view->set_document_text(text);
    dialog->show_find();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.find + " from " + QString::number(c.start) + (c.up ? " up" : " down")).toStdString());
        select(c.start, c.end);
        set_search(c.find, c.match_case, c.whole_word);
        control<QRadioButton>(c.up ? "direction_up" : "direction_down")->setChecked(true);
        // Cleared for each case, so a case checks only its own "Cannot find" message.
        messages.clear();
        click("find_next");
        if (c.found_start < 0) {
            EXPECT_EQ(selection(), std::pair(c.start, c.end));
            // A failed search leaves the selection as it was and shows exactly one box titled
            // "Quillmend".
            EXPECT_EQ(messages, std::vector<QString>{"Quillmend: Cannot find \"" + c.find + "\""});
        } else {
            EXPECT_EQ(selection(), std::pair(c.found_start, c.found_end));
            EXPECT_TRUE(messages.empty());
        }
    }
    // Find Next only moves the selection and never edits the text.
    EXPECT_EQ(view->document_text(), text);
}

TEST_F(Find_replace_test, ShowsTheFormOfItsCommandWithTheSelectionOrTheLastSearch)
{
    view->set_document_text("one two\nthree");
    select(4, 7);
    dialog->show_find();
    EXPECT_EQ(dialog->windowTitle(), "Find");
    // The selection 4–7, "two", lies on one line and becomes the search text.
    EXPECT_EQ(control<QLineEdit>("find_what")->text(), "two");
    EXPECT_FALSE(control("replace_with")->isVisible());
    EXPECT_FALSE(control("replace_all")->isVisible());
    EXPECT_TRUE(control("direction_up")->isVisible());
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());

    // A selection over a line end is no search text: the last search stays.
    select(4, 10);
    dialog->show_replace();
    EXPECT_EQ(dialog->windowTitle(), "Replace");
    EXPECT_EQ(control<QLineEdit>("find_what")->text(), "two");
    EXPECT_TRUE(control("replace_with")->isVisible());
    EXPECT_TRUE(control("replace")->isVisible());
    // The Replace form has no direction choice.
    EXPECT_FALSE(control("direction_up")->isVisible());

    control<QLineEdit>("find_what")->clear();
    // With the find text empty, all three buttons are disabled, and typing a single character
    // enables them again.
    for (const char* id : {"find_next", "replace", "replace_all"})
        EXPECT_FALSE(control(id)->isEnabled()) << id;
    QTest::keyClicks(control("find_what"), "t");
    for (const char* id : {"find_next", "replace", "replace_all"})
        EXPECT_TRUE(control(id)->isEnabled()) << id;

    // Escape in the field closes the dialog just as reject does.
    QTest::keyClick(control("find_what"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Find_replace_test, ReplaceChangesAMatchingSelectionOneUndoStepAtATime)
{
    view->set_document_text("one two One two one");
    dialog->show_replace();
    set_search("one");
    control<QLineEdit>("replace_with")->setText("1");

    click("replace"); // The caret is no match: this only finds.
    EXPECT_EQ(view->document_text(), "one two One two one");
    EXPECT_EQ(selection(), std::pair(0, 3));
    // The selection 0–3 now matches, so it is replaced by "1". The search then moves on
    // case-insensitively to "One", which sits at 6–9 in the shortened text.
    click("replace");
    EXPECT_EQ(view->document_text(), "1 two One two one");
    EXPECT_EQ(selection(), std::pair(6, 9));
    click("replace");
    // The third click replaces "One" and selects the last "one". The fourth replaces that one,
    // finds nothing more and shows the message.
    click("replace");
    EXPECT_EQ(view->document_text(), "1 two 1 two 1");
    EXPECT_EQ(messages, std::vector<QString>{"Quillmend: Cannot find \"one\""});

    // Each replacement is its own undo step, so one undo brings back only the last "one".
    view->undo();
    EXPECT_EQ(view->document_text(), "1 two 1 two one");

    // A selection that matches only when the options are ignored is left alone.
    view->set_document_text("One two one two");
    select(0, 7);
    // With match case on, "One two" does not match "one two", so the click only finds the next
    // match at 8–15.
    set_search("one two", true, false);
    click("replace");
    EXPECT_EQ(view->document_text(), "One two one two");
    EXPECT_EQ(selection(), std::pair(8, 15));
}

TEST_F(Find_replace_test, ReplaceAllReplacesLeftToRightAsOneUndoStep)
{
    struct Case {
        QString text, find, replacement;
        bool match_case, whole_word;
        QString expected;
        int caret;
    };
    // The caret ends after the last replacement. For "aaa" and "aa", the match at 0–2 becomes "b"
    // and the "a" left over gives "ba" with the caret at 1. For "ab ab" and "aa", the result is
    // "aab aab" and the second "aa" ends at 6.
    const Case cases[] = {
        // Overlapping candidates: the leftmost wins, the rest of it is no match.
        {"aaa", "aa", "b", false, false, "ba", 1},
        {"a-a-a", "a", "xyz", false, false, "xyz-xyz-xyz", 11},
        // A replacement holding the find text is not searched again.
        {"ab ab", "a", "aa", false, false, "aab aab", 6},
        {"Cat cat concat\ncat", "cat", "dog", false, true, "dog dog concat\ndog", 18},
        {"Cat cat concat\ncat", "cat", "dog", true, false, "Cat dog condog\ndog", 18},
    };
    dialog->show_replace();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + " / " + c.find).toStdString());
        view->set_document_text(c.text);
        set_search(c.find, c.match_case, c.whole_word);
        control<QLineEdit>("replace_with")->setText(c.replacement);
        click("replace_all");
        EXPECT_EQ(view->document_text(), c.expected);
        EXPECT_EQ(selection(), std::pair(c.caret, c.caret));
        view->undo();
        EXPECT_EQ(view->document_text(), c.text);
    }
    // Replace All shows no "Cannot find" box, even though each replacement ends in a search with
    // no further match.
    EXPECT_TRUE(messages.empty());
}

TEST_F(Find_replace_test, ReplacingRefusesAResultOverTheTextLimit)
{
    // 4 bytes under the limit, with four "a" at the end.
    QString text;
    // Whole lines of 63 "x" and a line end are added while they fit. The padding then brings the
    // text to max_text_bytes − 8, and the four "a" make it max_text_bytes − 4.
    while (text.size() + 64 <= CQuillmenderEditView::max_text_bytes - 4)
        text += QString(63, u'x') + u'\n';
    text += QString(CQuillmenderEditView::max_text_bytes - 8 - text.size(), u'x') + "aaaa";
    struct Case {
        const char* button;
        QString replacement;
        bool fits;
    };
    // Replace All turns each of the four "a" into the replacement: "bb" adds 4 and reaches the
    // limit exactly, while "bbb" adds 8. Replace changes only the selected "a": "bbbbb" adds 4 and
    // fits, while "bbbbbb" adds 5.
    const Case cases[] = {
        {"replace_all", "bb", true}, // exactly the limit
        {"replace_all", "bbb", false},
        {"replace", "bbbbb", true},
        {"replace", "bbbbbb", false},
    };
    dialog->show_replace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement.toStdString());
        view->set_document_text(text);
        warnings.clear();
        // Selecting the first "a" makes the selection match, so Replace replaces it rather than
        // only finding it.
        select(text.size() - 4, text.size() - 3);
        set_search("a");
        control<QLineEdit>("replace_with")->setText(c.replacement);
        click(c.button);
        // A refused result leaves the text exactly as it was, and its warning starts with the same
        // sentence that cleaning uses.
        EXPECT_EQ(view->document_text() != text, c.fits);
        ASSERT_EQ(warnings.size(), c.fits ? 0u : 1u);
        if (!c.fits) {
            EXPECT_EQ(warnings[0].rfind("Unable to complete this operation.", 0), 0u);
        }
    }
}

// Regression: the box was as narrow as its short text, and the window
// manager cut its title to "Qui…end". It leaves room for the title in a bold
// font, the window's icon and three buttons of a title bar's height each.
TEST_F(Find_replace_test, NotFoundBoxIsWideEnoughForItsTitle)
{
    view->set_document_text("cat");
    set_search("a");
    select(3, 3);
    int width = 0;
    QFont title_font;
    // The default answerer is dropped so that this one can read the box's width and font before
    // closing it.
    QObject::disconnect(&message_answerer, nullptr, nullptr, nullptr);
    QObject::connect(&message_answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            title_font = box->font();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // The caret sits at the end of "cat", so nothing lies below it and find_next returns false
    // after showing the box.
    EXPECT_FALSE(dialog->find_next(false));
    title_font.setBold(true);
    // Four title-bar heights stand for the icon and the three buttons.
    EXPECT_GE(width, QFontMetrics(title_font).horizontalAdvance("Quillmend") +
                         4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

using Find_in_main_window = App_fixture;

// Regression: F3 and Shift+F3 repeated the search, but the Edit menu had no
// Find Next or Find Previous.
TEST_F(Find_in_main_window, FindNextAndPreviousRepeatTheLastSearchAfterTheDialogIsClosed)
{
    CMainFrame* frame = app.main_frame();
    // The view the test searches is whatever the main frame holds as its central widget.
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    auto* dialog = frame->findChild<D_find_replace*>();
    ASSERT_NE(dialog, nullptr);
    const auto selection = [view] {
        return std::pair(view->textCursor().selectionStart(), view->textCursor().selectionEnd());
    };
    view->set_document_text("cat Cat cat");
    frame->show();
    QApplication::setActiveWindow(frame);
    view->setFocus();
    // Key clicks reach the view's shortcuts only once the frame is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    // No search yet: F3 opens Find.
    QTest::keyClick(view, Qt::Key_F3);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Find");

    // The search is "cat" with match case on, so "Cat" at 4 never matches afterwards.
    dialog->findChild<QLineEdit*>("find_what")->setText("cat");
    dialog->findChild<QCheckBox*>("match_case")->setChecked(true);
    dialog->findChild<QPushButton*>("find_next")->click();
    EXPECT_EQ(selection(), std::pair(0, 3));
    // Cancel hides the dialog but keeps the last search for F3.
    dialog->findChild<QPushButton*>("cancel")->click();
    ASSERT_FALSE(dialog->isVisible());
    // The frame is made active again after the dialog was shown.
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    // F3 repeats the match-case search downward from the end of 0–3 and skips "Cat", finding 8–11.
    // Shift+F3 then searches up from 8 and finds 0–3.
    QTest::keyClick(view, Qt::Key_F3);
    EXPECT_EQ(selection(), std::pair(8, 11));
    QTest::keyClick(view, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(0, 3));
    // The Edit menu's Find Next and Find Previous give the same results as F3 and Shift+F3.
    frame->action(edit_find_next)->trigger();
    EXPECT_EQ(selection(), std::pair(8, 11));
    frame->action(edit_find_previous)->trigger();
    EXPECT_EQ(selection(), std::pair(0, 3));
    // None of the repeated searches opens the dialog again.
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
