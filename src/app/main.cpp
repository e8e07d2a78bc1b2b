// SPDX-License-Identifier: GPL-3.0-or-later
// Quillmend, the desktop program.
#include "Instance_link.h"
#include "Message_box_presenter.h"
#include "CQuillmenderApp.h"
#include "Translations.h"
#include "command_line.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// --help, --version and a refused command line, answered in the user's
// language: the catalogues need an application object, which needs no
// display. Its only argument is the name the usage line shows.
int answer_on_console(const QStringList& arguments)
{
    char name[] = "quillmend";
    char* console_argv[] = {name, nullptr};
    int console_argc = 1;
    QCoreApplication console(console_argc, console_argv);
    const Translations translations;
    const Command_line answer = parse_command_line(arguments);
    const bool asked_for = answer.outcome == Command_line::Outcome::print;
    print(asked_for ? stdout : stderr, answer.text);
    return asked_for ? 0 : 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the toolkit starts: --help and --version need no display.
    const QStringList program_args = program_arguments(argc, argv);
    const Command_line command_line = parse_command_line(program_args);
    if (command_line.outcome != Command_line::Outcome::run)
        return answer_on_console(program_args);
    // The toolkit sees the program's name only: the arguments are the program's own.
    int toolkit_argc = 1;
    QApplication application(toolkit_argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmend"));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmend.Quillmend"));
    const Translations translations;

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
        print(
            stderr,
            QCoreApplication::translate("main", "quillmend: %1 Later launches start copies of their own.\n").arg(why));

    QIcon built_in;
    for (int size : {16, 32, 48, 64})
        built_in.addFile(QStringLiteral(":/icons/quillmend-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quillmend.Quillmend"), built_in));
    // Hidden in the tray, the program goes on without a visible window; it
    // ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);

    CQuillmenderApp app;
    install_message_box_presenter(app.context());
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
