// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the GNOME Shell extension: the copies it hands over
// are cleaned with Auto Clean's own rules (a fake extension), and the
// service on the session bus answers a caller as the extension calls it (a
// private session bus).
#include "Dbus_shell_extension.h"
#include "Memory_clipboard.h"
#include "Recording_sound_player.h"
#include "editor_fixture.h"
#include "fake_shell_extension.h"
#include "private_session_bus.h"
#include "scoped_env.h"

#include <QAction>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDir>
#include <QSignalSpy>

namespace {

// Tests the program's side of the shell extension with two fixtures. HandedCopies swaps a memory
// clipboard and a fake extension into the Editor_fixture's services, then drives the callbacks the
// extension would use (on_copied, on_hot_key, on_state_changed) and checks the answers, sounds,
// pastes and warnings. ShellExtensionService runs the real Dbus_shell_extension on a private
// session bus and calls it through a second connection named "extension". That covers Announce,
// CleanCopy, CleanForHotKey, the AutoClean property and signal, and presence tracking. The tests
// use the fixture pointers and connections only after SetUp has filled them.
const QByteArray wrapped = "This sentence was\nhard wrapped   by mail.";
// The expected cleaning of wrapped: the line break becomes a space and the run of three spaces
// collapses to one.
const QByteArray cleaned = "This sentence was hard wrapped by mail.";
// The formats sent with each copy by default; the cases below append a secret, owner or uri-list
// format to make Auto Clean skip the copy.
const QStringList offered{"text/plain;charset=utf-8", "UTF8_STRING", "TARGETS"};

// Fixture whose services hand copies to a fake extension instead of watching the real clipboard.
class HandedCopies : public Editor_fixture {
protected:
    void SetUp() override
    {
        Editor_fixture::SetUp();
        // The raw pointer is kept before ownership moves into services, so tests can still read
        // its write count.
        auto own = std::make_unique<Memory_clipboard>();
        clipboard = own.get();
        services->set_clipboard(std::move(own));
        // Same for the fake extension, through which the tests hand over copies and hot key
        // presses.
        auto owned = std::make_unique<Fake_shell_extension>();
        shell = owned.get();
        services->set_shell_extension(std::move(owned));
        // Auto Clean starts on; cases that need it off turn it off themselves.
        services->set_auto_clean(true);
    }
    // Hands a copy over as the extension would; an empty optional means the copy is left as it is.
    std::optional<QByteArray> copied(const QByteArray& text, const QStringList& formats = offered)
    {
        return shell->on_copied(text, formats);
    }

    Memory_clipboard* clipboard = nullptr;
    Fake_shell_extension* shell = nullptr;
};

TEST_F(HandedCopies, ACopyIsAnsweredWithItsCleanedTextAndTheSoundAndAutoPasteFollow)
{
    // A reference is taken before the player moves into context, which owns it for the rest of the
    // test.
    auto owned = std::make_unique<Recording_sound_player>();
    Recording_sound_player& player = *owned;
    context.sound_player = std::move(owned);
    ASSERT_TRUE(profile->WriteProfileString("Settings", "Cleaning Sound", "Question"));
    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 1));
    // The profile values take effect only once the settings are read again.
    services->read_program_settings();
    // Auto Paste is seen through this signal, which carries the text to paste.
    QSignalSpy pasted(services.get(), &Cleaning_service::text_to_paste);

    // The cleaned text goes back as the answer to the extension, not through the program's
    // clipboard, so its write count stays at zero.
    EXPECT_EQ(copied(wrapped), cleaned);
    // The "Question" setting plays the sound named "dialog-question".
    EXPECT_EQ(player.played, std::vector<std::string>{"dialog-question"});
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(pasted[0][0].toString(), QString(cleaned));
    EXPECT_EQ(clipboard->writes, 0) << "the program's own clipboard was written";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(HandedCopies, CopiesAutoCleanLeavesAloneAreAnsweredWithNothing)
{
    // One byte over the editor's limit.
    const QByteArray too_long(CQuillmenderEditView::max_text_bytes + 1, 'a');
    const struct {
        const char* what;
        QByteArray text;
        QStringList formats;
        bool auto_clean;
    } cases[] = {
        {"Auto Clean off", wrapped, offered, false},
        {"clean already", cleaned, offered, true},
        {"a secret", wrapped, offered + QStringList{clipboard_secret_format}, true},
        {"the program's own copy", wrapped, offered + QStringList{clipboard_owner_format}, true},
        {"files", wrapped, QStringList{"text/uri-list"} + offered, true},
        {"larger than the editor holds", too_long, offered, true},
    };
    // All cases share one fixture, so each sets Auto Clean itself before handing over its copy.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services->set_auto_clean(c.auto_clean);
        EXPECT_EQ(copied(c.text, c.formats), std::nullopt);
    }
    // Of all the cases only the too long text warns, and it warns just once.
    ASSERT_EQ(warnings.size(), 1u) << "the too long text is not reported once";
    EXPECT_NE(warnings[0].find("larger than 1 MB"), std::string::npos) << warnings[0];
}

