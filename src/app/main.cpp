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
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quillmend")));
    install_message_box_presenter();

    CQuillmenderApp app;
    if (!app.InitInstance(QApplication::arguments())) {
        app.ExitInstance();
        return 1;
    }
    QApplication::exec();
    return app.ExitInstance();
}
