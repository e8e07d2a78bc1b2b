// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per session: a later launch hands its request to the
// running copy over the local socket (here both ends in this process: the
// launch's wait runs the event loop the running copy answers in), and the
// running copy shows its window, opens the file or cleans the clipboard.
#include "Instance_link.h"
#include "Memory_clipboard.h"
#include "CMainFrame.h"
#include "CQuillmenderDoc.h"
#include "Cleaning_service.h"
#include "CQuillmenderEditView.h"
#include "app_fixture.h"
#include "gui_helpers.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Request = Instance_link::Request;
using Role = Instance_link::Role;

// Each test gets a fresh temporary folder for the socket, so the running copy and the later
// launches of one test meet on the same path, apart from any other test's.
class InstanceLink : public App_fixture {
protected:
    void SetUp() override
    {
        App_fixture::SetUp();
        // If the folder could not be made, path would name nothing usable, so the test stops here.
        ASSERT_TRUE(runtime.isValid());
        path = runtime.filePath("quillmend-test.socket");
    }

    // The running copy's end, its requests handled by the application.
    std::unique_ptr<Instance_link> start_running_copy()
    {
        auto link = std::make_unique<Instance_link>(path);
        QString why;
        // On a free path, a start with an empty request must become the running copy; why carries
        // the reason if it does not.
        EXPECT_EQ(link->start(Request{}, why), Role::running_copy) << why.toStdString();
        // Requests handed over by later launches reach the application through this connection;
        // the tests keep the returned link in a local, so the running copy listens for the whole
        // test.
        QObject::connect(link.get(), &Instance_link::requested, &app, &CQuillmenderApp::OnOtherLaunch);
        return link;
    }

    // A later launch's end: what start() made of request.
    Role launch(const Request& request)
    {
        // A fresh link on the same path stands for a second launch; it goes away on return, after
        // start() has handed its request on.
        Instance_link later(path);
        QString why;
        const Role role = later.start(request, why);
        // A clean hand-on leaves why empty; a running copy that does not answer fills it instead.
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        return role;
    }

    QString write_file(const QString& name, const QByteArray& bytes) const
    {
        const QString file = folder.filePath(name);
        // The file is closed when out leaves scope on return, so its bytes are written before the
        // caller opens it.
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QTemporaryDir runtime;
    QString path;
};

TEST_F(InstanceLink, ALaunchWithoutArgumentsBringsTheWindowBackFromTheTrayOrTheTaskBar)
{
    const auto running = start_running_copy();
    CMainFrame* frame = app.main_frame();
    for (const char* where : {"tray", "minimised"}) {
        SCOPED_TRACE(where);
        // where is a pointer, so it is compared as a std::string to compare the text and not the
        // address.
        if (where == std::string("tray"))
            frame->hide();
        else
            frame->showMinimized();
        // A bare launch restores the window from either state: visible, and no longer minimised.
        EXPECT_EQ(launch(Request{}), Role::handed_on);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMinimized());
    }
}

TEST_F(InstanceLink, TheLaunchsActivationTokenIsHandedToTheToolkitForTheWindow)
{
    const auto running = start_running_copy();
    // The variable holds the running copy's own token first; afterwards it holds the token the
    // launch sent in the third field of the request.
    Scoped_env token{"XDG_ACTIVATION_TOKEN", "running copy's own"};
    EXPECT_EQ(launch(Request{QString(), false, "from the launcher"}), Role::handed_on);
    EXPECT_EQ(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), "from the launcher");
}

TEST_F(InstanceLink, ALaunchWithAFileOpensItInTheRunningCopyAfterTheUnsavedTextQuestion)
{
    const auto running = start_running_copy();
    const QString file = write_file("handed.txt", "handed over\n");
    const struct {
        const char* typed; // text left unsaved in the editor first, or none
        QMessageBox::StandardButton answer;
        // Three cases: no unsaved text opens the file without a question; typed text answered with
        // Cancel keeps the text and opens nothing; typed text answered with No drops it and opens
        // the file.
        bool opens;
    } cases[] = {{nullptr, QMessageBox::NoButton, true},
                 {"typed", QMessageBox::Cancel, false},
                 {"typed", QMessageBox::No, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case starts from an empty Untitled document in a hidden window.
        app.document()->OnNewDocument();
        app.main_frame()->hide();
        QString asked;
        if (c.typed) {
            QTest::keyClicks(app.view(), c.typed);
            // The answer is set before the launch, because the question opens while the launch
            // waits and runs the event loop.
            when_modal_opens([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                asked = box->text();
                box->button(c.answer)->click();
            });
        }
        EXPECT_EQ(launch(Request{file, false, QString()}), Role::handed_on);
        EXPECT_EQ(asked, c.typed ? "Save changes to Untitled?" : "");
        EXPECT_EQ(app.document()->path_name(), c.opens ? file : QString());
        // Where the file is not opened, the typed text is still in the editor.
        EXPECT_EQ(app.view()->document_text(), c.opens ? "handed over\n" : c.typed);
        EXPECT_TRUE(app.main_frame()->isVisible()) << "the question or the file was opened in a hidden window";
    }
}

TEST_F(InstanceLink, ALaunchWithCleanClipboardCleansInTheRunningCopyAndLeavesTheWindowAlone)
{
    const auto running = start_running_copy();
    auto owned = std::make_unique<Memory_clipboard>();
    Memory_clipboard* clipboard = owned.get();
    // The clipboard's ownership moves to the services; the raw pointer stays to read the result.
    app.services().set_clipboard(std::move(owned));
    app.main_frame()->hide();
    clipboard->copy_from_other_program("This sentence was\nhard wrapped   by mail.");

    // The second field asks for a clipboard clean: the line break and the run of spaces become
    // single spaces, and the hidden window stays hidden.
    EXPECT_EQ(launch(Request{QString(), true, QString()}), Role::handed_on);
    EXPECT_EQ(clipboard->text(), "This sentence was hard wrapped by mail.");
    EXPECT_FALSE(app.main_frame()->isVisible());
}

// A copy that was killed leaves its socket file, with nobody listening.
TEST_F(InstanceLink, ASocketLeftByACrashedCopyIsTakenOver)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The zero-initialised address keeps the copied path terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    // Bound but never listening: the socket file exists, yet nobody can be reached through it, as
    // after a crash.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd); // the file stays, with nobody listening
    ASSERT_TRUE(QFile::exists(path));

    const auto running = start_running_copy();
    app.main_frame()->hide();
    EXPECT_EQ(launch(Request{}), Role::handed_on);
    EXPECT_TRUE(app.main_frame()->isVisible());
}

