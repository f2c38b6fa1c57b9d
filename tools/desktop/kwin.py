# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KWin's scripting interface on the session bus: a script is loaded from a
file, run, and unloaded, as KWin's own scripting console does."""

import subprocess
import uuid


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
