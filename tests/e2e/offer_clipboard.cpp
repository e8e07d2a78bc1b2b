// SPDX-License-Identifier: GPL-3.0-or-later
// Puts content on the clipboard the way some programs do and keeps it there
// until it is ended: offer_clipboard secret TEXT offers the text marked as a
// password manager's secret; offer_clipboard files PATH offers the file as a
// file manager copies it (text/uri-list, x-special/gnome-copied-files and
// the path as text); offer_clipboard html TEXT offers the text with HTML;
// offer_clipboard picture [TEXT] offers a picture, with the text if given.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    auto* data = new QMimeData;
    if (argc == 3 && std::strcmp(argv[1], "secret") == 0) {
        data->setText(QString::fromLocal8Bit(argv[2]));
        data->setData("x-kde-passwordManagerHint", "secret");
    } else if (argc == 3 && std::strcmp(argv[1], "files") == 0) {
        const QUrl file = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));
        data->setUrls({file});
        data->setData("x-special/gnome-copied-files", "copy\n" + file.toEncoded());
        data->setText(file.toLocalFile());
    } else if (argc == 3 && std::strcmp(argv[1], "html") == 0) {
        data->setText(QString::fromLocal8Bit(argv[2]));
        data->setHtml("<p>" + QString::fromLocal8Bit(argv[2]).toHtmlEscaped() + "</p>");
    } else if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "picture") == 0) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
        if (argc == 3)
            data->setText(QString::fromLocal8Bit(argv[2]));
    } else {
        std::fprintf(stderr, "usage: offer_clipboard secret|html TEXT | offer_clipboard files PATH | "
                             "offer_clipboard picture [TEXT]\n");
        return 2;
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    std::printf("offered\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
