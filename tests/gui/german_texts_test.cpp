// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program started with LANG=de_DE.UTF-8 (ctest starts this
// executable so): it installs Qt's German catalogue and its own from
// translations/ beside the program, and its windows show their texts in German.
// The keyboard checks (keyboard_access_test.cpp) run here in German too.
#include "D_preset_comms.h"
#include "CMainFrame.h"
#include "CQuillmenderEditView.h"
#include "Translations.h"
#include "app_fixture.h"
#include "command_ids.h"
#include "gui_helpers.h"
#include "option_helpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

#include <memory>

namespace {

// The program's catalogues for every test of this executable, as main installs them.
class German_environment : public ::testing::Environment {
public:
    void SetUp() override { translations = std::make_unique<Translations>(); }
    void TearDown() override { translations.reset(); }

private:
    std::unique_ptr<Translations> translations;
};

[[maybe_unused]] const ::testing::Environment* const german_environment =
    ::testing::AddGlobalTestEnvironment(new German_environment);

// The texts of items (separators aside); an item without a mnemonic, or with
// the letter of an item before it, is added to problems.
QStringList texts_with_unique_mnemonics(const QList<QAction*>& items, std::string& problems)
{
    QStringList texts;
    QSet<QChar> letters;
    for (const QAction* item : items) {
        if (item->isSeparator())
            continue;
        texts << item->text();
        const QChar letter = mnemonic(item->text());
        if (letter.isNull() || letters.contains(letter))
            problems += item->text().toStdString() + "; ";
        letters.insert(letter);
    }
    return texts;
}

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

// The menu bar and the menus speak German; the mnemonics the program
// assigns at run time are unique in German too.
TEST_F(German_texts, MenusAreGermanWithAMnemonicEach)
{
    const QList<QAction*> menus = app.main_frame()->menuBar()->actions();
    std::string problems;
    EXPECT_EQ(texts_with_unique_mnemonics(menus, problems),
              (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Optionen", "&Hilfe"}));
    for (const QAction* menu : menus)
        texts_with_unique_mnemonics(menu->menu()->actions(), problems);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(app.main_frame()->action(file_new)->text(), "&Neu");
    EXPECT_EQ(app.main_frame()->action(file_new)->statusTip(), "Neues Dokument erstellen");
    EXPECT_EQ(app.main_frame()->action(edit_clean_everything)->toolTip(), "Alles bereinigen");
}

TEST_F(German_texts, DialogsAndMessageBoxesAreGerman)
{
    struct Case {
        int command;
        const char* caption;
    };
    for (const Case& c : {Case{options_cleaning, "Bereinigungsoptionen"}, Case{options_program, "Programmoptionen"},
                          Case{help_about, "Über Quillmend"}}) {
        QString caption;
        when_modal_opens([&caption](QWidget* modal) {
            caption = modal->windowTitle();
            static_cast<QDialog*>(modal)->reject();
        });
        app.main_frame()->action(c.command)->trigger();
        EXPECT_EQ(caption, c.caption);
    }

    QString asked;
    when_modal_opens([&asked](QWidget* modal) {
        asked = qobject_cast<QMessageBox*>(modal)->text();
        static_cast<QDialog*>(modal)->reject();
    });
    app.view()->insertPlainText("ungespeichert");
    app.main_frame()->action(file_new)->trigger();
    EXPECT_EQ(asked, "Änderungen an Unbenannt speichern?");
}

// The reports of core (Message) are shown translated, the preset's name in its place.
TEST_F(German_texts, ReportsAreShownInGerman)
{
    D_preset_comms dialog(context);
    dialog.show();
    click(&dialog, ok_id);
    click(&dialog, D_preset_comms::new_preset_button);
    type(&dialog, D_preset_comms::new_preset_name_field, "a\\b");
    click(&dialog, ok_id);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Bitte wählen Sie einen Befehl.  (Klicken Sie links auf einen der Kreise.)",
                           "Der Name der neuen Vorgabe („a\\b“) enthält einen umgekehrten Schrägstrich ( \\ ).  "
                           "Bitte wählen Sie einen Namen ohne diesen."}));
}

} // namespace
