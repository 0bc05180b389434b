# One ctest entry per gtest suite: a test binary runs each suite in one
# process, where one entry per case would start a sanitized process per case.
# The suites come from the built binary itself, so a new suite cannot be left
# out; every case runs in the entry of its suite.

set(TESSARO_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# Adds one ctest entry per suite of TARGET, each run with ENVIRONMENT.
function(tessaro_add_gtest_suites target)
  cmake_parse_arguments(suites "" "" "ENVIRONMENT" ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-ctest.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${list_file}
            -P ${TESSARO_LIST_SUITES_SCRIPT}
    COMMENT "Listing the test suites of ${target}"
    VERBATIM)
  # Read by ctest: the entries of the suites listed at the last build.
  file(GENERATE OUTPUT ${include_file} CONTENT "if(EXISTS [==[${list_file}]==])
  include([==[${list_file}]==])
  foreach(suite IN LISTS suites)
    add_test(\"\${suite}\" [==[$<TARGET_FILE:${target}>]==] \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"\${suite}\" PROPERTIES ENVIRONMENT [==[${suites_ENVIRONMENT}]==])
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run at build time (cmake -P): writes the suites of EXECUTABLE into OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE failed TIMEOUT 60)
  if(failed)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${failed}):\n${errors}")
  endif()
  # A suite line starts in the first column and ends in a dot, maybe followed
  # by a comment; its cases follow, indented.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( |$)")
      list(APPEND suites ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
  endif()
  file(WRITE ${OUTPUT}.new "set(suites ${suites})\n")
  file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTPUT}.new)
endif()