// Another program that answers each copy with one of its own is not fought without end.
TEST_F(HandedCopies, TheSeventhCopyOfABurstIsLeftAlone)
{
    // Appending i makes each of the seven copies' text differ.
    int answered = 0;
    for (int i = 0; i < 7; ++i)
        answered += copied(wrapped + QByteArray::number(i)).has_value();
    // The first six copies are answered and the seventh is not.
    EXPECT_EQ(answered, 6);
    // The burst's end looks at the newest copy, which has gone back with its
    // answer: nothing is there to clean, and no caller waits for a write.
    QTest::qWait(3500);
    EXPECT_TRUE(warnings.empty());
    // Once the burst is over, copies are cleaned again.
    EXPECT_EQ(copied(wrapped), cleaned) << "the copy after the burst is not cleaned";
}

TEST_F(HandedCopies, TheHotKeyCleansWithAutoCleanOffButNotWhenItIsTurnedOff)
{
    // Auto Clean is off throughout, so any cleaning here comes from the hot key alone.
    services->set_auto_clean(false);
    // The setting is written without reading the program settings again, so each answer follows
    // the profile value just written.
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        ASSERT_TRUE(profile->WriteProfileInt("Settings", "Enable Hotkey", enabled));
        const std::optional<QByteArray> answer = shell->on_hot_key(wrapped, offered);
        EXPECT_EQ(answer, enabled ? std::optional(cleaned) : std::nullopt);
    }
}

// Regression guard: with the extension there, a copy made while the
// program's window is active would be cleaned by both.
TEST_F(HandedCopies, TheProgramsOwnMonitorLeavesCopiesToThePresentExtension)
{
    // While the extension is present the program's own monitor stops cleaning and the hot key is
    // registered; in the other states the monitor cleans and the hot key is off.
    const struct {
        Shell_extension::State state;
        bool own_monitor_cleans;
        Hot_key::State hot_key;
    } cases[] = {
        {Shell_extension::State::present, false, Hot_key::State::registered},
        {Shell_extension::State::installed_off, true, Hot_key::State::off},
        {Shell_extension::State::absent, true, Hot_key::State::off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        shell->current = c.state;
        // The notification is what makes the services look at the fake's current state.
        shell->on_state_changed();
        EXPECT_EQ(services->clipboard_monitor().auto_clean, c.own_monitor_cleans);
        EXPECT_EQ(services->hot_key_state(), c.hot_key);
    }
    // Each Auto Clean value passed to the extension is recorded, so the last entry is the one
    // shown now.
    services->set_auto_clean(false);
    EXPECT_EQ(shell->shown_auto_clean.back(), false) << "the extension was not told Auto Clean is off";
}

// The service on a private session bus, called by a connection of the test's own.
class ShellExtensionService : public Private_session_bus {
protected:
    void SetUp() override
    {
        Private_session_bus::SetUp();
        // When the base fixture skipped or failed, the bus and its address are unusable, so
        // nothing more is set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data_home.isValid());
        // The service is registered on the fixture's bus connection, and the caller is a second
        // connection to the same address, so each call really crosses the bus.
        service = std::make_unique<Dbus_shell_extension>(*bus);
        caller = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, caller_name));
        ASSERT_TRUE(caller->isConnected());
    }
    void TearDown() override
    {
        // The service goes first, then the caller. Dropping the named connection lets the next
        // connectToBus with that name open a fresh one.
        service.reset();
        caller.reset();
        QDBusConnection::disconnectFromBus(caller_name);
        Private_session_bus::TearDown();
    }
    QDBusMessage call(const QString& method, const QVariantList& arguments = {},
                      const QString& interface = "org.quillmend.Quillmend")
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall("org.quillmend.Quillmend", "/org/quillmend/Quillmend", interface, method);
        message.setArguments(arguments);
        // The call is asynchronous and the wait runs this thread's event loop, so the service on
        // the same thread can answer. The 5000 ms call timeout ends before the 6000 ms wait, so a
        // timeout comes back as an error reply.
        QDBusPendingCall pending = caller->asyncCall(message, 5000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 6000));
        return pending.reply();
    }

    // The same name is used to drop the connection in TearDown and in the presence test.
    static constexpr const char* caller_name = "extension";
    QTemporaryDir data_home;
    std::unique_ptr<Dbus_shell_extension> service;
    std::unique_ptr<QDBusConnection> caller;
};

