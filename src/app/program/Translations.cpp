// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "program_paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QLocale& locale, const QString& folder)
{
    // Installed last, the program's catalogue is asked first.
    // Qt's own texts where Qt is installed, else beside the program's (a
    // program folder that brings its Qt along).
    if (qt_texts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt_texts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&qt_texts);
    if (program_texts.load(locale, QStringLiteral("quillmend"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&program_texts);
    previous_translator = set_message_translator([](const char* context, const std::string& format) {
        return QCoreApplication::translate(context, format.c_str()).toStdString();
    });
}

Translations::~Translations() { set_message_translator(std::move(previous_translator)); }

QString Translations::catalogue_folder()
{
    return QString::fromStdString(word_list_folder()) + QStringLiteral("/translations");
}
