# SPDX-License-Identifier: MIT
# The page's fonts: Liberation Sans, regular and bold, the faces the window
# draws its controls in (Arial, which fontconfig gives as Liberation Sans),
# compressed to WOFF2 at build time from Debian's fonts-liberation2, with
# their licence beside them and fonts.css naming them; and subsets of Noto
# for the scripts Liberation Sans lacks (Arabic, Chinese, Japanese).
# Included by CMakeLists.txt after texts.js and HQ_HOST_DOC; appends what
# it writes to hq_page_files.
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
list(APPEND hq_page_files ${hq_fonts}/OFL.txt)

# The letters Liberation Sans lacks, in the faces the window takes for
# them (texts.js names them per language): WOFF2 subsets of Debian's Noto
# fonts holding the characters of the page's texts that need them, written
# with their rules after fonts.css by tools/font_subsets.py (fonttools'
# subsetter), which fails on a character no font of its language holds.
# Each face: its family, then its regular and bold files (#N: the face's
# number in a collection; "-": no bold file, the browser thickens the
# regular one, as for Chinese and Japanese, whose bold subsets would hold
# most of the same characters again for a few bold words and keep the
# folder from its 2 MB).
set(HQ_NOTO /usr/share/fonts/truetype/noto CACHE PATH "Debian's Noto fonts (fonts-noto-core)")
set(HQ_NOTO_CJK /usr/share/fonts/opentype/noto CACHE PATH "Debian's Noto CJK fonts (fonts-noto-cjk)")
find_program(HQ_FONTTOOLS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(hq_script_faces
  "Noto Sans Arabic UI" NotoSansArabicUI ${HQ_NOTO}/NotoSansArabicUI-Regular.ttf ${HQ_NOTO}/NotoSansArabicUI-Bold.ttf
  "Noto Sans CJK SC" NotoSansCJKSC "${HQ_NOTO_CJK}/NotoSansCJK-Regular.ttc#2" -
  "Noto Sans CJK JP" NotoSansCJKJP "${HQ_NOTO_CJK}/NotoSansCJK-Regular.ttc#0" -)
set(hq_face_arguments)
set(hq_face_outputs)
set(hq_face_inputs)
while(hq_script_faces)
  list(POP_FRONT hq_script_faces family file regular bold)
  set(faces ${regular})
  set(outputs ${hq_fonts}/${file}-Regular.woff2)
  if(NOT bold STREQUAL "-")
    list(APPEND faces ${bold})
    list(APPEND outputs ${hq_fonts}/${file}-Bold.woff2)
  endif()
  foreach(face ${faces})
    string(REGEX REPLACE "#[0-9]+$" "" path ${face})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${path} is missing (packages fonts-noto-core, fonts-noto-cjk)")
    endif()
    list(APPEND hq_face_inputs ${path})
  endforeach()
  list(JOIN faces "," files)
  list(APPEND hq_face_arguments "${family}=${files}")
  list(APPEND hq_face_outputs ${outputs})
endwhile()
list(REMOVE_DUPLICATES hq_face_inputs)
add_custom_command(OUTPUT ${hq_page}/fonts.css ${hq_face_outputs}
  COMMAND ${HQ_FONTTOOLS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/tools/font_subsets.py ${hq_page}/texts.js ${hq_fonts}
          ${CMAKE_CURRENT_SOURCE_DIR}/fonts.css ${hq_page}/fonts.css ${HQ_LIBERATION}/LiberationSans-Regular.ttf
          ${hq_face_arguments}
  DEPENDS fonts.css tools/font_subsets.py ${hq_page}/texts.js ${hq_face_inputs}
  COMMENT "Subsetting the page's Noto faces to its texts"
  VERBATIM)
list(APPEND hq_page_files ${hq_page}/fonts.css ${hq_face_outputs})

# Their licence is the same SIL Open Font License (fonts/OFL.txt); the
# copyright lines are in Debian's records of the two packages, in licences/.
foreach(package fonts-noto-core fonts-noto-cjk)
  set(record ${HQ_HOST_DOC}/${package}/copyright)
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "${record} is missing (package ${package})")
  endif()
  add_custom_command(OUTPUT ${hq_page}/licences/${package}.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${record} ${hq_page}/licences/${package}.txt
    DEPENDS ${record})
  list(APPEND hq_page_files ${hq_page}/licences/${package}.txt)
endforeach()
