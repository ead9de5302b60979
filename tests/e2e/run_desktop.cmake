# Runs the zelloran binary with home and every XDG folder moved into a scratch folder, the
# way a player's desktop would have them, and checks how it ended and what it logged.
#
#   cmake -DGAME=... -DSCRATCH=dir -DARGS="a|b" -DEXPECT_STATUS=regex
#         [-DUNSET="VAR|VAR"] [-DSET="VAR=value|..."] [-DFILES="source>place/under/scratch|..."]
#         [-DEXPECT_STDERR=regex] [-DREJECT_STDERR=regex] [-DONE_LINE_STDERR=ON] [-DEXPECT_LOG=regex]
#         [-DLOG_NAMED_IN_STDERR=ON] [-DWRAPPER="a|b"] [-DFILLED="place|..."]
#         [-DLEFT_EMPTY="place|..."] -P run_desktop.cmake
#
# WRAPPER ("a|b") goes before the game on the command line. Each FILLED place under SCRATCH
# must hold a file after the run, each LEFT_EMPTY place none. The folders are
# SCRATCH/{home,data,config,cache,state}; the game's own are SCRATCH/data/zelloran and so
# on. EXPECT_LOG is matched against the run's log file: the one standard error names with
# LOG_NAMED_IN_STDERR, else the only one in state/zelloran/logs. Core dumps are off: a
# crash here is on purpose. The run goes through env(1), not cmake -E env, which would turn
# a crash into status 1.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" UNSET "${UNSET}")
string(REPLACE "|" ";" SET "${SET}")
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" WRAPPER "${WRAPPER}")
string(REPLACE "|" ";" FILLED "${FILLED}")
string(REPLACE "|" ";" LEFT_EMPTY "${LEFT_EMPTY}")
file(REMOVE_RECURSE "${SCRATCH}")
foreach(place home data config cache state tmp)
  file(MAKE_DIRECTORY "${SCRATCH}/${place}")
endforeach()
foreach(copy IN LISTS FILES)
  string(REGEX MATCH "^([^>]+)>(.+)$" _ "${copy}")
  get_filename_component(folder "${SCRATCH}/${CMAKE_MATCH_2}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${CMAKE_MATCH_1}" "${SCRATCH}/${CMAKE_MATCH_2}")
endforeach()

set(unsets "")
foreach(variable IN LISTS UNSET)
  list(APPEND unsets -u "${variable}")
endforeach()
execute_process(
  COMMAND env ${unsets}
    "HOME=${SCRATCH}/home" "XDG_DATA_HOME=${SCRATCH}/data" "XDG_CONFIG_HOME=${SCRATCH}/config"
    "XDG_CACHE_HOME=${SCRATCH}/cache" "XDG_STATE_HOME=${SCRATCH}/state" "TMPDIR=${SCRATCH}/tmp"
    ${SET}
    sh -c "ulimit -c 0; exec \"$@\"" sh ${WRAPPER} "${GAME}" ${ARGS}
  WORKING_DIRECTORY "${SCRATCH}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message(STATUS "zelloran ${ARGS}\n-- status: ${status}\n-- stdout: ${out}\n-- stderr: ${err}")

if(NOT status MATCHES "${EXPECT_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
zelloran_check_output("${out}" "${err}")

if(DEFINED EXPECT_LOG)
  if(LOG_NAMED_IN_STDERR)
    if(NOT err MATCHES "backtrace in ([^\n]+\\.log)\n")
      message(FATAL_ERROR "standard error names no log file")
    endif()
    set(log "${CMAKE_MATCH_1}")
    cmake_path(IS_PREFIX SCRATCH "${log}" NORMALIZE in_scratch)
    if(NOT in_scratch)
      message(FATAL_ERROR "the log ${log} is not in the run's state folder")
    endif()
  else()
    file(GLOB logs "${SCRATCH}/state/zelloran/logs/*")
    list(LENGTH logs count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${count} files in ${SCRATCH}/state/zelloran/logs, expected one log")
    endif()
    set(log "${logs}")
  endif()
  if(NOT EXISTS "${log}")
    message(FATAL_ERROR "no log file ${log}")
  endif()
  file(READ "${log}" text)
  message(STATUS "log ${log}:\n${text}")
  if(NOT text MATCHES "${EXPECT_LOG}")
    message(FATAL_ERROR "the log does not match: ${EXPECT_LOG}")
  endif()
endif()

foreach(place IN LISTS FILLED LEFT_EMPTY)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${SCRATCH}/${place}/*")
  if(place IN_LIST FILLED AND NOT found)
    message(FATAL_ERROR "nothing was written into ${place}")
  elseif(place IN_LIST LEFT_EMPTY AND found)
    string(REPLACE ";" "\n  " found "${found}")
    message(FATAL_ERROR "written into ${place}:\n  ${found}")
  endif()
endforeach()
