# Folders for the test cases run as cmake scripts.

# make_scratch_folder(out prefix): a new folder "<TMPDIR>/<prefix>XXXXXX" of
# this run's own (mktemp -d; /tmp where TMPDIR is unset or empty), its name
# in out; a case that cannot make one stops with the reason.
function(make_scratch_folder out prefix)
  set(tmp "$ENV{TMPDIR}")
  if(tmp STREQUAL "")
    set(tmp /tmp)
  endif()
  execute_process(COMMAND mktemp -d "${tmp}/${prefix}XXXXXX" RESULT_VARIABLE made OUTPUT_VARIABLE folder
                  ERROR_VARIABLE why OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "could not make a folder of its own under ${tmp}: ${why}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# make_long_folder(out base length fill): makes the folders of a name of
# exactly `length` bytes under base (nested folders of up to 250 bytes of
# `fill`, each made in turn), a path built to a length whatever the scratch
# folder's own; the name in out.
function(make_long_folder out base length fill)
  string(REPEAT "${fill}" 250 part)
  set(path "${base}")
  file(MAKE_DIRECTORY "${path}")
  string(LENGTH "${path}" n)
  while(n LESS length)
    math(EXPR room "${length} - ${n} - 1")
    set(k ${room})
    if(room GREATER 250)
      set(k 250)
      math(EXPR rest "${room} - 250")
      if(rest EQUAL 1)
        set(k 249)
      endif()
    endif()
    string(SUBSTRING "${part}" 0 ${k} piece)
    string(APPEND path "/${piece}")
    file(MAKE_DIRECTORY "${path}")
    string(LENGTH "${path}" n)
  endwhile()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
