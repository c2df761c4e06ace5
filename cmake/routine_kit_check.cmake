# The narrow kit of the routine files, checked (cmake -P):
#
# 1. What a routine file may include (the label header, which brings in the
#    kit, and the parts of the WRAM names, game/wram/*.h), preprocessed,
#    reaches none of the runtime's headers that routines must not see: the
#    interpreter bridge, the I/O routing, the dispatch table, the call traces
#    and the interpreter. Compiled, the probe shows that the parts go
#    together: no name is given two addresses in two parts.
# 2. Every routine file and shared body under the bank folders includes only
#    the label header, parts of the WRAM names (wram/<part>.h) and headers of
#    the bank folders, and calls no runtime internals by hand (the kit has a
#    form for each).
#
# Variables: CXX (the compiler), INCLUDES (include folders separated by "|"),
# WORK (a folder for the probe file), ROUTINES (the folder holding the bank
# folders and wram/), EXTRA (optional: one more header the probe includes, to show that
# the check sees it).

set(forbidden_headers "interp_bridge|io_routing|dispatch|call_trace|interp65816[A-Za-z0-9_]*")
set(internal_calls
    "bus_read8|bus_read16|bus_write8|bus_write16|entry_kind|recomp_[a-z_]+|lle_[a-z_]+|interp_[a-z_]+"
    "|kit_forward|kit_stub_[a-z]+|kit_void_alias|kit_host_[a-z]+_set|g_[a-z_]+")
string(JOIN "" internal_calls ${internal_calls})

set(failures "")

# ---- 1. The headers a routine file sees ----------------------------------------
string(REPLACE "|" ";" include_list "${INCLUDES}")
set(include_flags "-I${ROUTINES}")
foreach(dir IN LISTS include_list)
  if(dir)
    list(APPEND include_flags "-I${dir}")
  endif()
endforeach()
set(probe "${WORK}/routine_kit_probe.cpp")
set(probe_text "#include \"recomp_labels.h\"\n")
file(GLOB wram_parts RELATIVE "${ROUTINES}" "${ROUTINES}/wram/*.h")
list(SORT wram_parts)
foreach(part IN LISTS wram_parts)
  string(APPEND probe_text "#include \"${part}\"\n")
endforeach()
if(EXTRA)
  string(APPEND probe_text "#include \"${EXTRA}\"\n")
endif()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${probe}" "${probe_text}")
execute_process(COMMAND "${CXX}" -std=c++20 -E ${include_flags} "${probe}"
                OUTPUT_VARIABLE preprocessed ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "routine_kit_check: the probe does not preprocess:\n${errors}")
endif()
# The line markers name every header the preprocessor entered.
string(REGEX MATCHALL "# [0-9]+ \"[^\"\n]*\"" markers "${preprocessed}")
set(seen "")
foreach(m IN LISTS markers)
  if(m MATCHES "\"(.*[/\\\\])?((${forbidden_headers})\\.h)\"$")
    list(APPEND seen "${CMAKE_MATCH_2}")
  endif()
endforeach()
list(REMOVE_DUPLICATES seen)
foreach(h IN LISTS seen)
  string(APPEND failures "the routine kit exposes ${h}\n")
endforeach()
if(NOT markers)
  string(APPEND failures "the preprocessor wrote no line markers: nothing was checked\n")
endif()
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${include_flags} "${probe}"
                ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND failures "the headers a routine file may include do not compile together:\n${errors}\n")
endif()
# The probe has served: a check leaves no file behind.
file(REMOVE "${probe}")

# ---- 2. The routine files ----------------------------------------------------------
file(GLOB routine_files "${ROUTINES}/[0-9a-f][0-9a-f]/*.cpp" "${ROUTINES}/[0-9a-f][0-9a-f]/*.h")
foreach(f IN LISTS routine_files)
  file(RELATIVE_PATH rel "${ROUTINES}" "${f}")
  file(READ "${f}" content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      set(inc "${CMAKE_MATCH_1}")
      get_filename_component(dir "${f}" DIRECTORY)
      if(NOT (inc STREQUAL "recomp_labels.h"
              OR (inc MATCHES "^wram/[A-Za-z0-9_]+\\.h$" AND EXISTS "${ROUTINES}/${inc}")
              OR (inc MATCHES "^([0-9a-f][0-9a-f]/)?[A-Za-z0-9_]+\\.h$"
                  AND (EXISTS "${dir}/${inc}" OR EXISTS "${ROUTINES}/${inc}"))))
        string(APPEND failures "${rel}:${n}: includes ${inc} (routine files include the label header, "
                               "WRAM name parts (wram/<part>.h) and shared bodies only)\n")
      endif()
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])(${internal_calls})([^A-Za-z0-9_]|$)")
      string(APPEND failures "${rel}:${n}: uses ${CMAKE_MATCH_2} (a runtime internal; use the kit's form)\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "routine_kit_check:\n${failures}")
endif()
list(LENGTH routine_files count)
message(STATUS "routine_kit_check: the kit exposes no runtime internals; ${count} routine files checked")
