# Shared compile settings and helpers. Every target links scorvane_options.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_library(scorvane_options INTERFACE)
target_compile_options(scorvane_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor)
target_compile_definitions(scorvane_options INTERFACE
  QT_NO_KEYWORDS
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_CONTEXTLESS_CONNECT)
if(SCORVANE_WERROR)
  target_compile_options(scorvane_options INTERFACE -Werror)
endif()
if(SCORVANE_SANITIZE)
  target_compile_options(scorvane_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(scorvane_options INTERFACE -fsanitize=address,undefined)
endif()
# ThreadSanitizer, with Q_ASSERT kept in (release builds drop it), so the main-thread checks run.
if(SCORVANE_THREAD_SANITIZE)
  if(SCORVANE_SANITIZE)
    message(FATAL_ERROR "SCORVANE_THREAD_SANITIZE and SCORVANE_SANITIZE cannot be combined")
  endif()
  # The system's protobuf library is built without the sanitizer, and its headers add members to
  # MapFieldBase when __SANITIZE_THREAD__ is set: our code would then disagree with the library
  # on that class's layout and crash.
  target_compile_options(scorvane_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer -U__SANITIZE_THREAD__)
  target_compile_definitions(scorvane_options INTERFACE QT_FORCE_ASSERTS)
  target_link_options(scorvane_options INTERFACE -fsanitize=thread)
endif()
# Fuzzing: every library built here carries libFuzzer's coverage instrumentation and the address
# and undefined-behaviour sanitizers; the fuzz targets add the libFuzzer driver when they link.
if(SCORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SCORVANE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  target_compile_options(scorvane_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(scorvane_options INTERFACE -fsanitize=address,undefined)
endif()

# scorvane_add_library(<folder> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Creates the static library scorvane_<folder> for one subsystem folder under src/.
# Its include folder in the build tree holds a single link, "<folder>" to src/<folder>, so that
# "<folder>/File.h" is found by the library itself and by whatever links it, and by nothing else:
# the headers of another folder are reached only through the libraries a target links, publicly
# for what its own headers include. Including a header of a layer that is not linked fails to
# compile.
function(scorvane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(scorvane_${name} STATIC ${ARG_SOURCES})
  set(layer "${PROJECT_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${layer}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${layer}/${name}" SYMBOLIC)
  target_include_directories(scorvane_${name} PUBLIC "${layer}")
  target_link_libraries(scorvane_${name} PUBLIC scorvane_options ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# scorvane_add_test(<name> SOURCES ... LIBS ... [GUI] [TIMEOUT s] [COST c] [SHARDS n])
# One GoogleTest executable, registered with CTest as a whole (its cases print in its output).
# COST (roughly its seconds under the sanitizers) makes a parallel ctest start the long tests
# first, so they do not end the run alone. SHARDS registers n entries <name>_1 ... <name>_n
# instead, each running every n-th case (GoogleTest's sharding), so that the cases of one long
# executable run side by side.
function(scorvane_add_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT;COST;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    set(main scorvane_test_main_gui)
  else()
    set(main scorvane_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE scorvane_options ${main} ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -include "${PROJECT_SOURCE_DIR}/tests/support/QtPrinting.h")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  # libtorch's OpenMP threads sleep instead of spinning while they wait, so that tests running
  # side by side do not take each other's cores.
  set(environment "QT_QPA_PLATFORM=offscreen;OMP_WAIT_POLICY=passive;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 history_size=4 suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  if(ARG_SHARDS)
    foreach(shard RANGE 1 ${ARG_SHARDS})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${name}_${shard} COMMAND ${name})
      set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST}
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_COST} ENVIRONMENT "${environment}")
  endif()
endfunction()
