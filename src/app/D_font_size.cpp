/*
 * A modal dialog that asks for a custom font size and hands it back only when it passes
 * validation. run() shows the caller's size in a digits-only field and runs the dialog. accept()
 * checks the text and either refuses with an error, leaving the dialog open, or stores the value
 * in edited_size and closes. Back in run(), edited_size is copied to the caller only on
 * acceptance. The Help button does nothing itself and only forwards its clicks to help_requested.
 */
#include "D_font_size.h"

#include "diagnostics.h"
#include "string_conv.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// This is the inclusive range accepted by accept(), so 1 and 500 both pass.
constexpr int smallest_size = 1;
constexpr int largest_size = 500;

QPushButton* button(const char* text, const char* id)
{
    auto* button = new QPushButton(text);
    button->setObjectName(id);
    return button;
}

} // namespace

D_font_size::D_font_size(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), size_field(new QLineEdit)
{
    setWindowTitle("Custom Font Size");

    auto* prompt = new QLabel("Enter the font size here:");
    size_field->setObjectName("1001");
    // Digits only, as typed or pasted; a sign or a letter never gets in.
    size_field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), size_field));
    // The field is sized to fit eight zeros, which is enough for every size in range.
    size_field->setMaximumWidth(size_field->fontMetrics().horizontalAdvance("00000000"));
    prompt->setBuddy(size_field);

    // As the default button, OK also answers Enter, so Enter goes through the same validation in
    // accept().
    QPushButton* ok_button = button("OK", "1");
    ok_button->setDefault(true);
    connect(ok_button, &QPushButton::clicked, this, &D_font_size::accept);
    QPushButton* cancel_button = button("Cancel", "2");
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* help_button = button("Help", "57670");
    connect(help_button, &QPushButton::clicked, this, &D_font_size::help_requested);

    auto* field_row = new QHBoxLayout;
    field_row->addWidget(prompt);
    field_row->addWidget(size_field);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_button);
    buttons->addWidget(cancel_button);
    buttons->addWidget(help_button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field_row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// size is both input and output. On Cancel it is left unchanged, and the result of exec() is
// returned either way.
int D_font_size::run(int& size)
{
    size_field->setText(QString::fromStdString(int_to_string(size)));
    size_field->selectAll();
    size_field->setFocus();
    const int result = exec();
    if (result == QDialog::Accepted)
        size = edited_size;
    return result;
}

void D_font_size::accept()
{
    bool is_integer = false;
    // An empty field, or a digit run too long for an int such as "99999999999", fails toInt and
    // gets the integer message. "0" or "501" parse but get the range message.
    const int size = size_field->text().trimmed().toInt(&is_integer);
    std::string problem;
    if (!is_integer)
        problem = "Please enter an integer.";
    else if (size < smallest_size || size > largest_size)
        problem = "The font size must be between " + int_to_string(smallest_size) + " and " +
                  int_to_string(largest_size) + ".";
    // On a problem the dialog stays open, and the text is reselected so the next typing replaces
    // it.
    if (!problem.empty()) {
        report_error(problem);
        size_field->setFocus();
        size_field->selectAll();
        return;
    }
    edited_size = size;
    QDialog::accept();
}
