# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tools' one way of asking X where windows are, and of sending it input:
python-xlib on one display, reading what the window manager tells (its EWMH
properties) and pressing through XTest. Windows are named by their client id."""

import os

from Xlib import X as XP, XK, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest


class X:
    """Queries and input on one display. A window that goes away under a
    query answers nothing (None, or an empty list)."""

    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.xlib = xdisplay.Display(display)
        # Windows come and go under the queries: their errors are expected.
        self.xlib.set_error_handler(lambda *_: None)
        self.root = self.xlib.screen().root
        self.screen_size = (self.xlib.screen().width_in_pixels,
                            self.xlib.screen().height_in_pixels)
        self._atoms = {}
        self._keycodes = {}

    def close(self):
        self.xlib.close()

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.xlib.intern_atom(name)
        return self._atoms[name]

    def _window(self, wid):
        return self.root if wid is None else self.xlib.create_resource_object("window", wid)

    def prop(self, wid, name):
        """The values of property `name` of a window (the root for None), or None."""
        try:
            value = self._window(wid).get_full_property(self.atom(name), XP.AnyPropertyType)
        except xerror.XError:
            return None
        return value.value if value else None

    def delete_root_prop(self, name):
        self.root.delete_property(self.atom(name))
        self.xlib.sync()

    # --- what the window manager tells ----------------------------------------

    def clients(self):
        """The managed windows, oldest first."""
        return list(self.prop(None, "_NET_CLIENT_LIST") or [])

    def title(self, wid):
        value = self.prop(wid, "_NET_WM_NAME") or self.prop(wid, "WM_NAME")
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else value

    def windows_titled(self, title):
        """The managed windows titled exactly `title`, minimised ones too, oldest first."""
        return [w for w in self.clients() if self.title(w) == title]

    def active(self):
        value = self.prop(None, "_NET_ACTIVE_WINDOW")
        return value[0] if value is not None and len(value) else None

    def _state(self, wid):
        return list(self.prop(wid, "_NET_WM_STATE") or [])

    def is_maximised(self, wid):
        state = self._state(wid)
        return self.atom("_NET_WM_STATE_MAXIMIZED_VERT") in state and \
            self.atom("_NET_WM_STATE_MAXIMIZED_HORZ") in state

    def is_hidden(self, wid):
        return self.atom("_NET_WM_STATE_HIDDEN") in self._state(wid)

    def client_rect(self, wid):
        """(x, y, width, height) of the client area on the screen, or None."""
        window = self._window(wid)
        try:
            geometry = window.get_geometry()
            corner = self.root.translate_coords(window, 0, 0)
        except xerror.XError:
            return None
        return corner.x, corner.y, geometry.width, geometry.height

    def frame_extents(self, wid):
        """(left, right, top, bottom) of the frame the manager says it drew: 0 where it says nothing."""
        return tuple((list(self.prop(wid, "_NET_FRAME_EXTENTS") or []) + [0] * 4)[:4])

    def frame_rect(self, wid):
        """The client area grown by its frame, or None."""
        client = self.client_rect(wid)
        if not client:
            return None
        left, right, top, bottom = self.frame_extents(wid)
        x, y, w, h = client
        return x - left, y - top, w + left + right, h + top + bottom

    def stacking(self):
        """The managed windows from bottom to top, by the place of each one's
        top-level ancestor (its frame) among the root window's children; some
        window managers (xfwm4) keep no _NET_CLIENT_LIST_STACKING."""
        try:
            places = {w.id: i for i, w in enumerate(self.root.query_tree().children)}
        except xerror.XError:
            return []
        order = []
        for client in self.clients():
            window = self._window(client)
            try:
                while window and window.id not in places and window.id != self.root.id:
                    window = window.query_tree().parent
            except xerror.XError:
                continue
            if window and window.id in places:
                order.append((places[window.id], client))
        return [client for _, client in sorted(order)]

    # --- input, through XTest -------------------------------------------------

    def move(self, x, y):
        width, height = self.screen_size
        xtest.fake_input(self.xlib, XP.MotionNotify, x=max(0, min(width - 1, x)),
                         y=max(0, min(height - 1, y)))

    def click(self, x, y, button=1, times=1):
        self.move(x, y)
        for _ in range(times):
            xtest.fake_input(self.xlib, XP.ButtonPress, button)
            xtest.fake_input(self.xlib, XP.ButtonRelease, button)
        self.xlib.sync()

    def _keycode(self, name):
        if name not in self._keycodes:
            self._keycodes[name] = self.xlib.keysym_to_keycode(XK.string_to_keysym(name))
        return self._keycodes[name]

    def key(self, *names):
        """Presses the keys in order and releases them in reverse: "Alt_L", "Tab"."""
        for name in names:
            xtest.fake_input(self.xlib, XP.KeyPress, self._keycode(name))
        for name in reversed(names):
            xtest.fake_input(self.xlib, XP.KeyRelease, self._keycode(name))
        self.xlib.sync()

    # --- asking the window manager, as a pager or taskbar does ------------------

    def _ask(self, wid, message, values):
        event = protocol.event.ClientMessage(window=self._window(wid),
                                             client_type=self.atom(message),
                                             data=(32, (list(values) + [0] * 5)[:5]))
        self.root.send_event(event, event_mask=XP.SubstructureRedirectMask |
                             XP.SubstructureNotifyMask)
        self.xlib.sync()

    def activate(self, wid):
        pager = 2  # the source a taskbar gives: managers obey it without question
        self._ask(wid, "_NET_ACTIVE_WINDOW", [pager, XP.CurrentTime])

    def unmaximise(self, wid):
        remove = 0
        self._ask(wid, "_NET_WM_STATE", [remove, self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                         self.atom("_NET_WM_STATE_MAXIMIZED_HORZ")])

    def maximise(self, wid):
        add = 1
        self._ask(wid, "_NET_WM_STATE", [add, self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                         self.atom("_NET_WM_STATE_MAXIMIZED_HORZ")])

    def move_frame(self, wid, x, y):
        """Asks for the window's frame corner at x, y, as a pager does."""
        north_west, x_and_y, pager = 1, (1 << 8) | (1 << 9), 2 << 12
        self._ask(wid, "_NET_MOVERESIZE_WINDOW", [north_west | x_and_y | pager, x, y])

    def close_window(self, wid):
        self._ask(wid, "_NET_CLOSE_WINDOW", [XP.CurrentTime])
