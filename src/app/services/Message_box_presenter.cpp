// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message_box_presenter.h"

#include "Program_context.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void show_report(Report_level level, const std::string& caption, const std::string& message)
{
    // An error answers something typed into the active window; the other
    // reports stand above the whole program.
    QWidget* owner = level == Report_level::error ? QApplication::activeWindow() : nullptr;
    QMessageBox box(level == Report_level::error ? QMessageBox::Critical : QMessageBox::Warning,
                    QString::fromStdString(caption), QString::fromStdString(message), QMessageBox::Ok, owner);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // A file name or an address in the message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// A question about the program's own files, above the whole program; Yes is
// the way forward it offers, Escape answers No.
bool ask_in_box(const std::string& caption, const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(message),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void install_message_box_presenter(Program_context& context)
{
    set_report_presenter([&context](Report_level level, const std::string& caption, const std::string& message) {
        if (level == Report_level::notice)
            context.notify(QStringLiteral("Quillmend"), QString::fromStdString(message));
        else
            show_report(level, caption, message);
    });
    set_question_presenter(ask_in_box);
}
