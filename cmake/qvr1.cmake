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
    PROPERTIES ENVIRONMENT "QVR1_TEST_MODE=1" TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT_MODIFICATION "KESTRUN_TIER2_DIR=set:${CMAKE_BINARY_DIR}/tier2")
endfunction()
