// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing of its own: the target it belongs to makes the precompiled header
// every test program and kit compiles with (tests/headers/CMakeLists.txt).
