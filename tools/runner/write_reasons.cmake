# The runner's outputs that cannot be written each say which output failed,
# the step, the path and the system's reason, as --state-out does, and the
# run ends with 1: --png on a full device, --wram and --wav in a folder that
# is not there, --state-out on a full device; then --wram and --state-out
# under a file-size limit (its signal left as it comes), which fail as on a
# full disk ("File too large") and leave no temporary file; then --png,
# --wram and --wav each a link to a missing name of 1,000 bytes, and
# --state-out a link to a link to it, whose lines are whole ("does not
# exist", the chain's end); then chains whose joined text is longer than
# a name the system takes (see the end). Each run works in a folder of the
# test's own under TMPDIR, removed before its checks.
#   cmake -DRUNNER=... -DCART=... -P write_reasons.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/test_folders.cmake")
make_scratch_folder(DIR qvr1_write_reasons_)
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

make_scratch_folder(DIR qvr1_write_reasons_)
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

# Links to a missing name of 1,000 bytes.
string(REPEAT "S" 200 part)
string(REPEAT "S" 176 last)
set(target "/media/me/SyncDrive/${part}/${part}/${part}/${part}/${last}")
string(LENGTH "${target}" target_length)
if(NOT target_length EQUAL 1000)
  message(FATAL_ERROR "the missing name has ${target_length} bytes, not 1000")
endif()
make_scratch_folder(DIR qvr1_write_reasons_)
foreach(name o.png w.bin a.wav mid.state)
  file(CREATE_LINK "${target}" "${DIR}/${name}" SYMBOLIC)
endforeach()
file(CREATE_LINK "mid.state" "${DIR}/s.state" SYMBOLIC)
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 2 --png o.png --wram w.bin --wav a.wav --state-out s.state
                WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB left RELATIVE "${DIR}" "${DIR}/*")
list(SORT left)
file(REMOVE_RECURSE "${DIR}")
set(expected
    "qvr1_runner: --png: cannot follow the link o.png: what it names (${target}) does not exist\n"
    "qvr1_runner: --wram: cannot follow the link w.bin: what it names (${target}) does not exist\n"
    "qvr1_runner: --wav: cannot follow the link a.wav: what it names (${target}) does not exist\n")
string(CONCAT expected ${expected})
set(state_line "Save write error: cannot follow the link s.state: what it names (mid.state) leads to ${target}, which does not exist (relative to ")
string(FIND "${out}" "${state_line}" state_at)
if(NOT rc EQUAL 1 OR NOT err STREQUAL expected OR state_at LESS 0)
  message(FATAL_ERROR "links to a long missing name: the run ended with ${rc} (expected 1), standard error is\n${err}\nexpected\n${expected}\nstandard output:\n${out}")
endif()
if(NOT left STREQUAL "a.wav;mid.state;o.png;s.state;w.bin")
  message(FATAL_ERROR "the run through links made files: ${left}")
endif()

# Chains whose joined text passes the system's 4,095 bytes, in a folder of
# the test's own under TMPDIR: --png and --state-out in a 3,000-byte folder,
# each a link to a link to a missing relative name of 1,153 bytes; then
# --png the first of 20 relative links between two 250-byte folders, the
# last to a missing gone/end.png. Each line says where the chain ends, as
# the system resolves it.
make_scratch_folder(top qvr1_chain_)
get_filename_component(top_real "${top}" REALPATH)
string(REPEAT "u" 200 upart)
set(user "${top}")
string(LENGTH "${user}" n)
while(n LESS 3000)
  file(MAKE_DIRECTORY "${user}/${upart}")
  string(APPEND user "/${upart}")
  string(LENGTH "${user}" n)
endwhile()
file(MAKE_DIRECTORY "${user}")
string(LENGTH "${top}" top_length)
string(SUBSTRING "${user}" ${top_length} -1 user_tail)
string(REPEAT "S" 141 tail)
set(far "${part}/${part}/${part}/${part}/${part}/${tail}")
foreach(kind png state)
  set(far_${kind} "${far}end.${kind}")
  string(LENGTH "${far_${kind}}" n)
  if(NOT n EQUAL 1155 AND NOT n EQUAL 1153)
    message(FATAL_ERROR "the relative name has ${n} bytes")
  endif()
  file(CREATE_LINK "mid.${kind}" "${user}/out.${kind}" SYMBOLIC)
  file(CREATE_LINK "${far_${kind}}" "${user}/mid.${kind}" SYMBOLIC)
endforeach()
string(REPEAT "a" 250 a)
string(REPEAT "b" 250 b)
file(MAKE_DIRECTORY "${top}/${a}" "${top}/${b}")
foreach(i RANGE 1 20)
  math(EXPR odd "${i} % 2")
  math(EXPR next "${i} + 1")
  if(odd)
    set(in "${a}")
    set(other "${b}")
  else()
    set(in "${b}")
    set(other "${a}")
  endif()
  if(i LESS 20)
    file(CREATE_LINK "../${other}/l${next}" "${top}/${in}/l${i}" SYMBOLIC)
  else()
    file(CREATE_LINK "../${other}/gone/end.png" "${top}/${in}/l${i}" SYMBOLIC)
  endif()
endforeach()
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 2 --png "${user}/out.png" --state-out "${user}/out.state"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND "${RUNNER}" "${CART}" --frames 2 --png "${top}/${a}/l1"
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
file(GLOB_RECURSE made RELATIVE "${top}" "${top}/*.tmp")
foreach(name out.png mid.png out.state mid.state)
  if(NOT IS_SYMLINK "${user}/${name}")
    list(APPEND made "${name} (no longer a link)")
  endif()
endforeach()
file(REMOVE_RECURSE "${top}")
set(png_line "qvr1_runner: --png: cannot follow the link ${user}/out.png: what it names (mid.png) leads to ${top_real}${user_tail}/${far_png}, which does not exist\n")
set(state_line "Save write error: cannot follow the link ${user}/out.state: what it names (mid.state) leads to ${top_real}${user_tail}/${far_state}, which does not exist\n")
if(NOT rc EQUAL 1 OR NOT err STREQUAL png_line)
  message(FATAL_ERROR "a chain in a 3,000-byte folder: the run ended with ${rc} (expected 1), standard error is\n${err}\nexpected\n${png_line}")
endif()
string(FIND "${out}" "${state_line}" state_at)
if(state_at LESS 0)
  message(FATAL_ERROR "a chain in a 3,000-byte folder: standard output lacks\n${state_line}\n---\n${out}")
endif()
set(links_line "qvr1_runner: --png: cannot follow the link ${top}/${a}/l1: what it names (../${b}/l2) leads to ${top_real}/${a}/gone/end.png, which does not exist\n")
if(NOT rc2 EQUAL 1 OR NOT err2 STREQUAL links_line)
  message(FATAL_ERROR "20 relative links: the run ended with ${rc2} (expected 1), standard error is\n${err2}\nexpected\n${links_line}")
endif()
if(made)
  message(FATAL_ERROR "the runs through chains made files: ${made}")
endif()
