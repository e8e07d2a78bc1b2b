// SPDX-License-Identifier: GPL-3.0-or-later
// Puts content on the clipboard the way some programs do and keeps it there
// until it is ended: offer_clipboard secret TEXT offers the text marked as a
// password manager's secret; offer_clipboard picture offers only a picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    auto* data = new QMimeData;
    if (argc == 3 && std::strcmp(argv[1], "secret") == 0) {
        data->setText(QString::fromLocal8Bit(argv[2]));
        data->setData("x-kde-passwordManagerHint", "secret");
    } else if (argc == 2 && std::strcmp(argv[1], "picture") == 0) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
    } else {
        std::fprintf(stderr, "usage: offer_clipboard secret TEXT | offer_clipboard picture\n");
        return 2;
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    std::printf("offered\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
