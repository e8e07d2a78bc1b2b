// SPDX-License-Identifier: GPL-3.0-or-later
#include "mnemonics.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The letter after a single "&" of text, in lower case; none when it has none
// ("&&" is a written "&").
QChar mnemonic_of(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Where letter (lower case) stands in text: at the start of a word if it is
// there, else its first place.
qsizetype first_index_of(const QString& text, QChar letter)
{
    qsizetype anywhere = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].toLower() != letter)
            continue;
        if (i == 0 || !text[i - 1].isLetterOrNumber())
            return i;
        if (anywhere < 0)
            anywhere = i;
    }
    return anywhere;
}

// The letters (ASCII letters and digits, in lower case) text could take as
// its mnemonic, the first letters of its words first. A menu item's shortcut
// after a tab is no place for one.
QList<QChar> candidates(const QString& text)
{
    const qsizetype end = text.contains(u'\t') ? text.indexOf(u'\t') : text.size();
    QList<QChar> letters;
    for (bool word_starts : {true, false}) {
        for (qsizetype i = 0; i < end; ++i) {
            const QChar c = text[i];
            const bool word_start = i == 0 || !text[i - 1].isLetterOrNumber();
            if (c.unicode() < 0x80 && c.isLetterOrNumber() && word_start == word_starts &&
                !letters.contains(c.toLower()))
                letters.push_back(c.toLower());
        }
    }
    return letters;
}

// One labelled control: how to read its text and how to write it back.
struct Labelled {
    std::function<QString()> text;
    std::function<void(const QString&)> set_text;
    const QObject* widget = nullptr; // the control, or none for a tab
};

// Tries to give control `which` one of the letters it wants, moving a control
// given one before to another of its letters where that frees one (an
// augmenting path), so that as many controls as possible get a letter.
bool find_letter(int which, const std::vector<QList<QChar>>& wanted, QHash<QChar, int>& owner, QSet<QChar>& visited)
{
    for (QChar letter : wanted[which]) {
        if (visited.contains(letter))
            continue;
        visited.insert(letter);
        const auto held = owner.find(letter);
        if (held == owner.end() || find_letter(held.value(), wanted, owner, visited)) {
            owner[letter] = which;
            return true;
        }
    }
    return false;
}

// The letters written in the controls' texts.
QSet<QChar> written_letters(const std::vector<Labelled>& controls)
{
    QSet<QChar> letters;
    for (const Labelled& control : controls) {
        const QChar letter = mnemonic_of(control.text());
        if (!letter.isNull())
            letters.insert(letter);
    }
    return letters;
}

// Which control gets which free letter, as many controls as possible; the
// letters in avoid are the last choice of each control.
QHash<QChar, int> match(const std::vector<Labelled>& controls, const QSet<QChar>& taken, const QSet<QChar>& avoid = {})
{
    std::vector<QList<QChar>> wanted(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QString text = controls[i].text();
        if (!mnemonic_of(text).isNull())
            continue;
        QList<QChar> last;
        for (QChar letter : candidates(text)) {
            if (!taken.contains(letter))
                (avoid.contains(letter) ? last : wanted[i]).push_back(letter);
        }
        wanted[i] += last;
    }
    QHash<QChar, int> owner;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QSet<QChar> visited;
        find_letter(int(i), wanted, owner, visited);
    }
    return owner;
}

// Writes the letters of owner into the controls' texts and adds them to taken.
void apply(const std::vector<Labelled>& controls, const QHash<QChar, int>& owner, QSet<QChar>& taken)
{
    for (auto held = owner.cbegin(); held != owner.cend(); ++held) {
        const QString text = controls[held.value()].text();
        const qsizetype at = first_index_of(text, held.key());
        controls[held.value()].set_text(text.left(at) + u'&' + text.mid(at));
        taken.insert(held.key());
    }
}

// The tab widget whose page holds widget below top, or none.
QTabWidget* tab_widget_between(QWidget* widget, QWidget* top)
{
    for (QWidget* up = widget->parentWidget(); up && up != top; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up))
            return tabs;
    }
    return nullptr;
}

// The labelled controls of top, leaving out those on the pages of tab widgets.
std::vector<Labelled> labelled_controls(QWidget& top)
{
    std::vector<Labelled> controls;
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (tab_widget_between(widget, &top) || widget->isWindow())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (widget->focusPolicy() != Qt::NoFocus)
                controls.push_back(
                    {[button] { return button->text(); }, [button](const QString& t) { button->setText(t); }, button});
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            controls.push_back(
                {[label] { return label->text(); }, [label](const QString& t) { label->setText(t); }, label});
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                controls.push_back(
                    {[tabs, i] { return tabs->tabText(i); }, [tabs, i](const QString& t) { tabs->setTabText(i, t); }});
        }
    }
    return controls;
}

// The pages of the tab widgets of window (not those of pages within pages).
std::vector<QWidget*> pages_of(QWidget& window)
{
    std::vector<QWidget*> pages;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tab_widget_between(tabs, &window))
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            pages.push_back(tabs->widget(i));
    }
    return pages;
}

// How many controls of the pages get a letter when the letters in taken are gone.
int page_letters_given(const std::vector<std::vector<Labelled>>& pages, const QSet<QChar>& taken)
{
    int given = 0;
    for (const std::vector<Labelled>& page : pages)
        given += int(match(page, taken + written_letters(page)).size());
    return given;
}

