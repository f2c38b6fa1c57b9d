# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# PLANIBUS_SANITIZE builds every target of the project with AddressSanitizer
# (leaks included) and UndefinedBehaviorSanitizer. Undefined behaviour stops the
# program at its first report, so a test cannot pass over one.
option(PLANIBUS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PLANIBUS_SANITIZE)
  set(planibus_sanitize_flags
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${planibus_sanitize_flags})
  add_link_options(${planibus_sanitize_flags})
endif()

# What every test of a sanitized build runs with, and hands on to the programs
# it starts: leak detection on, stack traces for undefined behaviour, and the
# library leaks listed in the suppression file left out. CTest reads the file
# before it runs any test, so a test run by hand gets the same.
function(planibus_sanitizer_test_environment)
  if(NOT PLANIBUS_SANITIZE)
    return()
  endif()
  set(file ${PROJECT_BINARY_DIR}/sanitize_environment.cmake)
  file(WRITE ${file}
    "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1\")\n"
    "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1\")\n"
    "set(ENV{LSAN_OPTIONS} \"suppressions=${PROJECT_SOURCE_DIR}/tests/sanitize/lsan.supp:print_suppressions=0\")\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
