# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# PLANIBUS_FUZZ builds the fuzz targets of the typed-answer check and their
# tests, and nothing else: the exercise logic needs no toolkit, and libFuzzer
# needs clang (the fuzz preset). Coverage guidance, AddressSanitizer and
# UndefinedBehaviorSanitizer apply to the logic too.
option(PLANIBUS_FUZZ "Build only the fuzz targets of the typed answer (clang)" OFF)

if(PLANIBUS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "the fuzz targets need clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
