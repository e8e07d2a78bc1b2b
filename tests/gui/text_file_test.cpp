// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_file.h"
#include "utf8_escapes.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>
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
        {"UTF-8",
         "Caf\xC3\xA9 na\xC3\xAFve \xE4\xB8\xAD\nsecond\n",
         u"Café naïve 中\nsecond\n"_qs,
         {utf8, false, lf, {}}},
        {"UTF-8 with BOM", "\xEF\xBB\xBFone\r\ntwo\r\n", "one\ntwo\n", {utf8, true, crlf, {}}},
        // Only the first mark belongs to the file; a second one is text.
        {"two BOMs", "\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFFx"_qs, {utf8, true, lf, {}}},
        {"Windows-1252, every high byte", all_high_bytes() + "\r\n", std::nullopt, {windows_1252, false, crlf, {}}},
        {"Windows-1252 that starts like a BOM",
         "\xEF\xBB\xBF\xFF",
         u"\u00EF\u00BB\u00BF\u00FF"_qs,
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
        EXPECT_EQ(read_bytes(saved_path), c.bytes);
    }
}

// Regression: a UTF-8 file with one stray byte opened as Windows-1252
// ("CafÃ©") without a word, and a character typed that the code page lacks
// made the save re-encode every byte (C3 A9 became C3 83 C2 A9).
TEST_F(TextFile, Utf8FileWithStrayBytesOpensAsUtf8AndKeepsEveryUntouchedByte)
{
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype invalid_bytes;
    } cases[] = {
        {"one stray byte", "Caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9 \xFF\n", 1},
        {"a sequence cut off inside the text", "\xC3\xA9t\xC3\xA9 \xE2\x82 and \xE2\x82\xAC\r\n", 2},
        {"a BOM and a stray byte", "\xEF\xBB\xBF\xC3\xA9\x80\xC3\xA9", 1},
        {"a surrogate encoded in UTF-8, which is not valid", "\xC3\xA9\xC3\xA9\xC3\xA9\xED\xA0\x80", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Text_file::Opened opened = open_bytes(c.bytes);
        ASSERT_EQ(opened.status, Text_file::Open_status::opened);
        EXPECT_EQ(opened.format.encoding, Text_encoding::utf8);
        EXPECT_EQ(opened.invalid_bytes, c.invalid_bytes);
        EXPECT_TRUE(opened.text.contains(u"\u00E9"_qs));
        ASSERT_TRUE(Text_file::save(path("saved.txt"), opened.text, opened.format).ok);
        EXPECT_EQ(read_bytes(path("saved.txt")), c.bytes);
        // A character typed at the end changes nothing before it.
        ASSERT_TRUE(Text_file::save(path("saved.txt"), opened.text + u"\u2192"_qs, opened.format).ok);
        EXPECT_EQ(read_bytes(path("saved.txt")), c.bytes + "\xE2\x86\x92");
    }
    // Bytes that are mostly not UTF-8 are still Windows-1252, valid sequences or not.
    for (const QByteArray& bytes : {QByteArray("d\xE9j\xE0 vu \xC3\xA9"), QByteArray("na\xEFve")}) {
        const Text_file::Opened opened = open_bytes(bytes);
        EXPECT_EQ(opened.format.encoding, Text_encoding::windows_1252) << bytes.toStdString();
        EXPECT_EQ(opened.invalid_bytes, 0);
    }
}

// Every byte string comes back from the escaped decoding as it went in, and
// valid UTF-8 decodes as Qt decodes it.
TEST(Utf8Escapes, EveryByteStringRoundTripsAndValidUtf8DecodesAsUsual)
{
    std::srand(20);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int length = std::rand() % 12;
        for (int i = 0; i < length; ++i) {
            // Mostly the bytes that make or break sequences.
            const int pick = std::rand() % 4;
            bytes += char(pick == 0   ? std::rand() % 0x80
                          : pick == 1 ? 0x80 + std::rand() % 0x40
                                      : 0xC0 + std::rand() % 0x40);
        }
        const Utf8_decoded decoded = decode_utf8_escaped(bytes);
        ASSERT_EQ(encode_utf8_escaped(decoded.text), bytes) << bytes.toHex().toStdString();
        QStringDecoder strict(QStringConverter::Utf8,
                              QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString usual = strict.decode(bytes);
        ASSERT_EQ(decoded.invalid_bytes == 0, !strict.hasError()) << bytes.toHex().toStdString();
        if (decoded.invalid_bytes == 0) {
            ASSERT_EQ(decoded.text, usual);
        }
    }
}

// Regression: opening a FIFO waited, before any window appeared, for as long
// as no other program wrote to it.
TEST_F(TextFile, FileThatIsNotARegularFileIsRefusedAtOnce)
{
    const QString fifo = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        const Text_file::Opened opened = Text_file::open(file);
        EXPECT_EQ(opened.status, Text_file::Open_status::unreadable);
        EXPECT_EQ(opened.message, "It is not a regular file (a pipe or a device, for example).");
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
        // Regression: the message named no limit and no way to clean a larger file.
        {1'048'576, Text_file::Open_status::too_large,
         "The file is larger than 1 MB, the most text the editor holds.  The command quillmend-clean cleans larger "
         "files, for example:  quillmend-clean long.txt > clean.txt"},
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
        {"a folder", dir.path(), "It is a folder."},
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
    const Text_file::Saved saved = Text_file::save(path("no such folder/doc.txt"), "text\n", Text_format{});
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, system_reason(ENOENT));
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

// Regression: a Windows-1252 file into which a character the code page lacks
// was typed became UTF-8 without a word; the change is left to the user.
TEST_F(TextFile, Windows1252FileIsNeverSavedInAnotherEncoding)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes; // the file after saving; nothing written when the text does not fit
    };
    const Case cases[] = {
        {"euro sign fits", u"\u00E9\u20AC\n"_qs, "\xE9\x80\r\n"},
        {"undefined byte's control fits", u"\u0081\n"_qs, "\x81\r\n"},
        // U+0080 lies in the byte range, but byte 0x80 is the euro sign.
        {"U+0080 does not fit", u"\u00E9\u0080\n"_qs, "\xE9\r\n"},
        {"Polish letters and a check mark do not fit", u"\u0141\u00F3d\u017A \u2713\n"_qs, "\xE9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text_file::Opened opened = open_bytes("\xE9\r\n");
        ASSERT_EQ(opened.format.encoding, Text_encoding::windows_1252);
        const bool fits = Text_file::holds(c.text, Text_encoding::windows_1252);
        const Text_file::Saved saved = Text_file::save(path("doc.txt"), c.text, opened.format);
        EXPECT_EQ(saved.ok, fits);
        EXPECT_EQ(saved.error.isEmpty(), fits) << saved.error.toStdString();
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
