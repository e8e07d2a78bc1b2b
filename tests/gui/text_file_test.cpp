// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

namespace {

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class TextFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }

    // Writes bytes to a file and opens it.
    Text_file::Opened open_bytes(const QByteArray& bytes)
    {
        write_bytes(path("doc.txt"), bytes);
        return Text_file::open(path("doc.txt"));
    }

    QTemporaryDir dir;
};

QByteArray all_high_bytes()
{
    QByteArray bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes += char(byte);
    return bytes;
}

TEST_F(TextFile, OpensEachKindOfFileAndSavesItBackByteForByte)
{
    using enum Line_end;
    using enum Text_encoding;
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QString> text; // nothing: not compared here
        Text_format format;
    };
    const Case cases[] = {
        {"UTF-8", "Caf\xC3\xA9 na\xC3\xAFve \xE4\xB8\xAD\nsecond\n", u"Café naïve 中\nsecond\n"_qs, {utf8, false, lf, {}}},
        {"UTF-8 with BOM", "\xEF\xBB\xBFone\r\ntwo\r\n", "one\ntwo\n", {utf8, true, crlf, {}}},
        // Only the first mark belongs to the file; a second one is text.
        {"two BOMs", "\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFFx"_qs, {utf8, true, lf, {}}},
        {"Windows-1252, every high byte", all_high_bytes() + "\r\n", std::nullopt, {windows_1252, false, crlf, {}}},
        {"Windows-1252 that starts like a BOM", "\xEF\xBB\xBF\xFF", u"\u00EF\u00BB\u00BF\u00FF"_qs,
         {windows_1252, false, lf, {}}},
        {"UTF-8 sequence cut off at the end", "ab\xE4\xB8", u"ab\u00E4\u00B8"_qs, {windows_1252, false, lf, {}}},
        {"overlong UTF-8", "a\xC0\x80", u"a\u00C0\u20AC"_qs, {windows_1252, false, lf, {}}},
        {"CRLF", "one\r\n\r\nthree\r\n", "one\n\nthree\n", {utf8, false, crlf, {}}},
        {"LF", "one\n\nthree\n", "one\n\nthree\n", {utf8, false, lf, {}}},
        {"CR", "one\rtwo\r", "one\ntwo\n", {utf8, false, cr, {}}},
        {"mixed", "a\r\nb\nc\rd\r\n", "a\nb\nc\nd\n", {utf8, false, crlf, {crlf, lf, cr, crlf}}},
        {"CR then CRLF", "a\r\r\nb", "a\n\nb", {utf8, false, cr, {cr, crlf}}},
        {"no final line end", "first\r\nlast", "first\nlast", {utf8, false, crlf, {}}},
        {"empty", "", "", {utf8, false, lf, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text_file::Opened opened = open_bytes(c.bytes);
        ASSERT_EQ(opened.status, Text_file::Open_status::opened);
        if (c.text) {
            EXPECT_EQ(opened.text, *c.text);
        }
        EXPECT_EQ(opened.format, c.format);

        const QString saved_path = path("saved.txt");
        const Text_file::Saved saved = Text_file::save(saved_path, opened.text, opened.format);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(saved.format, opened.format);
        EXPECT_EQ(read_bytes(saved_path), c.bytes);
    }
}

TEST_F(TextFile, ReadsWindows1252AsTheCodePageDefinesIt)
{
    // The system's own Windows-1252 converter is the reference.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        GTEST_SKIP() << "no Windows-1252 converter in this Qt build";
    const Text_file::Opened opened = open_bytes(all_high_bytes());
    EXPECT_EQ(opened.text, reference.decode(all_high_bytes()));
    EXPECT_EQ(opened.text.at(0), QChar(0x20AC));
    EXPECT_EQ(opened.text.at(1), QChar(0x0081)); // an undefined byte keeps its value
}

TEST_F(TextFile, RefusesFilesLargerThanTheEditorLimit)
{
    struct Case {
        qsizetype size;
        Text_file::Open_status status;
        const char* message;
    };
    const Case cases[] = {
        {1'048'575, Text_file::Open_status::opened, ""},
        {1'048'576, Text_file::Open_status::too_large, "The file is too large to open."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Text_file::Opened opened = open_bytes(QByteArray(c.size, 'x'));
        EXPECT_EQ(opened.status, c.status);
        EXPECT_EQ(opened.message, c.message);
        EXPECT_EQ(opened.text.size(), c.status == Text_file::Open_status::opened ? c.size : 0);
    }
}

TEST_F(TextFile, FileThatCannotBeReadReportsTheSystemReason)
{
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"missing", path("missing.txt"), system_reason(ENOENT)},
        {"a folder", dir.path(), "file to open is a directory"}, // Qt's own words for EISDIR
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text_file::Opened opened = Text_file::open(c.path);
        EXPECT_EQ(opened.status, Text_file::Open_status::unreadable);
        EXPECT_EQ(opened.message, c.reason);
        EXPECT_TRUE(opened.text.isEmpty());
    }
}

