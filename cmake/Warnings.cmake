# Every target of the project compiles with the same warnings, kept at zero.
function(planibus_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
