# Helpers that give every project target the same warnings and sanitizer settings.

set(VREK_WARNINGS -Wall -Wextra -Werror)
set(VREK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# Applies the project's compile options to a target of our own code.
function(vrek_project_options target)
  target_compile_options(${target} PRIVATE ${VREK_WARNINGS})
  if(VREK_SANITIZE)
    target_compile_options(${target} PRIVATE ${VREK_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${VREK_SANITIZER_FLAGS})
  endif()
endfunction()

# vrek_add_library(<name> SOURCES ... LINK ...): a static library of one layer or subsystem.
function(vrek_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  vrek_project_options(${name})
endfunction()

# vrek_add_tests(<target> [GUI] [CUSTOM_MAIN] SOURCES ... LINK ...): the test executable of a
# target, named after it. GUI tests link the test support library (controls by name, the
# scripted prompt) and its main(), which creates the QApplication on the offscreen platform.
# With CUSTOM_MAIN the sources bring their own main() instead (it must create the
# QApplication itself for GUI tests); otherwise GoogleTest's own main() is used.
function(vrek_add_tests target)
  cmake_parse_arguments(ARG "GUI;CUSTOM_MAIN" "" "SOURCES;LINK" ${ARGN})
  set(exe ${target}_tests)
  add_executable(${exe} ${ARG_SOURCES})
  set(support)
  if(ARG_GUI)
    list(APPEND support foundation_testsupport)
  endif()
  if(NOT ARG_CUSTOM_MAIN)
    if(ARG_GUI)
      list(APPEND support foundation_testsupport_main)
    else()
      list(APPEND support GTest::gtest_main)
    endif()
  endif()
  target_link_libraries(${exe} PRIVATE ${target} ${ARG_LINK} ${support} GTest::gtest GTest::gmock)
  vrek_project_options(${exe})
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
