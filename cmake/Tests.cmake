# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way to register a test:
#
#   planibus_add_test(<folder> <name>
#                     [SOURCES <file>...] [LIBRARIES <target>...]
#                     [SUITE <suite>] [ARGS <argument>...]
#                     [COMMAND <command> <argument>...]
#                     [OFFSCREEN] [SCREEN <config.json>] [ENVIRONMENT <VAR=value>...]
#                     [TIMEOUT <seconds>] [PROPERTIES <property> <value>...])
#
# registers the CTest test <folder>.<name>. By default tests/<folder>/<name>.cpp
# (and SOURCES) is a Qt Test suite (test_runner.h) built into the folder's one
# test program, planibus_<folder>_tests, which links the folder's kit,
# planibus_<folder>_test_kit, and LIBRARIES; the test runs that suite. SUITE
# runs a suite already registered, under another name and environment; ARGS go
# to the suite (Qt Test's own: the test functions to run, for one). COMMAND
# runs a command instead. OFFSCREEN runs the test on Qt's offscreen platform;
# SCREEN does too, with the screens a platform configuration file describes.
# Each test ends after TIMEOUT seconds (60).
function(planibus_add_test folder name)
  # PARSE_ARGV keeps an argument that holds a list (-DARGS=a;b) whole.
  cmake_parse_arguments(PARSE_ARGV 2 ARG "OFFSCREEN" "SCREEN;SUITE;TIMEOUT"
                        "SOURCES;LIBRARIES;COMMAND;ARGS;ENVIRONMENT;PROPERTIES")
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
    add_test(NAME ${test} COMMAND ${program} ${ARG_SUITE} ${ARG_ARGS})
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

# The folder's test program: the suites, the kit, and the runner's main.
function(planibus_test_program folder program)
  qt_add_executable(${program})
  set_target_properties(${program} PROPERTIES AUTOMOC ON)
  target_link_libraries(${program} PRIVATE planibus_${folder}_test_kit planibus_test_runner)
  planibus_use_test_headers(${program})
  planibus_warnings(${program})
endfunction()

# Compiles `target` with the Qt headers the tests include precompiled once,
# for every test program and kit (planibus_test_headers, in tests/headers/).
# A compile uses them only with the macros they were made with: so each links
# the same Qt modules, and leaves out the two that Qt Test takes from each
# target's folders (only QFINDTESTDATA reads them; the tests name their files
# with definitions of their own).
function(planibus_use_test_headers target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::DBus Qt6::Test)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  if(NOT target STREQUAL "planibus_test_headers")
    target_precompile_headers(${target} REUSE_FROM planibus_test_headers)
  endif()
endfunction()
