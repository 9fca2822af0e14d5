# Refuses an include that points the wrong way between the layers: a file of src/<layer>/
# may include "<other layer>/..." only where <other layer> lies below its own. Linking
# cannot refuse it: every layer offers all of src/ to include from, and a header without
# a source file never fails to link.
#
#   cmake -DROOT=<source folder> -P includearrows.cmake
#
# Every file of src/ belongs to a layer, so a new folder needs its arrows here first. An
# include that names no layer ("mainwindow.h", "ui_mainwindow.h") is not looked at.
cmake_minimum_required(VERSION 3.25)

# The most specific folder first: a file of app/grid/ belongs to app/grid, not to app.
set(layers app/platform app/grid app programfiles settings rules editor units numbers files)

# What each layer may include besides itself: its arrows, followed all the way down.
set(below_files "")
set(below_numbers "")
set(below_units numbers)
set(below_editor numbers)
set(below_rules units numbers)
set(below_programfiles rules units numbers files)
set(below_settings editor numbers files)
set(below_app/platform editor numbers)
set(below_app/grid app/platform editor numbers)
set(below_app app/grid app/platform programfiles settings rules editor units numbers files)

# The layer of a path below src/, or "" when it lies in none.
function(layer_of path out)
  foreach(layer ${layers})
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${layer}/")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}/src" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
if(NOT files)
  message(FATAL_ERROR "No source files below \"${ROOT}/src\"")
endif()

set(wrong "")
foreach(file ${files})
  layer_of("${file}" layer)
  if(NOT layer)
    list(APPEND wrong "src/${file}: in no layer")
    continue()
  endif()
  file(STRINGS "${ROOT}/src/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" included "${line}")
    layer_of("${included}" target)
    if(NOT target OR target STREQUAL layer OR target IN_LIST below_${layer})
      continue()
    endif()
    set(allowed "${below_${layer}}")
    if(NOT allowed)
      set(allowed "no other layer")
    endif()
    string(REPLACE ";" ", " allowed "${allowed}")
    list(APPEND wrong "src/${file}: \"${included}\" (${layer} may include ${allowed})")
  endforeach()
endforeach()

if(wrong)
  list(LENGTH wrong count)
  string(REPLACE ";" "\n  " wrong "${wrong}")
  message(FATAL_ERROR "${count} include(s) against the layers:\n  ${wrong}\n")
endif()
list(LENGTH files count)
message(STATUS "${count} files of src/, every include points down the layers")
