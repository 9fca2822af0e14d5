# The layers of src/ and their arrows, written here only. Each layer is one folder of
# src/ and one library, torvanel_<last part of the folder>; it uses the layers it names
# and, through them, theirs: it links them, and its files may include theirs and no
# others. src/CMakeLists.txt builds the libraries from this, the test
# layers_include_arrows (tests/layers/includearrows.cmake) refuses any other include,
# and layers_readme_graph checks the README's drawing of the graph against it.
#
#   torvanel_layer(<folder below src/> [USES <layer>...] [LINKS <library>...])
#
# A layer uses only layers declared before it, so the arrows point one way.

set(TORVANEL_LAYERS "")

macro(torvanel_layer folder)
  cmake_parse_arguments(TORVANEL_LAYER "" "" "USES;LINKS" ${ARGN})
  if(TORVANEL_LAYER_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "Layer ${folder}: unknown arguments ${TORVANEL_LAYER_UNPARSED_ARGUMENTS}")
  endif()
  if("${folder}" IN_LIST TORVANEL_LAYERS)
    message(FATAL_ERROR "Layer ${folder} is declared twice")
  endif()
  foreach(used IN LISTS TORVANEL_LAYER_USES)
    if(NOT used IN_LIST TORVANEL_LAYERS)
      message(FATAL_ERROR "Layer ${folder} uses ${used}, which is not declared before it")
    endif()
  endforeach()
  list(APPEND TORVANEL_LAYERS "${folder}")
  set(TORVANEL_LAYER_USES_${folder} ${TORVANEL_LAYER_USES})
  set(TORVANEL_LAYER_LINKS_${folder} ${TORVANEL_LAYER_LINKS})
endmacro()

# Number texts and conversions, durations, trimming, bit texts.
torvanel_layer(numbers LINKS Qt6::Core)
# The conversion registry, units, unit kinds, the viscosity conversion, spindles.
torvanel_layer(units USES numbers)
# The editor's shared state, folder routines, file-dialog info.
torvanel_layer(editor USES numbers LINKS Qt6::Core)
# Regular files opened without waiting and read to a bound; whole files written, checked.
torvanel_layer(files LINKS Qt6::Core)
# Step and yield field rules, field enabling, checks before a save.
torvanel_layer(rules USES units)
# Checksum and framing, program-file text, INI reading.
torvanel_layer(programfiles USES rules files)
# The per-user settings store, special-folder tokens, the data folder.
torvanel_layer(settings USES editor files)
# Controls with the event rules the window's handlers are written for, dialogs, the
# error box.
torvanel_layer(app/platform USES numbers editor LINKS Qt6::Widgets)
# The step grid.
torvanel_layer(app/grid USES app/platform)
# The main window and everything else that needs a widget.
torvanel_layer(app USES numbers units editor files rules programfiles settings app/platform
                        app/grid LINKS Qt6::Widgets)
