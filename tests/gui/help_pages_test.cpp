// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_pages.h"
#include "app_fixture.h"
#include "diagnostics.h"
#include "option_helpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Takes the URLs the desktop would open in the browser.
class Url_catcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

TEST(HelpPages, EveryPageTheProgramOpensIsInstalledBesideTheWordLists)
{
    Url_catcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    for (const char* page : {"index.html", "getting-started.html", "auto-clean.html", "font-size.html",
                             "program-options.html", "cleaning-options.html", "repairs.html"}) {
        catcher.opened.clear();
        open_help_page(page);
        ASSERT_EQ(catcher.opened.size(), 1u) << page;
        const QFileInfo file(catcher.opened.front().toLocalFile());
        EXPECT_EQ(file.fileName(), page);
        EXPECT_TRUE(file.isFile()) << file.filePath().toStdString();
    }
    QDesktopServices::unsetUrlHandler("file");
}

// Regression: Help on the Web opened a placeholder address; without a real
// one in the build it is the support page among the help pages.
TEST(HelpPages, TheSupportAddressIsTheInstalledSupportPage)
{
    const QUrl address(QString::fromStdString(support_address()));
    ASSERT_TRUE(address.isLocalFile()) << support_address();
    EXPECT_EQ(QFileInfo(address.toLocalFile()).fileName(), "support.html");
    EXPECT_TRUE(QFileInfo(address.toLocalFile()).isFile()) << support_address();
}

using HelpOnCleaningOptions = App_fixture;

TEST_F(HelpOnCleaningOptions, F1OpensTheHelpOnThePageInFront)
{
    Url_catcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const auto sheet = make_sheet(context);
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    for (int index : {paragraph, corrections, repairs}) {
        sheet->tabs()->setCurrentIndex(index);
        catcher.opened.clear();
        QTest::keyClick(sheet->focusWidget() ? sheet->focusWidget() : sheet.get(), Qt::Key_F1);
        ASSERT_EQ(catcher.opened.size(), 1u) << "page " << index;
        EXPECT_EQ(QFileInfo(catcher.opened.front().toLocalFile()).fileName(),
                  index == repairs ? "repairs.html" : "cleaning-options.html");
    }
    QDesktopServices::unsetUrlHandler("file");
}

} // namespace

#include "help_pages_test.moc"
