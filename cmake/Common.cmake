# Shared settings for every target of the project.

# The repository root is the include root: #include "package/records.h".
set(GD_ROOT ${CMAKE_CURRENT_SOURCE_DIR})

# Where the Windows programs are collected for the user (dist/ at the checkout top).
set(GD_DIST_DIR ${GD_ROOT}/dist CACHE PATH "Folder that receives the shipped Windows programs")

function(gd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# gd_library(NAME SOURCES...): a static library of portable code.
function(gd_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${GD_ROOT})
  gd_warnings(${name})
endfunction()

if(WIN32)
  # Everything static so that nothing but Windows' own DLLs is needed.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()

# gd_windows_program(NAME SOURCES...): a Win32 GUI program with a wWinMain entry.
function(gd_windows_program name)
  add_executable(${name} WIN32 ${ARGN})
  target_link_options(${name} PRIVATE -municode $<$<CONFIG:Release>:-s>)
  gd_warnings(${name})
endfunction()

if(GD_BUILD_FUZZERS AND NOT WIN32)
  # Instrument every library so the fuzzer sees coverage inside the code under test.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -g)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GD_SANITIZE_THREAD AND NOT WIN32)
  add_compile_options(-fsanitize=thread -g -O1)
  add_link_options(-fsanitize=thread)
endif()

# Copies a built Windows program into dist/ under the shipped name.
function(gd_ship target shipped_name)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GD_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${GD_DIST_DIR}/${shipped_name}
    VERBATIM)
endfunction()

if(GD_BUILD_TESTS)
  enable_testing()
  if(WIN32)
    # GoogleTest from Debian's sources, cross-built.
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()

# gd_checks(FOLDER...): the folders beside a library's sources that hold its checks, each added
# when the build asks for it: tests (GD_BUILD_TESTS), fuzz (GD_BUILD_FUZZERS) and bench
# (GD_BUILD_BENCHMARKS, native tree only).
function(gd_checks)
  foreach(folder IN LISTS ARGN)
    if(folder STREQUAL "tests")
      set(wanted ${GD_BUILD_TESTS})
    elseif(folder STREQUAL "fuzz")
      set(wanted ${GD_BUILD_FUZZERS})
    elseif(folder STREQUAL "bench")
      if(GD_BUILD_BENCHMARKS AND NOT WIN32)
        set(wanted ON)
      else()
        set(wanted OFF)
      endif()
    else()
      message(FATAL_ERROR "gd_checks: no kind of check is called ${folder}")
    endif()
    if(wanted)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# gd_test(NAME SOURCES... LIBS libs...): a GoogleTest executable registered with CTest.
# Native tests run directly; Windows tests run under the Wine emulator.
function(gd_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  gd_warnings(${name})
  if(WIN32)
    target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gmock gtest_main)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Under Wine a process start now and then dies before main, silently (seen about once in a
    # few thousand starts), so each Windows test program runs once with all its tests rather
    # than once per test; its output names any test that fails.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
  endif()
endfunction()
