# Helpers shared by the area CMake files.

# qvr1_area_library(<target> <dir> [DEPS ...])
# One static library per area, made of every .cpp directly in <dir>.
function(qvr1_area_library target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${dir}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# qvr1_area_tests(<target> <dir> [DEPS ...] [SOURCES ...] [TIMEOUT seconds])
# One GoogleTest executable per area, made of every .cpp in <dir>/tests, or of
# the SOURCES given. Each test ends after TIMEOUT seconds (30 unless given:
# about five times the slowest case, measured under the sanitizers).
function(qvr1_area_tests target dir)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 30)
  endif()
  if(NOT QVR1_BUILD_TESTS)
    return()
  endif()
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS "${dir}/tests/*.cpp")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE "${dir}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    QVR1_TEST_DATA_DIR="${dir}/tests/data"
    QVR1_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QVR1_TEST_MODE=1" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# A test run leaves nothing behind that grows from run to run: every test
# process that registers the game's hooks writes the runtime's tier-two
# manifest at exit (and its journal with the first discovery), so CTest runs
# every test with both sent to the null device. A test that checks them
# names files of its own. Set in CTest's own environment when it reads the
# tests (a list of variables does not pass through gtest_discover_tests'
# properties), so every test inherits it.
file(WRITE "${CMAKE_BINARY_DIR}/qvr1_test_environment.cmake" [[
set(ENV{KESTRUN_TIER2_MANIFEST} /dev/null)
set(ENV{KESTRUN_TIER2_JOURNAL} /dev/null)
]])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${CMAKE_BINARY_DIR}/qvr1_test_environment.cmake")
