// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program started with LANG=de_DE.UTF-8 (ctest starts this
// executable so): it installs Qt's German catalogue and its own from
// translations/ beside the program, and its windows show their texts in German.
#include "MainFrm.h"
#include "QuillmenderEditView.h"
#include "Translations.h"
#include "app_fixture.h"
#include "gui_helpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

class German_texts : public App_fixture {
protected:
    // Installed before the start-up (the fixture's SetUp), as the program does.
    Translations translations;
};

TEST_F(German_texts, TheProgramFindsQtsCatalogueAndItsOwnForTheUsersLanguage)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::German) << "ctest starts this test with LANG=de_DE.UTF-8";
    EXPECT_EQ(QFileInfo(translations.qt_catalogue()).fileName(), "qtbase_de.qm");
    // In the build tree, beside the program as in an installed data folder.
    EXPECT_EQ(QFileInfo(translations.program_catalogue()).fileName(), "quillmend_de.qm");
    EXPECT_TRUE(translations.program_catalogue().startsWith(Translations::catalogue_folder()))
        << translations.program_catalogue().toStdString();
}

TEST_F(German_texts, QtsOwnButtonsInTheProgramsDialogsAreGerman)
{
    QString cancel;
    when_modal_opens([&cancel](QWidget* modal) {
        if (auto* buttons = modal->findChild<QDialogButtonBox*>())
            cancel = without_mnemonic(buttons->button(QDialogButtonBox::Cancel)->text());
        static_cast<QDialog*>(modal)->reject();
    });
    app.main_frame()->action(32777)->trigger(); // Cleaning Options
    EXPECT_EQ(cancel, "Abbrechen");

    QStringList answers;
    when_modal_opens([&answers](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) {
            for (QAbstractButton* button : box->buttons())
                answers << without_mnemonic(button->text());
        }
        static_cast<QDialog*>(modal)->reject();
    });
    app.view()->insertPlainText("ungespeichert");
    app.main_frame()->action(57600)->trigger(); // File > New asks about the unsaved text
    answers.sort();
    EXPECT_EQ(answers, (QStringList{"Abbrechen", "Ja", "Nein"}));
}

// A fixture catalogue of the program's shows that the program's texts are
// looked up in the catalogue named for the language.
TEST_F(German_texts, TheProgramsCatalogueTranslatesItsTexts)
{
    const Translations fixture(QLocale::system(), QStringLiteral(FIXTURE_TRANSLATIONS));
    EXPECT_EQ(QCoreApplication::translate("German_texts", "&File"), "&Datei");
}

} // namespace
