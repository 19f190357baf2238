# Imported targets for wxWidgets 3.2 from wx-config:
#   Dravo::wxbase  the non-GUI part (strings, configuration, files, zip)
#   Dravo::wxgui   GTK GUI with OpenGL canvases and HTML help
find_program(WX_CONFIG wx-config REQUIRED)

function(dravo_wx_target name libs)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs}
                  OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${libs}
                  OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  set(includes "")
  set(options "")
  foreach(flag IN LISTS cflags)
    if(flag MATCHES "^-I(.*)")
      list(APPEND includes "${CMAKE_MATCH_1}")
    elseif(NOT flag STREQUAL "-DwxUSE_GUI=0")
      # Base-only code compiles the same with the GUI default, and mixing both
      # settings in one program would break the GUI targets.
      list(APPEND options "${flag}")
    endif()
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_OPTIONS "${options}"
    INTERFACE_LINK_LIBRARIES "${ldflags}")
endfunction()

dravo_wx_target(Dravo::wxbase "base")
if(NOT DRAVO_HEADLESS)
  dravo_wx_target(Dravo::wxgui "gl,html,adv,core,base")
endif()
