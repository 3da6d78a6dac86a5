# morvessa_module(NAME DIRS <dir>... [DEPS <module>...] [LIBS <library>...])
#
# A static library of every .cpp under src/<dir>, with src/ as the include root, and, when tests are on,
# one GoogleTest executable NAME_tests of every .cpp under tests/<dir>, registered with ctest.
# Our own code builds with warnings as errors.
set(MORVESSA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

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
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
    file(WRITE "${stub}" "// ${NAME} has no sources yet.\n")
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
      PROPERTIES ENVIRONMENT "MORVESSA_ASSET_DIR=${MORVESSA_ASSET_DIR}")
  endif()
endfunction()
