# SPDX-License-Identifier: MIT
# The credit line's text and the web page it opens are build settings. Their
# values reach the program as bytes in generated arrays, never as source
# text, so no value can change what the program does.
set(HEMIQUEST_CREDIT_TEXT "© 2026 The Hemiquest authors · hemiquest.example.org"
    CACHE STRING "The credit line at the bottom of the window")
set(HEMIQUEST_HOME_PAGE "https://hemiquest.example.org/"
    CACHE STRING "The web page the credit line opens (http or https)")

# An http or https address with a host (a name, an IPv4 or a bracketed IPv6
# address), an optional port, then a path, query or fragment of URL
# characters. Anything else is refused here rather than silently not opened.
block(SCOPE_FOR VARIABLES)
  set(url_chars "A-Za-z0-9._~!$&'()*+,;=%:@/?#-")
  set(pattern "^[Hh][Tt][Tt][Pp][Ss]?://([A-Za-z0-9._~!$&'()*+,;=%:-]*@)?")
  string(APPEND pattern "([A-Za-z0-9][A-Za-z0-9.-]*|\\[[0-9A-Fa-f:.]+\\])(:[0-9]*)?([/?#][${url_chars}]*)?$")
  set(bad_escape "%([^0-9A-Fa-f]|[0-9A-Fa-f][^0-9A-Fa-f]|[0-9A-Fa-f]?$)")
  if(NOT "${HEMIQUEST_HOME_PAGE}" MATCHES "${pattern}" OR "${HEMIQUEST_HOME_PAGE}" MATCHES "${bad_escape}")
    message(FATAL_ERROR
      "HEMIQUEST_HOME_PAGE must be an http or https address with a host, for example "
      "https://hemiquest.example.org/ (a host outside ASCII in its xn-- form, other characters "
      "percent-encoded), but it is:\n  ${HEMIQUEST_HOME_PAGE}\n")
  endif()
endblock()

# Each byte of the value as a character literal, then a terminating zero.
function(hq_char_array value out)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" "'\\\\x\\1', " chars "${hex}")
  set(${out} "${chars}'\\0'" PARENT_SCOPE)
endfunction()
hq_char_array("${HEMIQUEST_CREDIT_TEXT}" HQ_CREDIT_TEXT_CHARS)
hq_char_array("${HEMIQUEST_HOME_PAGE}" HQ_HOME_PAGE_CHARS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${CMAKE_CURRENT_BINARY_DIR}/settings.h @ONLY)
unset(HQ_CREDIT_TEXT_CHARS)
unset(HQ_HOME_PAGE_CHARS)
