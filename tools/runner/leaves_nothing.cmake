# A run without a capture asked for leaves nothing in its working folder
# (the tier-two manifest and journal go to the null device), and a capture
# puts them under build/tier2/ there. The working folder is one of the
# test's own under TMPDIR, removed at the end whatever the outcome.
#   cmake -DRUNNER=... -DCART=... -P leaves_nothing.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/test_folders.cmake")
foreach(var KESTRUN_TIER2_DIR KESTRUN_TIER2_MANIFEST KESTRUN_TIER2_JOURNAL KESTRUN_TIER2_CAPTURE KESTRUN_TIER2)
  unset(ENV{${var}})
endforeach()
make_scratch_folder(DIR qvr1_runner_folder_)
set(problem "")
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 10 WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc
                OUTPUT_QUIET)
file(GLOB_RECURSE left RELATIVE "${DIR}" "${DIR}/*")
if(NOT rc EQUAL 0)
  set(problem "the run failed: ${rc}")
elseif(left)
  set(problem "the run left files in its working folder: ${left}")
else()
  set(ENV{KESTRUN_TIER2_CAPTURE} 1)
  execute_process(COMMAND "${RUNNER}" "${CART}" --frames 10 WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc
                  OUTPUT_QUIET)
  file(GLOB captured RELATIVE "${DIR}" "${DIR}/build/tier2/tier2_*.json")
  if(NOT rc EQUAL 0 OR NOT captured)
    set(problem "a capture run (${rc}) wrote no manifest under build/tier2/")
  endif()
endif()
file(REMOVE_RECURSE "${DIR}")
if(problem)
  message(FATAL_ERROR "${problem}")
endif()
