// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QStringList program_arguments(int argc, char** argv)
{
    QStringList arguments;
    // Every entry, argv[0] included, is decoded as a file name, since any argument may be the file
    // to open.
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

Command_line parse_command_line(const QStringList& arguments)
{
    // A fresh parser on every call, so nothing from an earlier parse carries over.
    QCommandLineParser parser;
    // "-reverse" is one unknown option, not the letters r, e, v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "command_line", "Quillmend repairs text damaged by e-mail, web pages and PDF files.\n"
                        "When Quillmend is already running, the request goes to the running copy."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("command_line", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("command_line", "Show the version and exit."));
    const QCommandLineOption clean(QStringLiteral("clean-clipboard"),
                                   QCoreApplication::translate("command_line",
                                                               "Clean the text on the clipboard (starting Quillmend "
                                                               "hidden in the tray when it is not running)."));
    // Only these three are known: any other option, such as -x or -reverse, makes parse fail with
    // its error text.
    parser.addOptions({help, version, clean});
    parser.addPositionalArgument(QCoreApplication::translate("command_line", "FILE"),
                                 QCoreApplication::translate("command_line",
                                                             "A text file to open. After \"--\" every argument is "
                                                             "a file name, even one that starts with \"-\"."),
                                 QCoreApplication::translate("command_line", "[--] [FILE]"));

    Command_line result;
    const QString name = QStringLiteral("quillmend");
    // Fills result and returns a copy, so each error path is a single return; name fills both %1
    // places.
    auto error = [&result, &name](const QString& message) {
        result.outcome = Command_line::Outcome::error;
        result.text = QCoreApplication::translate("command_line", "%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(name, message);
        return result;
    };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    // Help and version are checked before the file count, so "--help a b" prints the help instead
    // of an error.
    if (parser.isSet(help)) {
        result.outcome = Command_line::Outcome::print;
        // The usage line names the program as its user types it.
        result.text = parser.helpText();
        // The pattern is anchored at the start, so only the first line changes: "Usage:
        // /usr/bin/quillmend [options]" becomes "Usage: quillmend [options]".
        result.text.replace(QRegularExpression(QStringLiteral("^Usage: \\S*")), QStringLiteral("Usage: ") + name);
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = Command_line::Outcome::print;
        result.text = QStringLiteral("Quillmend " QUILLMEND_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // "a.txt b.txt" is refused as a whole rather than opening the first file.
    if (files.size() > 1)
        return error(QCoreApplication::translate("command_line", "Only one file can be opened at a time."));
    // An explicitly empty argument, as in quillmend "", is refused instead of being taken as no
    // file.
    if (!files.isEmpty() && files.first().isEmpty())
        return error(QCoreApplication::translate("command_line", "The file name is empty."));
    // Made absolute in this launch, whose current folder the running copy that may receive the
    // request does not share.
    if (!files.isEmpty())
        result.file = QFileInfo(files.first()).absoluteFilePath();
    // Read even when a file is given, since one request can ask for both.
    result.clean_clipboard = parser.isSet(clean);
    return result;
}
