# Refuses an include that points the wrong way between the layers: a file of a layer's
# folder may include files of its own layer and of the layers below it (those it uses,
# followed all the way down, as src/layers.cmake declares them). Linking cannot refuse
# it: every layer offers all of src/ to include from, and a header without a source
# file never fails to link.
#
#   cmake -DROOT=<source folder> [-DLAYERS=<layers.cmake>] -P includearrows.cmake
#
# A quoted include is looked for in the including file's folder first, as the compiler
# does, and then below src/; an include in angle brackets only below src/. One that
# climbs with "..", names an absolute path, or is not a quoted or bracketed name (a
# macro) is refused: what it reaches cannot be judged from its text. An include that
# lies in no layer ("ui_mainwindow.h", <QString>) is not looked at.
cmake_minimum_required(VERSION 3.25)

if(NOT LAYERS)
  set(LAYERS "${ROOT}/src/layers.cmake")
endif()
include("${LAYERS}")

# What each layer may include besides itself: its arrows, followed all the way down.
# A layer uses only layers declared before it, whose sets are complete by then.
foreach(layer IN LISTS TORVANEL_LAYERS)
  set(below_${layer} "")
  foreach(used IN LISTS TORVANEL_LAYER_USES_${layer})
    list(APPEND below_${layer} ${used} ${below_${used}})
  endforeach()
  list(REMOVE_DUPLICATES below_${layer})
endforeach()

# The layer of a path below src/, or "" when it lies in none; the longest folder wins,
# so a file of app/grid/ belongs to app/grid, not to app.
function(layer_of path out)
  set(found "")
  set(found_length 0)
  foreach(layer IN LISTS TORVANEL_LAYERS)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${layer}/" AND length GREATER found_length)
      set(found ${layer})
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The C and C++ files of src/, whatever their ending.
set(patterns "")
foreach(ending h hh hpp hxx inc inl ipp tpp c cc cpp cxx)
  list(APPEND patterns "${ROOT}/src/*.${ending}")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}/src" ${patterns})
if(NOT files)
  message(FATAL_ERROR "No source files below \"${ROOT}/src\"")
endif()

set(directive "^[ \t]*#[ \t]*include")
set(wrong "")
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(NOT layer)
    list(APPEND wrong "src/${file}: in no layer")
    continue()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  file(STRINGS "${ROOT}/src/${file}" lines REGEX "${directive}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${directive}[ \t]*\"([^\"]*)\"")
      set(quoted TRUE)
      set(included "${CMAKE_MATCH_1}")
      set(written "\"${CMAKE_MATCH_1}\"")
    elseif(line MATCHES "${directive}[ \t]*<([^>]*)>")
      set(quoted FALSE)
      set(included "${CMAKE_MATCH_1}")
      set(written "<${CMAKE_MATCH_1}>")
    elseif(line MATCHES "${directive}")
      string(STRIP "${line}" line)
      list(APPEND wrong "src/${file}: ${line} (not a quoted or bracketed name)")
      continue()
    else()
      # The rest of a line after a ";", which CMake splits lines at.
      continue()
    endif()
    if(included MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${included}")
      list(APPEND wrong "src/${file}: ${written} (no \"..\" and no absolute path)")
      continue()
    endif()
    cmake_path(SET path NORMALIZE "${included}")
    if(quoted AND EXISTS "${ROOT}/src/${folder}/${path}")
      cmake_path(SET path NORMALIZE "${folder}/${path}")
    endif()
    layer_of("${path}" target)
    if(NOT target OR target STREQUAL layer OR target IN_LIST below_${layer})
      continue()
    endif()
    set(allowed "${below_${layer}}")
    if(NOT allowed)
      set(allowed "no other layer")
    endif()
    string(REPLACE ";" ", " allowed "${allowed}")
    list(APPEND wrong "src/${file}: ${written} in ${target} (${layer} may include ${allowed})")
  endforeach()
endforeach()

if(wrong)
  list(LENGTH wrong count)
  string(REPLACE ";" "\n  " wrong "${wrong}")
  message(FATAL_ERROR "${count} include(s) against the layers:\n  ${wrong}\n")
endif()
list(LENGTH files count)
message(STATUS "${count} files of src/, every include points down the layers")
