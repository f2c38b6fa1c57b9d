// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/kept_unrolled.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace planibus::window {

namespace {

struct Atoms {
    xcb_atom_t state = XCB_ATOM_NONE;  // _NET_WM_STATE
    xcb_atom_t shaded = XCB_ATOM_NONE; // _NET_WM_STATE_SHADED
};

// Both asked for at once, once for the program's life.
const Atoms& atoms(xcb_connection_t* connection) {
    // Made by the first call, with that call's connection; later calls get the same atoms whatever
    // they pass. An atom whose reply fails stays XCB_ATOM_NONE.
    static const Atoms known = [connection] {
        const auto ask = [connection](const char* name) {
            return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        };
        const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
            const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
            return atom;
        };
        // Both requests go out before either reply is waited for, so the two names cost one round
        // trip to the server, not two.
        const auto state = ask("_NET_WM_STATE");
        const auto shaded = ask("_NET_WM_STATE_SHADED");
        return Atoms{answer(state), answer(shaded)};
    }();
    return known;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    // The root is read before the reply is freed, as the caller owns the reply. A failed query
    // gives XCB_WINDOW_NONE, on which askToUnroll gives up.
    const xcb_window_t root = tree != nullptr ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(tree);
    return root;
}

} // namespace

KeptUnrolled::KeptUnrolled(const QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The handle is tested before winId(), which would otherwise create the native window.
    if (x11 == nullptr || window.handle() == nullptr)
        return;
    connection_ = x11->connection();
    window_ = static_cast<xcb_window_t>(window.winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeptUnrolled::~KeptUnrolled() {
    if (connection_ != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The window manager tells a window's states in its _NET_WM_STATE property.
bool KeptUnrolled::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The message may be read as an xcb event only under this type name.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    // The event tells only that the property changed, not its value, so isRolledUp reads it back
    // from the server. That round trip comes last, after the two cheap tests. Once the window is
    // unrolled, the change this causes finds no shaded state and asks nothing more.
    if (change->window == window_ && change->atom == atoms(connection_).state && isRolledUp())
        askToUnroll();
    return false; // Qt reads the states too
}

bool KeptUnrolled::isRolledUp() const {
    if (connection_ == nullptr)
        return false;
    const Atoms& names = atoms(connection_);
    const auto cookie =
        xcb_get_property(connection_, 0, window_, names.state, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    if (reply == nullptr)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length comes in bytes and an atom takes four, so 12 bytes are 3 states. An empty
    // property gives 0, and the search then finds nothing.
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    const bool rolledUp = std::find(states, states + count, names.shaded) != states + count;
    // The states lie inside the reply, so it is freed only after the search.
    std::free(reply);
    return rolledUp;
}

// As a pager asks it: remove the state, on behalf of an application.
void KeptUnrolled::askToUnroll() const {
    const xcb_window_t root = rootOf(connection_, window_);
    if (root == XCB_WINDOW_NONE)
        return;
    constexpr uint32_t remove = 0;
    constexpr uint32_t fromApplication = 1;
    // Zeroed, so the second state a request may name, data32[2], stays empty.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window_;
    request.type = atoms(connection_).state;
    request.data.data32[0] = remove;
    request.data.data32[1] = atoms(connection_).shaded;
    request.data.data32[3] = fromApplication;
    // Sent to the root window, where the window manager listens through these two masks;
    // request.window says which window is meant.
    xcb_send_event(connection_, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Requests wait in xcb's buffer, and no reply is awaited here that would push this one out.
    xcb_flush(connection_);
}

} // namespace planibus::window
