# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project compiles with the same warnings, kept at zero.
# The README's commands build with CMAKE_COMPILE_WARNING_AS_ERROR, so a new
# warning fails the build there.
function(planibus_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
