# Runs the program once for one case of the exit-code matrix and checks the
# exit code and, where the case names one, a text of its output or a file it
# must leave behind. Invoked as
#   cmake -DEXE=<program> -DCART=<test cartridge>
#         -DCASE=<name> [-DLEVEL_TOOL=<audio level tool>] [-DWATCH_TOOL=<window watch tool>]
#         [-DSRC=<source tree>]
#         [-DBUILD=<build tree>] -P app_exit_case.cmake
# Each case runs without a display (unless it starts an X server of its
# own), with its own empty user directory, in a folder of its own under
# the temporary folder (TMPDIR) that it removes at its end, whatever the
# outcome: two test runs at once never share a case's folder.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/test_folders.cmake")

if(NOT DEFINED CASE_DIR)
  # The case itself runs in a second cmake, so that its folder goes even
  # when the case fails.
  make_scratch_folder(case_dir "${CASE}.")
  set(defines "")
  foreach(var EXE CART CART_NO_RAM CASE LEVEL_TOOL WATCH_TOOL SRC BUILD)
    if(DEFINED ${var})
      list(APPEND defines "-D${var}=${${var}}")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${defines} "-DCASE_DIR=${case_dir}" -P "${CMAKE_CURRENT_LIST_FILE}"
                  RESULT_VARIABLE code)
  file(REMOVE_RECURSE "${case_dir}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${CASE}: failed (${code})")
  endif()
  return()
endif()

set(dir "${CASE_DIR}")
file(MAKE_DIRECTORY "${dir}/user")

if(NOT XVFB_INNER)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
endif()
foreach(var QVR1_ROM QVR1_SAVESTATE_INPUT QVR1_SAVESTATE_OUTPUT QVR1_GLASSVAULT_STATE QVR1_STARTUP_SCRIPT KESTRUN_INPUT_PLAY
            QVR1_ASSIST_TEST_INPUT QVR1_MSU1_PACK QVR1_WREN QVR1_SMOKE_TEST_FRAMES)
  unset(ENV{${var}})
endforeach()
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{QVR1_USER_DIR} "${dir}/user")
set(ENV{QVR1_SMOKE_TEST_HIDDEN} 1)
set(ENV{QVR1_MSU1_DISABLE} 1)
file(SHA256 "${CART}" cart_sha256)
set(ENV{QVR1_ALLOW_ROM_SHA256} "${cart_sha256}")
# Any run that reaches the frame loop by mistake still ends.
set(ENV{QVR1_SMOKE_TEST_FRAMES} 60)

set(args "${CART}")
set(expect_code 0)
set(expect_text "")
set(expect_file "")

