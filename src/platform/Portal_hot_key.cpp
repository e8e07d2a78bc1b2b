// SPDX-License-Identifier: GPL-3.0-or-later
#include "Portal_hot_key.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QList>
#include <QPair>

namespace {

const QString portal_service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portal_path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcuts_interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString request_interface = QStringLiteral("org.freedesktop.portal.Request");
const QString session_interface = QStringLiteral("org.freedesktop.portal.Session");
const QString shortcut_id = QStringLiteral("clean-clipboard");

// A list of shortcuts as the portal passes them: an id and its properties.
using Shortcut = QPair<QString, QVariantMap>;
using Shortcut_list = QList<Shortcut>;

// The portal names a request object after the caller's unique bus name
// (":1.42" becomes "1_42") and the handle token the caller chose, so the
// caller can listen for its Response before the call returns.
QString request_path_for(const QDBusConnection& bus, const QString& token)
{
    // The unique bus name loses its leading colon and has its dots made underscores, so ":1.42"
    // with token "quillmend3" gives "/org/freedesktop/portal/desktop/request/1_42/quillmend3".
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return portal_path + "/request/" + sender + '/' + token;
}

// The session handle arrives as a string, or as an object path from
// portals that follow the type the documentation intended.
QString session_handle(const QVariantMap& results)
{
    // With no such key the QVariant is invalid and toString gives an empty string, which
    // bind_shortcuts takes as a failure.
    const QVariant handle = results.value("session_handle");
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

bool binds_clean_clipboard(const QVariantMap& results)
{
    const QVariant shortcuts = results.value("shortcuts");
    // The list arrives still in D-Bus form; qdbus_cast decodes it through the types registered in
    // the constructor. Only the id is checked, so the binding counts whatever trigger the user
    // chose.
    if (!shortcuts.canConvert<QDBusArgument>())
        return false;
    for (const auto& [id, properties] : qdbus_cast<Shortcut_list>(shortcuts))
        if (id == shortcut_id)
            return true;
    return false;
}

} // namespace

// Registering these types lets BindShortcuts send a Shortcut_list and lets binds_clean_clipboard
// decode one.
Portal_hot_key::Portal_hot_key(const QDBusConnection& bus) : bus(bus)
{
    // The list's signature is made from its element's.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<Shortcut_list>();
}

// Closing the session here makes the portal drop the binding along with it.
Portal_hot_key::~Portal_hot_key() { unregister_key(); }

void Portal_hot_key::register_key()
{
    // A key already bound is reported as taken again, without asking the portal.
    if (current == State::registered) {
        report(true);
        return;
    }
    // A second call while an attempt runs adds nothing; its report comes when that attempt ends.
    if (current == State::pending)
        return;
    current = State::pending;
    // Replies still on their way from an earlier attempt now fail the attempt check in request and
    // are dropped.
    ++attempt;
    if (!bus.isConnected()) {
        finish(false);
        return;
    }
    // The portal names the session after session_handle_token; request adds the handle_token for
    // the request object.
    request(Step::create_session, "CreateSession", {}, {{"session_handle_token", new_token()}});
}

void Portal_hot_key::unregister_key()
{
    // No report is made for an attempt ended here, even one still pending.
    ++attempt;
    stop_listening();
    close_session();
    current = State::off;
}

const char* Portal_hot_key::failure_advice() const
{
    return QT_TRANSLATE_NOOP("Hot_key",
                             "The desktop did not allow it: it offers programs no global shortcuts, or the "
                             "request was declined.  You can bind the command quillmend --clean-clipboard to "
                             "Control-Alt-C in the desktop's keyboard settings instead; the help page of "
                             "Program Options tells how.");
}

void Portal_hot_key::request(Step next, const QString& method, QList<QVariant> arguments, QVariantMap options)
{
    // on_response reads step to know which method the Response answers, so it is set before the
    // call.
    step = next;
    const QString token = new_token();
    options.insert("handle_token", token);
    arguments.append(options);
    // The Response may be sent before the method's reply arrives.
    const QString expected = request_path_for(bus, token);
    listen_for_response(expected);
    QDBusMessage call = QDBusMessage::createMethodCall(portal_service, portal_path, shortcuts_interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The attempt is captured as it is now, so a reply to an abandoned attempt is recognised and
    // ignored.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, expected, asked = attempt] {
        watcher->deleteLater();
        // A later attempt, or a Response that came first, has moved on.
        if (asked != attempt || current != State::pending || request_path != expected)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            finish(false);
            return;
        }
        // Portals older than the handle tokens choose a path of their own.
        if (reply.value().path() != expected)
            listen_for_response(reply.value().path());
    });
}

