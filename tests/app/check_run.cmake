# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with ARGS (a ;-list), with an environment holding only ENV (a
# ;-list of NAME=value) when CLEAN_ENVIRONMENT is set, and checks its exit status against STATUS and its
# output (standard output and error together) against the regular expression
# OUTPUT.
if(CLEAN_ENVIRONMENT)
  set(command env -i ${ENV} ${PROGRAM} ${ARGS})
else()
  set(command ${PROGRAM} ${ARGS})
endif()
execute_process(COMMAND ${command}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 20)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; output:\n${out}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match «${OUTPUT}»:\n${out}")
endif()
message(STATUS "exit status ${status}; output:\n${out}")
