# Runs the zelloran binary on a room script with a fresh data folder and checks that the
# script finished.
#
#   cmake -DGAME=exe -DDATA_DIR=dir -DARGS="a|b" [-DSEED_SAVE=SaveData.xml] -P run_room.cmake
#
# ARGS is "|"-separated: add_test would split a ";"-separated list into separate words.
# SEED_SAVE is put into the data folder first, as a save file left by an earlier version.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(SEED_SAVE)
  file(COPY_FILE "${SEED_SAVE}" "${DATA_DIR}/SaveData.xml")
endif()

execute_process(COMMAND "${GAME}" ${ARGS} --data-dir "${DATA_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message(STATUS "zelloran ${ARGS}\n-- status: ${status}\n-- stdout: ${out}\n-- stderr: ${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
