# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file directly in SOURCE_DIR includes a Qt header. Subfolders are
# not looked at: that is where a library keeps its toolkit side, if it has one.
file(GLOB sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt|Qt)")
  if(includes)
    list(APPEND offenders "${source}: ${includes}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "toolkit headers in a toolkit-free library:\n${offenders}")
endif()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no source files in ${SOURCE_DIR}")
endif()
message(STATUS "${count} files checked, no toolkit header")
