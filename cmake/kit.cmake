# kit_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# One test program per call; QT ones get a QApplication on the offscreen platform.
function(kit_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kit_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kit_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE KIT_DEMO_DIR="${KIT_DEMO_DIR}")
  # A test's own sources are built unoptimised: they run once, and optimising GoogleTest's and
  # Qt's templates costs more build time than all the tests take to run. The code under test
  # keeps the build's own flags.
  target_compile_options(${T_NAME} PRIVATE -O0)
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
