// SPDX-License-Identifier: GPL-3.0-or-later
// Quillmend, the desktop program.
#include "Instance_link.h"
#include "Message_box_presenter.h"
#include "Quillmender.h"
#include "command_line.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

int main(int argc, char* argv[])
{
    // Read before the toolkit starts: --help and --version need no display.
    const Command_line command_line = parse_command_line(program_arguments(argc, argv));
    if (command_line.outcome == Command_line::Outcome::print) {
        print(stdout, command_line.text);
        return 0;
    }
    if (command_line.outcome == Command_line::Outcome::error) {
        print(stderr, command_line.text);
        return 2;
    }
    // The toolkit sees the program's name only: the arguments are the program's own.
    int toolkit_argc = 1;
    QApplication application(toolkit_argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmend"));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmend.Quillmend"));

    // A copy already running in this session takes the request; this one ends.
    const Instance_link::Request request{command_line.file, command_line.clean_clipboard,
                                         qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
    QString why;
    std::unique_ptr<Instance_link> link;
    if (const QString socket_path = Instance_link::session_socket_path(why); !socket_path.isEmpty()) {
        link = std::make_unique<Instance_link>(socket_path);
        const Instance_link::Role role = link->start(request, why);
        if (role == Instance_link::Role::handed_on) {
            if (!why.isEmpty())
                print(stderr, QStringLiteral("quillmend: %1\n").arg(why));
            return 0;
        }
        if (role == Instance_link::Role::alone)
            link.reset();
    }
    if (!link)
        print(stderr, QStringLiteral("quillmend: %1 Later launches start copies of their own.\n").arg(why));

    QIcon built_in;
    for (int size : {16, 32, 48, 64})
        built_in.addFile(QStringLiteral(":/icons/quillmend-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quillmend.Quillmend"), built_in));
    // Hidden in the tray, the program goes on without a visible window; it
    // ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    install_message_box_presenter();

    CQuillmenderApp app;
    if (link)
        // From the event loop: the request may ask a question.
        QObject::connect(link.get(), &Instance_link::requested, &app, [&app](const Instance_link::Request& other) {
            QTimer::singleShot(0, &app, [&app, other] { app.OnOtherLaunch(other); });
        });
    QStringList arguments{QApplication::applicationFilePath()};
    if (!command_line.file.isEmpty())
        arguments << command_line.file;
    if (!app.InitInstance(arguments, command_line.clean_clipboard)) {
        app.ExitInstance();
        return 1;
    }
    QApplication::exec();
    return app.ExitInstance();
}
