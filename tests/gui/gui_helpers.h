// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for GUI tests: answering the modal dialogs a command opens.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

// Lets test failures show QStrings as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Runs answer on the next modal dialog as soon as it is open (the dialog's
// own event loop is running then). Gives up after a few seconds, so a missed
// dialog fails the test instead of hanging it. The watch belongs to the
// application, so one still waiting when the tests end goes with it; a test
// that expects no dialog ends the watch it returns, which would otherwise
// answer the next test's dialog.
inline QPointer<QTimer> when_modal_opens(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer, answer, waited = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++waited <= 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            answer(modal);
    });
    timer->start(10);
    return timer;
}

// The child of within whose object name is id: the program names its
// controls and commands by their ids.
template <typename Child = QWidget>
Child* by_id(const QObject& within, int id)
{
    return within.findChild<Child*>(QString::number(id));
}

// text as shown, without the "&" that marks its mnemonic ("&&" shows one "&").
inline QString without_mnemonic(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The letter after a single "&", in lower case, or none.
inline QChar mnemonic(const QString& text)
{
    const QString marked = QString(text).replace(QStringLiteral("&&"), QString());
    const qsizetype at = marked.indexOf(u'&');
    return at >= 0 && at + 1 < marked.size() ? marked[at + 1].toLower() : QChar();
}