TEST_F(ShellExtensionService, AnswersTheExtensionsCallsWithTheProgramsCleaning)
{
    QStringList formats_seen;
    // The stub upper-cases the text, declines "keep" and records the formats it received.
    service->on_copied = [&](const QByteArray& text, const QStringList& formats) -> std::optional<QByteArray> {
        formats_seen = formats;
        if (text == "keep")
            return std::nullopt;
        return QString::fromUtf8(text).toUpper().toUtf8();
    };
    service->on_hot_key = [](const QByteArray& text, const QStringList&) -> std::optional<QByteArray> {
        return "key: " + text;
    };
    // Auto Clean is shown as on before Announce, so Announce's reply carries true.
    service->show_auto_clean(true);
    EXPECT_EQ(service->state(), Shell_extension::State::absent);
    QDBusMessage announced = call("Announce");
    ASSERT_EQ(announced.type(), QDBusMessage::ReplyMessage) << announced.errorMessage().toStdString();
    EXPECT_EQ(announced.arguments(), QVariantList{true}) << "Announce does not answer that Auto Clean is on";
    EXPECT_EQ(service->state(), Shell_extension::State::present);

    // Each answer is a flag and a text; an empty optional becomes false with an empty string.
    // "čistý text" checks that UTF-8 survives both ways and becomes "ČISTÝ TEXT".
    const struct {
        const char* method;
        QString text;
        QVariantList answer;
    } cases[] = {
        {"CleanCopy", "čistý text", {true, "ČISTÝ TEXT"}},
        {"CleanCopy", "keep", {false, ""}},
        {"CleanForHotKey", "x", {true, "key: x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const QDBusMessage reply = call(c.method, {c.text, offered});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.arguments(), c.answer);
    }
    EXPECT_EQ(formats_seen, offered);
}

TEST_F(ShellExtensionService, TellsAutoCleanByItsPropertyAndSignal)
{
    // The action is only a receiver with a bool slot for the signal's argument.
    QAction shown; // its check mark follows the signal
    shown.setCheckable(true);
    ASSERT_TRUE(caller->connect("org.quillmend.Quillmend", "/org/quillmend/Quillmend", "org.quillmend.Quillmend",
                                "AutoCleanChanged", &shown, SLOT(setChecked(bool))));
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        service->show_auto_clean(on);
        // The signal reaches the caller asynchronously, so the test waits for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isChecked() == on; }, 5000)) << "no AutoCleanChanged";
        // The property is read through the standard Properties interface, and its value comes back
        // wrapped in a D-Bus variant.
        const QDBusMessage property =
            call("Get", {"org.quillmend.Quillmend", "AutoClean"}, "org.freedesktop.DBus.Properties");
        ASSERT_EQ(property.arguments().size(), 1) << property.errorMessage().toStdString();
        EXPECT_EQ(qvariant_cast<QDBusVariant>(property.arguments()[0]).variant(), QVariant(on));
    }
}

// Without an announcement the program says how to turn the extension on only
// in a GNOME session where it is installed; when the shell leaves the bus, the
// extension is gone with it.
TEST_F(ShellExtensionService, IsPresentFromTheAnnouncementUntilTheShellLeavesTheBus)
{
    // An extension directory with an empty metadata.json under data_home stands for an installed
    // extension.
    const QString installed = data_home.filePath("gnome-shell/extensions/quillmend@quillmend.org");
    ASSERT_TRUE(QDir().mkpath(installed));
    QFile metadata(installed + "/metadata.json");
    ASSERT_TRUE(metadata.open(QIODevice::WriteOnly));
    metadata.close();
    const struct {
        const char* desktop;
        const char* data_home;
        Shell_extension::State without_announcement;
    } cases[] = {
        {"ubuntu:GNOME", "installed", Shell_extension::State::installed_off},
        {"KDE", "installed", Shell_extension::State::absent},
        {"GNOME", "empty", Shell_extension::State::absent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop + std::string(" ") + c.data_home);
        const Scoped_env desktop("XDG_CURRENT_DESKTOP", c.desktop);
        // "installed" points the data home at data_home and "empty" at a subdirectory never
        // created. The data dirs also point there, so only the data home can hold the extension.
        const Scoped_env data("XDG_DATA_HOME", std::string(c.data_home) == "installed"
                                                   ? data_home.path().toStdString()
                                                   : data_home.filePath("empty").toStdString());
        const Scoped_env dirs("XDG_DATA_DIRS", data_home.filePath("empty").toStdString());
        // The service is built again for each case, after the environment is set.
        service.reset();
        service = std::make_unique<Dbus_shell_extension>(*bus);
        int changes = 0;
        // Two changes are expected, one for the announcement and one for the shell leaving.
        service->on_state_changed = [&] { ++changes; };
        EXPECT_EQ(service->state(), c.without_announcement);
        caller = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, caller_name));
        call("Announce");
        EXPECT_EQ(service->state(), Shell_extension::State::present);
        // Dropping the caller's connection stands for the shell leaving the bus; the service
        // notices asynchronously, hence the wait.
        caller.reset();
        QDBusConnection::disconnectFromBus(caller_name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return service->state() != Shell_extension::State::present; }, 5000));
        // Once the shell has left, the state falls back to what it was without an announcement.
        EXPECT_EQ(service->state(), c.without_announcement);
        EXPECT_EQ(changes, 2);
    }
}

} // namespace
