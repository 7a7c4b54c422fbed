# Pelmora's version and release date come from the newest entry of
# debian/changelog, the one place they are written: the program's --version
# and About box, the manual page, the AppStream release and the package all
# read them from there.
#
#   PELMORA_VERSION_FROM_CHANGELOG   e.g. 1.0
#   PELMORA_RELEASE_DATE             e.g. 2027-01-02 (the entry's date)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog _pelmora_changelog)
list(GET _pelmora_changelog 0 _pelmora_head)
if(NOT _pelmora_head MATCHES "^pelmora \\(([0-9]+(\\.[0-9]+)*)\\) ")
  message(FATAL_ERROR "debian/changelog: the first line names no version: ${_pelmora_head}")
endif()
set(PELMORA_VERSION_FROM_CHANGELOG ${CMAKE_MATCH_1})

# The first trailer line " -- Name <mail>  Day, DD Mon YYYY HH:MM:SS +ZZZZ"
# is that of the newest entry.
foreach(_line IN LISTS _pelmora_changelog)
  if(_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(_day ${CMAKE_MATCH_1})
    set(_month_name ${CMAKE_MATCH_2})
    set(_year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
if(NOT DEFINED _year)
  message(FATAL_ERROR "debian/changelog: the newest entry has no dated trailer line")
endif()
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${_month_name} _month)
if(_month LESS 0)
  message(FATAL_ERROR "debian/changelog: '${_month_name}' is not a month")
endif()
math(EXPR _month "${_month} + 1")
if(_month LESS 10)
  set(_month 0${_month})
endif()
if(_day MATCHES "^[0-9]$")
  set(_day 0${_day})
endif()
set(PELMORA_RELEASE_DATE ${_year}-${_month}-${_day})
