# Runs a wait cartridge for 60 frames, plainly and with a state saved and
# reloaded after every frame, and checks bytes of its WRAM: CHECKS is a
# comma-separated list of ADDR:MIN:MAX (ADDR in hexadecimal). Both runs must
# end with status 0. The WRAM file is removed afterwards.
# cmake -DRUNNER=... -DCART=... -DWRAM=... -DCHECKS=... -P wait_cart.cmake
string(REPLACE "," ";" CHECKS "${CHECKS}")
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
    list(GET check 0 addr)
    list(GET check 1 low)
    list(GET check 2 high)
    math(EXPR offset "0x${addr}")
    file(READ "${WRAM}" hex OFFSET ${offset} LIMIT 1 HEX)
    math(EXPR value "0x${hex}")
    if(value LESS low OR value GREATER high)
      file(REMOVE "${WRAM}")
      message(FATAL_ERROR "${CART}, ${run} run: $${addr} = ${value} after 60 frames, not ${low} to ${high}")
    endif()
    message(STATUS "${run} run: $${addr} = ${value}")
  endforeach()
endforeach()
file(REMOVE "${WRAM}")
