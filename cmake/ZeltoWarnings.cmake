# Common compile settings for every target of the project.
add_library(zelto_warnings INTERFACE)
target_compile_options(zelto_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(ZELTO_WERROR)
  target_compile_options(zelto_warnings INTERFACE -Werror)
endif()
if(ZELTO_SANITIZE)
  target_compile_options(zelto_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(zelto_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(ZELTO_FUZZ)
  target_compile_options(zelto_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(zelto_warnings INTERFACE -fsanitize=address,undefined)
endif()

# zelto_add_test(NAME name SOURCES ... LIBS ... [TIMEOUT seconds] [GUI])
# One GoogleTest executable; every discovered test gets a timeout, and windows run offscreen.
function(zelto_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zelto_test_support GTest::gtest GTest::gmock zelto_warnings)
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE zelto_gui_test_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${T_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELTO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZELTO_MIDI_SUITE=${PROJECT_SOURCE_DIR}/tests/data/midi-suite")
endfunction()

# zelto_add_fuzzer(NAME fuzz_x SOURCES ... LIBS ...): one libFuzzer target (clang, ZELTO_FUZZ=ON).
function(zelto_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} zelto_warnings)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()
