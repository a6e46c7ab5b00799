# SPDX-License-Identifier: MIT
# Runs HEMIQUEST with the arguments of every line of TABLE and compares the
# SHA-256 of its standard output with the one on that line: the outputs of
# version 1.1.0, which every later version must repeat byte for byte.
# cmake -DHEMIQUEST=... -DTABLE=... -P run_outputs_check.cmake
file(STRINGS ${TABLE} lines)
set(failures 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9a-f]+)\t(.+)$")
    message(FATAL_ERROR "Not a line of the table: ${line}")
  endif()
  set(expected ${CMAKE_MATCH_1})
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_2}")
  execute_process(COMMAND ${HEMIQUEST} ${args} OUTPUT_VARIABLE out RESULT_VARIABLE status ERROR_QUIET)
  string(SHA256 actual "${out}")
  if(NOT status EQUAL 0 OR NOT actual STREQUAL expected)
    string(SUBSTRING "${out}" 0 400 head)
    message(SEND_ERROR "hemiquest ${CMAKE_MATCH_2}: status ${status}, output ${actual}, "
                       "1.1.0 gave ${expected}; the output begins:\n${head}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
list(LENGTH lines count)
message(STATUS "${count} command lines, ${failures} with another output")
