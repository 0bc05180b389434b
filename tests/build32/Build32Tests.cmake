# The 32-bit flavour's tests: its own suites only (legacy/ and what the flavour
# builds differently), and the host program's checks of the flavour. The
# suites of the shared folders run in the 64-bit build; running them again
# here would double the test time for the same code.
file(GLOB build32_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/build32/*.cxx)
list(REMOVE_ITEM build32_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/build32/records-layout.cxx)
# Test-only classes are declared by schemas beside them, like the library's.
tessaro_add_schema_headers(${CMAKE_CURRENT_SOURCE_DIR} build32 simulation)
tessaro_generate_schemas(build32_test_generated tests/build32)
# The animation processor that records its calls serves both builds' tests.
tessaro_generate_schema_files(build32_proc_generated tests_simulation_proc
  ${CMAKE_CURRENT_SOURCE_DIR}/simulation/CamUI_TestAnimateProc.schema)
list(APPEND build32_test_generated ${build32_proc_generated})
list(APPEND build32_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/simulation/CamUI_TestAnimateProc.cxx
  ${CMAKE_CURRENT_SOURCE_DIR}/OracleReporting.cxx)
# As in the 64-bit build, the tests' own code carries AddressSanitizer alone,
# and the library's objects come first in the link.
add_executable(tessaro32_tests $<TARGET_OBJECTS:tessaro-objects> ${build32_test_sources} ${build32_test_generated}
  $<TARGET_OBJECTS:tessarohost-objects> $<TARGET_OBJECTS:tessaro-host-units>)
if(TESSARO_SANITIZE)
  target_compile_options(tessaro32_tests PRIVATE -fno-sanitize=undefined,float-cast-overflow)
endif()
tessaro_standin_target(tessaro32_tests)
target_include_directories(tessaro32_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
  $<TARGET_PROPERTY:tessaro-host-units,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(tessaro32_tests PRIVATE GTest::gtest GTest::gtest_main)
target_link_options(tessaro32_tests PRIVATE -no-pie)
add_dependencies(tessaro32_tests tessaro-host-units)
if(TESSARO_UNITY)
  target_precompile_headers(tessaro32_tests PRIVATE <gtest/gtest.h> <functional> <string> <vector>
    ${CMAKE_CURRENT_SOURCE_DIR}/HostFixture.hxx ${CMAKE_CURRENT_SOURCE_DIR}/JournalLog.hxx)
  target_compile_options(tessaro32_tests PRIVATE -Wno-subobject-linkage)
endif()
tessaro_add_gtest_suites(tessaro32_tests SOURCE_ROOT ${CMAKE_CURRENT_SOURCE_DIR} ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")

# The program's checks of the flavour: the cases of build32/host-program.sh.
tessaro_add_host_program_cases(HostProgram32 ${CMAKE_CURRENT_SOURCE_DIR}/build32/host-program.sh none
  ${CMAKE_CURRENT_SOURCE_DIR}/build32/host-program.sh)

# The records' 32-bit layouts, compiled for a 32-bit target. The header
# includes no standard header, so the compiler needs no 32-bit library; a
# compiler that refuses -m32 fails the entry.
add_test(NAME Records.layout32
  COMMAND ${CMAKE_CXX_COMPILER} -m32 -std=c++20 -fsyntax-only -I${CMAKE_SOURCE_DIR}/host
          ${CMAKE_CURRENT_SOURCE_DIR}/build32/records-layout.cxx)

# The flavour's host entry points, held against the same list.
add_test(NAME Boundary.host-calls
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-host-calls.py 32 $<TARGET_FILE:tessaro>
          $<TARGET_FILE:tessarohost> ${CMAKE_SOURCE_DIR}/docs/host-calls.tsv)
set_tests_properties(Boundary.host-calls PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
