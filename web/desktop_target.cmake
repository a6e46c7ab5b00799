# SPDX-License-Identifier: MIT
# The web edition from the desktop build: `cmake --build build --target web`
# builds the page's tree (web/, with emscripten) in build/web-tree, with
# the texts from this build's hq_texts_tool and the icon's PNGs from its
# hq_render_icon, and puts the page in build/web/, and the same folder as
# build/hemiquest-web-VERSION.zip. The web tree's tests compare with this
# build's programs:
#   ctest --test-dir build/web-tree
# Without emscripten there is no such target.
find_program(HQ_EMCMAKE emcmake)
if(NOT HQ_EMCMAKE)
  message(STATUS "No emcmake (package emscripten): no web target")
  return()
endif()
# Debian's emscripten runs Debian's JavaScript modules in node; a node that
# is not Debian's finds them only here.
set(HQ_NODE_PATH /usr/share/nodejs CACHE PATH "Where emscripten's node finds its modules")
# The window's caption widths, which the page's fonts are held to.
add_executable(hq_caption_widths ${CMAKE_CURRENT_LIST_DIR}/tests/caption_widths.cpp)
target_link_libraries(hq_caption_widths PRIVATE hq_window Qt6::Widgets)
# The desktop's runs that web/bench/page_bench.py times the page's against.
add_executable(hq_desktop_run ${CMAKE_CURRENT_LIST_DIR}/bench/desktop_run.cpp)
target_link_libraries(hq_desktop_run PRIVATE hq_simulation)
set(hq_web_tree ${PROJECT_BINARY_DIR}/web-tree)
set(hq_web_options -DCMAKE_BUILD_TYPE=Release -DHQ_NODE_PATH=${HQ_NODE_PATH}
    -DHQ_TEXTS_TOOL=$<TARGET_FILE:hq_texts_tool> -DHEMIQUEST=$<TARGET_FILE:hemiquest>
    -DHQ_CAPTION_WIDTHS=$<TARGET_FILE:hq_caption_widths> -DHQ_RENDER_ICON=$<TARGET_FILE:hq_render_icon>)
if(HEMIQUEST_TESTS)  # tests/ comes later, and makes hq_diagram_digest
  list(APPEND hq_web_options -DHQ_DIAGRAM_DIGEST=$<TARGET_FILE:hq_diagram_digest>
       -DHQ_WINDOW_PRESSES=$<TARGET_FILE:hq_window_presses>)
endif()
set(hq_env ${CMAKE_COMMAND} -E env NODE_PATH=${HQ_NODE_PATH})
add_custom_target(web
  COMMAND ${hq_env} ${HQ_EMCMAKE} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/web -B ${hq_web_tree} ${hq_web_options}
  COMMAND ${hq_env} ${CMAKE_COMMAND} --build ${hq_web_tree}
  # The page alone, without what an earlier build left.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/web
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${hq_web_tree}/web ${PROJECT_BINARY_DIR}/web
  COMMAND ${CMAKE_COMMAND} -E copy ${hq_web_tree}/hemiquest-web-${PROJECT_VERSION}.zip ${PROJECT_BINARY_DIR}
  DEPENDS hq_texts_tool hq_caption_widths hq_render_icon
  COMMENT "The web edition in ${PROJECT_BINARY_DIR}/web"
  VERBATIM USES_TERMINAL)
