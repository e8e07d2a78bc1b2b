// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_font_size.h"

#include "diagnostics.h"
#include "dialog_buttons.h"
#include "string_conv.h"
#include "mnemonics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace {

// The range accept() enforces. Its error message builds the two numbers from these constants, so
// changing them changes that message as well.
constexpr int smallest_size = 1;
constexpr int largest_size = 500;

} // namespace

D_font_size::D_font_size(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), size_field(new QLineEdit)
{
    setWindowTitle(tr("Custom Font Size"));

    auto* prompt = new QLabel(tr("Enter the font size here:"));
    // The object name is the control id written as a decimal string, "1001" here.
    size_field->setObjectName(QString::number(font_size_field));
    // Digits only, as typed or pasted; a sign or a letter never gets in.
    size_field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), size_field));
    // The field is as wide as eight zeros in its own font, which leaves room beyond the three
    // digits of the largest size, 500.
    size_field->setMaximumWidth(size_field->fontMetrics().horizontalAdvance("00000000"));
    prompt->setBuddy(size_field);

    // The Help button only emits help_requested. The dialog shows no help of its own.
    const Dialog_buttons buttons = make_dialog_buttons(*this, [this] { emit help_requested(); });

    auto* field_row = new QHBoxLayout;
    field_row->addWidget(prompt);
    field_row->addWidget(size_field);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field_row);
    layout->addSpacing(8);
    layout->addLayout(button_row(buttons));
    // With SetFixedSize the dialog keeps the size its layout asks for, so the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

int D_font_size::run(int& size)
{
    size_field->setText(QString::fromStdString(int_to_string(size)));
    // The whole text is selected, so the first key typed replaces the old size.
    size_field->selectAll();
    size_field->setFocus();
    const int result = exec();
    // edited_size is written only by accept(), after both checks passed. On Rejected, size keeps
    // the caller's value.
    if (result == QDialog::Accepted)
        size = edited_size;
    return result;
}

void D_font_size::accept()
{
    bool is_integer = false;
    // The validator lets in only digits, so the text is either empty or digits. toInt fails for
    // empty text and for a number too big for int, such as "99999999999"; both give "Please enter
    // an integer." "0" converts but fails the range check.
    const int size = size_field->text().trimmed().toInt(&is_integer);
    std::optional<Message> problem;
    if (!is_integer)
        problem = QM_TEXT("D_font_size", "Please enter an integer.");
    else if (size < smallest_size || size > largest_size)
        problem = QM_TEXT("D_font_size", "The font size must be between %1 and %2.")
                      .arg(int_to_string(smallest_size))
                      .arg(int_to_string(largest_size));
    // The dialog stays open because QDialog::accept is not reached. The text is reselected so that
    // a new value overwrites the bad one.
    if (problem) {
        report_error(*problem);
        size_field->setFocus();
        size_field->selectAll();
        return;
    }
    edited_size = size;
    QDialog::accept();
}