void Portal_hot_key::listen_for_response(const QString& path)
{
    // Only one Response subscription exists at a time; an earlier one is dropped first.
    stop_listening();
    request_path = path;
    bus.connect(portal_service, request_path, request_interface, "Response", this,
                SLOT(on_response(uint, QVariantMap)));
}

void Portal_hot_key::stop_listening()
{
    if (request_path.isEmpty())
        return;
    bus.disconnect(portal_service, request_path, request_interface, "Response", this,
                   SLOT(on_response(uint, QVariantMap)));
    request_path.clear();
}

void Portal_hot_key::on_response(uint response, const QVariantMap& results)
{
    // A request object sends one Response, so the subscription ends at once. Answers after
    // unregister_key or finish are ignored.
    stop_listening();
    if (current != State::pending)
        return;
    // 0 is success; 1 the user cancelled; 2 anything else.
    if (response != 0) {
        finish(false);
        return;
    }
    // After CreateSession the results carry the session handle; after BindShortcuts the bound
    // shortcuts, which must include clean-clipboard.
    if (step == Step::create_session)
        bind_shortcuts(results);
    else
        finish(binds_clean_clipboard(results));
}

void Portal_hot_key::bind_shortcuts(const QVariantMap& session_results)
{
    session_path = session_handle(session_results);
    if (session_path.isEmpty()) {
        finish(false);
        return;
    }
    // Both signals are connected before BindShortcuts is sent. Activated comes on the portal's own
    // path, so on_activated filters it by session.
    bus.connect(portal_service, portal_path, shortcuts_interface, "Activated", this,
                SLOT(on_activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    bus.connect(portal_service, session_path, session_interface, "Closed", this, SLOT(on_session_closed(QVariantMap)));
    // The preferred trigger is only a suggestion; the desktop may bind another or let the user
    // choose.
    const QVariantMap properties{{"description", tr("Clean the text on the clipboard")},
                                 {"preferred_trigger", "CTRL+ALT+c"}};
    const Shortcut_list shortcuts{{shortcut_id, properties}};
    // The empty string stands for no parent window; options gets only the handle_token that
    // request adds.
    request(Step::bind_shortcuts, "BindShortcuts",
            {QVariant::fromValue(QDBusObjectPath(session_path)), QVariant::fromValue(shortcuts), QString()}, {});
}

void Portal_hot_key::on_activated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&)
{
    // A press counts only while registered, for this session and this shortcut id, and only when
    // on_pressed is set.
    if (current == State::registered && session.path() == session_path && id == shortcut_id && on_pressed)
        on_pressed();
}

void Portal_hot_key::finish(bool taken)
{
    stop_listening();
    // A failed attempt closes any half-made session; a taken key keeps its session open, since the
    // binding lives with it.
    if (!taken)
        close_session();
    current = taken ? State::registered : State::unavailable;
    // The state is set before report, so a listener reading state() sees the outcome.
    report(taken);
}

void Portal_hot_key::on_session_closed(const QVariantMap&)
{
    // The portal has closed the session already, so it is only forgotten, not closed again. A
    // registered key becomes unavailable without a report.
    forget_session();
    if (current == State::pending)
        finish(false);
    else if (current == State::registered)
        current = State::unavailable;
}

void Portal_hot_key::close_session()
{
    if (session_path.isEmpty())
        return;
    // The Close call is sent without waiting for any reply.
    bus.send(QDBusMessage::createMethodCall(portal_service, session_path, session_interface, "Close"));
    forget_session();
}

void Portal_hot_key::forget_session()
{
    // With no session this is a no-op, so finish followed by unregister_key or the destructor
    // closes nothing twice.
    if (session_path.isEmpty())
        return;
    bus.disconnect(portal_service, portal_path, shortcuts_interface, "Activated", this,
                   SLOT(on_activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    bus.disconnect(portal_service, session_path, session_interface, "Closed", this,
                   SLOT(on_session_closed(QVariantMap)));
    session_path.clear();
}

// Tokens count up within this object: "quillmend1", then "quillmend2", so each request in it gets
// its own path.
QString Portal_hot_key::new_token() { return QStringLiteral("quillmend%1").arg(++tokens); }
