# Checks attributes of the save file a run left in its data folder.
#
#   cmake -DSAVE=SaveData.xml -DEXPECT="Option:Language=Chinese_Traditional|Film:Value=42"
#         [-DTEMPLATE=content/templates/SaveData.xml] -P check_save.cmake
#
# Each EXPECT entry names an element and one of its attributes with the wanted value. An
# element written "Room_002/Hint3" is looked for inside the first <Room_002>…</Room_002>
# (the hints of room 2), since every room's hints have the same element names.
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
  if(NOT entry MATCHES "^(([A-Za-z_0-9]+)/)?([A-Za-z_0-9]+):([A-Za-z_0-9]+)=(.*)$")
    message(FATAL_ERROR "bad EXPECT entry '${entry}': want [Parent/]Element:Attribute=value")
  endif()
  set(parent "${CMAKE_MATCH_2}")
  set(element "${CMAKE_MATCH_3}")
  set(attribute "${CMAKE_MATCH_4}")
  set(wanted "${CMAKE_MATCH_5}")
  set(scope "${text}")
  if(parent)
    if(text MATCHES "<${parent}>(.*)</${parent}>")
      set(scope "${CMAKE_MATCH_1}")
      string(FIND "${scope}" "</${parent}>" end)
      if(end GREATER -1)
        string(SUBSTRING "${scope}" 0 ${end} scope)
      endif()
    else()
      set(scope "")
    endif()
    set(element "${parent}/${element}")
    string(REGEX REPLACE "^.*/" "" leaf "${element}")
    attribute_of("${scope}" "${leaf}" "${attribute}" found)
  else()
    attribute_of("${text}" "${element}" "${attribute}" found)
  endif()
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
