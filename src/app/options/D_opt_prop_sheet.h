// SPDX-License-Identifier: GPL-3.0-or-later
// The Cleaning Options dialog: the option pages on tabs, OK and Cancel at the
// bottom right; F1 opens the help on the page in front. A page that refuses
// one of its values keeps the front: the tabs and OK do nothing until the
// value is put right.
#pragma once

#include <QDialog>

#include <vector>

class D_opt_page;
class QTabWidget;

class D_opt_prop_sheet : public QDialog {
    Q_OBJECT

public:
    explicit D_opt_prop_sheet(QWidget* parent = nullptr);

    // Adds page as the next tab; the sheet owns it.
    void AddPage(D_opt_page* page);
    void SetTitle(const QString& title) { setWindowTitle(title); }
    // Runs the dialog: QDialog::Accepted or Rejected.
    int DoModal() { return exec(); }

    // OK: the page in front stores its values first, or refuses.
    void accept() override;

    QTabWidget* tabs() const { return tab_widget; }

protected:
    // The page in front shows the working copy as the dialog opens.
    void showEvent(QShowEvent* event) override;

private:
    void on_tab_changed(int index);

    QTabWidget* tab_widget;
    std::vector<D_opt_page*> pages;
    int active = 0;
};