TEST_F(TextFile, FileWithoutReadPermissionReportsTheSystemReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    write_bytes(path("locked.txt"), "secret");
    ASSERT_TRUE(QFile::setPermissions(path("locked.txt"), QFileDevice::Permissions()));
    const Text_file::Opened opened = Text_file::open(path("locked.txt"));
    EXPECT_EQ(opened.status, Text_file::Open_status::unreadable);
    EXPECT_EQ(opened.message, system_reason(EACCES));
}

// Regression: a writable file in a folder that takes no new files could not
// be saved, because the atomic save needs a temporary file beside it.
TEST_F(TextFile, WritableFileInAReadOnlyFolderIsSavedInPlace)
{
    const QString folder = path("read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/note.txt";
    write_bytes(file, "old text that is longer\n");
    // root writes into any folder: an immutable folder takes no new file even from root.
    const bool root = ::geteuid() == 0;
    const QByteArray folder_name = QFile::encodeName(folder);
    if (root ? std::system(("chattr +i '" + folder_name.toStdString() + "' 2>/dev/null").c_str()) != 0
             : !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        GTEST_SKIP() << "cannot make a read-only folder here";
    const Text_file::Saved saved = Text_file::save(file, "new\n", Text_format{});
    if (root)
        std::system(("chattr -i '" + folder_name.toStdString() + "'").c_str());
    else
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(saved.ok) << saved.error.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "new\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("note.txt"));
}

TEST_F(TextFile, SaveIntoMissingFolderFailsWithTheSystemReason)
{
    const Text_format format;
    const Text_file::Saved saved = Text_file::save(path("no such folder/doc.txt"), "text\n", format);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, system_reason(ENOENT));
    EXPECT_EQ(saved.format, format);
}

// Lets no file of this process grow past a few bytes while it lives.
class File_size_limit {
public:
    File_size_limit()
    {
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_limit;
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~File_size_limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    }

private:
    rlimit old_limit{};
    void (*old_handler)(int);
};

// A write cut short by the file system was saved as a truncated file and reported as success.
TEST_F(TextFile, FailedSaveLeavesTheOldFileAsItWas)
{
    const QString doc = path("doc.txt");
    write_bytes(doc, "old text\n");
    Text_file::Saved saved{};
    {
        const File_size_limit limit; // the write fails even for root
        saved = Text_file::save(doc, "a new text longer than the limit\n", Text_format{});
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, system_reason(EFBIG));
    EXPECT_EQ(read_bytes(doc), "old text\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.txt"}); // no temporary file left
}

TEST_F(TextFile, Windows1252FileSavesAsUtf8OnlyWhenACharacterDoesNotFit)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
        Text_encoding encoding;
    };
    const Case cases[] = {
        {"euro sign fits", u"\u00E9\u20AC\n"_qs, "\xE9\x80\r\n", Text_encoding::windows_1252},
        {"undefined byte's control fits", u"\u0081\n"_qs, "\x81\r\n", Text_encoding::windows_1252},
        // U+0080 lies in the byte range, but byte 0x80 is the euro sign.
        {"U+0080 does not fit", u"\u00E9\u0080\n"_qs, "\xC3\xA9\xC2\x80\r\n", Text_encoding::utf8},
        {"CJK does not fit", u"\u00E9\u4E2D\n"_qs, "\xC3\xA9\xE4\xB8\xAD\r\n", Text_encoding::utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text_file::Opened opened = open_bytes("\xE9\r\n");
        ASSERT_EQ(opened.format.encoding, Text_encoding::windows_1252);
        const Text_file::Saved saved = Text_file::save(path("doc.txt"), c.text, opened.format);
        ASSERT_TRUE(saved.ok);
        EXPECT_EQ(saved.format.encoding, c.encoding);
        EXPECT_FALSE(saved.format.bom);
        EXPECT_EQ(saved.format.line_end, Line_end::crlf);
        EXPECT_EQ(read_bytes(path("doc.txt")), c.bytes);
    }
}

TEST_F(TextFile, LinesAddedToAMixedFileTakeItsFirstLineEnd)
{
    const Text_file::Opened opened = open_bytes("a\r\nb\n");
    const Text_file::Saved saved = Text_file::save(path("doc.txt"), "a\nb\nc\nd", opened.format);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(read_bytes(path("doc.txt")), "a\r\nb\nc\r\nd");
}

} // namespace
