# SPDX-License-Identifier: MIT
# Writes CHANGELOG.md in the Debian changelog format that a native package
# carries as usr/share/doc/<package>/changelog.gz.
#   cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=hemiquest
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake
# Each "## VERSION — YYYY-MM-DD" heading opens an entry; each "- " item
# becomes a "  * " item, its continuation lines indented to match; the
# "###" group headings and other text are left out. The headings give no
# time of day; Debian wants each entry later than the one below it, so
# releases of one day are put an hour apart, the newest at noon.

file(STRINGS "${IN}" lines ENCODING UTF-8)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(days Sun Mon Tue Wed Thu Fri Sat)
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)  # for the weekday (Sakamoto)

set(out "")
set(trailer "")
set(in_item FALSE)
set(last_date "")
set(hour 12)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][^ ]*) [^ ]+ ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(version ${CMAKE_MATCH_1})
    set(y ${CMAKE_MATCH_2})
    math(EXPR m "${CMAKE_MATCH_3}")
    math(EXPR d "${CMAKE_MATCH_4}")
    math(EXPR mi "${m} - 1")
    list(GET months ${mi} month)
    list(GET offsets ${mi} offset)
    set(yy ${y})
    if(m LESS 3)
      math(EXPR yy "${y} - 1")
    endif()
    math(EXPR wd "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
    list(GET days ${wd} day)
    if(d LESS 10)
      set(d "0${d}")
    endif()
    if("${y}-${m}-${d}" STREQUAL last_date)
      math(EXPR hour "${hour} - 1")
    else()
      set(hour 12)
    endif()
    set(last_date "${y}-${m}-${d}")
    set(hh ${hour})
    if(hour LESS 10)
      set(hh "0${hour}")
    endif()
    string(APPEND out "${trailer}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${MAINTAINER}  ${day}, ${d} ${month} ${y} ${hh}:00:00 +0000\n\n")
    set(in_item FALSE)
  elseif(trailer STREQUAL "")
    # Text before the first release.
  elseif(line MATCHES "^- (.*)$")
    string(APPEND out "  * ${CMAKE_MATCH_1}\n")
    set(in_item TRUE)
  elseif(in_item AND line MATCHES "^  +(.*)$")
    string(APPEND out "    ${CMAKE_MATCH_1}\n")
  else()
    set(in_item FALSE)
  endif()
endforeach()
if(trailer STREQUAL "")
  message(FATAL_ERROR "${IN}: no release heading")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE "${OUT}" "${out}${trailer}")
