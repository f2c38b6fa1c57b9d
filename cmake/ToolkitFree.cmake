# Fails the configure step if a target links anything: the exercise logic
# may use the standard library only.
function(planibus_require_toolkit_free target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(interface_libs ${target} INTERFACE_LINK_LIBRARIES)
  if(libs OR interface_libs)
    message(FATAL_ERROR "${target} must link nothing but the standard library (links: ${libs} ${interface_libs})")
  endif()
endfunction()
