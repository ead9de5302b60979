# Runs the zelloran binary once and checks how it ended, for the end-to-end tests.
#
#   cmake -DGAME=... -DARGS="a|b" -DEXPECT_STATUS=0 [-DEXPECT_STDOUT=regex] [-DEXPECT_STDERR=regex]
#         [-DONE_LINE_STDERR=ON] [-DDATA_DIR=dir] [-DUSER_SETTINGS=file]
#         [-DPNG="file|file" -DPNG_CHECK=exe -DPNG_ARGS="w|h|..."] -P run_game.cmake
#
# Lists are "|"-separated: add_test would split ";"-separated ones into separate words.
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" PNG_ARGS "${PNG_ARGS}")
string(REPLACE "|" ";" PNG "${PNG}")
if(DATA_DIR)
  file(REMOVE_RECURSE "${DATA_DIR}")
  file(MAKE_DIRECTORY "${DATA_DIR}")
  if(USER_SETTINGS)
    file(COPY_FILE "${USER_SETTINGS}" "${DATA_DIR}/settings.xml")
  endif()
endif()
foreach(png IN LISTS PNG)
  file(REMOVE "${png}")
endforeach()

execute_process(COMMAND "${GAME}" ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message(STATUS "zelloran ${ARGS}\n-- status: ${status}\n-- stdout: ${out}\n-- stderr: ${err}")

if(NOT status STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
zelloran_check_output("${out}" "${err}")
foreach(png IN LISTS PNG)
  execute_process(COMMAND "${PNG_CHECK}" "${png}" ${PNG_ARGS} RESULT_VARIABLE png_status)
  if(NOT png_status EQUAL 0)
    message(FATAL_ERROR "screenshot check failed: ${png}")
  endif()
endforeach()
