# morvessa_module(NAME DIRS <dir>... [DEPS <module>...] [LIBS <library>...])
#
# A static library of every .cpp under src/<dir>, with src/ as the include root, and, when tests are on,
# one GoogleTest executable NAME_tests of every .cpp under tests/<dir>, registered with ctest. Each
# discovered test carries the label NAME, so `ctest -L NAME` (and the tsan preset) can pick a module's
# tests.
# Our own code builds with these warnings; MORVESSA_WERROR (on in the presets and CI) makes them errors.
set(MORVESSA_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(MORVESSA_WERROR)
  list(APPEND MORVESSA_WARNINGS -Werror)
endif()

function(morvessa_module NAME)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;LIBS" ${ARGN})
  set(sources "")
  set(tests "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
    file(GLOB_RECURSE found_tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND tests ${found_tests})
  endforeach()
  if(NOT sources)
    # Written only when its text changes, so a configure does not make everything above it relink.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
    file(CONFIGURE OUTPUT "${stub}" CONTENT "// ${NAME} has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${NAME} STATIC ${sources})
  target_include_directories(${NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${NAME} PRIVATE ${MORVESSA_WARNINGS})
  target_compile_definitions(${NAME} PUBLIC MORVESSA_ASSET_DIR="${MORVESSA_ASSET_DIR}")
  target_link_libraries(${NAME} PUBLIC ${M_DEPS} ${M_LIBS})

  if(MORVESSA_TESTS AND tests)
    add_executable(${NAME}_tests ${tests})
    target_include_directories(${NAME}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_options(${NAME}_tests PRIVATE ${MORVESSA_WARNINGS})
    target_link_libraries(${NAME}_tests PRIVATE ${NAME} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${NAME}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "MORVESSA_ASSET_DIR=${MORVESSA_ASSET_DIR}" LABELS ${NAME})
    set_property(GLOBAL APPEND PROPERTY MORVESSA_TEST_EXECUTABLES ${NAME}_tests)
  endif()
endfunction()

# One ctest test that lists every module's tests twice and fails when a name is not printable ASCII or
# changes between the two listings (a parameter printed as raw bytes, heap addresses among them), since
# `ctest -R` and the CI presets select tests by name.
function(morvessa_check_test_names)
  get_property(executables GLOBAL PROPERTY MORVESSA_TEST_EXECUTABLES)
  set(files "")
  foreach(target IN LISTS executables)
    list(APPEND files "$<TARGET_FILE:${target}>")
  endforeach()
  add_test(NAME build.test_names_are_stable
    COMMAND bash "${PROJECT_SOURCE_DIR}/cmake/check-test-names.sh" ${files})
endfunction()
