# Common compile settings for every target of the project.
add_library(zelto_warnings INTERFACE)
target_compile_options(zelto_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(ZELTO_WERROR)
  target_compile_options(zelto_warnings INTERFACE -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports std::string concatenations as overlapping copies at -O3 (a false
    # positive of its -Wrestrict); keep it a warning so optimised builds still build.
    target_compile_options(zelto_warnings INTERFACE -Wno-error=restrict)
  endif()
endif()
if(ZELTO_SANITIZE)
  target_compile_options(zelto_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(zelto_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(ZELTO_FUZZ)
  # Undefined behaviour stops the fuzzer like a crash, so that it is reported and its input kept.
  target_compile_options(zelto_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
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
    TEST_LIST ${T_NAME}_TESTS
    PROPERTIES TIMEOUT ${T_TIMEOUT})
  # gtest_discover_tests passes a list-valued property on as separate arguments (only the first
  # variable would arrive), so the environment is set by a script that ctest runs after the
  # discovered tests exist.
  set(_env "QT_QPA_PLATFORM=offscreen;ZELTO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZELTO_MIDI_SUITE=${PROJECT_SOURCE_DIR}/tests/data/midi-suite")
  set(_env_script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${_env_script}
       "if(${T_NAME}_TESTS)\n  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT \"${_env}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_env_script})
endfunction()

# zelto_add_fuzzer(NAME fuzz_x SOURCES ... LIBS ...): one libFuzzer target (clang, ZELTO_FUZZ=ON).
function(zelto_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} zelto_warnings)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()

# zelto_folder_library(NAME target [PUBLIC libs...] [PRIVATE libs...]): a static library of the
# .cpp files of the calling folder (not of its subfolders).
function(zelto_folder_library)
  cmake_parse_arguments(L "" "NAME" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src AND NOT _hdr)
    # A folder whose code is not written yet: an empty interface, so dependents configure.
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${L_NAME} INTERFACE ${L_PUBLIC})
    return()
  endif()
  add_library(${L_NAME} STATIC ${_src} ${_hdr})
  set_target_properties(${L_NAME} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${L_NAME} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE} zelto_warnings)
endfunction()

# zelto_folder_tests(NAME exe LIBS ... [GUI] [TIMEOUT s]): one test executable of the
# *_test.cpp files of the calling folder.
function(zelto_folder_tests)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _src)
    return()
  endif()
  set(_gui)
  if(T_GUI)
    set(_gui GUI)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  zelto_add_test(NAME ${T_NAME} SOURCES ${_src} LIBS ${T_LIBS} TIMEOUT ${T_TIMEOUT} ${_gui})
endfunction()

# zelto_add_child_folders(): add_subdirectory for every folder below the calling one that has a
# CMakeLists.txt, in name order, so a new test, benchmark or fuzz folder needs no registration.
function(zelto_add_child_folders)
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _dirs)
  foreach(_dir IN LISTS _dirs)
    if(IS_DIRECTORY ${_dir} AND EXISTS ${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()
