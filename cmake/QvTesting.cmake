# Test helpers shared by both trees.
#   qv_native_test(NAME SOURCES ... LIBS ...)   a GoogleTest program, one ctest entry per case
#   qv_wine_test(NAME TARGET [ARGS ...])       a Windows program run under Wine by ctest
#   qv_wine_session_entry(NAME [SESSION S] [LOCALE L] COMMAND ...)
#                                              a test entry in another Wine session or locale
#   qv_gtest_exe(NAME SOURCES ... LIBS ...)    a GoogleTest program (either tree)

# Timeouts from the longest time each kind of entry took on either Wine (a fresh clone, one
# 8-core machine), with room for a machine a few times slower: an entry stays within a third.
#   QV_TIMEOUT_SHORT   a native case (4 s at most, under the sanitizers), a script of ours,
#                      a Wine session's stop (2 s)
#   QV_TIMEOUT_FUZZ    a fuzzer: 25 s of fuzzing and its start (32 s)
#   QV_TIMEOUT_WINE    a Wine session's start (25 s with its first prefix), a Windows test
#                      program (27 s, win.app_run) and a script that drives one (10 s)
set(QV_TIMEOUT_SHORT 60)
set(QV_TIMEOUT_FUZZ 120)
set(QV_TIMEOUT_WINE 120)

set(QV_GTEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
if(NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${QV_GTEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
include(GoogleTest)

function(qv_gtest_exe name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
endfunction()

function(qv_native_test name)
  qv_gtest_exe(${name} ${ARGN})
  gtest_discover_tests(${name} TEST_PREFIX "native." DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT ${QV_TIMEOUT_SHORT})
endfunction()

if(QV_WINDOWS)
  set(QV_WINE_TREE ${CMAKE_BINARY_DIR})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

  # One Wine session (prefix, Xvfb, wineserver) for the whole ctest run.
  add_test(NAME wine.start COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-session start ${CMAKE_BINARY_DIR})
  add_test(NAME wine.stop COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-session stop ${CMAKE_BINARY_DIR})
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT ${QV_TIMEOUT_WINE})
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT ${QV_TIMEOUT_SHORT})
endif()

# A Windows GoogleTest program is one entry; tools/wine-run gives it exit code 77 when it
# skipped cases, and ctest shows such an entry as skipped.
set(QV_WINE_SKIP_CODE 77)

function(qv_wine_test name target)
  qv_wine_session_entry(win.${name} COMMAND ${target} ${ARGN})
endfunction()

# Another Wine session of the tree (tools/wine-session start TREE NAME: "default",
# "default-wm", "default-wm-cm", "dpi120", ...), fixture wine-NAME, started once for all its
# tests.
function(qv_wine_session session)
  get_property(made GLOBAL PROPERTY QV_WINE_SESSIONS)
  if(NOT session IN_LIST made)
    set_property(GLOBAL APPEND PROPERTY QV_WINE_SESSIONS ${session})
    add_test(NAME wine.${session}.start
             COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-session start ${CMAKE_BINARY_DIR} ${session})
    add_test(NAME wine.${session}.stop
             COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-session stop ${CMAKE_BINARY_DIR} ${session})
    set_tests_properties(wine.${session}.start PROPERTIES FIXTURES_SETUP wine-${session}
                         TIMEOUT ${QV_TIMEOUT_WINE})
    set_tests_properties(wine.${session}.stop PROPERTIES FIXTURES_CLEANUP wine-${session}
                         TIMEOUT ${QV_TIMEOUT_SHORT})
  endif()
endfunction()

# A test entry NAME (its command after COMMAND) run in session SESSION ("" for the test
# session) with the program locale LOCALE when given: its fixture, the display to itself,
# and QV_WINE_SESSION / QV_WINE_LOCALE for tools/wine-run and the scripts.
function(qv_wine_session_entry name)
  cmake_parse_arguments(E "" "SESSION;LOCALE;TIMEOUT" "COMMAND" ${ARGN})
  set(fixture wine)
  set(environment QV_SKIP_EXIT_CODE=${QV_WINE_SKIP_CODE})
  if(E_SESSION)
    qv_wine_session(${E_SESSION})
    set(fixture wine-${E_SESSION})
    list(APPEND environment QV_WINE_SESSION=${E_SESSION})
  endif()
  if(E_LOCALE)
    list(APPEND environment QV_WINE_LOCALE=${E_LOCALE})
  endif()
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT ${QV_TIMEOUT_WINE})
  endif()
  add_test(NAME ${name} COMMAND ${E_COMMAND})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${fixture} TIMEOUT ${E_TIMEOUT}
                       RESOURCE_LOCK wine-display SKIP_RETURN_CODE ${QV_WINE_SKIP_CODE}
                       ENVIRONMENT "${environment}")
endfunction()

# A Windows program run in session dpiN: its entry is win.NAME.dpiN.
function(qv_wine_dpi_test name dpi target)
  qv_wine_session_entry(win.${name}.dpi${dpi} SESSION dpi${dpi} COMMAND ${target} ${ARGN})
endfunction()

# The capture's pointer tests: PROBE (a target) speaks with tests/win/capture/pointer_drag_test.sh
# for COUNT captures, in each session a user's desktop may be like: the test session
# (unmanaged windows), and a prefix with Wine's default settings without a window manager,
# under one, and under one with a compositing manager; each with the pointer through the X
# server (xdotool) and through SendInput. Entries win.NAME.SESSION.POINTER.
function(qv_pointer_drag_tests name probe count)
  foreach(session test default default-wm default-wm-cm)
    set(in_session SESSION ${session})
    if(session STREQUAL "test")
      set(in_session)
    endif()
    foreach(pointer xdotool sendinput)
      set(sent_by xdotool)
      if(pointer STREQUAL "sendinput")
        set(sent_by $<TARGET_FILE:qv_send_pointer>)
      endif()
      qv_wine_session_entry(win.${name}.${session}.${pointer} ${in_session}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/win/capture/pointer_drag_test.sh ${CMAKE_BINARY_DIR} ${sent_by}
                $<TARGET_FILE:${probe}> ${count} ${ARGN})
    endforeach()
  endforeach()
endfunction()
