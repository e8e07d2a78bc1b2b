// Quillmend, the desktop program.
#include "Message_box_presenter.h"
#include "Quillmender.h"
#include "command_line.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // The toolkit sees the program's name only: it would take a file called
    // "-reverse" or "-style" for one of its options.
    const QStringList files = file_arguments(argc, argv);
    int toolkit_argc = 1;
    QApplication application(toolkit_argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmend"));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmend.Quillmend"));
    QIcon built_in;
    for (int size : {16, 32, 48, 64})
        built_in.addFile(QStringLiteral(":/icons/quillmend-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quillmend.Quillmend"), built_in));
    // Hidden in the tray, the program goes on without a visible window; it
    // ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    install_message_box_presenter();

    CQuillmenderApp app;
    if (!app.InitInstance(QStringList{QApplication::applicationFilePath()} + files)) {
        app.ExitInstance();
        return 1;
    }
    QApplication::exec();
    return app.ExitInstance();
}