TEST_F(InstanceLink, ASecondLinkOnTheSamePathHandsOnInsteadOfListening)
{
    const auto running = start_running_copy();
    // Two starts at once: the second finds the first listening.
    Instance_link second(path);
    QString why;
    // The second start finds the first listening and hands on rather than replacing its socket.
    EXPECT_EQ(second.start(Request{}, why), Role::handed_on);
    EXPECT_TRUE(QFile::exists(path)) << "the second start removed the running copy's socket";
    EXPECT_EQ(launch(Request{}), Role::handed_on);
}

TEST_F(InstanceLink, WhatIsNotARequestIsClosedUnanswered)
{
    const auto running = start_running_copy();
    int requests = 0;
    QObject::connect(running.get(), &Instance_link::requested, [&requests] { ++requests; });
    // A line that is no request, and 70 KiB of one byte; neither may reach the requested signal.
    const QByteArray strangers[] = {QByteArray("hello\n"), QByteArray(70 * 1024, 'x')};
    for (const QByteArray& stranger : strangers) {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(stranger);
        socket.flush();
        // Waits up to 400 × 20 ms = 8 s for the running copy to close the connection.
        for (int i = 0; i < 400 && socket.state() == QLocalSocket::ConnectedState; ++i)
            QTest::qWait(20);
        EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState) << stranger.size();
        EXPECT_EQ(socket.bytesAvailable(), 0);
    }
    EXPECT_EQ(requests, 0);
    // The running copy goes on answering.
    EXPECT_EQ(launch(Request{}), Role::handed_on);
}

TEST_F(InstanceLink, ARunningCopyThatDoesNotAnswerIsNotReplacedButReported)
{
    // A plain server that accepts connections but never replies.
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(path));
    Instance_link later(path);
    QString why;
    // The launch still counts as handed on and is not turned into a second running copy; why
    // reports the timeout, and the silent server keeps listening.
    EXPECT_EQ(later.start(Request{}, why), Role::handed_on);
    EXPECT_EQ(why, "The running copy of Quillmend did not answer in time; it may still do as asked.");
    EXPECT_TRUE(silent.isListening());
}

TEST_F(InstanceLink, TheSocketLiesInTheUsersOwnRuntimeFolderNamedAfterTheDisplay)
{
    // With WAYLAND_DISPLAY empty, DISPLAY names the socket: ":7.0" gives "quillmend-_7.0.socket".
    Scoped_env wayland{"WAYLAND_DISPLAY", ""};
    Scoped_env display{"DISPLAY", ":7.0"};
    const struct {
        const char* name;
        std::string folder;
        mode_t mode;
        QString socket; // empty: refused
    } cases[] = {
        {"private", runtime.path().toStdString(), 0700, runtime.filePath("quillmend-_7.0.socket")},
        {"open to others", runtime.path().toStdString(), 0777, QString()},
        {"missing", runtime.filePath("none").toStdString(), 0700, QString()},
        {"relative", "run/user", 0700, QString()},
        {"unset", "", 0700, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(runtime.path().toLocal8Bit().constData(), c.mode);
        Scoped_env runtime_dir{"XDG_RUNTIME_DIR", c.folder};
        QString why;
        EXPECT_EQ(Instance_link::session_socket_path(why), c.socket);
        // why is filled exactly when the path is refused.
        EXPECT_EQ(why.isEmpty(), !c.socket.isEmpty()) << why.toStdString();
    }
    ::chmod(runtime.path().toLocal8Bit().constData(), 0700);
}

} // namespace
