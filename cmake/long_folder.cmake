# make_long_folder(out base length fill): makes the folders of a name of
# exactly `length` bytes under base (nested folders of up to 250 bytes of
# `fill`, each made in turn), a path built to a length whatever the scratch
# folder's own; the name in out. Included by the cases that need names near
# the system's limits.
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
