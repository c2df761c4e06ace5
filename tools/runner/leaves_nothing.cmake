# A run without a capture asked for leaves nothing in its working folder
# (the tier-two manifest and journal go to the null device), and a capture
# puts them under build/tier2/ there.
#   cmake -DRUNNER=... -DCART=... -DDIR=... -P leaves_nothing.cmake
foreach(var KESTRUN_TIER2_DIR KESTRUN_TIER2_MANIFEST KESTRUN_TIER2_JOURNAL KESTRUN_TIER2_CAPTURE KESTRUN_TIER2)
  unset(ENV{${var}})
endforeach()
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 10 WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed: ${rc}")
endif()
file(GLOB_RECURSE left RELATIVE "${DIR}" "${DIR}/*")
if(left)
  message(FATAL_ERROR "the run left files in its working folder: ${left}")
endif()
set(ENV{KESTRUN_TIER2_CAPTURE} 1)
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 10 WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc
                OUTPUT_QUIET)
file(GLOB captured RELATIVE "${DIR}" "${DIR}/build/tier2/tier2_*.json")
if(NOT rc EQUAL 0 OR NOT captured)
  message(FATAL_ERROR "a capture run (${rc}) wrote no manifest under build/tier2/")
endif()
file(REMOVE_RECURSE "${DIR}")
