# SPDX-License-Identifier: MIT
# Runs lupdate over the sources into copies of the catalogues: fails if the
# sources hold a text a catalogue lacks (lupdate adds it unfinished) or a
# catalogue holds one the sources dropped (lupdate marks it vanished).
#   cmake -DLUPDATE=... -DSOURCES=sources.lst -DWORK=dir "-DTS_FILES=a.ts;b.ts" -P catalogue_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${SOURCES} -ts ${WORK}/${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  file(STRINGS ${WORK}/${name} stale REGEX "type=\"(unfinished|vanished|obsolete)\"")
  if(stale)
    list(LENGTH stale count)
    string(APPEND failed "${name}: ${count} entries unfinished or dropped by the sources; run the target update_translations and translate them\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
message(STATUS "every catalogue covers the sources")
