// SPDX-License-Identifier: GPL-3.0-or-later
#include "Help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Makes a button whose tooltip shows its shortcut in the platform's own notation, so Back reads as
// that platform writes it; the object name lets the button be found by name. It has no parent
// until a layout adds it.
QToolButton* tool_button(const QString& text, const QKeySequence& key, const char* name)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setShortcut(key);
    button->setToolTip(key.toString(QKeySequence::NativeText));
    button->setObjectName(name);
    return button;
}

} // namespace

// The three members are made in the initialiser list. None has a parent until the layouts below
// add them, and then the window owns them.
Help_window::Help_window(QWidget* owner)
    : QWidget(owner, Qt::Window), pages(new QTextBrowser),
      back_button(tool_button(tr("Back"), QKeySequence::Back, "back")),
      forward_button(tool_button(tr("Forward"), QKeySequence::Forward, "forward"))
{
    // Closing deletes the window, so show_page finds no help window among the top-level widgets
    // afterwards and makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    QToolButton* contents_button = tool_button(tr("Contents"), QKeySequence(Qt::ALT | Qt::Key_Home), "contents");
    // Addresses on the web go to the browser; the pages' own links stay here.
    pages->setOpenExternalLinks(true);
    // A new browser has no history. The buttons stay disabled until backwardAvailable or
    // forwardAvailable reports a change.
    back_button->setEnabled(false);
    forward_button->setEnabled(false);
    connect(back_button, &QToolButton::clicked, pages, &QTextBrowser::backward);
    connect(forward_button, &QToolButton::clicked, pages, &QTextBrowser::forward);
    // Contents resolves "index.html" against the page shown, so it opens the index in the same
    // folder as that page.
    connect(contents_button, &QToolButton::clicked, pages,
            [this] { pages->setSource(pages->source().resolved(QUrl("index.html"))); });
    connect(pages, &QTextBrowser::backwardAvailable, back_button, &QWidget::setEnabled);
    connect(pages, &QTextBrowser::forwardAvailable, forward_button, &QWidget::setEnabled);
    connect(pages, &QTextBrowser::sourceChanged, this, &Help_window::show_title);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_button);
    buttons->addWidget(forward_button);
    buttons->addWidget(contents_button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(pages);
    resize(720, 560);
}

// Any existing help window is reused; if the scan finds several, the last one wins. setParent is
// given the window's own flags because setParent without them would make the help window a child
// widget inside the dialog. setParent also hides it, and show() below brings it back.
Help_window* Help_window::show_page(const QString& file)
{
    // A modal dialog blocks every window but its own: the help window goes
    // over the dialog that asked for it, or stands alone.
    QWidget* owner = QApplication::activeModalWidget();
    Help_window* window = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<Help_window*>(candidate))
            window = help;
    if (!window)
        window = new Help_window(owner);
    else if (window->parentWidget() != owner && window != owner)
        window->setParent(owner, window->windowFlags());
    window->pages->setSource(QUrl::fromLocalFile(file));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Help_window::show_title()
{
    // documentTitle is the page's own title; a page without one gets the program's name for help.
    const QString title = pages->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Quillmend Help") : title);
}
