# Runs the zelloran binary with every folder of the desktop (home, the XDG homes, the
# temporary and runtime folders) moved to a scratch place and checks that the run wrote
# only into the data folder it was given, the game's own cache folder and its logs folder
# in the state folder, and into all three.
#
#   cmake -DGAME=... -DSCRATCH=dir -DARGS="a|b" -DSCRIPT=file -P writes_only_given_folders.cmake
#
# The run's working folder is the data folder, so the script's screenshots land there.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${SCRATCH}")
set(places home config cache data-home state tmp runtime)
foreach(place IN LISTS places)
  file(MAKE_DIRECTORY "${SCRATCH}/${place}")
endforeach()
set(data "${SCRATCH}/data")
file(MAKE_DIRECTORY "${data}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    "HOME=${SCRATCH}/home"
    "XDG_CONFIG_HOME=${SCRATCH}/config"
    "XDG_CACHE_HOME=${SCRATCH}/cache"
    "XDG_DATA_HOME=${SCRATCH}/data-home"
    "XDG_STATE_HOME=${SCRATCH}/state"
    "XDG_RUNTIME_DIR=${SCRATCH}/runtime"
    "TMPDIR=${SCRATCH}/tmp"
    --unset=ZELLORAN_NO_RASTER_CACHE
    "${GAME}" ${ARGS} --data-dir "${data}" --script "${SCRIPT}"
  WORKING_DIRECTORY "${data}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message(STATUS "zelloran ${ARGS}\n-- status: ${status}\n-- stdout: ${out}\n-- stderr: ${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE "${SCRATCH}" "${SCRATCH}/*")
set(stray "")
set(in_data 0)
set(in_cache 0)
set(in_logs 0)
foreach(f IN LISTS written)
  if(f MATCHES "^data/")
    math(EXPR in_data "${in_data} + 1")
  elseif(f MATCHES "^cache/zelloran/")
    math(EXPR in_cache "${in_cache} + 1")
  elseif(f MATCHES "^state/zelloran/logs/zelloran-[0-9-]+\\.log$")
    math(EXPR in_logs "${in_logs} + 1")
  else()
    list(APPEND stray "${f}")
  endif()
endforeach()
# Folders made and left empty count too: a run must not leave its mark anywhere else.
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${SCRATCH}" "${SCRATCH}/*")
foreach(d IN LISTS folders)
  if(IS_DIRECTORY "${SCRATCH}/${d}" AND NOT d MATCHES "^(data|cache/zelloran|state/zelloran|state/zelloran/logs)(/|$)"
     AND NOT d IN_LIST places)
    list(APPEND stray "${d}/")
  endif()
endforeach()
if(stray)
  string(REPLACE ";" "\n  " stray "${stray}")
  message(FATAL_ERROR "written outside the given folders:\n  ${stray}")
endif()
# Both given folders were used: the check above must not pass for a run that wrote nothing.
if(in_data EQUAL 0)
  message(FATAL_ERROR "nothing was written into the data folder ${data}")
endif()
if(in_cache EQUAL 0)
  message(FATAL_ERROR "no raster was kept in the cache folder ${SCRATCH}/cache/zelloran")
endif()
if(NOT in_logs EQUAL 1)
  message(FATAL_ERROR "${in_logs} logs in ${SCRATCH}/state/zelloran/logs, expected the run's one")
endif()
message(STATUS "${in_data} files in the data folder, ${in_cache} in the cache folder")
