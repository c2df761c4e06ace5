# Runs a test cartridge for 60 frames, plainly and with a state saved and
# reloaded after every frame, and checks values in its WRAM: CHECKS is a
# comma-separated list of WHAT:MIN:MAX, where WHAT is a byte's address in
# hexadecimal, with a "w" after it for the little-endian word there, or two
# of these with a "-" between them for their difference. Both runs must end
# with status 0. The WRAM file is removed afterwards.
# cmake -DRUNNER=... -DCART=... -DWRAM=... -DCHECKS=... -P wait_cart.cmake
string(REPLACE "," ";" CHECKS "${CHECKS}")

# The byte or word an operand names.
function(wram_value operand out)
  set(width 1)
  if(operand MATCHES "^([0-9A-Fa-f]+)w$")
    set(width 2)
    set(operand "${CMAKE_MATCH_1}")
  endif()
  math(EXPR offset "0x${operand}")
  file(READ "${WRAM}" hex OFFSET ${offset} LIMIT ${width} HEX)
  if(width EQUAL 2)
    string(SUBSTRING "${hex}" 0 2 low)
    string(SUBSTRING "${hex}" 2 2 high)
    set(hex "${high}${low}")
  endif()
  math(EXPR value "0x${hex}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

foreach(extra "" "--state-every;1")
  string(REPLACE ";" " " run "plain${extra}")
  string(REPLACE "plain-" "-" run "${run}")
  execute_process(
    COMMAND "${RUNNER}" "${CART}" --frames 60 --wram "${WRAM}" ${extra}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    file(REMOVE "${WRAM}")
    message(FATAL_ERROR "the ${run} run ended with status ${result}:\n${out}\n${err}")
  endif()
  foreach(check IN LISTS CHECKS)
    string(REPLACE ":" ";" check "${check}")
    list(GET check 0 what)
    list(GET check 1 low)
    list(GET check 2 high)
    string(REPLACE "-" ";" operands "${what}")
    list(GET operands 0 first)
    wram_value(${first} value)
    list(LENGTH operands count)
    if(count EQUAL 2)
      list(GET operands 1 second)
      wram_value(${second} other)
      math(EXPR value "${value} - ${other}")
    endif()
    string(REPLACE "-" " - $" shown "$${what}")
    if(value LESS low OR value GREATER high)
      file(REMOVE "${WRAM}")
      message(FATAL_ERROR "${CART}, ${run} run: ${shown} = ${value} after 60 frames, not ${low} to ${high}")
    endif()
    message(STATUS "${run} run: ${shown} = ${value}")
  endforeach()
endforeach()
file(REMOVE "${WRAM}")
