# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KWin's scripting interface on the session bus: a script is loaded from a
file, run, and unloaded, as KWin's own scripting console does; and KWin's
fake input on Wayland, the one way a client there may send input."""

import subprocess
import time
import uuid
from pathlib import Path

from desktop.session import start


def call(env, method, *arguments):
    """One call of org.kde.kwin.Scripting on the session bus `env` names."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                    "/Scripting", "org.kde.kwin.Scripting." + method, *arguments],
                   env=env, capture_output=True, timeout=5)


def run_script(env, folder, code, until=None):
    """Runs the JavaScript `code` in KWin, the script kept in `folder`; the
    script's variable `tag` names it, for a line it prints to KWin's output.
    With `until` (a function of the tag), waits for it before unloading."""
    tag = "planibus-" + uuid.uuid4().hex
    script = folder / (tag + ".js")
    script.write_text(f"var tag = '{tag}';\n" + code)
    call(env, "loadScript", f"string:{script}", f"string:{tag}")
    call(env, "start")
    if until:
        until(tag)
    call(env, "unloadScript", f"string:{tag}")


PROTOCOL = "/usr/share/plasma-wayland-protocols/fake-input.xml"


class FakeInput:
    """KWin's fake input, through tools/desktop/fake_input.c built into
    `folder`, on the compositor `env` names: the pointer, keys (Linux input
    codes) and touch, each request handed over once KWin has it."""

    def __init__(self, env, folder):
        source = Path(__file__).with_name("fake_input.c")
        for kind in ("client-header", "private-code"):
            suffix = "-client-protocol.h" if kind == "client-header" else "-protocol.c"
            subprocess.run(["wayland-scanner", kind, PROTOCOL, str(folder / ("fake-input" + suffix))],
                           check=True)
        tool = folder / "fake_input"
        subprocess.run(["cc", "-O1", "-I", str(folder), "-o", str(tool), str(source),
                        str(folder / "fake-input-protocol.c"), "-lwayland-client"], check=True)
        self.process = start([str(tool)], env=env, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            if self.process.stdout.readline().strip() != "ok":
                raise RuntimeError("KWin's fake input ended")

    def click(self, x, y):
        left = 0x110  # BTN_LEFT
        self.send(f"move {x} {y}", f"button {left} 1", f"button {left} 0")

    def key(self, code):
        self.send(f"key {code} 1", f"key {code} 0")

    def tap(self, x, y):
        """A finger's tap: down for a tenth of a second, as a pupil's lasts."""
        self.send(f"down 0 {x} {y}", "frame")
        time.sleep(0.1)
        self.send("up 0", "frame")

