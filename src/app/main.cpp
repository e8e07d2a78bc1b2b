// Quillmend, the desktop program.
#include "Message_box_presenter.h"
#include "Quillmender.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmend"));
    QApplication::setDesktopFileName(QStringLiteral("quillmend"));
    QIcon built_in;
    for (int size : {16, 32, 48, 64})
        built_in.addFile(QStringLiteral(":/icons/quillmend-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quillmend"), built_in));
    // Hidden in the tray, the program goes on without a visible window; it
    // ends when the main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    install_message_box_presenter();

    CQuillmenderApp app;
    if (!app.InitInstance(QApplication::arguments())) {
        app.ExitInstance();
        return 1;
    }
    QApplication::exec();
    return app.ExitInstance();
}
