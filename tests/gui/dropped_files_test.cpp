// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped onto the main window or the editor open as the document;
// other drops keep the editor's own behaviour. Runs the whole application
// start-up with its settings, state and log in a temporary folder.
#include "app_fixture.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "CQuillmenderApp.h"
#include "CQuillmenderDoc.h"
#include "CQuillmenderEditView.h"
#include "Sqlite_registry.h"
#include "config_paths.h"
#include "gui_helpers.h"
#include "Program_context.h"

#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DroppedFiles : public App_fixture {
protected:
    // Writes bytes to name inside the fixture's folder and returns the full path. A failed open is
    // only a non-fatal test failure, so the test goes on with a path that may hold nothing.
    QString write_file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Drags data over target and drops it there, as the window system does;
    // then lets the queued opening of a dropped file run. Returns whether
    // target took the drag and whether it took the drop.
    std::pair<bool, bool> drop(QWidget* target, const QMimeData& data) const
    {
        // The enter and the drop use the same position and actions, as one real drag would send
        // them.
        const QPoint where(10, 10);
        QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A widget that refused the drag gets no drop, as with the window system. The pair's
        // second value is then false whatever the unsent drop event holds.
        if (enter.isAccepted())
            QApplication::sendEvent(target, &dropped);
        // A dropped file opens through a queued call, so pending events have to run before the
        // caller looks at the document.
        QCoreApplication::processEvents();
        return {enter.isAccepted(), enter.isAccepted() && dropped.isAccepted()};
    }

    // The mime data goes on the heap so it can sit in case tables and be passed by reference to
    // drop.
    static std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(list);
        return data;
    }

    // Editor drops go to the viewport, the widget where a scrolling text view receives drag and
    // drop events.
    QWidget* editor() const { return app.view()->viewport(); }

};

TEST_F(DroppedFiles, FirstLocalFileOfADropOpensAsTheDocumentOnTheEditorAndTheFrame)
{
    const struct {
        const char* target;
        QWidget* widget;
    } cases[] = {{"editor", editor()}, {"frame", app.main_frame()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Both targets share one fixture, so each writes its own first file; second.txt is simply
        // written again.
        const QString first = write_file(QString("first-%1.txt").arg(c.target), "dropped on the " + QByteArray(c.target) + "\n");
        const QString second = write_file("second.txt", "second file\n");
        // The web address comes first, so the opened file shows that non-local addresses are
        // skipped and only the first local file is taken.
        const auto data =
            urls({QUrl("https://example.org/page.txt"), QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});

        EXPECT_EQ(drop(c.widget, *data), std::make_pair(true, true));
        EXPECT_EQ(app.document()->path_name(), first);
        // The editor would otherwise have inserted the files' addresses.
        EXPECT_EQ(app.view()->document_text(), QString("dropped on the %1\n").arg(c.target));
        EXPECT_FALSE(app.view()->document()->isModified());
        // windowTitle() returns the title with Qt's "[*]" placeholder for the modified marker
        // still in it.
        EXPECT_EQ(app.main_frame()->windowTitle(), QString("first-%1.txt[*] - Quillmend").arg(c.target));
    }
}

TEST_F(DroppedFiles, ModifiedDocumentIsOfferedForSavingBeforeADroppedFileReplacesIt)
{
    const QString dropped = write_file("dropped.txt", "from the drop\n");
    const struct {
        QMessageBox::StandardButton answer;
        bool opens;
    } cases[] = {{QMessageBox::Cancel, false}, {QMessageBox::No, true}};
    // Cancel keeps the typed text and leaves the path empty; No discards the changes and opens the
    // dropped file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case starts from an untitled document and types into it, so it counts as modified
        // when the drop arrives.
        app.document()->OnNewDocument();
        QTest::keyClicks(app.view(), "typed");
        ASSERT_TRUE(app.view()->document()->isModified());
        QString asked;
        // The save question is modal and would block the drop. The callback records its text and
        // presses the case's answer.
        when_modal_opens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(c.answer)->click();
        });

        drop(editor(), *urls({QUrl::fromLocalFile(dropped)}));
        EXPECT_EQ(asked, "Save changes to Untitled?");
        EXPECT_EQ(app.document()->path_name(), c.opens ? dropped : QString());
        EXPECT_EQ(app.view()->document_text(), c.opens ? "from the drop\n" : "typed");
    }
}

TEST_F(DroppedFiles, DropsWithoutALocalFileKeepTheEditorsOwnBehaviour)
{
    // Plain text with no addresses, which the editor should insert as typed.
    auto text = std::make_unique<QMimeData>();
    text->setText("dropped words");
    const struct {
        const char* name;
        std::unique_ptr<QMimeData> data;
        QString inserted;
    } cases[] = {{"text", std::move(text), "dropped words"},
                 {"web address", urls({QUrl("https://example.org/page.txt")}), "https://example.org/page.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting a new document empties the editor, so its text afterwards is only what the drop
        // inserted.
        app.document()->OnNewDocument();
        EXPECT_EQ(drop(editor(), *c.data), std::make_pair(true, true));
        EXPECT_EQ(app.view()->document_text(), c.inserted);
        EXPECT_EQ(app.document()->path_name(), QString());
        // Outside the editor the window takes nothing but files.
        EXPECT_FALSE(drop(app.main_frame(), *c.data).first);
    }
}

} // namespace
