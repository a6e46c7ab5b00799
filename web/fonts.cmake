# SPDX-License-Identifier: MIT
# The page's fonts: Liberation Sans, regular and bold, the faces the window
# draws its controls in (Arial, which fontconfig gives as Liberation Sans),
# compressed to WOFF2 at build time from Debian's fonts-liberation2, with
# their licence beside them and fonts.css naming them. Included by
# CMakeLists.txt; appends what it writes to hq_page_files.
set(HQ_LIBERATION /usr/share/fonts/truetype/liberation2 CACHE PATH "Debian's Liberation 2 fonts (fonts-liberation2)")
set(HQ_LIBERATION_COPYRIGHT /usr/share/doc/fonts-liberation2/copyright CACHE FILEPATH
    "Debian's copyright file of fonts-liberation2, whose first paragraph is the fonts' licence")
find_program(HQ_WOFF2_COMPRESS woff2_compress REQUIRED)  # package woff2
set(hq_fonts ${hq_page}/fonts)

foreach(face Regular Bold)
  set(ttf ${HQ_LIBERATION}/LiberationSans-${face}.ttf)
  if(NOT EXISTS ${ttf})
    message(FATAL_ERROR "${ttf} is missing (package fonts-liberation2)")
  endif()
  # woff2_compress writes beside its input: a copy of the font, compressed
  # and then removed.
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${face}.ttf)
  add_custom_command(OUTPUT ${hq_fonts}/LiberationSans-${face}.woff2
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts ${hq_fonts}
    COMMAND ${CMAKE_COMMAND} -E copy ${ttf} ${copy}
    COMMAND ${HQ_WOFF2_COMPRESS} ${copy}
    COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${face}.woff2
            ${hq_fonts}/LiberationSans-${face}.woff2
    COMMAND ${CMAKE_COMMAND} -E rm -f ${copy}
    DEPENDS ${ttf}
    COMMENT "Compressing Liberation Sans ${face} for the page"
    VERBATIM)
  list(APPEND hq_page_files ${hq_fonts}/LiberationSans-${face}.woff2)
endforeach()

# The licence: the copyright file's paragraph on the fonts (Files: *), the
# copyright lines and the SIL Open Font License in full, as plain text.
if(NOT EXISTS ${HQ_LIBERATION_COPYRIGHT})
  message(FATAL_ERROR "${HQ_LIBERATION_COPYRIGHT} is missing (package fonts-liberation2)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HQ_LIBERATION_COPYRIGHT})
file(READ ${HQ_LIBERATION_COPYRIGHT} hq_copyright)
string(REGEX MATCH "\nFiles: \\*\n.*\nLicense: SIL-OFL-1.1\n[^\n]*(\n [^\n]*)*" hq_licence "${hq_copyright}")
string(REGEX REPLACE "\nFiles: \\*\nCopyright:\n" "" hq_licence "${hq_licence}")
if(NOT hq_licence MATCHES "SIL OPEN FONT LICENSE Version 1.1")
  message(FATAL_ERROR "${HQ_LIBERATION_COPYRIGHT} does not hold the fonts' licence")
endif()
string(REGEX REPLACE "\nLicense: SIL-OFL-1.1\n" "\n\n" hq_licence "${hq_licence}")
string(REGEX REPLACE "\n \\." "\n" hq_licence "${hq_licence}")
string(REGEX REPLACE "\n " "\n" hq_licence "${hq_licence}")
string(REGEX REPLACE "^ " "" hq_licence "${hq_licence}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fonts/OFL.txt
     "Liberation Sans (LiberationSans-Regular.woff2, LiberationSans-Bold.woff2),\n"
     "compressed from Debian's fonts-liberation2 without other change.\n\n${hq_licence}\n")
add_custom_command(OUTPUT ${hq_fonts}/OFL.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/fonts/OFL.txt ${hq_fonts}/OFL.txt
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/fonts/OFL.txt)
add_custom_command(OUTPUT ${hq_page}/fonts.css
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/fonts.css ${hq_page}/fonts.css
  DEPENDS fonts.css)
list(APPEND hq_page_files ${hq_fonts}/OFL.txt ${hq_page}/fonts.css)