function(run_program_at program out_code out_text)
  execute_process(COMMAND "${program}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 120)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

function(run_program out_code out_text)
  execute_process(COMMAND "${EXE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 120)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

# The program linked into <case>/bin beside a stand-in of the other
# edition's program, a shell script of the given lines: the program starts
# that one by its name from its own folder.
function(stand_in_sibling script)
  file(MAKE_DIRECTORY "${dir}/bin")
  if(NOT EXISTS "${dir}/bin/qvr1recomp")
    file(CREATE_LINK "${EXE}" "${dir}/bin/qvr1recomp" RESULT link_result COPY_ON_ERROR)
  endif()
  file(REMOVE "${dir}/bin/qvr1_wren_desktop")
  file(WRITE "${dir}/qvr1_wren_desktop" "#!/bin/sh\n${script}\n")
  file(COPY "${dir}/qvr1_wren_desktop" DESTINATION "${dir}/bin" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# The programs an X server of the cases' own needs (xvfb_server.sh, which
# starts one that no other server can take and runs a command under it once
# it answers): the case is skipped where one of them, or one of those named
# after them, is missing. Inside a macro: return() ends the case.
set(xvfb_server "${CMAKE_CURRENT_LIST_DIR}/support/xvfb_server.sh")
macro(skip_without_xvfb)
  foreach(tool IN ITEMS Xvfb xauth xdpyinfo ${ARGN})
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
      message(STATUS "SKIPPED: ${tool} not installed")
      return()
    endif()
  endforeach()
endmacro()

# A case that runs under an X server of its own: outside it, runs this
# script again under that server (XVFB_INNER set) and ends the case with
# that run's result, or skips it where a program the server needs, or one
# named after the time limit (in seconds), is missing; inside it, does
# nothing.
macro(rerun_under_xvfb limit)
  if(NOT XVFB_INNER)
    skip_without_xvfb(${ARGN})
    execute_process(COMMAND bash "${xvfb_server}" "${CMAKE_COMMAND}"
                            "-DEXE=${EXE}" "-DCART=${CART}" "-DCASE=${CASE}" "-DCASE_DIR=${dir}"
                            "-DWATCH_TOOL=${WATCH_TOOL}" -DXVFB_INNER=1
                            -P "${CMAKE_CURRENT_LIST_FILE}"
                    RESULT_VARIABLE code TIMEOUT ${limit})
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${CASE}: the runs under the X server failed (${code})")
    endif()
    return()
  endif()
endmacro()

if(CASE STREQUAL "no_cartridge")
  # A hidden run opens no picker: it says how to name the image and ends.
  set(args "")
  set(expect_text "QVR1Recomp: no cartridge image was given: name it as the program's argument or in QVR1_ROM")
elseif(CASE STREQUAL "runtime_rejects_image")
  # An image the identity check admits (pinned by its digest) on a board the
  # runtime cannot load: every byte 0x05 gives a header naming a coprocessor
  # board the console model does not have.
  string(ASCII 5 byte)
  string(REPEAT "${byte}" 4194304 bytes)
  file(WRITE "${dir}/board.sfc" "${bytes}")
  file(SHA256 "${dir}/board.sfc" board_sha256)
  set(ENV{QVR1_ALLOW_ROM_SHA256} "${board_sha256}")
  set(args "${dir}/board.sfc")
  set(expect_code 4)
  set(expect_text "Failed to load rom: [^\n]*board.*QVR1Recomp: The runtime rejected the verified ROM\\.")
elseif(CASE STREQUAL "wrong_image")
  file(WRITE "${dir}/wrong.sfc" "not a cartridge image")
  set(args "${dir}/wrong.sfc")
  set(expect_code 2)
  # The box says what is admitted and how to admit a modified image.
  set(expect_text "Unsupported QVR1 ROM.*unsupported ROM \\(size=21 .*4194304 bytes.*QVR1_ALLOW_ROM_SHA256=")
elseif(CASE STREQUAL "missing_image")
  set(args "${dir}/none.sfc")
  set(expect_code 2)
  set(expect_text "unable to open ROM: no such file")
elseif(CASE STREQUAL "no_battery_ram")
  # A cartridge without battery RAM runs without in-game saves: no refusal,
  # no save file.
  file(SHA256 "${CART_NO_RAM}" no_ram_sha256)
  set(ENV{QVR1_ALLOW_ROM_SHA256} "${no_ram_sha256}")
  set(args "${CART_NO_RAM}")
  # It is not the game either: the log says what that means for the picture.
  set(expect_text "no battery RAM: no in-game saves are kept.*Not the supported image.*\\[smoke\\] complete host_frame=60")
  run_program(code text ${args})
  if(NOT code EQUAL 0 OR NOT text MATCHES "${expect_text}" OR EXISTS "${dir}/user/saves/save.srm")
    message(FATAL_ERROR "${CASE}: exit code ${code} (expected 0 and no save file)\n${text}")
  endif()
  message(STATUS "${CASE}: exit code 0, no save file")
  return()
elseif(CASE STREQUAL "platform_test_no_folder")
  set(args "--platform-test" "${dir}/absent")
  set(expect_code 3)
  set(expect_text "--platform-test: [^\n]*/absent is not an existing folder")
elseif(CASE STREQUAL "short_save")
  file(MAKE_DIRECTORY "${dir}/user/saves")
  string(REPEAT "0" 2047 zeros)
  file(WRITE "${dir}/user/saves/save.srm" "${zeros}")
  set(expect_code 13)
  set(expect_text "expected exactly 2048 bytes")
elseif(CASE STREQUAL "final_snapshot_missing_folder")
  # A final snapshot that cannot be written ends the run with a code of its own.
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/absent/final.state")
  set(expect_code 22)
  set(expect_text "final snapshot failed: [^\n]*/absent/final.state")
elseif(CASE STREQUAL "final_snapshot_paths")
  # The final snapshot's path: the temporary files a killed final write left
  # beside it go at the next start that names it (only those from before the
  # start, only that file's, never the user's own files beside it); a link is
  # written at its target and stays; a device is written in place and stays
  # one; a pipe no program reads is refused at once with its reason;
  # standard output into a pipe, a process substitution and a name of 252
  # bytes get the state.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 5)
  file(MAKE_DIRECTORY "${dir}/out" "${dir}/target")
  set(killed "${dir}/out/.final.state.qvr1-4242-1.tmp")
  set(fresh "${dir}/out/.final.state.qvr1-4242-2.tmp")
  set(others "${dir}/out/.other.state.qvr1-4242-3.tmp")
  set(target_killed "${dir}/target/.real.state.qvr1-4242-4.tmp")
  set(users "${dir}/out/final.state.backup" "${dir}/out/final.state.Ab12Cd" "${dir}/out/final.state.1.tmp")
  foreach(at "${killed}" "${fresh}" "${others}" "${target_killed}" ${users})
    file(WRITE "${at}" "cut short")
  endforeach()
  execute_process(COMMAND touch -d "1 hour ago" "${killed}" "${others}" "${target_killed}" ${users})
  execute_process(COMMAND touch -d "1 hour" "${fresh}")
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/out/final.state")
  run_program(code text ${args})
  file(READ "${dir}/out/final.state" head LIMIT 4 HEX)
  # "SLTR", a state file's first bytes.
  if(NOT code EQUAL 0 OR NOT head STREQUAL "534c5452" OR EXISTS "${killed}" OR NOT EXISTS "${fresh}"
     OR NOT EXISTS "${others}"
     OR NOT text MATCHES "QVR1_SAVESTATE_OUTPUT: removed 1 temporary file\\(s\\) of [^\n]*/out/final.state")
    message(FATAL_ERROR "${CASE} (stale temporary files): exit code ${code}\n${text}")
  endif()
  foreach(at ${users})
    file(READ "${at}" kept)
    if(NOT kept STREQUAL "cut short")
      message(FATAL_ERROR "${CASE}: the user's ${at} did not stay as it was\n${text}")
    endif()
  endforeach()
  # A link whose target does not exist is refused with its reason; once the
  # target exists, the link is written through and the stale temporary file
  # beside its target goes too.
  file(CREATE_LINK "${dir}/target/real.state" "${dir}/out/link.state" SYMBOLIC)
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/out/link.state")
  run_program(code text ${args})
  if(NOT code EQUAL 22 OR NOT text MATCHES "final snapshot failed: cannot follow the link [^\n]*/out/link.state: what it names \\([^\n]*/target/real.state\\) does not exist")
    message(FATAL_ERROR "${CASE} (dangling link): exit code ${code} (expected 22)\n${text}")
  endif()
  file(WRITE "${dir}/target/real.state" "old")
  run_program(code text ${args})
  if(NOT code EQUAL 0 OR NOT IS_SYMLINK "${dir}/out/link.state" OR NOT EXISTS "${dir}/target/real.state"
     OR EXISTS "${target_killed}")
    message(FATAL_ERROR "${CASE} (link): exit code ${code}\n${text}")
  endif()
  file(READ "${dir}/target/real.state" head LIMIT 4 HEX)
  if(NOT head STREQUAL "534c5452")
    message(FATAL_ERROR "${CASE} (link): the link's target does not hold the state\n${text}")
  endif()
  # A null device of the case's own where one can be made, the system's
  # otherwise.
  set(device "/dev/null")
  execute_process(COMMAND sh -c "mknod \"$0/null\" c 1 3 && : > \"$0/null\"" "${dir}" RESULT_VARIABLE made
                  OUTPUT_QUIET ERROR_QUIET)
  if(made EQUAL 0)
    set(device "${dir}/null")
  endif()
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${device}")
  run_program(code text ${args})
  execute_process(COMMAND test -c "${device}" RESULT_VARIABLE still_device)
  if(NOT code EQUAL 0 OR NOT still_device EQUAL 0)
    message(FATAL_ERROR "${CASE} (${device}): exit code ${code}, still a device: ${still_device}\n${text}")
  endif()
  execute_process(COMMAND mkfifo "${dir}/pipe.state" RESULT_VARIABLE fifo_code)
  if(NOT fifo_code EQUAL 0)
    message(FATAL_ERROR "${CASE}: could not make the named pipe")
  endif()
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/pipe.state")
  run_program(code text ${args})
  execute_process(COMMAND test -p "${dir}/pipe.state" RESULT_VARIABLE still_fifo)
  if(NOT code EQUAL 22 OR NOT still_fifo EQUAL 0 OR
     NOT text MATCHES "final snapshot failed: cannot open [^\n]*/pipe.state: no program is reading the named pipe")
    message(FATAL_ERROR "${CASE} (pipe without a reader): exit code ${code} (expected 22)\n${text}")
  endif()
  # Standard output into a pipe, and a process substitution (bash gives it
  # as /dev/fd/N, a link to a pipe): the whole state goes through, exit 0.
  find_program(bash bash)
  if(bash)
    unset(ENV{QVR1_SAVESTATE_OUTPUT})
    execute_process(COMMAND "${bash}" -c
                            "set -o pipefail; QVR1_SAVESTATE_OUTPUT=/dev/stdout \"$0\" \"$1\" | cat > \"$2\""
                            "${EXE}" "${CART}" "${dir}/from_stdout" RESULT_VARIABLE code ERROR_VARIABLE text TIMEOUT 120)
    file(SIZE "${dir}/target/real.state" state_size)
    file(SIZE "${dir}/from_stdout" piped_size)
    file(STRINGS "${dir}/from_stdout" magic LIMIT_COUNT 1 REGEX "SLTR")
    if(NOT code EQUAL 0 OR piped_size LESS state_size OR NOT magic)
      message(FATAL_ERROR "${CASE} (/dev/stdout into a pipe): exit code ${code}, ${piped_size} bytes\n${text}")
    endif()
    execute_process(COMMAND "${bash}" -c "QVR1_SAVESTATE_OUTPUT=>(cat > \"$2\") \"$0\" \"$1\"; code=$?; wait; exit $code"
                            "${EXE}" "${CART}" "${dir}/substituted" RESULT_VARIABLE code OUTPUT_VARIABLE out
                            ERROR_VARIABLE text TIMEOUT 120)
    file(SIZE "${dir}/substituted" substituted_size)
    file(READ "${dir}/substituted" head LIMIT 4 HEX)
    if(NOT code EQUAL 0 OR NOT substituted_size EQUAL state_size OR NOT head STREQUAL "534c5452")
      message(FATAL_ERROR "${CASE} (>(...)): exit code ${code}, ${substituted_size} bytes of ${state_size}\n${text}")
    endif()
  endif()
  # A name of 252 bytes: its temporary file's name still fits.
  string(REPEAT "n" 246 long)
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/out/${long}.state")
  run_program(code text ${args})
  file(READ "${dir}/out/${long}.state" head LIMIT 4 HEX)
  if(NOT code EQUAL 0 OR NOT head STREQUAL "534c5452")
    message(FATAL_ERROR "${CASE} (a 252-byte name): exit code ${code}\n${text}")
  endif()
  message(STATUS "${CASE}: stale temporary files removed, the user's kept; link, ${device} and pipe as they were; "
                 "/dev/stdout into a pipe, >(...) and a 252-byte name written")
  return()
elseif(CASE STREQUAL "diagnostic_output_pipe")
  # A diagnostic output at a named pipe that no program reads is refused at
  # once with its reason (a blocking open would stall the start for good): the
  # input record stays off and the run goes on; the WRAM dump's set-up fails
  # with exit code 20. The input record at a file gets one line a frame.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 5)
  execute_process(COMMAND mkfifo "${dir}/record.fifo" RESULT_VARIABLE fifo_code)
  if(NOT fifo_code EQUAL 0)
    message(FATAL_ERROR "${CASE}: could not make the named pipe")
  endif()
  set(ENV{QVR1_INPUT_RECORD} "${dir}/record.fifo")
  execute_process(COMMAND "${EXE}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(text "${out}${err}")
  if(NOT code EQUAL 0 OR NOT text MATCHES "\\[smoke\\] complete host_frame=5" OR
     NOT text MATCHES "\\[session\\] QVR1_INPUT_RECORD is off: cannot open [^\n]*/record.fifo: no program is reading the named pipe\n")
    message(FATAL_ERROR "${CASE} (input record at the pipe): exit code ${code} (expected 0 after 5 frames and the reason)\n${text}")
  endif()
  set(ENV{QVR1_INPUT_RECORD} "${dir}/record.txt")
  run_program(code text ${args})
  set(count 0)
  if(EXISTS "${dir}/record.txt")
    file(STRINGS "${dir}/record.txt" lines)
    list(LENGTH lines count)
  endif()
  if(NOT code EQUAL 0 OR NOT count EQUAL 5)
    message(FATAL_ERROR "${CASE} (input record at a file): exit code ${code}, ${count} lines (expected 0 and 5)\n${text}")
  endif()
  unset(ENV{QVR1_INPUT_RECORD})
  set(ENV{QVR1_WRAM_DUMP} "1-2")
  set(ENV{QVR1_WRAM_DUMP_PATH} "${dir}/record.fifo")
  execute_process(COMMAND "${EXE}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(text "${out}${err}")
  if(NOT code EQUAL 20 OR NOT text MATCHES "unable to allocate/open WRAM dump outputs: cannot open [^\n]*/record.fifo: no program is reading the named pipe")
    message(FATAL_ERROR "${CASE} (WRAM dump at the pipe): exit code ${code} (expected 20 and the reason)\n${text}")
  endif()
  execute_process(COMMAND test -p "${dir}/record.fifo" RESULT_VARIABLE still_fifo)
  if(NOT still_fifo EQUAL 0)
    message(FATAL_ERROR "${CASE}: the named pipe was replaced")
  endif()
  message(STATUS "${CASE}: the pipe refused at once with its reason (input record off, WRAM dump exit 20)")
  return()
elseif(CASE STREQUAL "diagnostic_output_full")
  # Outputs at a device that refuses every write (a full device, c 1 7, made
  # in the case's folder where the test may, else a link to /dev/full, so
  # that what is written beside the path, such as the pacing log's status
  # file, stays in the folder). Each log says once that it stopped, with its
  # variable, its path and the reason, and the run goes on to its frame
  # count and exit 0.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 30)
  set(full "${dir}/full")
  execute_process(COMMAND mknod -m 666 "${full}" c 1 7 RESULT_VARIABLE node_code OUTPUT_QUIET ERROR_QUIET)
  if(NOT node_code EQUAL 0)
    file(CREATE_LINK "/dev/full" "${full}" SYMBOLIC)
  endif()
  file(WRITE "${dir}/assist.txt" "0 * 30\n")
  file(CREATE_LINK "${full}" "${dir}/oam.bin" SYMBOLIC)
  file(CREATE_LINK "${full}" "${dir}/oam.jsonl" SYMBOLIC)
  # variable|tag|the path the line names (the variable's value, unless given)
  set(logs "QVR1_INPUT_RECORD|session" "QVR1_WRAM_HASH_LOG|session" "QVR1_LIFECYCLE_TRACE|session"
           "QVR1_OAM_LOG|session|${dir}/oam.bin" "QVR1_ASSIST_TEST_LOG|assist" "KESTRUN_AUDIO_STATS|audio"
           "QVR1_WS_TRACE|widescreen" "QVR1_PACING_LOG|pacing" "KESTRUN_WRAM_TRACE_FILE|trace"
           "KESTRUN_APURAM_TRACE_FILE|trace" "KESTRUN_DSPOUT|trace" "QVR1_HD_TRACE|hd-sprites"
           "QVR1_HD_COVERAGE_TRACE|hd-scene")
  file(MAKE_DIRECTORY "${dir}/empty_pack")
  foreach(row IN LISTS logs)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 var)
    list(GET fields 1 tag)
    set(value "${full}")
    set(named "${full}")
    list(LENGTH fields field_count)
    if(field_count GREATER 2)
      set(value "${dir}/oam")
      list(GET fields 2 named)
    endif()
    set(ENV{${var}} "${value}")
    if(var STREQUAL "QVR1_ASSIST_TEST_LOG")
      set(ENV{QVR1_ASSIST_TEST_INPUT} "${dir}/assist.txt")
    endif()
    set(hd_vars QVR1_HD_SPRITES QVR1_HD_PACK QVR1_HD_SCENE QVR1_HD_SCENE_PACK)
    if(var MATCHES "^QVR1_HD_")
      # The HD passes run with an empty pack and trace what they look for.
      set(ENV{QVR1_HD_SPRITES} 1)
      set(ENV{QVR1_HD_PACK} "${dir}/empty_pack")
      set(ENV{QVR1_HD_SCENE} 1)
      set(ENV{QVR1_HD_SCENE_PACK} "${dir}/empty_pack")
    endif()
    run_program(code text ${args})
    foreach(v ${var} QVR1_ASSIST_TEST_INPUT ${hd_vars})
      unset(ENV{${v}})
    endforeach()
    set(line "[${tag}] ${var} stopped: cannot write ${named}: No space left on device\n")
    string(REPLACE "${line}" "" rest "${text}")
    string(LENGTH "${text}" whole)
    string(LENGTH "${rest}" less)
    string(LENGTH "${line}" one)
    math(EXPR lines "(${whole} - ${less}) / ${one}")
    if(var STREQUAL "QVR1_OAM_LOG")
      # Its second file says the same.
      string(REPLACE "oam.bin" "oam.jsonl" line_json "${line}")
      string(FIND "${text}" "${line_json}" at_json)
      if(at_json LESS 0)
        set(lines 0)
      endif()
    endif()
    if(NOT code EQUAL 0 OR NOT text MATCHES "\\[smoke\\] complete host_frame=30" OR NOT lines EQUAL 1)
      message(FATAL_ERROR "${CASE} (${var}): exit code ${code}, ${lines} stop lines (expected 0, frame 30 and one '${line}')\n${text}")
    endif()
    message(STATUS "${CASE}: ${var} stopped with one line, the run went on to frame 30")
  endforeach()

  # The WRAM dump at the full device: its index would be a file beside a
  # path written in place, so the dump is refused at its set-up (exit 20)
  # with the index's path and why, and nothing is made beside the device.
  set(ENV{QVR1_WRAM_DUMP} "1-2")
  set(ENV{QVR1_WRAM_DUMP_PATH} "${full}")
  run_program(code text ${args})
  if(NOT code EQUAL 20 OR EXISTS "${full}.jsonl" OR NOT text MATCHES
     "WRAM dump setup failed: unable to allocate/open WRAM dump outputs: cannot make the index [^\n]*/full\\.jsonl: the payload path [^\n]*/full is a character device, written in place, and nothing is made beside it\n")
    message(FATAL_ERROR "${CASE} (WRAM dump at the full device): exit code ${code} (expected 20, the reason and no index beside it)\n${text}")
  endif()
  # A hidden run has no window to unpause it, so a payload write that fails
  # says why and ends the run with 23: at a named pipe whose reader takes the
  # first byte and goes. The shell holds the pipe open for reading and
  # writing (so no read ends early) until the reader has its byte, then
  # closes it.
  execute_process(COMMAND mkfifo "${dir}/dump.fifo" RESULT_VARIABLE fifo_code)
  if(NOT fifo_code EQUAL 0)
    message(FATAL_ERROR "${CASE}: could not make the named pipe")
  endif()
  set(ENV{QVR1_WRAM_DUMP_PATH} "${dir}/dump.fifo")
  set(reader_goes "exec 3<>\"$0/dump.fifo\"; \"$1\" \"$2\" 3>&- & pid=$!; head -c 1 <&3 >/dev/null; exec 3>&-;")
  execute_process(
    COMMAND sh -c "${reader_goes} wait $pid; echo $? >\"$0/dump_code\"" "${dir}" "${EXE}" "${CART}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  file(READ "${dir}/dump_code" code)
  string(STRIP "${code}" code)
  set(text "${out}${err}")
  if(NOT code EQUAL 23 OR NOT text MATCHES "WRAM dump failed: unable to write WRAM dump payload: cannot write [^\n]*/dump.fifo: the program reading the named pipe went away\n")
    message(FATAL_ERROR "${CASE} (WRAM dump at a pipe whose reader goes away): exit code ${code} (expected 23 and the reason)\n${text}")
  endif()
  # A run with a window pauses the game instead, as before: it neither ends
  # nor reaches its frame count (still running 6 s after its reader went),
  # and says why on standard error whole as on the status line.
  unset(ENV{QVR1_SMOKE_TEST_HIDDEN})
  execute_process(
    COMMAND sh -c "${reader_goes} sleep 6; if kill -0 $pid 2>/dev/null; then echo paused; kill -9 $pid; fi; wait $pid"
            "${dir}" "${EXE}" "${CART}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(text "${out}${err}")
  if(NOT out MATCHES "paused\n" OR text MATCHES "\\[smoke\\] complete" OR
     NOT text MATCHES "WRAM dump failed: unable to write WRAM dump payload: cannot write [^\n]*/dump.fifo: the program reading the named pipe went away\n")
    message(FATAL_ERROR "${CASE} (WRAM dump with a window): expected it paused\n${text}")
  endif()
  set(ENV{QVR1_SMOKE_TEST_HIDDEN} 1)
  message(STATUS "${CASE}: the WRAM dump refused at the device (20), ended the hidden run at the pipe (23) and "
                 "paused the one with a window")
  return()
elseif(CASE STREQUAL "unchecked_state_input" OR CASE STREQUAL "hidden_save_failure")
  # A state without its digest (as earlier builds wrote them), two bits of its
  # save RAM flipped: it loads with a warning, and the save file it replaces
  # is kept as saves/save.srm.bak.
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${dir}/good.state")
  run_program(code text ${args})
  unset(ENV{QVR1_SAVESTATE_OUTPUT})
  if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/user/saves/save.srm")
    message(FATAL_ERROR "${CASE}: the first run ended with ${code} and no save file\n${text}")
  endif()
  file(SHA256 "${dir}/user/saves/save.srm" first_sha256)
  # The save RAM begins after the header, the CPU, APU, DMA and picture unit
  # sections (8 + 24 + 99255 + 216 + 66664 + 46 bytes).
  execute_process(
    COMMAND sh -c "head -c -44 \"$0/good.state\" >\"$0/old.state\" && at=$((166213 + 100)) && \
b=$(od -An -tu1 -j$at -N1 \"$0/old.state\" | tr -d ' ') && \
printf \"\\\\$(printf %o $((b ^ 0x11)))\" | dd of=\"$0/old.state\" bs=1 seek=$at conv=notrunc status=none"
            "${dir}" RESULT_VARIABLE cut_code)
  if(NOT cut_code EQUAL 0)
    message(FATAL_ERROR "${CASE}: could not make the damaged state")
  endif()
  set(ENV{QVR1_SAVESTATE_INPUT} "${dir}/old.state")
  if(CASE STREQUAL "hidden_save_failure")
    # The file the state's save RAM replaces cannot be kept (saves/save.srm.bak
    # is a folder), so every in-game save fails. A hidden run has no box to
    # answer: it does not pause, runs to its frame count and ends with 13,
    # the save file as it was.
    file(MAKE_DIRECTORY "${dir}/user/saves/save.srm.bak")
    run_program(code text ${args})
    if(NOT code EQUAL 13 OR NOT text MATCHES "Unable to write in-game saves: [^\n]*\n.*\\[smoke\\] complete host_frame=60")
      message(FATAL_ERROR "${CASE}: exit code ${code} (expected 13 after 60 frames)\n${text}")
    endif()
    file(SHA256 "${dir}/user/saves/save.srm" kept_sha256)
    if(NOT kept_sha256 STREQUAL first_sha256)
      message(FATAL_ERROR "${CASE}: the save file was replaced although its backup could not be kept\n${text}")
    endif()
    message(STATUS "${CASE}: exit code 13 at frame 60, save file kept")
    return()
  endif()
  run_program(code text ${args})
  if(NOT code EQUAL 0 OR NOT text MATCHES "old.state: state from an earlier build: not checked")
    message(FATAL_ERROR "${CASE}: exit code ${code} (expected 0 and the warning)\n${text}")
  endif()
  if(NOT EXISTS "${dir}/user/saves/save.srm.bak")
    message(FATAL_ERROR "${CASE}: saves/save.srm.bak was not kept\n${text}")
  endif()
  file(SHA256 "${dir}/user/saves/save.srm.bak" backup_sha256)
  file(SHA256 "${dir}/user/saves/save.srm" second_sha256)
  if(NOT backup_sha256 STREQUAL first_sha256 OR second_sha256 STREQUAL first_sha256)
    message(FATAL_ERROR "${CASE}: the backup is not the file the loaded state replaced\n${text}")
  endif()
  message(STATUS "${CASE}: exit code 0, warning printed, save.srm.bak kept")
  return()
elseif(CASE STREQUAL "missing_state_input")
  # Each refused state input says why after the message; a path that names
  # nothing, a folder, a file that does not open (a link to itself refuses
  # root too) and a damaged state.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 1)
  file(MAKE_DIRECTORY "${dir}/folder.state")
  file(CREATE_LINK "loop.state" "${dir}/loop.state" SYMBOLIC)
  file(WRITE "${dir}/other.state" "SLTR")
  foreach(input "missing.state" "folder.state" "loop.state" "other.state")
    if(input STREQUAL "missing.state")
      set(reason "does not exist")
    elseif(input STREQUAL "folder.state")
      set(reason "is a directory")
    elseif(input STREQUAL "loop.state")
      set(reason "cannot be opened: [^\n]+")
    else()
      set(reason "is cut short before the end of its header")
    endif()
    set(ENV{QVR1_SAVESTATE_INPUT} "${dir}/${input}")
    run_program(code text ${args})
    set(line "QVR1Recomp: Unable to load QVR1_SAVESTATE_INPUT\. State file [^\n]*/${input} ${reason}\.\n")
    if(NOT code EQUAL 20 OR NOT text MATCHES "${line}")
      message(FATAL_ERROR "${CASE} (${input}): exit code ${code} (expected 20 and '${line}')\n${text}")
    endif()
  endforeach()
  # A relative name is a name in the user folder: a file of that name in
  # the start folder is not the one, and the line says where it was looked
  # for.
  file(REAL_PATH "${dir}" real_dir)
  file(WRITE "${dir}/in.state" "SLTR")
  set(ENV{QVR1_SAVESTATE_INPUT} "in.state")
  execute_process(COMMAND "${EXE}" ${args} WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 120)
  set(line "QVR1Recomp: Unable to load QVR1_SAVESTATE_INPUT\. State file in\.state \\(relative to ${real_dir}/user\\) does not exist\.\n")
  if(NOT code EQUAL 20 OR NOT "${out}${err}" MATCHES "${line}")
    message(FATAL_ERROR "${CASE} (relative): exit code ${code} (expected 20 and '${line}')\n${out}${err}")
  endif()
  message(STATUS "${CASE}: exit code 20 with the reason, 5 inputs")
  return()
elseif(CASE STREQUAL "missing_input_files")
  # Each input file a variable names, given a path that does not exist: the
  # line names the path and the system's reason; the run ends with its code
  # or, for a pack, goes on to its frame count.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 2)
  file(REAL_PATH "${dir}" real_dir)
  set(none "No such file or directory")
  # variable|exit code|the line after the variable's value (a regular expression)|further variables
  set(rows
      "KESTRUN_INPUT_PLAY|20|Input playback failed: unable to open playback file: ${none}\n\nKESTRUN_INPUT_PLAY=[^\n]*/missing\n"
      "QVR1_ASSIST_TEST_INPUT|20|Assist test input failed: unable to open playback file: ${none}\n\nQVR1_ASSIST_TEST_INPUT=[^\n]*/missing\n"
      "QVR1_STARTUP_SCRIPT|21|QVR1Recomp Playtest: unable to open script: ${none}\n\nQVR1_STARTUP_SCRIPT=[^\n]*/missing\n"
      "QVR1_GLASSVAULT_STATE|20|QVR1Recomp: bundle is incomplete or has the wrong format: the folder cannot be opened: ${none}\n\nQVR1_GLASSVAULT_STATE=[^\n]*/missing\n"
      "QVR1_MSU1_PACK|0|warning: MSU-1 music disabled: MSU-1 pack has no valid track 1: the folder cannot be opened: ${none}\nwarning: MSU-1 pack folder \\(QVR1_MSU1_PACK\\): [^\n]*/missing\n.*\\[smoke\\] complete host_frame=2"
      "QVR1_HD_PACK|0|\\[hd-sprites\\] QVR1_HD_PACK: cannot open the pack folder [^\n]*/missing: ${none}. no HD textures come from it\n.*\\[smoke\\] complete host_frame=2|QVR1_HD_SPRITES=1"
      "QVR1_HD_SCENE_PACK|0|\\[hd-scene\\] QVR1_HD_SCENE_PACK: cannot open the pack folder [^\n]*/missing: ${none}. no HD textures come from it\n.*\\[smoke\\] complete host_frame=2|QVR1_HD_SCENE=1")
  set(report "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 var)
    list(GET fields 1 expect)
    list(GET fields 2 line)
    list(LENGTH fields field_count)
    set(further "")
    if(field_count GREATER 3)
      list(GET fields 3 further)
      string(REPLACE "=" ";" further "${further}")
      list(GET further 0 further_var)
      list(GET further 1 further_value)
      set(ENV{${further_var}} "${further_value}")
    endif()
    if(var STREQUAL "QVR1_MSU1_PACK")
      unset(ENV{QVR1_MSU1_DISABLE})
    endif()
    set(ENV{${var}} "${dir}/${var}/missing")
    run_program(code text ${args})
    unset(ENV{${var}})
    set(ENV{QVR1_MSU1_DISABLE} 1)
    if(further)
      unset(ENV{${further_var}})
    endif()
    if(NOT code STREQUAL "${expect}" OR NOT text MATCHES "${line}")
      message(FATAL_ERROR "${CASE} (${var}): exit code ${code} (expected ${expect} and '${line}')\n${text}")
    endif()
    # The same name given relative: the line keeps it as given and says
    # where it was looked for, by its full name: the start folder for the
    # music pack, read before the program enters the user folder, the user
    # folder for the others.
    if(var STREQUAL "QVR1_MSU1_PACK")
      set(where "${real_dir}")
      unset(ENV{QVR1_MSU1_DISABLE})
    else()
      set(where "${real_dir}/user")
    endif()
    if(further)
      set(ENV{${further_var}} "${further_value}")
    endif()
    string(REPLACE "[^\n]*/missing" "missing \\(relative to ${where}\\)" relative_line "${line}")
    set(ENV{${var}} "missing")
    execute_process(COMMAND "${EXE}" ${args} WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 120)
    unset(ENV{${var}})
    set(ENV{QVR1_MSU1_DISABLE} 1)
    if(further)
      unset(ENV{${further_var}})
    endif()
    if(NOT code STREQUAL "${expect}" OR NOT "${out}${err}" MATCHES "${relative_line}")
      message(FATAL_ERROR "${CASE} (${var} relative): exit code ${code} (expected ${expect} and '${relative_line}')\n${out}${err}")
    endif()
    string(APPEND report " ${var}=${code}")
  endforeach()
  message(STATUS "${CASE}: each line names the path and the reason, and a relative name's folder:${report}")
  return()
elseif(CASE STREQUAL "bad_input_playback")
  set(ENV{KESTRUN_INPUT_PLAY} "${dir}/missing-playback.txt")
  set(expect_code 20)
  set(expect_text "Input playback failed")
elseif(CASE STREQUAL "failing_startup_route")
  set(ENV{QVR1_STARTUP_SCRIPT} "${dir}/missing-route.txt")
  set(expect_code 21)
  set(expect_text "QVR1Recomp Playtest")
elseif(CASE STREQUAL "smoke_300_frames")
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 300)
  set(expect_text "\\[smoke\\] complete host_frame=300")
  set(expect_file "${dir}/user/saves/save.srm")
elseif(CASE STREQUAL "no_opengl")
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(expect_code 3)
  set(expect_text "QVR1Recomp: ")
elseif(CASE STREQUAL "no_display")
  # No display server and no driver asked for by name: SDL would fall back
  # to a window-less driver; the program refuses instead of running unseen.
  unset(ENV{SDL_VIDEODRIVER})
  set(expect_code 3)
  set(expect_text "no display available")
elseif(CASE STREQUAL "remembered_cartridge")
  # No argument: the cartridge remembered in the settings file still
  # verifies, so it runs without a dialog.
  set(args "")
  file(WRITE "${dir}/user/windows.ini" "[Paths]\nQVR1=${CART}\n")
  set(expect_text "\\[smoke\\] complete host_frame=60")
elseif(CASE STREQUAL "forgotten_cartridge")
  # A remembered path that no longer verifies is forgotten; a hidden run
  # names it with the check's reason, opens no picker and ends at once.
  set(args "")
  file(WRITE "${dir}/user/windows.ini" "[Paths]\nQVR1=${dir}/gone.sfc\n")
  run_program(code text)
  set(lines "QVR1Recomp: the remembered cartridge [^\n]*/gone.sfc was refused and forgotten: unable to open ROM: no such file\n"
            "QVR1Recomp: no cartridge image was given: name it as the program's argument or in QVR1_ROM")
  string(CONCAT lines ${lines})
  if(NOT code EQUAL 0 OR NOT text MATCHES "${lines}")
    message(FATAL_ERROR "forgotten_cartridge: exit code ${code} (expected 0 and '${lines}')\n${text}")
  endif()
  file(READ "${dir}/user/windows.ini" ini)
  if(ini MATCHES "QVR1=")
    message(FATAL_ERROR "forgotten_cartridge: the stale path is still remembered:\n${ini}")
  endif()
  message(STATUS "forgotten_cartridge: exit code 0, path forgotten")
  return()
elseif(CASE STREQUAL "run_script_relative")
  # scripts/run.sh with a path relative to the caller's folder (not the
  # repository's), on the program under test. It builds nothing: the other
  # cases run this build's program at the same time, and a relink would
  # replace it under them (run.sh's build line is checked with a stand-in
  # for cmake in scripts/tests/scripts_test.sh).
  file(MAKE_DIRECTORY "${dir}/carts")
  file(COPY "${CART}" DESTINATION "${dir}/carts")
  set(ENV{QVR1_BUILD_DIR} "${BUILD}")
  set(ENV{QVR1_SKIP_SETUP} 1)
  set(ENV{QVR1_SKIP_BUILD} 1)
  execute_process(COMMAND "${SRC}/scripts/run.sh" "carts/tone_cart.sfc" WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT "${out}${err}" MATCHES "\\[smoke\\] complete host_frame=60"
     OR NOT "${out}${err}" MATCHES "not building \\(QVR1_SKIP_BUILD=1\\)")
    message(FATAL_ERROR "run_script_relative: exit code ${code}\n${out}${err}")
  endif()
  message(STATUS "run_script_relative: exit code 0")
  return()
elseif(CASE STREQUAL "edition_sibling")
  # The modified edition switched on: the program starts its sibling by this
  # platform's name from its own folder (found through /proc/self/exe), with
  # the cartridge, and ends. The program is linked into a folder of its own
  # beside a stand-in sibling that records its arguments.
  stand_in_sibling("printf '%s\\n' \"$@\" > '${dir}/sibling-args'")
  set(ENV{QVR1_WREN} 1)
  run_program_at("${dir}/bin/qvr1recomp" code text "${CART}")
  if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/sibling-args")
    message(FATAL_ERROR "edition_sibling: exit code ${code}, sibling not started\n${text}")
  endif()
  file(STRINGS "${dir}/sibling-args" sibling_args)
  if(NOT sibling_args STREQUAL "${CART}")
    message(FATAL_ERROR "edition_sibling: the sibling got '${sibling_args}', not the cartridge")
  endif()
  # The program itself as the sibling (kept from starting a sibling of its
  # own): the first copy holds the user folder when it starts it, and the
  # sibling takes the folder over once the first has ended, runs the
  # cartridge and ends with 0, rather than finding the folder in use.
  stand_in_sibling("QVR1_WREN=0 exec '${EXE}' \"$@\" >'${dir}/sibling.log' 2>&1")
  run_program_at("${dir}/bin/qvr1recomp" code text "${CART}")
  execute_process(COMMAND sh -c "i=0; while [ $i -lt 600 ] && ! grep -q 'smoke\\] complete\\|in use' \"$0\" 2>/dev/null; do sleep 0.1; i=$((i+1)); done"
                  "${dir}/sibling.log" TIMEOUT 90)
  # Its end: it lets the folder go as its last step.
  execute_process(COMMAND flock "${dir}/user" true TIMEOUT 60)
  file(READ "${dir}/sibling.log" sibling_log)
  if(NOT code EQUAL 0 OR NOT sibling_log MATCHES "\\[smoke\\] complete host_frame=60" OR sibling_log MATCHES "in use")
    message(FATAL_ERROR "edition_sibling: the program as the sibling did not take the folder over (first copy "
                        "${code})\n${text}\nsibling:\n${sibling_log}")
  endif()
  message(STATUS "edition_sibling: sibling started with the cartridge; the program as the sibling took the folder over")
  return()
elseif(CASE STREQUAL "relative_user_folders")
  # The user folder named relative to the folder the program starts in, by
  # QVR1_USER_DIR or by XDG_DATA_HOME, and a QVR1_USER_DIR that cannot be
  # used: windows.ini is read in that folder by its full name (a folder in
  # its place is refused with the full name) after the program has entered
  # it, and in the start folder when the user folder cannot be used.
  file(REAL_PATH "${dir}" real_dir)
  unset(ENV{QVR1_USER_DIR})
  file(MAKE_DIRECTORY "${dir}/u/windows.ini" "${dir}/xdg/Larkspur/QVR1Recomp/windows.ini" "${dir}/windows.ini"
       "${dir}/other/deep" "${dir}/other/u/windows.ini")
  file(WRITE "${dir}/ufile" "")
  # ".." after a link names the parent of the link's target.
  file(CREATE_LINK "other/deep" "${dir}/lk" SYMBOLIC)
  file(CREATE_LINK "nowhere" "${dir}/dangling" SYMBOLIC)
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 2)
  # Where no folder of that name exists, no saves kept there are spoken of.
  set(fallback "Saves, states, settings, the edition switch and music packs are read from and written to ${real_dir} for this run\\.\n")
  # variable=value|the folder whose windows.ini is read|a further line
  set(rows "QVR1_USER_DIR=u|${real_dir}/u|"
           "QVR1_USER_DIR=lk/../u|${real_dir}/other/u|"
           "XDG_DATA_HOME=xdg|${real_dir}/xdg/Larkspur/QVR1Recomp|"
           "QVR1_USER_DIR=ufile|${real_dir}|The user folder ${real_dir}/ufile cannot be used: it is not a folder\\. ${fallback}"
           "QVR1_USER_DIR=dangling|${real_dir}|The user folder ${real_dir}/dangling cannot be used: it is a symbolic link to nothing: what it names \\(nowhere\\) does not exist\\. ${fallback}")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 assignment)
    list(GET fields 1 folder)
    list(GET fields 2 further)
    string(REPLACE "=" ";" assignment "${assignment}")
    list(GET assignment 0 var)
    list(GET assignment 1 value)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "${var}=${value}" "${EXE}" ${args} WORKING_DIRECTORY "${dir}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    set(line "warning: settings file ${folder}/windows.ini is a directory: defaults are in use")
    if(NOT code EQUAL 0 OR NOT "${out}${err}" MATCHES "${line}" OR NOT "${out}${err}" MATCHES "${further}")
      message(FATAL_ERROR "${CASE} (${var}=${value}): exit code ${code} (expected 0, '${line}' and '${further}')\n${out}${err}")
    endif()
    if(EXISTS "${dir}/u/u" OR EXISTS "${dir}/xdg/Larkspur/QVR1Recomp/xdg")
      message(FATAL_ERROR "${CASE} (${var}=${value}): a folder was made inside the user folder by its relative name")
    endif()
  endforeach()
  message(STATUS "${CASE}: each run read the windows.ini of the folder it uses, by its full name")
  return()
elseif(CASE STREQUAL "relative_names_in_user_folder")
  # Relative names of the inputs and outputs opened once the program runs in
  # the user folder are names there: the outputs are written there, and the
  # inputs are read there, not from files of the same names (which would be
  # refused) in the folder the program was started in.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 3)
  set(outputs "QVR1_SAVESTATE_OUTPUT=in.state" "QVR1_INPUT_RECORD=rec.txt")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${outputs} "${EXE}" ${args} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/user/in.state" OR NOT EXISTS "${dir}/user/rec.txt" OR EXISTS "${dir}/in.state"
     OR EXISTS "${dir}/rec.txt")
    message(FATAL_ERROR "${CASE}: exit code ${code}; the outputs ${outputs} are not in the user folder\n${out}${err}")
  endif()
  file(WRITE "${dir}/user/play.txt" "0*3\n")
  file(WRITE "${dir}/user/assist.txt" "0\n")
  foreach(name in.state play.txt assist.txt)
    file(WRITE "${dir}/${name}" "not this one\n")
  endforeach()
  set(inputs "QVR1_SAVESTATE_INPUT=in.state" "KESTRUN_INPUT_PLAY=play.txt" "QVR1_ASSIST_TEST_INPUT=assist.txt"
             "QVR1_ASSIST_TEST_LOG=assist.log")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${inputs} "${EXE}" ${args} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/user/assist.log" OR EXISTS "${dir}/assist.log")
    message(FATAL_ERROR "${CASE}: exit code ${code}; the inputs ${inputs} were not read in the user folder\n${out}${err}")
  endif()
  message(STATUS "${CASE}: outputs written and inputs read in the user folder")
  return()
elseif(CASE STREQUAL "relative_names_to_copies")
  # The copies the program starts (here the other edition, which it starts
  # at once when the switch is on, as Change ROM's copy is started) get the
  # user folder and every name taken from the start folder by the full
  # name this copy resolved, in its environment: a stand-in records what it
  # got.
  # The names it is given through a link and "..", and relative, as the
  # start folder's system means them; a QVR1_WS_* switch the user set
  # reaches it as set.
  file(REAL_PATH "${dir}" real_dir)
  file(MAKE_DIRECTORY "${dir}/u" "${dir}/other/music" "${dir}/other/deep")
  file(CREATE_LINK "other/deep" "${dir}/lk" SYMBOLIC)
  file(COPY "${CART}" DESTINATION "${dir}")
  get_filename_component(cart_name "${CART}" NAME)
  stand_in_sibling("printf 'args=%s\\nuser=%s\\npack=%s\\nrom=%s\\nxdg=%s\\nhome=%s\\nws=%s\\n' \"$*\" \"$QVR1_USER_DIR\" \"$QVR1_MSU1_PACK\" \"$QVR1_WREN_ROM\" \"$XDG_DATA_HOME\" \"$HOME\" \"$(env | grep ^QVR1_WS_ | sort | tr '\\n' ' ')\" > '${dir}/sibling-env'")
  file(WRITE "${dir}/u/mod_registry.ini" "Wren=1\n")
  unset(ENV{QVR1_MSU1_DISABLE})
  set(common QVR1_USER_DIR=u QVR1_MSU1_PACK=lk/../music XDG_DATA_HOME=xdg HOME=hm QVR1_WS_LIVE_SCROLL=0)
  # with QVR1_WREN_ROM|the names the copy must get
  set(rows "wren.sfc|args=${real_dir}/wren.sfc\nuser=${real_dir}/u\npack=${real_dir}/other/music\nrom=${real_dir}/wren.sfc\nxdg=${real_dir}/xdg\nhome=${real_dir}/hm\nws=QVR1_WS_LIVE_SCROLL=0 \n"
           "|args=${real_dir}/${cart_name}\nuser=${real_dir}/u\npack=${real_dir}/other/music\nrom=\nxdg=${real_dir}/xdg\nhome=${real_dir}/hm\nws=QVR1_WS_LIVE_SCROLL=0 \n")
  foreach(row IN LISTS rows)
    string(FIND "${row}" "|" at)
    string(SUBSTRING "${row}" 0 ${at} wren_rom)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${row}" ${at} -1 expect)
    set(wren_rom_env "")
    if(wren_rom)
      set(wren_rom_env "QVR1_WREN_ROM=${wren_rom}")
    endif()
    file(REMOVE "${dir}/sibling-env")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${common} ${wren_rom_env} "${dir}/bin/qvr1recomp" "${cart_name}"
                    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/sibling-env")
      message(FATAL_ERROR "${CASE}: exit code ${code}, the other edition was not started\n${out}${err}")
    endif()
    file(READ "${dir}/sibling-env" got)
    if(NOT got STREQUAL "${expect}")
      message(FATAL_ERROR "${CASE} (QVR1_WREN_ROM=${wren_rom}): the copy got\n${got}instead of\n${expect}")
    endif()
  endforeach()
  message(STATUS "${CASE}: the copy got the cartridge, the user folder, the music pack, QVR1_WREN_ROM, "
                 "XDG_DATA_HOME and HOME by their full names, and the user's QVR1_WS_LIVE_SCROLL")
  return()
elseif(CASE STREQUAL "relative_names_say_their_folder")
  # Each line about a relative name that cannot be opened or written gives
  # the name as given and the folder it was looked for in, by its full name:
  # the cartridge (argument or QVR1_ROM) from the start folder, the others
  # in the user folder, the in-game save's box among them.
  file(REAL_PATH "${dir}" real_dir)
  set(ENV{QVR1_USER_DIR} "user")
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 40)
  get_filename_component(cart_name "${CART}" NAME)
  file(COPY "${CART}" DESTINATION "${dir}")
  file(WRITE "${dir}/user/saves" "")
  set(missing "Unsupported QVR1 ROM: unable to open ROM: no such file\n\ngone\\.sfc \\(relative to ${real_dir}\\)\n")
  set(in_user "\\(relative to ${real_dir}/user\\)")
  # arguments|variable=value|exit code|the line
  set(rows "gone.sfc||2|${missing}"
           "|QVR1_ROM=gone.sfc|2|${missing}"
           "${cart_name}|KESTRUN_TIER2_MANIFEST=nodir/m.json|13|\\[tier2\\] cannot write coverage manifest: nodir/m\\.json ${in_user} \\(cannot create the temporary file beside nodir/m\\.json: No such file or directory\\)\n"
           "${cart_name}|QVR1_SAVESTATE_OUTPUT=nodir/out.state|13|Save write error: cannot create the temporary file beside nodir/out\\.state: No such file or directory ${in_user}\n"
           "${cart_name}||13|Unable to write in-game saves: Cannot write saves/save\\.srm ${in_user} \\(cannot write saves/save\\.srm: Not a directory\\)\\. ")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 arg)
    list(GET fields 1 assignment)
    list(GET fields 2 expect)
    list(GET fields 3 line)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${assignment} "${EXE}" ${arg} WORKING_DIRECTORY "${dir}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code STREQUAL "${expect}" OR NOT "${out}${err}" MATCHES "${line}")
      message(FATAL_ERROR "${CASE} (${arg} ${assignment}): exit code ${code} (expected ${expect} and '${line}')\n${out}${err}")
    endif()
  endforeach()
  message(STATUS "${CASE}: each line names the folder of its relative name")
  return()
elseif(CASE STREQUAL "self_tests_leave_user_folder")
  # The self-tests resolve, make, lock and read no user folder, and the
  # start-up check does not run for them: a missing QVR1_USER_DIR stays
  # missing, and with the edition switched on and a stand-in of the other
  # edition's program beside the program, nothing is started and the key
  # file keeps the switch.
  file(MAKE_DIRECTORY "${dir}/pt")
  stand_in_sibling("touch '${dir}/sibling-started'")
  file(WRITE "${dir}/user/mod_registry.ini" "Wren=1\n")
  # arguments|video driver|exit code
  set(rows "--haptics-test|dummy|0" "--graphics-test|offscreen|110" "--platform-test,${dir}/pt|offscreen|0")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 words)
    list(GET fields 1 driver)
    list(GET fields 2 expect)
    string(REPLACE "," ";" fields "${words}")
    foreach(user_dir newu user)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E env QVR1_USER_DIR=${user_dir} SDL_VIDEODRIVER=${driver}
                              "${dir}/bin/qvr1recomp" ${fields}
                      WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
      file(READ "${dir}/user/mod_registry.ini" keys)
      if(NOT code EQUAL "${expect}" OR EXISTS "${dir}/newu" OR EXISTS "${dir}/sibling-started" OR
         NOT keys STREQUAL "Wren=1\n")
        message(FATAL_ERROR "${CASE} (${fields}, QVR1_USER_DIR=${user_dir}): exit code ${code} (expected ${expect}), "
                            "a folder made or the other edition started, or the key file changed:\n${keys}\n${out}${err}")
      endif()
    endforeach()
  endforeach()
  message(STATUS "${CASE}: no folder made, nothing started, the switch kept")
  return()
