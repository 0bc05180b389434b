# The 32-bit flavour's tests: its own suites only (legacy/ and what the flavour
# builds differently), and the host program's checks of the flavour. The
# suites of the shared folders run in the 64-bit build; running them again
# here would double the test time for the same code.
file(GLOB build32_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/build32/*.cxx)
# Test-only classes are declared by schemas beside them, like the library's.
tessaro_generate_schemas(build32_test_generated tests/build32)
add_executable(tessaro32_tests ${build32_test_sources} ${build32_test_generated}
  $<TARGET_OBJECTS:tessaro-objects> $<TARGET_OBJECTS:tessarohost-objects> $<TARGET_OBJECTS:tessaro-host-units>)
target_include_directories(tessaro32_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
  $<TARGET_PROPERTY:tessaro-host-units,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(tessaro32_tests PRIVATE GTest::gtest GTest::gtest_main)
target_compile_options(tessaro32_tests PRIVATE ${TESSARO_HARNESS_SANITIZE_OPTIONS})
target_link_options(tessaro32_tests PRIVATE -no-pie)
add_dependencies(tessaro32_tests tessaro-host-units)
if(TESSARO_UNITY)
  target_precompile_headers(tessaro32_tests PRIVATE <gtest/gtest.h> <functional> <string> <vector>
    ${CMAKE_CURRENT_SOURCE_DIR}/HostFixture.hxx ${CMAKE_CURRENT_SOURCE_DIR}/JournalLog.hxx)
  target_compile_options(tessaro32_tests PRIVATE -Wno-subobject-linkage)
endif()
tessaro_add_gtest_suites(tessaro32_tests SOURCE_ROOT ${CMAKE_CURRENT_SOURCE_DIR} ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")

# The program's checks of the flavour: the cases of build32/host-program.sh,
# run with the helpers of host/host-program.sh.
set(build32_host_cases ${CMAKE_CURRENT_SOURCE_DIR}/build32/host-program.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${build32_host_cases})
file(STRINGS ${build32_host_cases} build32_host_labels REGEX "^[a-z][a-z0-9-]*\\)$")
foreach(label IN LISTS build32_host_labels)
  string(REGEX REPLACE "\\)$" "" case ${label})
  add_test(NAME HostProgram32.${case}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/host/host-program.sh $<TARGET_FILE:tessaro-host> $<TARGET_FILE:tessaro>
            ${case} none ${build32_host_cases})
  set_tests_properties(HostProgram32.${case} PROPERTIES ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")
endforeach()
