// SPDX-License-Identifier: GPL-3.0-or-later
#include "CQuillmenderDoc.h"
#include "Text_cleaner.h"
#include "editor_fixture.h"
#include "gui_helpers.h"
#include "Program_context.h"

#include <QFile>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/resource.h>

namespace {

// An editor with "Full Cleaning" current and one misspelling listed.
class Editor_test : public Editor_fixture {
protected:
    void SetUp() override
    {
        Editor_fixture::SetUp();
        services->text_cleaner().engine.misspellings.add("teh", "the");
    }
};

TEST_F(Editor_test, CleanEverythingIsOneEditThatUndoTakesBack)
{
    const QString original = "> teh first line\n> of a paragraph.\n\n> second  one\n";
    view->set_document_text(original);
    view->OnCleanEverything();
    // Regression: the text's final line end was dropped.
    EXPECT_EQ(view->toPlainText(), "The first line of a paragraph.\n\nSecond one\n");
    EXPECT_TRUE(view->document()->isModified());
    view->undo();
    EXPECT_EQ(view->toPlainText(), original);
}

TEST_F(Editor_test, CleanSelectedCleansExactlyTheSelectedCharacters)
{
    view->set_document_text("keep  this teh   word  keep");
    select(6, 20); // "this teh   word"
    view->OnCleanSelected();
    // The selection holds no sentence end, so nothing is capitalised.
    EXPECT_EQ(view->toPlainText(), "keep  this the word  keep");
    EXPECT_FALSE(view->textCursor().hasSelection());
    view->undo();
    EXPECT_EQ(view->toPlainText(), "keep  this teh   word  keep");
}

// Regression: Clean Selected on whole lines (Shift+Down from a paragraph's
// start, so that the selection ends where the blank line begins) dropped the
// selection's last line break, and the blank line before the list went.
TEST_F(Editor_test, CleanSelectedOnWholeLinesKeepsTheirLastLineBreak)
{
    const QString paragraph = "A paragraph\nwrapped by\nmail.\n";
    view->set_document_text(paragraph + "\n- one item\n- another\n");
    select(0, int(paragraph.size()));
    view->OnCleanSelected();
    EXPECT_EQ(view->document_text(), "A paragraph wrapped by mail.\n\n- one item\n- another\n");
}

TEST_F(Editor_test, CleaningCommandsAreEnabledByTextAndSelection)
{
    struct Case {
        QString text;
        int start, end;
        bool everything, selected;
    };
    const Case cases[] = {
        {"", 0, 0, false, false},
        {"\n", 0, 0, true, false}, // two empty lines count as text
        {"ab", 0, 1, true, true},
        {"ab", 1, 1, true, false}, // a caret is no selection
    };
    for (const Case& c : cases) {
        view->set_document_text(c.text);
        select(c.start, c.end);
        EXPECT_EQ(view->can_clean_everything(), c.everything) << c.text.toStdString();
        EXPECT_EQ(view->has_selection(), c.selected) << c.text.toStdString();
    }
}

TEST_F(Editor_test, CopyWithoutSelectionLeavesTheLocalCopyFlagAlone)
{
    view->set_document_text("text");
    select(2, 2);
    view->OnEditCopy();
    EXPECT_FALSE(services->clipboard_monitor().ignore_next_change);
    select(0, 4);
    view->OnEditCopy();
    EXPECT_TRUE(services->clipboard_monitor().ignore_next_change);
}

// Regression: Copy and Cut also offered text/html, text/markdown and ODF, so
// word processors pasted the editor's monospace formatting.
TEST_F(Editor_test, CopyAndCutPutPlainTextAndTheOwnerTagOnly)
{
    const QString text = QString::fromUtf8("line one\nno\u00a0break");
    for (auto command : {&CQuillmenderEditView::OnEditCopy, &CQuillmenderEditView::OnEditCut}) {
        view->set_document_text(text);
        select(0, int(text.size()));
        (view.get()->*command)();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        QStringList formats = data->formats();
        formats.sort();
        EXPECT_EQ(formats, QStringList({clipboard_owner_format, "text/plain"}));
        EXPECT_EQ(data->text(), text); // line ends as "\n", the no-break space kept
    }
    EXPECT_TRUE(view->document_text().isEmpty());
}

TEST_F(Editor_test, CleaningThatWouldExceedTheTextLimitChangesNothing)
{
    // Paragraph spacing of 999 blank lines makes the cleaned text far longer.
    prefs.current_prefs.set_num("spac-lines between paras", 999);
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += "Paragraph.\n\n";
    view->set_document_text(text);
    view->OnCleanEverything();
    EXPECT_EQ(view->toPlainText(), text);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to complete this operation.", 0), 0u);
}

// Regression: running out of memory while cleaning (a find/replace pair that
// multiplies the text) ended the program with std::bad_alloc.
TEST_F(Editor_test, RunningOutOfMemoryWarnsAndLeavesTheTextAsItWas)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer ends the process when memory runs out instead of throwing std::bad_alloc";
#endif
    prefs.current_prefs.set_text("misc-find 0", "e");
    prefs.current_prefs.set_text("misc-replace 0", std::string(100 * 1024, 'x'));
    QString text;
    for (int i = 0; i < 20'000; ++i)
        text += "e ";
    view->set_document_text(text); // 2 GB once replaced
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            std::ifstream statm("/proc/self/statm");
            std::size_t pages = 0;
            statm >> pages;
            limit.rlim_cur = pages * std::size_t(sysconf(_SC_PAGESIZE)) + (512 << 20);
            setrlimit(RLIMIT_AS, &limit);
            view->OnCleanEverything();
            const bool warned = warnings == std::vector<std::string>{Text_cleaner::out_of_memory_message};
            std::exit(warned && view->document_text() == text ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Regression: a 1 MB line without blanks took 25 s to open and stalled the
// window as long after Clean Everything: wrapping at word boundaries looks
// for one to the end of the line for every screen line.
TEST_F(Editor_test, TextWithAVeryLongRunWithoutBlanksWrapsAnywhere)
{
    const QString long_run(20'000, u'a');
    const struct {
        const char* how;
        std::function<void()> bring;
        QTextOption::WrapMode wraps;
    } cases[] = {
        {"ordinary text opened", [&] { view->set_document_text("some words\nand more"); },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long run opened", [&] { view->set_document_text("x " + long_run); }, QTextOption::WrapAnywhere},
        {"ordinary text opened again", [&] { view->set_document_text("words"); },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long run pasted",
         [&] {
             QApplication::clipboard()->setText(long_run);
             view->paste();
         },
         QTextOption::WrapAnywhere},
        {"replaced by a cleaning without one", [&] { view->replace_whole_text("short"); },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    for (const auto& c : cases) {
        c.bring();
        EXPECT_EQ(view->wordWrapMode(), c.wraps) << c.how;
    }
}

// Pasting inserts the text itself rather than through a document fragment
// (half the time on a large text); it must still behave as the base class did.
TEST_F(Editor_test, PasteReplacesTheSelectionAsOneEditThatUndoTakesBack)
{
    const struct {
        const char* pasted;
        const char* result;
    } cases[] = {
        {"one\r\ntwo\rthree\n", "aone\ntwo\nthree\nc"},
        {"x", "axc"},
    };
    for (const auto& c : cases) {
        view->set_document_text("abc");
        select(1, 2);
        QApplication::clipboard()->setText(c.pasted);
        view->paste();
        EXPECT_EQ(view->document_text(), c.result) << c.pasted;
        EXPECT_EQ(view->textCursor().position(), view->document_text().size() - 1) << c.pasted;
        EXPECT_FALSE(view->textCursor().hasSelection()) << c.pasted;
        view->undo();
        EXPECT_EQ(view->document_text(), "abc") << c.pasted;
    }
    view->set_document_text(QString(CQuillmenderEditView::max_text_bytes - 1, u'a'));
    QApplication::clipboard()->setText("bc");
    view->paste();
    EXPECT_EQ(warnings, std::vector<std::string>{CQuillmenderEditView::text_limit_message});
    EXPECT_EQ(view->document_text().size(), CQuillmenderEditView::max_text_bytes - 1);
}

TEST_F(Editor_test, TypingIsRefusedAtTheTextLimit)
{
    view->set_document_text(QString(CQuillmenderEditView::max_text_bytes - 1, u'a'));
    QTest::keyClick(view.get(), Qt::Key_B);
    EXPECT_TRUE(warnings.empty());
    for (Qt::Key key : {Qt::Key_C, Qt::Key_Return, Qt::Key_Tab}) {
        warnings.clear();
        QTest::keyClick(view.get(), key);
        EXPECT_EQ(warnings.size(), 1u) << key; // a line end and a tab are text too
    }
    EXPECT_EQ(view->document_text().size(), CQuillmenderEditView::max_text_bytes);
}

TEST_F(Editor_test, FontSizeAndAutoCleanAreSavedWhenTheViewAndItsServicesClose)
{
    view->set_font_size(18);
    services->set_auto_clean(false);
    view.reset();
    services.reset();
    EXPECT_EQ(profile->GetProfileInt("Settings", "Font Size", 0), 18);
    EXPECT_EQ(profile->GetProfileInt("Settings", "AutoClean", 7), 0);
}

TEST_F(Editor_test, UnsavedDocumentQuestionFollowsTheSetting)
{
    QWidget window;
    CQuillmenderDoc doc(context, *view, *profile, &window);
    view->set_document_text("draft");
    view->document()->setModified(true);

    // Off: nothing is asked and the text may go.
    profile->WriteProfileInt("Settings", "Unsaved Doc Warning", 0);
    EXPECT_TRUE(doc.SaveModified());

    // On: "Save changes to Untitled?"; No lets it go, Cancel keeps it.
    profile->WriteProfileInt("Settings", "Unsaved Doc Warning", 1);
    for (auto [button, may_close] : {std::pair{QMessageBox::No, true}, std::pair{QMessageBox::Cancel, false}}) {
        view->document()->setModified(true);
        QString asked;
        when_modal_opens([&, button = button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(button)->click();
        });
        EXPECT_EQ(doc.SaveModified(), may_close);
        EXPECT_EQ(asked, "Save changes to Untitled?");
    }
}

TEST_F(Editor_test, SavingAndReopeningKeepsTheTextAndItsFileBytes)
{
    QWidget window;
    CQuillmenderDoc doc(context, *view, *profile, &window);
    const QString path = QString::fromStdString((folder / "note.txt").string());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("caf\xe9 line\r\nsecond\r\n"); // Windows-1252, CR LF
    }
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(view->toPlainText(), QString::fromUtf8("caf\xc3\xa9 line\nsecond\n"));
    EXPECT_EQ(doc.title(), "note.txt");
    ASSERT_TRUE(doc.OnFileSave());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("caf\xe9 line\r\nsecond\r\n"));
}

// A main window around the fixture's view, for its status bar; the view goes
// back to the fixture when it closes.
class Framed_view {
public:
    explicit Framed_view(QWidget* view) : view(view) { frame.setCentralWidget(view); }
    ~Framed_view() { view->setParent(nullptr); }
    QString status() const { return frame.statusBar()->currentMessage(); }

    QMainWindow frame;

private:
    QWidget* view;
};

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Types text into widget a key at a time, characters beyond ASCII included
// (QTest::keyClicks takes ASCII only).
void type_text(QWidget& widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
}

// Regression: with "Auto Paste to Editor" on, a copy made in another program
// replaced a document opened from a file, and the next "Save changes?"
// answered Yes wrote the clipboard's text over the file.
TEST_F(Editor_test, AutoPasteNeverReplacesAFilesTextOrEditsNotSaved)
{
    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 1));
    Framed_view framed(view.get());
    CQuillmenderDoc doc(context, *view, *profile, &framed.frame);
    const QString page = QString::fromStdString((folder / "page.txt").string());
    write_file(page, "page text\n");
    struct Case {
        const char* what;
        std::function<void()> before;
        bool replaced;
    };
    const Case cases[] = {
        {"a new document", [&] { doc.OnNewDocument(); }, true},
        {"the last Auto Paste's text",
         [&] {
             doc.OnNewDocument();
             view->paste_cleaned("first copy");
         },
         true},
        {"typed text not saved",
         [&] {
             doc.OnNewDocument();
             QTest::keyClicks(view.get(), "typed");
         },
         false},
        {"an edit after an Auto Paste",
         [&] {
             doc.OnNewDocument();
             view->paste_cleaned("first copy");
             QTest::keyClicks(view.get(), "!");
         },
         false},
        {"a file's text", [&] { ASSERT_TRUE(doc.OnOpenDocument(page)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        framed.frame.statusBar()->clearMessage();
        c.before();
        const QString before = view->document_text();
        view->paste_cleaned("cleaned copy");
        EXPECT_EQ(view->document_text(), c.replaced ? QString("cleaned copy") : before);
        EXPECT_EQ(framed.status(), c.replaced ? QString()
                                              : QString("The cleaned text is on the clipboard; the editor kept its "
                                                        "document."));
    }
    // Nothing to save, and saving writes the file's own text.
    EXPECT_FALSE(view->document()->isModified());
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(file_bytes(page), "page text\n");
}

// Regression: a UTF-8 file with one stray byte opened as Windows-1252 without
// a word, and a character typed that the code page lacks made the save
// re-encode every byte of it.
TEST_F(Editor_test, FileWithStrayBytesSaysSoAndKeepsThemThroughEditsCopiesAndCleaning)
{
    Framed_view framed(view.get());
    CQuillmenderDoc doc(context, *view, *profile, &framed.frame);
    const QString path = QString::fromStdString((folder / "cafe.txt").string());
    const QByteArray original = "Caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9 \xFF\n";
    write_file(path, original);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(framed.status(), "\"cafe.txt\" holds bytes that are not UTF-8 (1); they are kept as they are and "
                               "saved back unchanged.");
    view->moveCursor(QTextCursor::End);
    type_text(*view, u"\u2192"_qs);
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(file_bytes(path), original + "\xE2\x86\x92");

    view->OnEditSelectAll();
    view->OnEditCopy();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(u"Caf\u00E9"_qs));
    EXPECT_TRUE(view->document()->find(u"r\u00E9sum\u00E9"_qs).hasSelection());
    view->OnCleanEverything();
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_TRUE(file_bytes(path).contains(" \xFF")) << file_bytes(path).toHex().toStdString();
}

// Regression: a Windows-1252 file into which "\u0141\u00F3d\u017A \u2713" was
// typed was saved as UTF-8 without a word; the user decides, or goes back.
TEST_F(Editor_test, AFileBecomesUtf8OnlyWhenTheUserSaysSo)
{
    QWidget window;
    CQuillmenderDoc doc(context, *view, *profile, &window);
    const QString path = QString::fromStdString((folder / "old.txt").string());
    for (auto [answer, saved] : {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
        write_file(path, "caf\xE9\r\n");
        ASSERT_TRUE(doc.OnOpenDocument(path));
        view->moveCursor(QTextCursor::End);
        type_text(*view, u"\u0141\u00F3d\u017A \u2713"_qs);
        QString asked;
        when_modal_opens([&, answer = answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(answer)->click();
        });
        EXPECT_EQ(doc.OnFileSave(), saved);
        EXPECT_TRUE(asked.endsWith("Save it as UTF-8?")) << asked.toStdString();
        EXPECT_EQ(file_bytes(path), saved ? QByteArray("caf\xC3\xA9\r\n\xC5\x81\xC3\xB3"
                                                       "d\xC5\xBA \xE2\x9C\x93")
                                          : QByteArray("caf\xE9\r\n"));
        EXPECT_EQ(view->document()->isModified(), !saved);
    }
}

// Regression: U+2029, U+FDD0 and U+FDD1 in a file silently became line feeds
// once it was opened and saved: the user is told and may keep it closed.
TEST_F(Editor_test, FileWithCharactersTheEditorCannotKeepIsOpenedOnlyWhenTheUserAgrees)
{
    QWidget window;
    CQuillmenderDoc doc(context, *view, *profile, &window);
    for (const char* character : {"\u2029", "\ufdd0", "\ufdd1"}) {
        const QString path = QString::fromStdString((folder / "marked.txt").string());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("one") + QString::fromUtf8(character).toUtf8() + "two");
        }
        for (auto [answer, opened] : {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
            view->set_document_text("before");
            QString asked;
            when_modal_opens([&, answer = answer](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                asked = box->text();
                box->button(answer)->click();
            });
            EXPECT_EQ(doc.OnOpenDocument(path), opened);
            EXPECT_TRUE(asked.contains("U+2029")) << asked.toStdString();
            EXPECT_EQ(view->document_text() == "before", !opened);
        }
    }
    const QString plain = QString::fromStdString((folder / "plain.txt").string());
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one\ntwo");
    file.close();
    EXPECT_TRUE(doc.OnOpenDocument(plain)) << "nothing asked of an ordinary file";
}

// Regression: a name typed without an extension was saved as it stood, though
// ".txt" is the documents' extension; under "All Files" a name stays as typed.
TEST_F(Editor_test, SaveAsAddsTheTextExtensionToANameWithoutUnderTheTextFilter)
{
    const QString typed_in = QString::fromStdString(folder.string());
    const struct {
        const char* typed;
        bool all_files;
        const char* chosen;
    } cases[] = {{"notes", false, "notes.txt"}, {"list.md", false, "list.md"}, {"README", true, "README"}};
    for (const auto& c : cases) {
        const auto dialog = CQuillmenderDoc::save_as_dialog(nullptr, typed_in + "/Untitled.txt");
        if (c.all_files)
            emit dialog->filterSelected(dialog->nameFilters().at(1)); // as the user's choice announces it
        dialog->selectFile(typed_in + "/" + c.typed);
        EXPECT_EQ(dialog->selectedFiles(), QStringList(typed_in + "/" + c.chosen)) << c.typed;
    }
}

} // namespace