elseif(CASE STREQUAL "unreadable_user_folder")
  # A user folder the user may enter and write but not read (mode 0300)
  # cannot be opened to lock: it is refused as one that cannot be used, and
  # the run keeps its files in the start folder, locked there, so a second
  # copy meets that lock, names the folder as what it is and ends with 5,
  # writing nothing. Root reads every folder and locks it as any other: the
  # runs go as a user without that privilege where the program can be run
  # as one, else as root, where the second copy meets the user folder's own
  # lock.
  file(REAL_PATH "${dir}" real_dir)
  file(MAKE_DIRECTORY "${dir}/start")
  file(CHMOD "${dir}" "${dir}/start" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
  file(REMOVE_RECURSE "${dir}/user")
  file(MAKE_DIRECTORY "${dir}/user")
  set(as "")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_program(setpriv setpriv)
  if(uid STREQUAL "0" AND setpriv)
    set(drop "${setpriv}" --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND ${drop} sh -c "test -x \"$0\" && test -r \"$1\" && test -w \"$2\"" "${EXE}" "${CART}"
                            "${dir}/start" RESULT_VARIABLE can_drop)
    if(can_drop EQUAL 0)
      set(as ${drop})
      execute_process(COMMAND chown 65534:65534 "${dir}/user")
    endif()
  endif()
  file(CHMOD "${dir}/user" DIRECTORY_PERMISSIONS OWNER_WRITE OWNER_EXECUTE)
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 600)
  string(JOIN " " as_words ${as})
  execute_process(COMMAND sh -c "$0 \"$1\" \"$2\" >\"$3/first.log\" 2>&1 & sleep 2; $0 \"$1\" \"$2\"; echo second=$?; wait $!; echo first=$?"
                          "${as_words} " "${EXE}" "${CART}" "${dir}"
                  WORKING_DIRECTORY "${dir}/start" OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  file(READ "${dir}/first.log" first)
  file(CHMOD "${dir}/user" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(NOT out MATCHES "second=5\n" OR NOT out MATCHES "first=0\n")
    message(FATAL_ERROR "${CASE}: expected the second copy to end with 5 and the first with 0\n${out}${err}\nfirst:\n${first}")
  endif()
  if(as)
    set(line "QVR1Recomp: The folder ${real_dir}/start \\(the one QVR1Recomp was started in, used because the user folder ${real_dir}/user cannot be used: no lock keeps a second running copy of QVR1Recomp from it: it cannot be read \\(Permission denied\\)\\) is in use by another running copy")
    set(how "refused the folder it cannot read and met the first copy's lock on the start folder")
    # The folder is there, with whatever saves it keeps: the notice says they are not lost.
    if(NOT first MATCHES "The user folder ${real_dir}/user cannot be used: no lock keeps[^\n]*so the saves kept in the user folder do not show; they are not lost\\.\n"
       OR NOT EXISTS "${dir}/start/saves/save.srm")
      message(FATAL_ERROR "${CASE}: the first copy did not keep its files in the start folder\n${first}")
    endif()
  else()
    set(line "QVR1Recomp: The user folder ${real_dir}/user is in use by another running copy")
    set(how "met the first copy's lock on the user folder (run as root, which reads every folder)")
  endif()
  if(NOT err MATCHES "${line}")
    message(FATAL_ERROR "${CASE}: the second copy did not name the folder as '${line}'\n${err}")
  endif()
  message(STATUS "${CASE}: the second copy ${how}, and ended with 5")
elseif(CASE STREQUAL "unfollowable_names")
  # Names through a link into a folder the user may not enter, and through a
  # loop of links, started in S: the cartridge is not opened and its line
  # says why (the name's text would name S/tone.sfc, which is there), and a
  # user folder so named is refused with the reason, the folder its text
  # names not made. Root enters every folder: the runs that need a folder
  # the user may not enter go as a user without that privilege, or skip.
  file(REAL_PATH "${dir}" real_dir)
  set(s "${real_dir}/S")
  file(MAKE_DIRECTORY "${s}/locked/deep")
  file(COPY_FILE "${CART}" "${s}/tone.sfc")
  file(CREATE_LINK "locked/deep" "${s}/lk" SYMBOLIC)
  file(CREATE_LINK "lp2" "${s}/lp" SYMBOLIC)
  file(CREATE_LINK "lp" "${s}/lp2" SYMBOLIC)
  file(CHMOD "${dir}" "${s}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
  file(CHMOD "${s}/tone.sfc" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(CHMOD "${dir}/user" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 2)
  set(as "")
  set(how "as the test's own user")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    find_program(setpriv setpriv)
    if(NOT setpriv)
      message(STATUS "SKIPPED: setpriv not installed (needed as root, who enters every folder)")
      return()
    endif()
    set(as "${setpriv}" --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND ${as} sh -c "test -x \"$0\" && test -r \"$1\"" "${EXE}" "${s}/tone.sfc"
                    RESULT_VARIABLE can_drop)
    if(NOT can_drop EQUAL 0)
      message(STATUS "SKIPPED: uid 65534 cannot reach ${EXE} or ${s}/tone.sfc (needed as root)")
      return()
    endif()
    set(how "as uid 65534")
  endif()
  file(CHMOD "${s}/locked" DIRECTORY_PERMISSIONS OWNER_WRITE)
  # cartridge name|the line's reason
  set(rows "lk/../tone.sfc|Permission denied" "lp/../tone.sfc|Too many levels of symbolic links")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 reason)
    execute_process(COMMAND ${as} "${EXE}" "${name}" WORKING_DIRECTORY "${s}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    string(FIND "${out}${err}" "unable to open ROM: ${reason}\n\n${name} (relative to ${s})" said)
    if(NOT code EQUAL 2 OR said EQUAL -1)
      message(FATAL_ERROR "${CASE} (${name}, ${how}): exit code ${code} (expected 2 and 'unable to open ROM: "
                          "${reason}')\n${out}${err}")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "QVR1_USER_DIR=lk/../u" ${as} "${EXE}" tone.sfc
                  WORKING_DIRECTORY "${s}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  file(CHMOD "${s}/locked" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  string(FIND "${out}${err}" "The user folder ${s}/lk/../u cannot be used: it cannot be looked up: Permission denied. "
         said)
  if(NOT code EQUAL 0 OR said EQUAL -1 OR EXISTS "${s}/u")
    message(FATAL_ERROR "${CASE} (QVR1_USER_DIR=lk/../u, ${how}): exit code ${code} (expected 0, the refusal with "
                        "its reason, and no ${s}/u)\n${out}${err}")
  endif()
  message(STATUS "${CASE}: ${how}, the cartridge through each link refused with the system's reason, the user "
                 "folder through the link refused and nothing made by its text")
  return()
elseif(CASE STREQUAL "file_size_limit")
  # Files limited to 100,000 bytes, the limit's signal left as it comes (no
  # trap): the final state, larger than that, fails with its line and 22 and
  # leaves no temporary file; the in-game save (2 KiB) is written; a log
  # that reaches the limit stops with its line and the run goes on. Then
  # standard error into a file already at the limit: the run ends as before.
  set(ENV{QVR1_SAVESTATE_OUTPUT} final.state)
  set(ENV{KESTRUN_WRAM_TRACE_FILE} trace.txt)
  execute_process(COMMAND prlimit --fsize=100000 "${EXE}" "${CART}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  unset(ENV{KESTRUN_WRAM_TRACE_FILE})
  set(text "${out}${err}")
  file(GLOB_RECURSE left RELATIVE "${dir}/user" "${dir}/user/*")
  set(kept "")
  if(EXISTS "${dir}/user/saves/save.srm")
    file(SIZE "${dir}/user/saves/save.srm" kept)
  endif()
  string(REGEX MATCHALL "\\[trace\\] KESTRUN_WRAM_TRACE_FILE stopped: cannot write trace\\.txt: File too large\n"
         stops "${text}")
  list(LENGTH stops stop_lines)
  if(NOT code EQUAL 22 OR NOT text MATCHES "final snapshot failed: [^\n]*final\\.state[^\n]*: File too large"
     OR NOT stop_lines EQUAL 1 OR NOT text MATCHES "\\[smoke\\] complete host_frame=60"
     OR NOT kept EQUAL 2048 OR NOT left STREQUAL "saves/save.srm;trace.txt")
    message(FATAL_ERROR "${CASE}: exit code ${code} (expected 22, the final state's and the log's lines, frame 60), "
                        "save.srm of ${kept} bytes (expected 2048), files left: ${left}\n${text}")
  endif()
  string(REPEAT "x" 100000 full)
  file(WRITE "${dir}/err.txt" "${full}")
  execute_process(COMMAND sh -c "exec prlimit --fsize=100000 \"$0\" \"$1\" 2>>\"$2\"" "${EXE}" "${CART}" "${dir}/err.txt"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 120)
  file(SIZE "${dir}/err.txt" err_size)
  if(NOT code EQUAL 22 OR NOT out MATCHES "Save write error: [^\n]*: File too large \\(relative to [^\n]+\\)\n" OR NOT err_size EQUAL 100000)
    message(FATAL_ERROR "${CASE}: with standard error at the limit, exit code ${code} (expected 22), standard error "
                        "${err_size} bytes\n${out}")
  endif()
  message(STATUS "${CASE}: 22 with 'File too large', no temporary file, save.srm written, the log stopped with its "
                 "line; standard error at the limit ended no run")
  return()
elseif(CASE STREQUAL "edition_check_not_kept")
  # The edition switched on in a key file that cannot be rewritten, and no
  # program of the other edition: the start-up check (it runs twice) says
  # once that the edition is off for this run only and why, and the file
  # still holds the switch. Files limited to 4 bytes stand for a file the
  # user may not write, whoever runs the test (the writes fail, as the
  # program holds the limit's signal back; so does the in-game save, hence
  # 13).
  file(WRITE "${dir}/user/mod_registry.ini" "Wren=1\n")
  execute_process(COMMAND prlimit --fsize=4 "${EXE}" "${CART}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(text "${out}${err}")
  set(line "wren mod: Wren Wildwood Run off for this run only: qvr1_wren_desktop not found next to this executable, and "
           "the switch could not be kept off \\(settings not saved: cannot write [^\n]*mod_registry\\.ini[^\n]*\\)\n")
  string(CONCAT line ${line})
  string(REGEX MATCHALL "wren mod: " said "${text}")
  list(LENGTH said times)
  file(READ "${dir}/user/mod_registry.ini" keys)
  if(NOT code EQUAL 13 OR NOT text MATCHES "${line}" OR NOT times EQUAL 1 OR NOT keys STREQUAL "Wren=1\n")
    message(FATAL_ERROR "${CASE}: exit code ${code}, ${times} wren mod line(s) (expected 13 and one '${line}'); "
                        "mod_registry.ini:\n${keys}\n${text}")
  endif()
  # A user folder of over 1,100 bytes: the line names the file whole and
  # ends with the reason.
  string(REPEAT "n" 200 part)
  set(long "${dir}/user")
  string(LENGTH "${long}" long_length)
  while(long_length LESS 1102)
    string(APPEND long "/${part}")
    string(LENGTH "${long}" long_length)
  endwhile()
  file(MAKE_DIRECTORY "${long}")
  file(WRITE "${long}/mod_registry.ini" "Wren=1\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "QVR1_USER_DIR=${long}" prlimit --fsize=4 "${EXE}" "${CART}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(text "${out}${err}")
  string(FIND "${text}" "settings not saved: cannot write ${long}/mod_registry.ini: File too large)\n" named)
  if(NOT code EQUAL 13 OR named EQUAL -1)
    message(FATAL_ERROR "${CASE}: in a folder of ${long_length} bytes, exit code ${code} (expected 13 and the line "
                        "naming the file whole and ending with its reason)\n${text}")
  endif()
  message(STATUS "${CASE}: one line, off for this run only; the key file kept; in a long folder the line keeps its "
                 "reason")
  return()
elseif(CASE STREQUAL "start_overrides_not_saved")
  # Picture, aspect, level-edge and fullscreen values given in the
  # environment for one start: the run uses them (fullscreen at start saves
  # the whole record) and windows.ini keeps the user's own, or the default
  # where it held none (the CRT block of the preset).
  file(WRITE "${dir}/user/windows.ini" "[GraphicsV1]\nscreen=0\nupscaler=1\nfullscreen=0\naspect=2\n")
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 10)
  set(overrides QVR1_START_FULLSCREEN=1 QVR1_SCREEN=crt QVR1_UPSCALER=nearest QVR1_CRT_PRESET=2 QVR1_ASPECT=4:3
                QVR1_WIDESCREEN_EDGE=bars QVR1_RECONSTRUCT_MODE=1)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${overrides} "${EXE}" "${CART}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  file(STRINGS "${dir}/user/windows.ini" rows REGEX "^(screen|upscaler|fullscreen|aspect|edge|reconstruct_mode|crt\\.[a-z_]+)=")
  list(SORT rows)
  set(expected aspect=2 crt.curvature=50 crt.glow=40 crt.halation=25 crt.mask=1 crt.mask_strength=30 crt.preset=0
               crt.scanlines=55 crt.sharpness=80 edge=3 fullscreen=0 reconstruct_mode=3 screen=0 upscaler=1)
  if(NOT code EQUAL 0 OR NOT "${out}${err}" MATCHES "\\[smoke\\] complete host_frame=10" OR NOT rows STREQUAL expected)
    message(FATAL_ERROR "${CASE}: exit code ${code}; windows.ini rows '${rows}', expected '${expected}'\n${out}${err}")
  endif()
  message(STATUS "${CASE}: windows.ini kept the user's values and the defaults")
  return()
elseif(CASE STREQUAL "start_fullscreen_not_a_change")
  # Fullscreen at start (the stored setting, or QVR1_START_FULLSCREEN) writes
  # the rows windows.ini lacks: a write of the program's own, no change of
  # the user's. Refused (files limited to 40 bytes), it is not said at the
  # start, not kept, and not said lost at the end; the file stays as it was.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 10)
  file(SHA256 "${CART_NO_RAM}" no_ram_sha256)
  set(ENV{QVR1_ALLOW_ROM_SHA256} "${no_ram_sha256}")
  set(ini_stored "[GraphicsV1]\nfullscreen=1\n")
  set(with_stored "")
  set(ini_variable "[Host]\nHaptics=1\n")
  set(with_variable QVR1_START_FULLSCREEN=1)
  foreach(what stored variable)
    set(ini "${ini_${what}}")
    file(WRITE "${dir}/user/windows.ini" "${ini}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${with_${what}} prlimit --fsize=40 "${EXE}" "${CART_NO_RAM}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    set(text "${out}${err}")
    file(READ "${dir}/user/windows.ini" kept)
    if(NOT code EQUAL 0 OR NOT text MATCHES "\\[smoke\\] complete host_frame=10" OR text MATCHES "settings not saved"
       OR text MATCHES "are lost" OR NOT kept STREQUAL ini)
      message(FATAL_ERROR "${CASE} (${what}): exit code ${code} (expected 0, no refusal, nothing lost); "
                          "windows.ini:\n${kept}\n${text}")
    endif()
  endforeach()
  message(STATUS "${CASE}: the start's own write refused said nothing and kept nothing")
  return()
elseif(CASE STREQUAL "hangup_ends_run")
  # SIGHUP (the terminal closed) ends a hidden run as SIGTERM does: sent in
  # the middle of the listing check's lines (right after the first), the
  # run writes the rest of them and its end, the same last lines, and
  # exits with 0. A run started with SIGHUP ignored (nohup) goes on, and
  # ends on SIGTERM as before.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 100000000)
  # The last run's err.txt goes first: the signal waits for this run's own
  # listing check (the background run's redirection truncates the file only
  # once it has started).
  set(send "rm -f \"$0/err.txt\"; $4 \"$1\" \"$2\" 2>\"$0/err.txt\" & pid=$!; i=0; while [ $i -lt 1200 ] && ! grep -q '^listing check' \"$0/err.txt\" 2>/dev/null; do sleep 0.05; i=$((i+1)); done; kill -$3 $pid; ")
  set(tails "")
  foreach(signal_name HUP TERM)
    execute_process(COMMAND sh -c "${send} wait $pid" "${dir}" "${EXE}" "${CART}" ${signal_name} ""
                    RESULT_VARIABLE code TIMEOUT 120)
    file(READ "${dir}/err.txt" err)
    # The last lines, numbers left out (and semicolons, which would split
    # the list of them).
    string(REGEX REPLACE "[0-9]+" "N" shape "${err}")
    string(REPLACE ";" "," shape "${shape}")
    string(REGEX MATCH "[^\n]*\n[^\n]*\n[^\n]*\n$" last "${shape}")
    if(NOT code EQUAL 0 OR NOT err MATCHES "listing check: [0-9]+ routines? runs? interpreted" OR NOT last)
      message(FATAL_ERROR "${CASE} (SIG${signal_name}): exit code ${code} (expected 0 after the listing check's "
                          "summary)\n${err}")
    endif()
    list(APPEND tails "${last}")
  endforeach()
  list(GET tails 0 hup_tail)
  list(GET tails 1 term_tail)
  if(NOT hup_tail STREQUAL term_tail)
    message(FATAL_ERROR "${CASE}: SIGHUP's last lines\n${hup_tail}differ from SIGTERM's\n${term_tail}")
  endif()
  execute_process(
    COMMAND sh -c "${send} sleep 2; if kill -0 $pid 2>/dev/null; then echo running; fi; kill -TERM $pid; wait $pid; echo code=$?"
            "${dir}" "${EXE}" "${CART}" HUP nohup OUTPUT_VARIABLE out TIMEOUT 120)
  if(NOT out MATCHES "running\ncode=0\n")
    file(READ "${dir}/err.txt" err)
    message(FATAL_ERROR "${CASE} (under nohup): expected it running after SIGHUP and 0 after SIGTERM: ${out}\n${err}")
  endif()
  message(STATUS "${CASE}: SIGHUP ended the run as SIGTERM does (0, the same last lines); under nohup the run "
                 "went on")
  return()
elseif(CASE STREQUAL "graphics_test")
  set(args "--graphics-test")
  set(expect_code 110)
elseif(CASE STREQUAL "haptics_test")
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(args "--haptics-test")
elseif(CASE STREQUAL "audio_volume_halves")
  # Two runs of the tone: full volume, then volume 50; the level must halve.
  set(ENV{SDL_AUDIODRIVER} disk)
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 240)
  set(levels "")
  foreach(volume 100 50)
    file(REMOVE_RECURSE "${dir}/user")
    file(MAKE_DIRECTORY "${dir}/user")
    file(WRITE "${dir}/user/windows.ini" "[GraphicsV1]\nvolume=${volume}\n")
    set(ENV{SDL_DISKAUDIOFILE} "${dir}/audio-${volume}.raw")
    run_program(code text "${CART}")
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "volume ${volume}: exit code ${code}\n${text}")
    endif()
    # Skip the first second (32,040 Hz stereo s16): the sound program starts.
    execute_process(COMMAND "${LEVEL_TOOL}" "${dir}/audio-${volume}.raw" 128160 RESULT_VARIABLE lcode
                    OUTPUT_VARIABLE level OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT lcode EQUAL 0 OR level LESS 50)
      message(FATAL_ERROR "volume ${volume}: silent or unreadable audio (level '${level}')")
    endif()
    list(APPEND levels "${level}")
  endforeach()
  list(GET levels 0 full)
  list(GET levels 1 half)
  math(EXPR ratio "${full} * 100 / ${half}")
  if(ratio LESS 180 OR ratio GREATER 220)
    message(FATAL_ERROR "level at volume 100 is ${full}, at 50 is ${half}: not half")
  endif()
  message(STATUS "audio levels ${full} and ${half}")
  return()
elseif(CASE STREQUAL "platform_test")
  set(args "--platform-test" "${dir}")
  set(expect_text "WINDOWS_PLATFORM_PASS: ")
elseif(CASE STREQUAL "music_pack_warning")
  # A valid pack opens, but the image's mute bytes cannot be the expected
  # ones, so start-up closes it with a warning and runs without it.
  unset(ENV{QVR1_MSU1_DISABLE})
  file(MAKE_DIRECTORY "${dir}/pack")
  file(WRITE "${dir}/pack/track-1.pcm" "MSU1AAAAxxxxxxxxxxxxxxxx")
  set(ENV{QVR1_MSU1_PACK} "${dir}/pack")
  set(expect_text "warning: MSU-1 music disabled: verified ROM does not match the MSU-1 SPC mute source bytes")
  # Named through a link and "..", relative to the start folder: the pack is
  # the one the system means (the link target's sibling), and it opens.
  file(MAKE_DIRECTORY "${dir}/other/deep")
  file(RENAME "${dir}/pack" "${dir}/other/pack")
  file(CREATE_LINK "other/deep" "${dir}/lk" SYMBOLIC)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QVR1_MSU1_PACK=lk/../pack "${EXE}" ${args} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT "${out}${err}" MATCHES "${expect_text}")
    message(FATAL_ERROR "${CASE} (QVR1_MSU1_PACK=lk/../pack): exit code ${code}, the pack did not open\n${out}${err}")
  endif()
  set(ENV{QVR1_MSU1_PACK} "${dir}/other/pack")
elseif(CASE STREQUAL "second_copy")
  # Two copies on one user folder: the first holds it while it runs; the
  # second, started once the first is up, names the folder and ends.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 600)
  execute_process(COMMAND sh -c "\"$0\" \"$1\" >\"$2/first.log\" 2>&1 & sleep 2; \"$0\" \"$1\"; echo second=$?; wait $!; echo first=$?"
                          "${EXE}" "${CART}" "${dir}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT out MATCHES "second=5\n" OR NOT out MATCHES "first=0\n")
    message(FATAL_ERROR "${CASE}: expected the second copy to end with 5 and the first with 0\n${out}${err}")
  endif()
  if(NOT err MATCHES "The user folder [^\n]*/user is in use by another running copy")
    message(FATAL_ERROR "${CASE}: the second copy did not name the folder in use\n${err}")
  endif()
  message(STATUS "${CASE}: second copy exit code 5")
  return()
elseif(CASE STREQUAL "held_folder_xvfb")
  # Copies that meet a running copy's lock on the user folder read and write
  # nothing there: copy A runs with its cartridge by argument on a folder
  # whose windows.ini remembers a cartridge that is gone and whose key file
  # has the edition switched on (A itself runs with it forced off, so that
  # A leaves the file alone). Each further copy, hidden and with a window,
  # without an argument and with one, says the folder is in use (a hidden
  # one ends with 5; one with a window shows that box, and no picker),
  # and both files stay byte for byte.
  rerun_under_xvfb(200)
  unset(ENV{SDL_VIDEODRIVER})
  if(NOT WATCH_TOOL)
    message(FATAL_ERROR "${CASE}: no window watch tool given (-DWATCH_TOOL)")
  endif()
  set(user "${dir}/user")
  file(WRITE "${user}/windows.ini" "[Paths]\nQVR1=${dir}/gone.sfc\n")
  file(WRITE "${user}/mod_registry.ini" "Wren=1\n")
  # A ends by itself within a minute should the case stop early.
  execute_process(COMMAND sh -c "QVR1_WREN=0 QVR1_SMOKE_TEST_FRAMES=3600 \"$0\" \"$1\" </dev/null >\"$2/a.log\" 2>&1 & echo $! >\"$2/a.pid\""
                          "${EXE}" "${CART}" "${dir}")
  file(READ "${dir}/a.pid" a_pid)
  string(STRIP "${a_pid}" a_pid)
  macro(end_copy_a)
    execute_process(COMMAND sh -c "kill $0 2>/dev/null; while kill -0 $0 2>/dev/null; do sleep 0.1; done" "${a_pid}"
                    TIMEOUT 60)
  endmacro()
  macro(held_folder_fail text)
    end_copy_a()
    file(READ "${dir}/a.log" a_log)
    message(FATAL_ERROR "${CASE}: ${text}\ncopy A:\n${a_log}")
  endmacro()
  # A holds the folder once the kernel's lock table lists it (looked up,
  # not taken: a probe that took it could be what A meets).
  execute_process(COMMAND sh -c "i=0; while [ $i -lt 300 ] && ! grep -q \":$(stat -c %i \"$0\") \" /proc/locks; do sleep 0.1; i=$((i+1)); done; [ $i -lt 300 ]"
                          "${user}" RESULT_VARIABLE held TIMEOUT 60)
  if(NOT held EQUAL 0)
    held_folder_fail("copy A did not take the user folder")
  endif()
  file(READ "${user}/windows.ini" ini_before HEX)
  file(READ "${user}/mod_registry.ini" keys_before HEX)
  set(in_use "QVR1Recomp: The user folder [^\n]*/user is in use by another running copy of QVR1Recomp\\. Close it and start again\\.\n")
  foreach(run "hidden|" "hidden|${CART}" "window|" "window|${CART}")
    string(REPLACE "|" ";" fields "${run}")
    list(GET fields 0 mode)
    list(GET fields 1 cart)
    set(name "${mode} copy without an argument")
    if(cart)
      set(name "${mode} copy with its cartridge")
    endif()
    if(mode STREQUAL "hidden")
      run_program(code text ${cart})
      if(NOT code EQUAL 5 OR NOT text MATCHES "${in_use}")
        held_folder_fail("${name}: exit code ${code} (expected 5 and the folder in use)\n${text}")
      endif()
    else()
      # The box waits to be answered: the watch ends the copy once a named
      # window shows.
      unset(ENV{QVR1_SMOKE_TEST_HIDDEN})
      execute_process(COMMAND "${WATCH_TOOL}" watch 15000 1 "${dir}/window.log" -- "${EXE}" ${cart}
                      OUTPUT_VARIABLE text ERROR_VARIABLE err TIMEOUT 60)
      set(ENV{QVR1_SMOKE_TEST_HIDDEN} 1)
      if(NOT text MATCHES "\nwindow: QVR1Recomp\n" OR text MATCHES "Choose your" OR NOT text MATCHES "${in_use}")
        held_folder_fail("${name}: expected the in-use box and no picker\n${text}${err}")
      endif()
    endif()
    file(READ "${user}/windows.ini" ini HEX)
    file(READ "${user}/mod_registry.ini" keys HEX)
    if(NOT ini STREQUAL ini_before OR NOT keys STREQUAL keys_before)
      file(READ "${user}/windows.ini" ini)
      file(READ "${user}/mod_registry.ini" keys)
      held_folder_fail("${name} changed the held folder\nwindows.ini:\n${ini}\nmod_registry.ini:\n${keys}\n${text}")
    endif()
  endforeach()
  execute_process(COMMAND sh -c "kill -0 $0" "${a_pid}" RESULT_VARIABLE a_gone)
  if(NOT a_gone EQUAL 0)
    held_folder_fail("copy A ended before the copies that met its lock")
  endif()
  end_copy_a()
  message(STATUS "${CASE}: four copies met the lock (hidden ones exit 5, the windowed ones show the in-use box, no "
                 "picker); windows.ini and mod_registry.ini byte for byte")
  return()
elseif(CASE STREQUAL "graphics_test_xvfb" OR CASE STREQUAL "framegen_xvfb")
  # Under an X server of its own (xvfb_server.sh) with Mesa's software
  # Vulkan device: both halves of the self-test pass; with frame generation
  # forced the pacing log records in-between frames presented by the display
  # thread.
  skip_without_xvfb()
  unset(ENV{SDL_VIDEODRIVER})
  if(CASE STREQUAL "graphics_test_xvfb")
    set(case_args "--graphics-test")
  else()
    set(ENV{QVR1_FRAMEGEN} force)
    set(ENV{QVR1_SMOKE_TEST_FRAMES} 240)
    set(ENV{QVR1_PACING_LOG} "${dir}/pacing.jsonl")
    # The smallest window, so that the software device presents a frame well
    # within the half frame an in-between frame has for its slot.
    file(WRITE "${dir}/user/windows.ini" "[GraphicsV1]\nwindow_scale=1\n")
    set(case_args "${CART}")
  endif()
  execute_process(COMMAND bash "${xvfb_server}" "${EXE}" ${case_args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  # Skipped only where this machine has no Vulkan loader or device; any other
  # Direct3D failure fails the case.
  if("${out}${err}" MATCHES "Direct3D (presenter not selected: |unavailable \\()(libvulkan[^ ]* unavailable|D3D11CreateDevice failed)")
    message(STATUS "SKIPPED: no Vulkan loader or device here\n${out}${err}")
    return()
  endif()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${CASE}: exit code ${code}\n${out}${err}")
  endif()
  if(CASE STREQUAL "graphics_test_xvfb")
    foreach(line "WINDOWS_GRAPHICS_PASS: 12 modes" "WINDOWS_D3D11_PASS: flip-model swap chain; 12 modes")
      if(NOT out MATCHES "${line}")
        message(FATAL_ERROR "${CASE}: no '${line}' line\n${out}${err}")
      endif()
    endforeach()
  else()
    file(READ "${dir}/pacing.jsonl" log)
    if(NOT log MATCHES "\"presenter\":\"d3d11\"" OR NOT log MATCHES "\"mid_presented\":1,")
      message(FATAL_ERROR "${CASE}: the pacing log shows no in-between frame presented\n${out}${err}")
    endif()
  endif()
  message(STATUS "${CASE}: exit code ${code}")
  return()
elseif(CASE STREQUAL "hidden_boxes_xvfb")
  # A hidden run where a box could open (an X server of its own, no
  # offscreen driver) shows none: every start-up failure writes its line and
  # ends the run with its code at once, and the user folder's notice ends
  # nothing, so that run goes on to its frame count. A run with a window
  # keeps its box and waits on it.
  rerun_under_xvfb(280)
  unset(ENV{SDL_VIDEODRIVER})
  # Runs the program for one row: its own folder and user folder, the
  # variables given (NAME=value) set for that run alone, as they were after it.
  function(hidden_run name out_code out_text out_seconds)
    cmake_parse_arguments(RUN "" "WORKING_DIRECTORY;TIMEOUT" "ENV;COMMAND" ${ARGN})
    if(NOT RUN_TIMEOUT)
      set(RUN_TIMEOUT 30)
    endif()
    if(NOT RUN_WORKING_DIRECTORY)
      set(RUN_WORKING_DIRECTORY "${dir}/${name}")
    endif()
    set(names "")
    foreach(assignment IN LISTS RUN_ENV)
      string(FIND "${assignment}" "=" at)
      string(SUBSTRING "${assignment}" 0 ${at} var)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${assignment}" ${at} -1 value)
      if(DEFINED ENV{${var}})
        set(old_${var} "$ENV{${var}}")
      endif()
      set(ENV{${var}} "${value}")
      list(APPEND names "${var}")
    endforeach()
    string(TIMESTAMP start "%s")
    execute_process(COMMAND ${RUN_COMMAND} WORKING_DIRECTORY "${RUN_WORKING_DIRECTORY}" RESULT_VARIABLE code
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${RUN_TIMEOUT})
    string(TIMESTAMP end "%s")
    foreach(var IN LISTS names)
      if(DEFINED old_${var})
        set(ENV{${var}} "${old_${var}}")
      else()
        unset(ENV{${var}})
      endif()
    endforeach()
    math(EXPR seconds "${end} - ${start}")
    set(${out_code} "${code}" PARENT_SCOPE)
    set(${out_text} "${out}${err}" PARENT_SCOPE)
    set(${out_seconds} "${seconds}" PARENT_SCOPE)
  endfunction()

  # name|exit code|the line (a regular expression)
  set(rows
      "wrong_image|2|Unsupported QVR1 ROM: unsupported ROM \\(size=21 "
      "no_opengl|3|QVR1Recomp: [^\n]+"
      "folder_in_use|5|QVR1Recomp: The user folder [^\n]*/user is in use by another running copy of QVR1Recomp"
      "short_save|13|Unable to load in-game saves: [^\n]*expected exactly 2048 bytes"
      "state_input|20|QVR1Recomp: Unable to load QVR1_SAVESTATE_INPUT\\. State file [^\n]*/missing\\.state does not exist\\."
      "bundle_and_state|20|QVR1Recomp: QVR1_GLASSVAULT_STATE and QVR1_SAVESTATE_INPUT cannot be used together\\."
      "input_playback|20|Input playback failed: unable to open playback file"
      "wram_dump|20|WRAM dump setup failed: [^\n]+"
      "flight_recorder|20|Flight recorder setup failed: flight-recorder root path is too long"
      "assist_input|20|Assist test input failed: unable to open playback file"
      "startup_route|21|QVR1Recomp Playtest: unable to open script"
      "user_folder_notice|0|QVR1Recomp: The user folder [^\n]*/not-a-folder[^\n]*\n.*\\[smoke\\] complete host_frame=60")
  set(report "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 expect)
    list(GET fields 2 line)
    set(d "${dir}/${name}")
    file(MAKE_DIRECTORY "${d}/user")
    set(env "QVR1_USER_DIR=${d}/user")
    set(command "${EXE}" "${CART}")
    if(name STREQUAL "wrong_image")
      file(WRITE "${d}/wrong.sfc" "not a cartridge image")
      set(command "${EXE}" "${d}/wrong.sfc")
    elseif(name STREQUAL "no_opengl")
      list(APPEND env "SDL_VIDEODRIVER=dummy")
    elseif(name STREQUAL "folder_in_use")
      # Another holder of the folder's lock, as a running copy holds it.
      set(command flock "${d}/user" "${EXE}" "${CART}")
    elseif(name STREQUAL "short_save")
      file(MAKE_DIRECTORY "${d}/user/saves")
      string(REPEAT "0" 2047 zeros)
      file(WRITE "${d}/user/saves/save.srm" "${zeros}")
    elseif(name STREQUAL "state_input")
      list(APPEND env "QVR1_SAVESTATE_INPUT=${d}/missing.state")
    elseif(name STREQUAL "bundle_and_state")
      # Refused only once the state input loads: the final state of a first run.
      hidden_run(${name} code text seconds ENV ${env} "QVR1_SAVESTATE_OUTPUT=${d}/good.state" "QVR1_SMOKE_TEST_FRAMES=2"
                 COMMAND ${command})
      list(APPEND env "QVR1_SAVESTATE_INPUT=${d}/good.state" "QVR1_GLASSVAULT_STATE=${d}")
    elseif(name STREQUAL "input_playback")
      list(APPEND env "KESTRUN_INPUT_PLAY=${d}/missing-playback.txt")
    elseif(name STREQUAL "wram_dump")
      list(APPEND env "QVR1_WRAM_DUMP=1-2" "QVR1_WRAM_DUMP_PATH=${d}/absent/dump.bin")
    elseif(name STREQUAL "flight_recorder")
      string(REPEAT "r" 800 long)
      list(APPEND env "QVR1_FLIGHT_RECORDER=1" "QVR1_FLIGHT_RECORDER_DIR=${d}/${long}")
    elseif(name STREQUAL "assist_input")
      list(APPEND env "QVR1_ASSIST_TEST_INPUT=${d}/missing-assist.txt")
    elseif(name STREQUAL "startup_route")
      list(APPEND env "QVR1_STARTUP_SCRIPT=${d}/missing-route.txt")
    elseif(name STREQUAL "user_folder_notice")
      # A user folder that cannot be made: the run stays in its working
      # folder and says so.
      file(WRITE "${d}/not-a-folder" "")
      set(env "QVR1_USER_DIR=${d}/not-a-folder")
    endif()
    hidden_run(${name} code text seconds ENV ${env} COMMAND ${command})
    if(NOT code STREQUAL "${expect}" OR NOT text MATCHES "${line}")
      message(FATAL_ERROR "${CASE} (${name}): ended with '${code}' after ${seconds} s (expected ${expect} and "
                          "'${line}')\n${text}")
    endif()
    string(APPEND report " ${name}=${code}:${seconds}s")
  endforeach()
  # With a window the box stays and waits to be answered.
  unset(ENV{QVR1_SMOKE_TEST_HIDDEN})
  file(MAKE_DIRECTORY "${dir}/window/user")
  file(WRITE "${dir}/window/wrong.sfc" "not a cartridge image")
  hidden_run(window code text seconds ENV "QVR1_USER_DIR=${dir}/window/user" COMMAND "${EXE}" "${dir}/window/wrong.sfc"
             TIMEOUT 8)
  if(NOT code MATCHES "timeout" OR NOT text MATCHES "Unsupported QVR1 ROM: unsupported ROM")
    message(FATAL_ERROR "${CASE} (a window run): ended with '${code}' (expected its box to wait)\n${text}")
  endif()
  message(STATUS "${CASE}: ended with code and line:${report}; the window run's box waits")
  return()
elseif(CASE STREQUAL "hidden_no_cartridge_xvfb")
  # A hidden run without a cartridge where a picker could open (an X server
  # of its own, no offscreen driver) opens none and maps no window: it ends
  # at once with exit 0 and its line, after the line on a remembered
  # cartridge it refused (which goes from windows.ini). The window watch
  # listens for map events on the root window from before the run starts
  # until after it ends, so a window mapped for a moment is seen: a stand-in
  # that maps one for 20 ms, some time after its start (as a run would after
  # its start-up), is seen in every one of 8 runs. A run with a window shows
  # its picker, which the same watch sees.
  rerun_under_xvfb(200)
  unset(ENV{SDL_VIDEODRIVER})
  if(NOT WATCH_TOOL)
    message(FATAL_ERROR "${CASE}: no window watch tool given (-DWATCH_TOOL)")
  endif()
  # Runs a program under the watch: "ended: <code> after <ms> ms" or
  # "running after <ms> ms", a "window: <name>" line for each window mapped,
  # then the program's output. The limit is in milliseconds; with stop 1 the
  # watch ends at the first window with a name.
  function(watch_run out_text limit stop log)
    execute_process(COMMAND "${WATCH_TOOL}" watch ${limit} ${stop} "${log}" -- ${ARGN} OUTPUT_VARIABLE out
                    ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${CASE}: the window watch failed (${code})\n${out}${err}")
    endif()
    set(${out_text} "${out}${err}" PARENT_SCOPE)
  endfunction()
  foreach(run RANGE 1 8)
    math(EXPR delay "20 + 37 * ${run}")
    watch_run(out 8000 0 "${dir}/stand-in.log" "${WATCH_TOOL}" stand-in ${delay} 20)
    if(NOT out MATCHES "^ended: 0 after [0-9]+ ms\nwindow: ")
      message(FATAL_ERROR "${CASE}: the watch missed the window a stand-in mapped for 20 ms (run ${run})\n${out}")
    endif()
  endforeach()
  # name|windows.ini's Paths entry (none: no file)|the lines (a regular expression)
  set(no_cartridge "QVR1Recomp: no cartridge image was given: name it as the program's argument or in QVR1_ROM")
  set(rows
      "no_cartridge||${no_cartridge}"
      "remembered_gone|gone.sfc|QVR1Recomp: the remembered cartridge [^\n]*/gone.sfc was refused and forgotten: unable to open ROM: no such file\n${no_cartridge}"
      "remembered_pipe|pipe.sfc|QVR1Recomp: the remembered cartridge [^\n]*/pipe.sfc was refused and forgotten: unable to open ROM: the path is a named pipe\n${no_cartridge}")
  set(report "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 remembered)
    list(GET fields 2 lines)
    set(d "${dir}/${name}")
    file(MAKE_DIRECTORY "${d}/user")
    set(ENV{QVR1_USER_DIR} "${d}/user")
    if(remembered)
      file(WRITE "${d}/user/windows.ini" "[Paths]\nQVR1=${d}/${remembered}\n")
      if(remembered STREQUAL "pipe.sfc")
        execute_process(COMMAND mkfifo "${d}/pipe.sfc")
      endif()
    endif()
    # QVR1_ROM set but empty counts as not given.
    set(ENV{QVR1_ROM} "")
    watch_run(out 8000 0 "${d}/log" "${EXE}")
    set(err "")
    unset(ENV{QVR1_ROM})
    set(ini "")
    if(EXISTS "${d}/user/windows.ini")
      file(READ "${d}/user/windows.ini" ini)
    endif()
    if(NOT out MATCHES "^ended: 0 after ([0-9]+) ms\n" OR out MATCHES "\nwindow: " OR NOT out MATCHES "${lines}"
       OR ini MATCHES "QVR1=")
      message(FATAL_ERROR "${CASE} (${name}): expected exit 0 within 8 s, no window, the lines '${lines}' and no "
                          "remembered cartridge left\n${out}${err}\nwindows.ini:\n${ini}")
    endif()
    string(REGEX MATCH "^ended: 0 after ([0-9]+) ms" ended "${out}")
    string(APPEND report " ${name}=${CMAKE_MATCH_1}ms")
  endforeach()
  # A run with a window shows the picker and waits there.
  unset(ENV{QVR1_SMOKE_TEST_HIDDEN})
  file(MAKE_DIRECTORY "${dir}/window/user")
  set(ENV{QVR1_USER_DIR} "${dir}/window/user")
  watch_run(out 15000 1 "${dir}/window/log" "${EXE}")
  set(err "")
  if(NOT out MATCHES "^running after [0-9]+ ms\n" OR NOT out MATCHES "\nwindow: Choose your QVR1 USA v1.0 ROM\n")
    message(FATAL_ERROR "${CASE} (a window run): expected the picker to be shown and to wait\n${out}${err}")
  endif()
  message(STATUS "${CASE}: a stand-in's 20 ms window seen in 8 of 8 runs; exit 0, no window:${report}; the window "
                 "run shows its picker")
  return()
elseif(CASE STREQUAL "long_names_keep_their_reasons")
  # Lines that name long names say why whole on standard error, in a user
  # folder of 2,400 bytes: QVR1_INPUT_RECORD naming a folder, the final
  # state and the in-game save each a link to a link to a missing file (the
  # link's target and where the chain ends), QVR1_WRAM_DUMP_PATH in a
  # folder that is not there and a chain of links, and a final state of
  # 1,200 bytes in a folder that is not there and in one this user may not
  # write ("Permission denied").
  make_long_folder(user "${dir}/user" 2400 "u")
  file(MAKE_DIRECTORY "${user}/rec" "${user}/saves")
  set(ENV{QVR1_USER_DIR} "${user}")
  file(CREATE_LINK "${user}/mid-out.state" "${user}/out.state" SYMBOLIC)
  file(CREATE_LINK "/media/me/SyncDrive/out.state" "${user}/mid-out.state" SYMBOLIC)
  file(CREATE_LINK "${user}/saves/mid.srm" "${user}/saves/save.srm" SYMBOLIC)
  file(CREATE_LINK "/media/me/SyncDrive/Saves/save.srm" "${user}/saves/mid.srm" SYMBOLIC)
  file(CREATE_LINK "${user}/mid-dump.bin" "${user}/dump.bin" SYMBOLIC)
  file(CREATE_LINK "/media/me/SyncDrive/dump.bin" "${user}/mid-dump.bin" SYMBOLIC)
  string(REPEAT "s" 200 name_part)
  set(absent "absent/${name_part}/${name_part}/${name_part}/${name_part}/${name_part}")
  string(LENGTH "${absent}" n)
  math(EXPR k "1200 - ${n} - 1 - 11")
  string(SUBSTRING "${name_part}" 0 ${k} piece)
  string(APPEND absent "/${piece}final.state")
  string(LENGTH "${absent}" n)
  if(NOT n EQUAL 1200)
    message(FATAL_ERROR "${CASE}: the final state's name has ${n} bytes, not 1200")
  endif()
  set(note " (relative to ${user})")
  # run|variables|exit code|lines
  set(chain_words "what it names (${user}/mid-out.state) leads to /media/me/SyncDrive/out.state, which does not exist")
  set(save_words "what it names (${user}/saves/mid.srm) leads to /media/me/SyncDrive/Saves/save.srm, which does not exist")
  set(dump_words "what it names (${user}/mid-dump.bin) leads to /media/me/SyncDrive/dump.bin, which does not exist")
  set(runs chains dump_folder dump_chain state_folder)
  set(chains_env QVR1_INPUT_RECORD=rec QVR1_SAVESTATE_OUTPUT=out.state)
  set(chains_code 13)
  set(chains_lines
      "[session] QVR1_INPUT_RECORD is off: cannot write rec${note}: it is a directory\n"
      "final snapshot failed: cannot follow the link out.state: ${chain_words}${note}\n"
      "[sram] cannot follow the link saves/save.srm: ${save_words}\n"
      "Unable to write in-game saves: Cannot write saves/save.srm${note} (cannot follow the link saves/save.srm: ${save_words}). The game is not saved until it names a file.\n")
  set(dump_folder_env QVR1_WRAM_DUMP=100-101 QVR1_WRAM_DUMP_PATH=nodir/d)
  set(dump_folder_code 20)
  set(dump_folder_lines
      "WRAM dump setup failed: unable to allocate/open WRAM dump outputs: cannot open nodir/d${note}: No such file or directory")
  set(dump_chain_env QVR1_WRAM_DUMP=100-101 QVR1_WRAM_DUMP_PATH=dump.bin)
  set(dump_chain_code 20)
  set(dump_chain_lines
      "WRAM dump setup failed: unable to allocate/open WRAM dump outputs: cannot follow the link dump.bin${note}: ${dump_words}")
  set(state_folder_env QVR1_SMOKE_TEST_FRAMES=2 "QVR1_SAVESTATE_OUTPUT=${absent}")
  set(state_folder_code 22)
  set(state_folder_lines
      "final snapshot failed: cannot create the temporary file beside ${absent}: No such file or directory${note}\n")
  # The same name in a folder this user may not write (as root, the runs
  # are uid 65534's, the case's folders open to it).
  string(REPLACE "absent/" "locked/" denied "${absent}")
  get_filename_component(denied_folder "${user}/${denied}" DIRECTORY)
  file(MAKE_DIRECTORY "${denied_folder}")
  set(as "")
  set(left_out "")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    find_program(setpriv setpriv)
    if(setpriv)
      execute_process(COMMAND find "${dir}" -type d -exec chmod 0777 {} +)
      set(as "${setpriv}" --reuid=65534 --regid=65534 --clear-groups)
      # The folders above the case's own (TMPDIR's) may be closed to it.
      execute_process(COMMAND ${as} sh -c "test -x \"$0\" && test -r \"$1\" && test -x \"$2\"" "${EXE}" "${CART}"
                              "${user}" RESULT_VARIABLE can_drop)
      if(can_drop EQUAL 0)
        list(APPEND runs state_denied)
      else()
        set(left_out " (state_denied left out: uid 65534 cannot reach ${EXE}, ${CART} or the user folder, needed as root)")
      endif()
    else()
      set(left_out " (state_denied left out: setpriv not installed, needed as root)")
    endif()
  else()
    list(APPEND runs state_denied)
  endif()
  file(CHMOD "${denied_folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
       WORLD_EXECUTE)
  set(state_denied_env QVR1_SMOKE_TEST_FRAMES=2 "QVR1_SAVESTATE_OUTPUT=${denied}")
  set(state_denied_code 22)
  set(state_denied_lines
      "final snapshot failed: cannot create the temporary file beside ${denied}: Permission denied${note}\n")
  foreach(run IN LISTS runs)
    if(run STREQUAL "state_folder")
      file(REMOVE "${user}/saves/save.srm")
    endif()
    set(run_as "")
    if(run STREQUAL "state_denied")
      set(run_as ${as})
    endif()
    execute_process(COMMAND ${run_as} "${CMAKE_COMMAND}" -E env ${${run}_env} "${EXE}" ${args}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code EQUAL ${${run}_code})
      message(FATAL_ERROR "${CASE} (${run}): exit code ${code}, expected ${${run}_code}\n${out}${err}")
    endif()
    foreach(line IN LISTS ${run}_lines)
      string(FIND "${out}${err}" "${line}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${CASE} (${run}): the output lacks\n${line}\n---\n${out}${err}")
      endif()
    endforeach()
  endforeach()
  file(CHMOD "${denied_folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  message(STATUS "${CASE}: every line whole in a 2,400-byte user folder: ${runs}${left_out}")
  return()
elseif(CASE STREQUAL "long_names_are_written")
  # A user folder of 4,083 bytes (windows.ini in it a name of 4,095) under
  # TMPDIR and the final snapshot a name of 4,095 bytes in it: the
  # temporary files that killed writes left beside both (their full names
  # past 4,095 bytes) go at the start, the snapshot is written, and nothing
  # else is left. The folder is removed at the end.
  make_scratch_folder(top qvr1_long_user_)
  make_long_folder(user "${top}" 4083 "u")
  set(state "${user}/final.state")
  string(LENGTH "${state}" state_length)
  # Made from inside the folder: their full names are longer than the
  # system takes.
  execute_process(COMMAND touch -d "1 hour ago" .windows.ini.qvr1-4242-1.tmp .final.state.qvr1-4242-2.tmp
                  WORKING_DIRECTORY "${user}" RESULT_VARIABLE touched)
  set(ENV{QVR1_USER_DIR} "${user}")
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 5)
  set(ENV{QVR1_SAVESTATE_OUTPUT} "${state}")
  run_program(code text ${args})
  execute_process(COMMAND ls -A WORKING_DIRECTORY "${user}" OUTPUT_VARIABLE left OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(head "")
  if(left STREQUAL "final.state")
    file(READ "${state}" head LIMIT 4 HEX)
  endif()
  execute_process(COMMAND rm -rf -- "${top}")
  # "SLTR", a state file's first bytes.
  if(NOT touched EQUAL 0 OR NOT state_length EQUAL 4095 OR NOT code EQUAL 0 OR NOT head STREQUAL "534c5452"
     OR NOT text MATCHES "user folder: removed 1 temporary file\\(s\\) left by unfinished saves"
     OR NOT text MATCHES "QVR1_SAVESTATE_OUTPUT: removed 1 temporary file\\(s\\) of [^\n]*/final\\.state")
    message(FATAL_ERROR "${CASE}: a final state of ${state_length} bytes: exit code ${code}, the user folder holds "
                        "'${left}' (expected final.state, a state file)\n${text}")
  endif()
  message(STATUS "${CASE}: the final state written at 4,095 bytes, both leftovers swept")
  return()
elseif(CASE STREQUAL "unopenable_settings_file")
  # A windows.ini the system cannot follow for its links (a link to itself,
  # a loop of two, a chain of 41 links to a file that is there): the start
  # says the file cannot be opened and why, in the system's words, and the
  # run goes on with the defaults.
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 2)
  file(MAKE_DIRECTORY "${dir}/self" "${dir}/two" "${dir}/chain")
  file(CREATE_LINK "windows.ini" "${dir}/self/windows.ini" SYMBOLIC)
  file(CREATE_LINK "a.ini" "${dir}/two/windows.ini" SYMBOLIC)
  file(CREATE_LINK "windows.ini" "${dir}/two/a.ini" SYMBOLIC)
  file(WRITE "${dir}/chain/real.ini" "[Host]\nHaptics=0\n")
  file(CREATE_LINK "l1" "${dir}/chain/windows.ini" SYMBOLIC)
  foreach(i RANGE 1 40)
    math(EXPR next "${i} + 1")
    if(i EQUAL 40)
      set(next_name "real.ini")
    else()
      set(next_name "l${next}")
    endif()
    file(CREATE_LINK "${next_name}" "${dir}/chain/l${i}" SYMBOLIC)
  endforeach()
  foreach(row self two chain)
    file(REAL_PATH "${dir}/${row}" user)
    set(ENV{QVR1_USER_DIR} "${user}")
    run_program(code text ${args})
    string(CONCAT line "warning: settings file ${user}/windows.ini cannot be opened: Too many levels of symbolic "
           "links: defaults are in use and settings are not saved\n")
    string(FIND "${text}" "${line}" at)
    if(NOT code EQUAL 0 OR at EQUAL -1 OR NOT text MATCHES "\\[smoke\\] complete host_frame=2")
      message(FATAL_ERROR "${CASE} (${row}): exit code ${code} (expected 0, a run of 2 frames and\n${line})\n${text}")
    endif()
  endforeach()
  message(STATUS "${CASE}: windows.ini a link to itself, a loop of two and a chain of 41 links: the start said "
                 "the system's reason each time and ran on the defaults")
elseif(CASE STREQUAL "long_user_folder_links")
  # Files of a long user folder kept through links (a save kept in a synced
  # folder) are written at their targets, each link followed from the
  # folder it is in, and the leftovers of killed saves are swept from the
  # folder itself, however long the full names on the way:
  #   short_targets  a user folder of 4,085 bytes: saves/save.srm, the final
  #                  state and the quick save (input frame 5) links to short
  #                  absolute names;
  #   settings       a user folder of 4,083 bytes (windows.ini a name of
  #                  4,095): windows.ini -> sync/windows.ini, its target's
  #                  full name 4,100 bytes, saved at the start (fullscreen
  #                  at start writes the rows it lacks);
  #   leftover       a user folder of 4,090 bytes holding
  #                  saves/.save.srm.qvr1-99999-1.tmp an hour old;
  #   far_target     a user folder of 3,000 bytes: saves/save.srm a link to
  #                  a target in it whose folder's full name passes 4,095
  #                  bytes (4,211).
  # Everything is made and looked at from inside the folders (the full
  # names pass what one call takes); the scratch folder goes at the end.
  make_scratch_folder(top qvr1_long_links_)
  macro(links_fail why)
    execute_process(COMMAND rm -rf -- "${top}")
    message(FATAL_ERROR "${CASE} (${run}): ${why}\n${text}")
  endmacro()
  # Runs a command in a folder; the case fails where it does.
  macro(links_in folder)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${folder}" RESULT_VARIABLE done ERROR_VARIABLE why)
    if(NOT done EQUAL 0)
      links_fail("'${ARGN}' failed in the folder: ${why}")
    endif()
  endmacro()
  file(MAKE_DIRECTORY "${top}/t")
  string(REPEAT "0" 2048 zeros)
  file(WRITE "${top}/zeros" "${zeros}")
  file(WRITE "${top}/assist.txt" "0*5\n4*2\n0*100\n")
  # Fullscreen at start writes the rows windows.ini lacks: a save of it.
  file(WRITE "${top}/windows.ini" "[GraphicsV1]\nfullscreen=1\n")
  set(ENV{QVR1_SMOKE_TEST_FRAMES} 60)
  set(report "")
  foreach(run short_targets settings leftover far_target)
    set(text "")
    set(length_short_targets 4085)
    set(length_settings 4083)
    set(length_leftover 4090)
    set(length_far_target 3000)
    make_long_folder(user "${top}/${run}" ${length_${run}} "u")
    string(LENGTH "${user}" n)
    if(NOT n EQUAL ${length_${run}})
      links_fail("a user folder of ${n} bytes, not ${length_${run}}")
    endif()
    links_in("${user}" mkdir saves)
    unset(ENV{QVR1_SAVESTATE_OUTPUT})
    unset(ENV{QVR1_ASSIST_TEST_INPUT})
    set(lines "")
    if(run STREQUAL "short_targets")
      # Each target is there (a link that leads nowhere is refused).
      file(COPY_FILE "${top}/zeros" "${top}/t/save.srm")
      file(WRITE "${top}/t/final.state" "old")
      file(WRITE "${top}/t/quick.state" "old")
      links_in("${user}" ln -s "${top}/t/save.srm" saves/save.srm)
      links_in("${user}" ln -s "${top}/t/final.state" final.state)
      links_in("${user}" ln -s "${top}/t/quick.state" quicksave.state)
      set(ENV{QVR1_SAVESTATE_OUTPUT} final.state)
      set(ENV{QVR1_ASSIST_TEST_INPUT} "${top}/assist.txt")
      set(lines "[sram] saved saves/save.srm (2048 bytes)\n")
    elseif(run STREQUAL "settings")
      links_in("${user}" mkdir sync)
      links_in("${user}" cp "${top}/windows.ini" sync/windows.ini)
      links_in("${user}" ln -s sync/windows.ini windows.ini)
    elseif(run STREQUAL "leftover")
      links_in("${user}" touch -d "1 hour ago" saves/.save.srm.qvr1-99999-1.tmp)
      set(lines "user folder: removed 1 temporary file(s) left by unfinished saves\n")
    else()
      string(REPEAT "f" 200 part)
      set(held "deep/${part}/${part}/${part}/${part}/${part}/${part}")
      links_in("${user}" mkdir -p "${held}")
      links_in("${user}" cp "${top}/zeros" "${held}/save.srm")
      links_in("${user}" ln -s "../${held}/save.srm" saves/save.srm)
      set(lines "[sram] saved saves/save.srm (2048 bytes)\n")
    endif()
    set(ENV{QVR1_USER_DIR} "${user}")
    run_program(code text ${args})
    if(NOT code EQUAL 0)
      links_fail("exit code ${code}, expected 0")
    endif()
    foreach(line IN LISTS lines)
      string(FIND "${text}" "${line}" at)
      if(at EQUAL -1)
        links_fail("the output lacks\n${line}")
      endif()
    endforeach()
    if(text MATCHES "cannot follow|settings not saved|unable to save|Unable to write|Save write error|final snapshot failed")
      links_fail("a file was not written")
    endif()
    # What the links name now: each link kept, each target written.
    if(run STREQUAL "short_targets")
      links_in("${user}" test -L saves/save.srm -a -L final.state -a -L quicksave.state)
      # "SLTR", a state file's first bytes.
      file(READ "${top}/t/final.state" final_head LIMIT 4 HEX)
      file(READ "${top}/t/quick.state" quick_head LIMIT 4 HEX)
      file(SIZE "${top}/t/save.srm" save_size)
      execute_process(COMMAND cmp -s "${top}/t/save.srm" "${top}/zeros" RESULT_VARIABLE same)
      if(NOT final_head STREQUAL "534c5452" OR NOT quick_head STREQUAL "534c5452" OR NOT save_size EQUAL 2048
         OR same EQUAL 0)
        links_fail("expected states at the final state's and the quick save's targets and the save's written (heads '${final_head}' and '${quick_head}', a save of ${save_size} bytes, cmp ${same})")
      endif()
    elseif(run STREQUAL "settings")
      links_in("${user}" test -L windows.ini)
      links_in("${user}" grep -q "^screen=" sync/windows.ini)
    elseif(run STREQUAL "leftover")
      links_in("${user}" test ! -e saves/.save.srm.qvr1-99999-1.tmp -a -f saves/save.srm)
    else()
      links_in("${user}" test -L saves/save.srm)
      execute_process(COMMAND stat -L -c %s saves/save.srm WORKING_DIRECTORY "${user}" OUTPUT_VARIABLE save_size
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
      execute_process(COMMAND cmp -s saves/save.srm "${top}/zeros" WORKING_DIRECTORY "${user}" RESULT_VARIABLE same)
      if(NOT save_size EQUAL 2048 OR same EQUAL 0)
        links_fail("expected the save written at the far target (${save_size} bytes, cmp ${same})")
      endif()
    endif()
    # No temporary file is left anywhere.
    execute_process(COMMAND find . -name "*.qvr1-*.tmp" WORKING_DIRECTORY "${top}" OUTPUT_VARIABLE stray)
    if(NOT stray STREQUAL "")
      links_fail("temporary files are left: ${stray}")
    endif()
    string(APPEND report " ${run}")
  endforeach()
  execute_process(COMMAND rm -rf -- "${top}")
  message(STATUS "${CASE}: written through their links and swept in long user folders:${report}")
  return()
elseif(CASE STREQUAL "long_names_whole_or_refused")
  # A name too long for what holds it is refused with its reason, never cut
  # into another file's name: windows.ini in a user folder of 4,084 bytes
  # (a folder "windows.in" there, which the cut would name) reads as
  # defaults and says the name is too long, while the in-game save is
  # written; QVR1_OAM_LOG with a 506-byte base (its .jsonl past 511 bytes)
  # is off and its .bin keeps its bytes; a pacing log of 1,200 bytes says
  # why it has no status file.
  make_long_folder(user "${dir}/user" 4084 "u")
  file(MAKE_DIRECTORY "${user}/windows.in")
  make_long_folder(oam_folder "${dir}/oam" 502 "o")
  set(oam "${oam_folder}/oam")
  file(WRITE "${oam}.bin" "kept!\n")
  make_long_folder(pacing_folder "${dir}/pacing" 1099 "p")
  string(REPEAT "q" 100 pacing_name)
  set(pacing "${pacing_folder}/${pacing_name}")
  foreach(name user oam pacing)
    string(LENGTH "${${name}}" n)
    list(APPEND lengths ${n})
  endforeach()
  if(NOT lengths STREQUAL "4084;506;1200")
    message(FATAL_ERROR "${CASE}: names of ${lengths} bytes, not 4084, 506 and 1200")
  endif()
  set(ENV{QVR1_USER_DIR} "${user}")
  set(ENV{QVR1_OAM_LOG} "${oam}")
  set(ENV{QVR1_PACING_LOG} "${pacing}")
  run_program(code text ${args})
  # The save is looked for from inside the user folder: its full name passes
  # what the system takes.
  execute_process(COMMAND test -f saves/save.srm WORKING_DIRECTORY "${user}" RESULT_VARIABLE no_save)
  # Removed from there too, before anything can fail: the case's own removal
  # goes by full names.
  execute_process(COMMAND rm -rf saves WORKING_DIRECTORY "${user}")
  file(READ "${oam}.bin" bin)
  set(lines
      "warning: settings file ${user}/windows.ini cannot be used: the name is too long (more than 4,095 characters): defaults are in use and settings are not saved\n"
      "[session] QVR1_OAM_LOG is off: cannot open ${oam}.jsonl: the name is longer than 511 bytes\n"
      "[pacing] no status file: ${pacing}.status.json is too long (more than 1,199 bytes)\n"
      "[pacing] incomplete diagnostic log: dropped=0 errors=0 status=0\n"
      "[mod] ${user}/mod_registry.ini cannot be opened: File name too long; it is ignored and the defaults apply\n")
  foreach(line IN LISTS lines)
    string(FIND "${text}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${CASE}: the output lacks\n${line}---\n${text}")
    endif()
  endforeach()
  if(NOT code EQUAL 0 OR text MATCHES "windows\\.in([^i]|$)" OR NOT no_save EQUAL 0 OR NOT bin STREQUAL "kept!\n"
     OR EXISTS "${oam}.jsonl")
    message(FATAL_ERROR "${CASE}: expected exit 0, no line naming windows.in, saves/save.srm written and "
                        "${oam}.bin kept (exit ${code}, save test ${no_save}, .bin '${bin}')\n${text}")
  endif()
  # A cartridge argument of 4,195 bytes whose first 4,095 name the test
  # cartridge (its full name past 4,095 bytes too) is refused whole with the
  # system's reason, never cut into that cartridge's name and run.
  make_long_folder(cart_folder "${dir}/cart" 4061 "c")
  file(COPY_FILE "${CART}" "${cart_folder}/tone_cart.sfc")
  string(REPEAT "./" 10 dots)
  string(REPEAT "x" 100 tail)
  set(cut_name "${cart_folder}/${dots}tone_cart.sfc")
  string(LENGTH "${cut_name}" cut_length)
  set(ENV{QVR1_USER_DIR} "${dir}/user")
  unset(ENV{QVR1_OAM_LOG})
  unset(ENV{QVR1_PACING_LOG})
  run_program(code text "${cut_name}${tail}")
  if(NOT cut_length EQUAL 4095 OR NOT code EQUAL 2 OR NOT text MATCHES "unable to open ROM: File name too long"
     OR text MATCHES "\\[smoke\\]")
    message(FATAL_ERROR "${CASE}: a cartridge argument whose first ${cut_length} bytes name the cartridge: exit "
                        "${code} (expected 2, 'unable to open ROM: File name too long' and no run)\n${text}")
  endif()
  message(STATUS "${CASE}: windows.ini refused whole in a 4,084-byte user folder, the save written; the OAM log off "
                 "with its .bin kept; the pacing log says why it has no status file; a 4,195-byte cartridge "
                 "argument refused whole")
  return()
elseif(CASE STREQUAL "listing_check")
  # The test cartridge holds none of the game's code: every translated
  # routine with a listing runs interpreted, and the log says so.
  set(expect_text "listing check: [A-Za-z_0-9]+ \\(\\$[0-9A-F:]+\\): \\$[0-9A-F:]+ is \\$[0-9A-F]+ in this cartridge, \\$[0-9A-F]+ in the listing.*listing check: (1 routine runs interpreted: its|([2-9]|[1-9][0-9]+) routines run interpreted: their) bytes differ from this cartridge")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

run_program(code text ${args})
if(NOT code STREQUAL "${expect_code}")
  message(FATAL_ERROR "${CASE}: exit code ${code}, expected ${expect_code}\n${text}")
endif()
if(expect_text AND NOT text MATCHES "${expect_text}")
  message(FATAL_ERROR "${CASE}: output lacks '${expect_text}'\n${text}")
endif()
if(expect_file)
  if(NOT EXISTS "${expect_file}")
    message(FATAL_ERROR "${CASE}: ${expect_file} was not written\n${text}")
  endif()
  file(READ "${expect_file}" head LIMIT 4)
  if(NOT head STREQUAL "QVR1")
    message(FATAL_ERROR "${CASE}: ${expect_file} does not hold the cartridge's signature")
  endif()
endif()
message(STATUS "${CASE}: exit code ${code}")
