# orvik_add_test(<name> SOURCES <files...> LIBS <targets...> [QT])
# Builds one GoogleTest binary and registers its tests with CTest.
# QT: the binary creates a QApplication; it links the shared test main that
# selects the offscreen platform before Qt starts.
# Test sources include their fixtures from tests/ ("chart/chart_fixture.h").
function(orvik_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE orvik_qt_test_main Qt6::Widgets Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    ORVIK_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    ORVIK_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-runtime ${CMAKE_BINARY_DIR}/test-tmp)
  file(CHMOD ${CMAKE_BINARY_DIR}/test-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-runtime;TMPDIR=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
