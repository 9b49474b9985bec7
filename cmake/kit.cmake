# A test's own sources are built unoptimised: they run once, and optimising GoogleTest's and
# Qt's templates costs more build time than all the tests take to run. The code under test
# keeps the build's own flags. They are all position independent, as the ones that use Qt must
# be, so that every test of a kind can share one precompiled header.
set(KIT_TEST_OPTIONS -O0 -fPIC)

# Parsing GoogleTest's and Qt's headers is a large part of a test file's build, so with GCC the
# tests share two precompiled headers: one for the window tests and one for the rest. Each is
# made by a target of its own with the flags its tests have. GCC refuses a precompiled header made with
# other macros than the ones it is used with, and Qt Test defines the test's own folders, so
# those are left undefined in both: the tests use GoogleTest's main, not Qt Test's.
#
# The tests force-include the header by its bare name and find it through -iquote: GCC looks
# for the .gch in each folder it searches, while clang tools that read compile_commands.json
# (clang-tidy) only look beside the working folder, so they parse the plain header instead of
# choking on GCC's .gch. Other compilers build the tests without one.
set(KIT_TEST_PCH OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(KIT_TEST_PCH ON)
endif()
set(KIT_TEST_QT_OPTIONS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

# kit_add_test_pch(NAME <target> HEADERS <headers...> LIBS <targets...> [OPTIONS <flags...>])
function(kit_add_test_pch)
  cmake_parse_arguments(P "" "NAME" "HEADERS;LIBS;OPTIONS" ${ARGN})
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// Built only for the precompiled header the tests share.\n")
  add_library(${P_NAME} OBJECT ${src})
  set_target_properties(${P_NAME} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  target_compile_definitions(${P_NAME} PRIVATE KIT_DEMO_DIR="${KIT_DEMO_DIR}")
  target_compile_options(${P_NAME} PRIVATE ${KIT_TEST_OPTIONS} ${P_OPTIONS})
  target_precompile_headers(${P_NAME} PRIVATE ${P_HEADERS})
endfunction()

if(KIT_TEST_PCH)
  kit_add_test_pch(NAME kit_test_pch HEADERS <gtest/gtest.h>
    LIBS kit_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  kit_add_test_pch(NAME kit_qt_test_pch HEADERS <gtest/gtest.h> <QApplication> <QWidget> <QAction> <QImage> <QTest>
    LIBS kit_qt_test_main GTest::gtest GTest::gmock OPTIONS ${KIT_TEST_QT_OPTIONS})
endif()

# kit_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# One test program per call; QT ones get a QApplication on the offscreen platform.
function(kit_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kit_qt_test_main GTest::gtest GTest::gmock)
    set(pch kit_qt_test_pch)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kit_test_support GTest::gtest GTest::gmock GTest::gtest_main)
    set(pch kit_test_pch)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE KIT_DEMO_DIR="${KIT_DEMO_DIR}")
  target_compile_options(${T_NAME} PRIVATE ${KIT_TEST_OPTIONS})
  if(KIT_TEST_PCH)
    if(T_QT)
      target_compile_options(${T_NAME} PRIVATE ${KIT_TEST_QT_OPTIONS})
    endif()
    get_target_property(pch_top ${pch} BINARY_DIR)
    set(pch_dir ${pch_top}/CMakeFiles/${pch}.dir)
    # Only the test's own sources: moc's file for a test is all but empty, and loading the header
    # would cost it more than it saves anywhere.
    set_property(SOURCE ${T_SOURCES} APPEND PROPERTY COMPILE_OPTIONS
      -Winvalid-pch -include cmake_pch.hxx -iquote ${pch_dir})
    # Rebuilt when the shared header is. The .gch sits where CMake puts a target's own; were that
    # ever to move, this dependency stops the build instead of leaving the tests without it.
    set_property(SOURCE ${T_SOURCES} APPEND PROPERTY OBJECT_DEPENDS ${pch_dir}/cmake_pch.hxx.gch)
    add_dependencies(${T_NAME} ${pch})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# kit_add_demo(TARGET <generator> OUTPUTS <file names...> [ARGS <extra args...>])
# Runs a generator program at build time; it writes the named files into the demo folder.
function(kit_add_demo)
  cmake_parse_arguments(D "" "TARGET" "OUTPUTS;ARGS" ${ARGN})
  set(outs)
  foreach(f ${D_OUTPUTS})
    list(APPEND outs ${KIT_DEMO_DIR}/${f})
  endforeach()
  add_custom_command(OUTPUT ${outs}
    COMMAND ${D_TARGET} ${KIT_DEMO_DIR} ${D_ARGS}
    DEPENDS ${D_TARGET}
    COMMENT "Writing demo content: ${D_OUTPUTS}"
    VERBATIM)
  add_custom_target(${D_TARGET}_run ALL DEPENDS ${outs})
  set_property(GLOBAL APPEND PROPERTY KIT_DEMO_TARGETS ${D_TARGET}_run)
  set_property(GLOBAL APPEND PROPERTY KIT_DEMO_FILES ${D_OUTPUTS})
endfunction()

# kit_add_bench(NAME <name> SOURCES <files...> LIBS <targets...>)
function(kit_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT KIT_BUILD_BENCH)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Qt's code generation runs only where Qt is used: every *_core library is standard C++, so
# moc is turned off for them all once every folder is read (scripts/check-docs checks it).
function(kit_core_libraries_without_moc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    if(t MATCHES "_core$")
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${subdirs})
    kit_core_libraries_without_moc(${d})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kit_core_libraries_without_moc ${CMAKE_SOURCE_DIR})
