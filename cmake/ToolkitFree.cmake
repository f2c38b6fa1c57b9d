# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The exercise logic and the drawing of the pictures use the standard library
# only. Their folders are added before Qt is found, so no Qt target exists in
# their scope; this fails the configure step if such a library links anything.
function(planibus_require_toolkit_free target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(interface_libs ${target} INTERFACE_LINK_LIBRARIES)
  if(libs OR interface_libs)
    message(FATAL_ERROR "${target} must link nothing but the standard library (links: ${libs} ${interface_libs})")
  endif()
endfunction()
