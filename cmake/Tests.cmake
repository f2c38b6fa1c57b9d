# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way to register a test:
#
#   planibus_add_test(<folder> <name>
#                     [SOURCES <file>...] [LIBRARIES <target>...]
#                     [SUITE <suite>] [COMMAND <command> <argument>...]
#                     [OFFSCREEN] [SCREEN <config.json>] [ENVIRONMENT <VAR=value>...]
#                     [TIMEOUT <seconds>] [PROPERTIES <property> <value>...])
#
# registers the CTest test <folder>.<name>. By default tests/<folder>/<name>.cpp
# (and SOURCES) is a Qt Test suite (test_runner.h) built into the folder's one
# test program, planibus_<folder>_tests, which links the folder's kit,
# planibus_<folder>_test_kit, and LIBRARIES; the test runs that suite. SUITE
# runs a suite already registered, under another name and environment. COMMAND
# runs a command instead. OFFSCREEN runs the test on Qt's offscreen platform;
# SCREEN does too, with the screens a platform configuration file describes.
# Each test ends after TIMEOUT seconds (60).
function(planibus_add_test folder name)
  # PARSE_ARGV keeps an argument that holds a list (-DARGS=a;b) whole.
  cmake_parse_arguments(PARSE_ARGV 2 ARG "OFFSCREEN" "SCREEN;SUITE;TIMEOUT"
                        "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT;PROPERTIES")
  set(test ${folder}.${name})
  set(program planibus_${folder}_tests)
  if(ARG_COMMAND)
    # Passed on as it came, so an argument holding a list stays one argument.
    add_test(NAME ${test} COMMAND ${ARG_COMMAND})
  else()
    if(NOT TARGET ${program})
      planibus_test_program(${folder} ${program})
    endif()
    if(NOT ARG_SUITE)
      set(ARG_SUITE ${name})
      target_sources(${program} PRIVATE ${name}.cpp ${ARG_SOURCES})
      target_link_libraries(${program} PRIVATE ${ARG_LIBRARIES})
    endif()
    add_test(NAME ${test} COMMAND ${program} ${ARG_SUITE})
  endif()
  set(environment ${ARG_ENVIRONMENT})
  if(ARG_SCREEN)
    list(APPEND environment
      "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCREEN}")
  elseif(ARG_OFFSCREEN)
    list(APPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${ARG_PROPERTIES})
  if(environment)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# The folder's test program: the suites, the kit, and the runner's main. Where
# the kit lists headers in its PLANIBUS_PRECOMPILED_HEADERS property, they are
# precompiled with <QTest> once, for the kit and all the folder's suites
# (worth it only for several files: precompiling costs as much as two of them).
function(planibus_test_program folder program)
  set(kit planibus_${folder}_test_kit)
  qt_add_executable(${program})
  set_target_properties(${program} PROPERTIES AUTOMOC ON)
  target_link_libraries(${program} PRIVATE ${kit} planibus_test_runner Qt6::Test)
  get_target_property(headers ${kit} PLANIBUS_PRECOMPILED_HEADERS)
  get_target_property(kit_type ${kit} TYPE)
  if(headers AND kit_type STREQUAL "INTERFACE_LIBRARY")
    target_precompile_headers(${program} PRIVATE <QTest> ${headers})
  elseif(headers)
    target_precompile_headers(${kit} PRIVATE <QTest> ${headers})
    target_precompile_headers(${program} REUSE_FROM ${kit})
  endif()
  planibus_warnings(${program})
endfunction()
