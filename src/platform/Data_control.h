// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's clipboard selection through one of the Wayland data-control
// protocols, which let a client watch and set the selection without having
// the keyboard focus. Whoever owns the Wayland connection dispatches it.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

class Data_control {
public:
    virtual ~Data_control() = default;

    // The interface name of the protocol's manager.
    virtual const char* protocol() const = 0;
    // Asks the owner of the current selection to write it as mime_type
    // into fd; false when nothing is selected.
    virtual bool receive(const char* mime_type, int fd) = 0;
    // Makes a new source of bytes, offered as each of mime_types, the selection.
    virtual void set_selection(const QStringList& mime_types, const QByteArray& bytes) = 0;
    // The bytes of the newest source set, until the compositor cancels it
    // because something else was selected; null then.
    virtual const QByteArray* own_source() const = 0;

    // The MIME types the current selection offers; none when nothing is selected.
    const QStringList& offered_types() const { return types; }
    // False once the compositor has withdrawn the device (its seat went away).
    bool usable() const { return !finished; }

    // A new selection, its types in offered_types.
    std::function<void()> on_selection;
    // Someone pastes one of our sources: the bytes go into fd, which the
    // callee closes.
    std::function<void(const QByteArray& bytes, int fd)> on_send;

protected:
    QStringList types;
    bool finished = false;
};
