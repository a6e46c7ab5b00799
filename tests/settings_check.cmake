# SPDX-License-Identifier: MIT
# Configures tests/settings with hostile build settings.
#   cmake -DMODE=embed|refuse -DWORK=<scratch dir> [-DGENERATOR=..] [-DCXX=..] -P settings_check.cmake
# embed:  a credit text and a home page full of quotes, delimiters, line
#         breaks and CMake syntax build, and the program holds them byte for
#         byte.
# refuse: every home page that is not an http or https address with a host
#         stops the configuration with a message naming the setting.
cmake_minimum_required(VERSION 3.25)
set(tree ${CMAKE_CURRENT_LIST_DIR}/settings)
if(NOT GENERATOR)
  set(GENERATOR "Unix Makefiles")
endif()
set(compiler)
if(CXX)
  set(compiler "-DCMAKE_CXX_COMPILER=${CXX}")
endif()
file(REMOVE_RECURSE "${WORK}")

if(MODE STREQUAL "embed")
  # Ends in a backslash, as a line continuation would.
  set(credit [==[© 2026 )hq" R"hq( "quoted" 'single' \back\slash \" \n \x41 ${HOME} $ENV{PATH} @HEMIQUEST_HOME_PAGE@ a;b */ /*
)hq"; #include <cstdlib>
int hq = std::system("false"); // @ \]==])
  set(home [==[https://hemiquest.example.org/)hq(/a;b?x=@HEMIQUEST_CREDIT_TEXT@&y=$ENV&z='*'#top]==])
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK} -G ${GENERATOR} ${compiler}
            "-DHEMIQUEST_CREDIT_TEXT=${credit}" "-DHEMIQUEST_HOME_PAGE=${home}"
    RESULT_VARIABLE configured)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring with the hostile settings failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "building with the hostile settings failed")
  endif()
  execute_process(COMMAND ${WORK}/print_settings ${WORK}/printed RESULT_VARIABLE printed)
  if(NOT printed EQUAL 0)
    message(FATAL_ERROR "print_settings failed: ${printed}")
  endif()
  file(READ ${WORK}/printed got HEX)
  string(HEX "${credit}" credit_hex)
  string(HEX "${home}" home_hex)
  if(NOT got STREQUAL "${credit_hex}00${home_hex}")
    message(FATAL_ERROR "the program holds other texts than its settings:\n"
                        "  got      ${got}\n  expected ${credit_hex}00${home_hex}")
  endif()
  message(STATUS "both settings stayed text")
elseif(MODE STREQUAL "refuse")
  set(i 0)
  function(judge page expect_refused)
    math(EXPR i "${i} + 1")
    set(i ${i} PARENT_SCOPE)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/${i} -G ${GENERATOR} ${compiler}
              "-DHEMIQUEST_HOME_PAGE=${page}"
      RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE errors)
    if(expect_refused AND configured EQUAL 0)
      message(FATAL_ERROR "the home page \"${page}\" was accepted")
    elseif(expect_refused AND NOT errors MATCHES "HEMIQUEST_HOME_PAGE must be an http or https address with a host")
      message(FATAL_ERROR "no clear message for \"${page}\":\n${errors}")
    elseif(NOT expect_refused AND NOT configured EQUAL 0)
      message(FATAL_ERROR "the home page \"${page}\" was refused:\n${errors}")
    endif()
  endfunction()
  foreach(page
      "ftp://hemiquest.example.org/" "file:///etc/passwd" "javascript:alert(1)" "mailto:a@example.org"
      "hemiquest.example.org" "//hemiquest.example.org/" "http:/hemiquest.example.org" "https://"
      "https:///path" "https://:443/" "https://@/" "http://hemiquest.example.org:80x/"
      "https://hemiquest example.org/" "https://hemiquest.example.org/a b" "https://hemiquest.example.org/\"x"
      "https://hemiquest.example.org/%zz" "https://hemiquest.example.org/%4" " https://hemiquest.example.org/"
      "https://hemiquest.example.org/\n" "https://hemiquest.example.org/\\..\\" "https://bücher.example/")
    judge("${page}" TRUE)
  endforeach()
  judge("" TRUE)
  # The same tree configures with ordinary addresses.
  foreach(page "https://hemiquest.example.org/" "http://hemiquest.example.org"
               "HTTPS://Hemiquest.Example.org:8443/a/b?c=d&e=%20#f" "http://192.0.2.1/" "https://[2001:db8::1]/")
    judge("${page}" FALSE)
  endforeach()
  message(STATUS "${i} home pages judged")
else()
  message(FATAL_ERROR "MODE must be embed or refuse")
endif()
file(REMOVE_RECURSE "${WORK}")