// The controls that stand on every page with the same text and no written
// letter (the preset strip of the option pages), each as one control that
// writes its letter into all of them; they are taken out of pages.
std::vector<Labelled> take_shared_controls(std::vector<std::vector<Labelled>>& pages)
{
    std::vector<Labelled> shared;
    if (pages.size() < 2)
        return shared;
    for (const Labelled& control : std::vector<Labelled>(pages.front())) {
        const QString text = control.text();
        if (!control.widget || !mnemonic_of(text).isNull())
            continue;
        std::vector<Labelled> copies;
        for (const std::vector<Labelled>& page : pages) {
            const auto same =
                std::find_if(page.begin(), page.end(), [&](const Labelled& c) { return c.text() == text; });
            if (same == page.end())
                break;
            copies.push_back(*same);
        }
        if (copies.size() != pages.size())
            continue;
        for (std::vector<Labelled>& page : pages)
            std::erase_if(page, [&](const Labelled& c) {
                return std::any_of(copies.begin(), copies.end(),
                                   [&](const Labelled& copy) { return copy.widget == c.widget; });
            });
        shared.push_back({copies.front().text,
                          [copies](const QString& t) {
                              for (const Labelled& copy : copies)
                                  copy.set_text(t);
                          },
                          nullptr});
    }
    return shared;
}

void assign_within(QWidget& window, QSet<QChar> taken)
{
    std::vector<Labelled> controls = labelled_controls(window);
    taken += written_letters(controls);
    std::vector<std::vector<Labelled>> pages;
    for (QWidget* page : pages_of(window))
        pages.push_back(labelled_controls(*page));
    // A control that every page shows gets one letter on all of them, which
    // no tab and no other control of any page takes: the same key reaches it
    // whichever page is in front.
    const std::vector<Labelled> shared = take_shared_controls(pages);
    controls.insert(controls.end(), shared.begin(), shared.end());
    // The window's own controls (tabs, buttons) are shown with every page:
    // each in turn takes, of the letters it could have, the one that leaves
    // the pages the most mnemonics.
    QHash<QChar, int> owner = match(controls, taken);
    for (int which = 0; which < int(controls.size()) && !pages.empty(); ++which) {
        const QChar current = owner.key(which);
        if (current.isNull())
            continue;
        QChar best = current;
        int best_given = -1;
        for (QChar letter : candidates(controls[which].text())) {
            if (taken.contains(letter) || (owner.contains(letter) && letter != current))
                continue;
            QSet<QChar> window_letters = taken;
            for (auto held = owner.cbegin(); held != owner.cend(); ++held)
                window_letters.insert(held.key() == current ? letter : held.key());
            const int given = page_letters_given(pages, window_letters);
            if (given > best_given) {
                best_given = given;
                best = letter;
            }
        }
        owner.remove(current);
        owner.insert(best, which);
    }
    apply(controls, owner, taken);
    for (QWidget* page : pages_of(window))
        assign_within(*page, taken);
}

// The text a widget shows, without its mnemonic, or "" when it shows none.
QString shown_text(QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return text.trimmed();
}

// The layout that holds widget as one of its items, searched from layout down.
QLayout* layout_holding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = layout_holding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

void name_field(QWidget& field)
{
    QLayout* row = layout_holding(field.parentWidget() ? field.parentWidget()->layout() : nullptr, &field);
    if (!row)
        return;
    const int at = row->indexOf(&field);
    QWidget* before = nullptr;
    for (int i = at - 1; i >= 0 && !before; --i) {
        QWidget* item = row->itemAt(i)->widget();
        if (item && !shown_text(item).isEmpty())
            before = item;
    }
    QWidget* after = nullptr;
    for (int i = at + 1; i < row->count() && !before && !after; ++i) {
        QWidget* item = row->itemAt(i)->widget();
        if (qobject_cast<QLabel*>(item) && !shown_text(item).isEmpty())
            after = item;
    }
    QWidget* namer = before ? before : after;
    if (!namer)
        return;
    QString name = shown_text(namer);
    while (name.endsWith(u':'))
        name.chop(1);
    field.setAccessibleName(name.trimmed());
    if (auto* label = qobject_cast<QLabel*>(before); label && !label->buddy())
        label->setBuddy(&field);
}

} // namespace

void assign_mnemonics(QWidget& window) { assign_within(window, {}); }

void assign_mnemonics(QMenu& menu)
{
    std::vector<Labelled> items;
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator())
            items.push_back({[item] { return item->text(); }, [item](const QString& t) { item->setText(t); }});
    }
    QSet<QChar> taken = written_letters(items);
    apply(items, match(items, taken), taken);
}

void assign_mnemonics(QMenuBar& bar)
{
    std::vector<Labelled> titles;
    for (QAction* title : bar.actions()) {
        titles.push_back({[title] { return title->text(); }, [title](const QString& t) { title->setText(t); }});
        if (!title->menu())
            continue;
        assign_mnemonics(*title->menu());
        for (QAction* item : title->menu()->actions()) {
            if (item->menu())
                assign_mnemonics(*item->menu());
        }
    }
    QSet<QChar> taken = written_letters(titles);
    apply(titles, match(titles, taken), taken);
}

void name_fields_by_labels(QWidget& window)
{
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)) && field->accessibleName().isEmpty() &&
            !qobject_cast<QComboBox*>(field->parentWidget()))
            name_field(*field);
    }
}
