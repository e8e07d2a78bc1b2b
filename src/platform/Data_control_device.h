// SPDX-License-Identifier: GPL-3.0-or-later
// Data_control over one of the data-control protocols, which differ only in
// their names: Protocol is Ext_data_control or Wlr_data_control.
#pragma once

#include "Data_control.h"

#include <wayland-client.h>

#include <map>

#include <unistd.h>

// Each protocol object the compositor hands over (offers) or this object makes (sources) is kept
// in a map keyed by its pointer until it is destroyed, either by the event that ends its use or by
// the destructor.
template <class Protocol>
class Data_control_device final : public Data_control {
    using manager_t = typename Protocol::manager;
    using device_t = typename Protocol::device;
    using source_t = typename Protocol::source;
    using offer_t = typename Protocol::offer;

public:
    Data_control_device(manager_t* manager, wl_seat* seat)
        : manager(manager), device(Protocol::get_data_device(manager, seat))
    {
        // Every event reaches this object through the data pointer given here, so the object must
        // stay where it is for as long as the device exists.
        Protocol::add_device_listener(device, &device_listener, this);
    }

    ~Data_control_device() override
    {
        // Offers that were introduced but never named by a selection event are still owned here,
        // so they are destroyed along with the current selection's offer; the manager goes last,
        // after the device made from it.
        for (const auto& introduced : offers)
            Protocol::destroy_offer(introduced.first);
        if (selection)
            Protocol::destroy_offer(selection);
        for (const auto& source : sources)
            Protocol::destroy_source(source.first);
        Protocol::destroy_device(device);
        Protocol::destroy_manager(manager);
    }

    const char* protocol() const override { return Protocol::manager_interface().name; }

    bool receive(const char* mime_type, int fd) override
    {
        if (!selection)
            return false;
        Protocol::receive(selection, mime_type, fd);
        return true;
    }

    void set_selection(const QStringList& mime_types, const QByteArray& bytes) override
    {
        // Each call makes a new source, and older ones stay in sources until the compositor
        // cancels them, so a paste of an earlier source still gets that source's own bytes through
        // send.
        source_t* source = Protocol::create_data_source(manager);
        Protocol::add_source_listener(source, &source_listener, this);
        for (const QString& type : mime_types)
            Protocol::offer_type(source, type.toUtf8().constData());
        sources[source] = bytes;
        newest = source;
        Protocol::set_selection(device, source);
    }

    const QByteArray* own_source() const override
    {
        // This is null when the newest source was cancelled, and also before the first
        // set_selection, since no source is stored under a null key.
        const auto found = sources.find(newest);
        return found == sources.end() ? nullptr : &found->second;
    }

private:
    static Data_control_device& self(void* data) { return *static_cast<Data_control_device*>(data); }

    // An offer is introduced, then its types are listed, then a selection
    // event names it.
    static void data_offer(void* data, device_t*, offer_t* offer)
    {
        // operator[] inserts an empty type list, so an offer that lists no types is still known
        // when a selection event names it.
        self(data).offers[offer];
        Protocol::add_offer_listener(offer, &offer_listener, data);
    }
    static void offered_type(void* data, offer_t* offer, const char* mime_type)
    {
        self(data).offers[offer].append(QString::fromUtf8(mime_type));
    }
    static void selection_changed(void* data, device_t*, offer_t* offer)
    {
        Data_control_device& control = self(data);
        if (control.selection)
            Protocol::destroy_offer(control.selection);
        control.selection = offer;
        // A null offer means nothing is selected, so the types become empty; erasing a null key
        // changes nothing.
        control.types = offer ? control.offers[offer] : QStringList();
        control.offers.erase(offer);
        if (control.on_selection)
            control.on_selection();
    }
    // The primary selection (middle-click pasting) is not the clipboard.
    static void primary_selection_changed(void* data, device_t*, offer_t* offer)
    {
        if (!offer)
            return;
        // Offers for the primary selection are dropped at once, because only the clipboard is
        // followed.
        self(data).offers.erase(offer);
        Protocol::destroy_offer(offer);
    }
    static void device_finished(void* data, device_t*)
    {
        Data_control_device& control = self(data);
        control.finished = true;
        // Clearing the types makes the selection look empty from now on, and usable() turns false.
        control.types.clear();
    }
    static void send(void* data, source_t* source, const char*, int fd)
    {
        Data_control_device& control = self(data);
        const auto found = control.sources.find(source);
        // The fd is closed when the source is unknown or nobody handles on_send, so the pasting
        // client gets an end of data instead of waiting.
        if (found == control.sources.end() || !control.on_send)
            close(fd);
        else
            control.on_send(found->second, fd);
    }
    static void cancelled(void* data, source_t* source)
    {
        // When this was the newest source, own_source returns null from now on.
        self(data).sources.erase(source);
        Protocol::destroy_source(source);
    }

    // The member order has to follow the device listener struct of each protocol, which has the
    // same four events.
    static constexpr typename Protocol::device_listener device_listener{&data_offer, &selection_changed,
                                                                        &device_finished, &primary_selection_changed};
    static constexpr typename Protocol::offer_listener offer_listener{&offered_type};
    static constexpr typename Protocol::source_listener source_listener{&send, &cancelled};

    manager_t* manager;
    device_t* device;
    offer_t* selection = nullptr;
    // Offers introduced but not yet named by a selection event, with their types.
    std::map<offer_t*, QStringList> offers;
    // Our sources the compositor has not cancelled yet, with their bytes.
    std::map<source_t*, QByteArray> sources;
    source_t* newest = nullptr;
};
