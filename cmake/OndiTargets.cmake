# One static library per area, its sources found under the given folders; tests in a
# `test/` folder beside the code (or a folder named with TEST_DIR) go into one test binary
# per area.

function(ondi_collect out)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${sources})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# ondi_library(NAME [DIRS dir...] [EXCLUDE regex...] [SOURCES file...] LINKS target...):
# SOURCES adds single files (relative to the calling folder) to what DIRS finds.
function(ondi_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;SOURCES;LINKS" ${ARGN})
  ondi_collect(sources ${ARG_DIRS})
  foreach(pattern IN ITEMS "/[Tt]est/" ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  list(APPEND sources ${ARG_SOURCES})
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${name} ${scope} ${ARG_LINKS})
endfunction()

# ondi_tests(NAME DIRS dir... [TEST_DIR name] [LABEL area] LINKS target...): every .cpp under
# the test folders (`test` unless TEST_DIR names another) of the given folders. Each test
# carries its area's label for `ctest -L <area>`: LABEL, else the binary's name without
# "_tests" (model_tests: model).
function(ondi_tests name)
  cmake_parse_arguments(ARG "" "TEST_DIR;LABEL" "DIRS;LINKS" ${ARGN})
  if(NOT ARG_TEST_DIR)
    set(ARG_TEST_DIR test)
  endif()
  set(dirs "")
  foreach(dir IN LISTS ARG_DIRS)
    list(APPEND dirs "${dir}/${ARG_TEST_DIR}")
  endforeach()
  ondi_collect(sources ${dirs})
  if(NOT sources)
    message(FATAL_ERROR "${name}: no test sources under ${dirs}")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ondi_test_main)
  set(label "${ARG_LABEL}")
  if(NOT label)
    string(REGEX REPLACE "_tests$" "" label "${name}")
  endif()
  ondi_discover_tests(${name} ${label})
endfunction()

# ondi_discover_tests(TARGET LABEL): the Google tests of TARGET, listed when ctest starts, each
# with the area's label; while TARGET is not built, its one not-built test (below) stands in.
function(ondi_discover_tests target label)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ONDI_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets" LABELS ${label})
  # The listing's own stand-in has no label, so `ctest -L` would pass over it: ours replaces it.
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes listing)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes})
  ondi_not_built_test(${target} ${label} "include(\"${listing}\")")
endfunction()

# ondi_not_built_test(TARGET LABEL [CODE]): while TARGET is not built (`bash scripts/run` builds
# only the host), ctest has TARGET.notBuilt in the area, which fails with one line saying so,
# and the tests that need TARGET (FIXTURES_REQUIRED TARGET.built) do not run; once it is
# built, CODE runs in its place when ctest starts.
function(ondi_not_built_test target label)
  # How to build it into the folder these tests are in; the test command builds build/.
  set(build "cmake --build ${CMAKE_BINARY_DIR}")
  if(CMAKE_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build")
    set(build "bash scripts/test or ${build}")
  endif()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_built.cmake)
  file(GENERATE OUTPUT ${file} CONTENT "if(EXISTS \"$<TARGET_FILE:${target}>\")
  ${ARGN}
else()
  add_test(${target}.notBuilt \"${CMAKE_COMMAND}\" -E echo \"not built: run ${build}\")
  set_tests_properties(${target}.notBuilt PROPERTIES LABELS ${label} WILL_FAIL TRUE FIXTURES_SETUP ${target}.built)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
