# Soak run: the runner plays CART for FRAMES frames with random pads from
# SEED, saving and reloading the machine every 97 frames, twice; both runs
# must succeed (a sanitizer report or a leak fails the run) and end with the
# same hashes.
# cmake -DRUNNER=... -DCART=... -DFRAMES=... -DSEED=... -P soak.cmake
foreach(run 1 2)
  execute_process(
    COMMAND "${RUNNER}" "${CART}" --frames "${FRAMES}" --random-pads "${SEED}" --state-every 97
    RESULT_VARIABLE result OUTPUT_VARIABLE out_${run} ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "soak run ${run} failed (${result}):\n${out_${run}}\n${err}")
  endif()
endforeach()
if(NOT out_1 STREQUAL out_2)
  message(FATAL_ERROR "the two runs with seed ${SEED} differ:\n${out_1}\n--\n${out_2}")
endif()
if(NOT out_1 MATCHES "final frames=${FRAMES} " OR NOT out_1 MATCHES "final state=[0-9a-f]+")
  message(FATAL_ERROR "the soak run did not finish:\n${out_1}")
endif()
message(STATUS "${out_1}")
