# Checks attributes of the save file a run left in its data folder.
#
#   cmake -DSAVE=SaveData.xml -DEXPECT="Option:Language=Chinese_Traditional|Film:Value=42"
#         [-DTEMPLATE=content/templates/SaveData.xml] -P check_save.cmake
#
# Each EXPECT entry names an element and one of its attributes with the wanted value.
# With TEMPLATE, the file's "Version" must also be the template's.
if(NOT EXISTS "${SAVE}")
  message(FATAL_ERROR "no save file at ${SAVE}")
endif()
file(READ "${SAVE}" text)

function(attribute_of document element attribute out)
  if(document MATCHES "<${element}( [^>]*)? ${attribute}=\"([^\"]*)\"")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out} "<missing>" PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "|" ";" EXPECT "${EXPECT}")
foreach(entry IN LISTS EXPECT)
  if(NOT entry MATCHES "^([A-Za-z_0-9]+):([A-Za-z_0-9]+)=(.*)$")
    message(FATAL_ERROR "bad EXPECT entry '${entry}': want Element:Attribute=value")
  endif()
  set(element "${CMAKE_MATCH_1}")
  set(attribute "${CMAKE_MATCH_2}")
  set(wanted "${CMAKE_MATCH_3}")
  attribute_of("${text}" "${element}" "${attribute}" found)
  if(NOT found STREQUAL wanted)
    message(FATAL_ERROR "${SAVE}: ${element} ${attribute} is \"${found}\", expected \"${wanted}\"")
  endif()
endforeach()

if(TEMPLATE)
  file(READ "${TEMPLATE}" template)
  attribute_of("${template}" "SaveData" "Version" wanted)
  attribute_of("${text}" "SaveData" "Version" found)
  if(NOT found STREQUAL wanted)
    message(FATAL_ERROR "${SAVE}: Version is \"${found}\", expected the template's \"${wanted}\"")
  endif()
endif()
