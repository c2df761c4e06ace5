# The runner's outputs that cannot be written each say which output failed,
# the step, the path and the system's reason, as --state-out does, and the
# run ends with 1: --png on a full device, --wram and --wav in a folder that
# is not there, --state-out on a full device; then --wram and --state-out
# under a file-size limit (its signal left as it comes), which fail as on a
# full disk ("File too large") and leave no temporary file.
#   cmake -DRUNNER=... -DCART=... -DDIR=... -P write_reasons.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(
  COMMAND "${RUNNER}" "${CART}" --frames 2 --png /dev/full --wram missing/out.wram --wav missing/out.wav
          --state-out /dev/full
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE left RELATIVE "${DIR}" "${DIR}/*")
file(REMOVE_RECURSE "${DIR}")
set(expected
    "qvr1_runner: --png: cannot write /dev/full: No space left on device\n"
    "qvr1_runner: --wram: cannot create the temporary file beside missing/out.wram: No such file or directory\n"
    "qvr1_runner: --wav: cannot create the temporary file beside missing/out.wav: No such file or directory\n")
string(CONCAT expected ${expected})
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the run ended with ${rc}, expected 1:\n${out}\n${err}")
endif()
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "standard error is\n${err}\nexpected\n${expected}")
endif()
if(NOT out MATCHES "Save write error: cannot write /dev/full: No space left on device\n")
  message(FATAL_ERROR "--state-out gave no reason:\n${out}")
endif()
if(left)
  message(FATAL_ERROR "the run left files in its working folder: ${left}")
endif()

file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND prlimit --fsize=1000 "${RUNNER}" "${CART}" --frames 2 --wram out.wram --state-out out.state
                WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE left RELATIVE "${DIR}" "${DIR}/*")
file(REMOVE_RECURSE "${DIR}")
if(NOT rc EQUAL 1 OR NOT err MATCHES "^qvr1_runner: --wram: cannot write \\.out\\.wram\\.qvr1-[0-9]+-[0-9]+\\.tmp: File too large\n$"
   OR NOT out MATCHES "Save write error: cannot write \\.out\\.state\\.qvr1-[0-9]+-[0-9]+\\.tmp: File too large \\(relative to [^\n]+\\)\n")
  message(FATAL_ERROR "under a file-size limit the run ended with ${rc} (expected 1 and both reasons):\n${out}\n${err}")
endif()
if(left)
  message(FATAL_ERROR "the run under a file-size limit left files: ${left}")
endif()
