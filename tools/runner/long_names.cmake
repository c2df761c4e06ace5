# The runner's outputs are written at every full name the system takes,
# however near its 4,095 bytes (their temporary files' full names are then
# longer, made in the outputs' folder by their own names): --png at 4,080
# and 4,095 bytes, --wram, --wav and --state-out at 4,095, leaving nothing
# but the outputs; under a file-size limit, --wram's line names its
# temporary file whole, and none is left. Under a folder of its own in
# TMPDIR (/tmp when unset), removed at the end.
#   cmake -DRUNNER=... -DCART=... -P long_names.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/test_folders.cmake")
make_scratch_folder(scratch qvr1_runner_long_)


# What the folder holds, by its own names (listed from inside it, as a full
# name longer than the system takes cannot be listed).
function(entries folder out)
  execute_process(COMMAND ls -A WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE listed
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" listed "${listed}")
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

set(problems "")
foreach(length 4080 4095)
  # Every output's name is 7 bytes: each full name is `length` bytes.
  math(EXPR folder_length "${length} - 8")
  make_long_folder(folder "${scratch}/${length}" ${folder_length} d)
  set(args --png "${folder}/out.png")
  set(expected out.png)
  if(length EQUAL 4095)
    list(APPEND args --wram "${folder}/out.wrm" --wav "${folder}/out.wav" --state-out "${folder}/out.sta")
    set(expected out.png out.sta out.wav out.wrm)
  endif()
  string(LENGTH "${folder}/out.png" n)
  execute_process(COMMAND "${RUNNER}" "${CART}" --frames 5 ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  entries("${folder}" left)
  if(NOT rc EQUAL 0 OR NOT n EQUAL length OR NOT left STREQUAL "${expected}")
    string(APPEND problems "outputs at ${n} bytes (${length} meant): the run ended with ${rc}, the folder holds "
           "'${left}' (expected '${expected}')\n${err}\n")
  else()
    file(READ "${folder}/out.png" head LIMIT 8 HEX)
    if(NOT head STREQUAL "89504e470d0a1a0a")
      string(APPEND problems "the picture at ${length} bytes is no PNG file: ${head}\n")
    endif()
  endif()
endforeach()

# A write that fails half way: its line names the temporary file whole (its
# full name past 4,095 bytes) and the file goes.
execute_process(COMMAND prlimit --fsize=1000 "${RUNNER}" "${CART}" --frames 2 --wram "${folder}/lim.wrm"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
entries("${folder}" left)
set(head "qvr1_runner: --wram: cannot write ${folder}/.lim.wrm.qvr1-")
string(FIND "${err}" "${head}" at)
string(LENGTH "${head}" head_length)
string(SUBSTRING "${err}" ${head_length} -1 tail)
if(NOT rc EQUAL 1 OR NOT at EQUAL 0 OR NOT tail MATCHES "^[0-9]+-[0-9]+\\.tmp: File too large\n$"
   OR NOT left STREQUAL "${expected}")
  string(APPEND problems "under a file-size limit the run ended with ${rc} (expected 1, the whole name of the "
         "temporary file and no file left), the folder holds '${left}'\n${err}\n")
endif()

execute_process(COMMAND rm -rf -- "${scratch}" RESULT_VARIABLE removed)
if(NOT removed EQUAL 0)
  string(APPEND problems "could not remove ${scratch}\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
