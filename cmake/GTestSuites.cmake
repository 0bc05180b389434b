# One ctest entry per folder of tests (tests/framework, tests/geometry, ...),
# each running every suite whose tests that folder's units define, in one
# process: a sanitized process costs most of a second to start, and one per
# suite or per case spent more on starting than on testing. A failing case
# names itself in the entry's output ("[  FAILED  ] Suite.Case"). The suites
# come from the built binary itself, so a new suite cannot be left out.

set(TESSARO_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# Adds the entries of TARGET, whose sources lie below SOURCE_ROOT, each run
# with ENVIRONMENT.
function(tessaro_add_gtest_suites target)
  cmake_parse_arguments(suites "" "SOURCE_ROOT" "ENVIRONMENT" ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-ctest.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${list_file}
            -DSOURCE_ROOT=${suites_SOURCE_ROOT} -P ${TESSARO_LIST_SUITES_SCRIPT}
    COMMENT "Listing the test suites of ${target} by folder"
    VERBATIM)
  # Read by ctest: the entries of the folders listed at the last build.
  file(GENERATE OUTPUT ${include_file} CONTENT "if(EXISTS [==[${list_file}]==])
  include([==[${list_file}]==])
  foreach(folder IN LISTS folders)
    add_test(\"Tests.\${folder}\" [==[$<TARGET_FILE:${target}>]==] \"--gtest_filter=\${filter_\${folder}}\")
    set_tests_properties(\"Tests.\${folder}\" PROPERTIES ENVIRONMENT [==[${suites_ENVIRONMENT}]==])
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run at build time (cmake -P): writes the folders of EXECUTABLE's suites and
# each folder's gtest filter into OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.22)
  set(listing ${OUTPUT}.json)
  file(REMOVE ${listing})
  execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests --gtest_output=json:${listing}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE failed TIMEOUT 120)
  if(failed OR NOT EXISTS ${listing})
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${failed}):\n${errors}")
  endif()
  file(READ ${listing} json)
  string(JSON suite_count LENGTH "${json}" testsuites)
  if(suite_count EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
  endif()
  set(folders)
  math(EXPR last "${suite_count} - 1")
  foreach(index RANGE ${last})
    string(JSON suite GET "${json}" testsuites ${index} name)
    # A suite belongs to the folder of the unit that defines its first case.
    string(JSON unit GET "${json}" testsuites ${index} testsuite 0 file)
    file(RELATIVE_PATH relative "${SOURCE_ROOT}" "${unit}")
    string(REGEX MATCH "^[^/]+/" folder "${relative}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
    if(NOT folder OR folder MATCHES "^\\.\\.")
      set(folder other)
    endif()
    if(NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
      set(filter_${folder})
    endif()
    if(filter_${folder})
      string(APPEND filter_${folder} ":")
    endif()
    string(APPEND filter_${folder} "${suite}.*")
  endforeach()
  list(SORT folders)
  set(content "set(folders ${folders})\n")
  foreach(folder IN LISTS folders)
    string(APPEND content "set(filter_${folder} [==[${filter_${folder}}]==])\n")
  endforeach()
  file(WRITE ${OUTPUT}.new "${content}")
  file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTPUT}.new ${listing})
endif()
