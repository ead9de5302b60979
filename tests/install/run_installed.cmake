# Installs the build as a packager does, into a staging folder through DESTDIR, checks what
# was staged, then plays the staged binary from the root folder with folders of its own, and
# checks in its log that it read the staged content, and its save where XDG says.
#
#   cmake -DBUILD=dir -DOUT=dir -DPREFIX=/usr -DBINDIR=bin -DSCRIPT=file -DCHECK_SAVE=file
#         -DAPP_ID=id -DSIZES="16|32" -P run_installed.cmake
string(REPLACE "|" ";" SIZES "${SIZES}")
set(stage ${OUT}/stage)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

set(root ${stage}${PREFIX})
set(share ${root}/share)
set(wanted
    ${root}/${BINDIR}/zelloran
    ${share}/zelloran/settings.xml
    ${share}/zelloran/templates/SaveData.xml
    ${share}/applications/${APP_ID}.desktop
    ${share}/metainfo/${APP_ID}.metainfo.xml
    ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${share}/man/man6/zelloran.6
    ${share}/doc/zelloran/LICENSE
    ${share}/doc/zelloran/LICENSE-content
    ${share}/doc/zelloran/CREDITS)
foreach(size IN LISTS SIZES)
  list(APPEND wanted ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS wanted)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Nothing but what the game reads goes into its content folder.
file(GLOB_RECURSE stray LIST_DIRECTORIES true ${share}/zelloran/*)
list(FILTER stray INCLUDE REGEX "/(design|__pycache__)$|\\.(md|py|pyc)$|/\\.[^/]*$")
if(stray)
  message(FATAL_ERROR "not for the game, yet installed: ${stray}")
endif()
# Nothing lands outside the staging folder, and nothing outside the prefix inside it.
file(GLOB staged LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
string(REGEX MATCH "^/[^/]+" top "${PREFIX}")
string(SUBSTRING "${top}" 1 -1 top)
if(NOT staged STREQUAL top)
  message(FATAL_ERROR "staged outside ${PREFIX}: ${staged}")
endif()

# The player's own folders, and none of the build's: a HOME that points nowhere real.
set(env HOME=${OUT}/home XDG_DATA_HOME=${OUT}/data XDG_CONFIG_HOME=${OUT}/config
        XDG_CACHE_HOME=${OUT}/cache XDG_STATE_HOME=${OUT}/state)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                        ${root}/${BINDIR}/zelloran --headless --fixed-dt 0.02
                        --system-language Russian --scene Room_001 --script ${SCRIPT}
                WORKING_DIRECTORY /
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 150)
message(STATUS "installed zelloran: status ${status}\n-- stdout: ${out}\n-- stderr: ${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game's script ended with status ${status}, expected 0")
endif()
# The run's log says which content it read: the source tree's would have served as well.
file(REAL_PATH ${share}/zelloran content)
file(GLOB logs ${OUT}/state/zelloran/logs/*.log)
if(NOT logs)
  message(FATAL_ERROR "the installed game left no log under ${OUT}/state")
endif()
file(READ ${logs} log)
string(FIND "${log}" "content from ${content}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read the installed content ${content}:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSAVE=${OUT}/data/zelloran/SaveData.xml
                        "-DEXPECT=Option:Language=Russian" -P ${CHECK_SAVE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no save with the first start's language under ${OUT}/data/zelloran")
endif()
