# Runs one of the layer checks on a tree made to fail it and compares what the check
# refuses (the lines of its report, one refusal each) with a list written by hand: each
# refusal of the list must be reported, and no other.
#
#   cmake -DCHECK=<check.cmake> -DROOT=<tree> -DLAYERS=<layers.cmake> -DEXPECTED=<list>
#         -P expectrefusals.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYERS=${LAYERS} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed the tree made to fail it:\n${output}")
endif()

# The report's lines stand indented by four blanks in the error message.
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(reported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^    ([^ ].*)$")
    list(APPEND reported "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(STRINGS "${EXPECTED}" expected REGEX "^[^#]")

set(missing "")
foreach(line IN LISTS expected)
  if(NOT line IN_LIST reported)
    list(APPEND missing "${line}")
  endif()
endforeach()
set(unexpected "")
foreach(line IN LISTS reported)
  if(NOT line IN_LIST expected)
    list(APPEND unexpected "${line}")
  endif()
endforeach()
if(missing OR unexpected OR NOT reported)
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " unexpected "${unexpected}")
  message(FATAL_ERROR "Not refused:\n  ${missing}\nRefused, but not listed:\n  ${unexpected}\n"
                      "The check said:\n${output}")
endif()
list(LENGTH reported count)
message(STATUS "${count} refusals, as listed")
