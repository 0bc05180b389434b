# Moves to the end of the list LIST_VAR the units that read the flavour
# macro, through CamUI_Flavour.hxx or a header that includes it: they compile
# differently in the two flavours, the others alike. Batches hold units in
# list order, so the batches before them are the same in both build folders
# and the flavour's build takes them from the compiler cache. Only the order
# depends on this: a unit it misses compiles as before, in a batch the cache
# does not hold.
set(TESSARO_FLAVOUR_UNITS_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/flavour-units.py)

function(tessaro_flavour_last list_var)
  set(sources ${${list_var}})
  if(NOT sources)
    return()
  endif()
  set(listing ${CMAKE_BINARY_DIR}/flavour-units.in)
  string(REPLACE ";" "\n" lines "${sources}")
  file(WRITE ${listing} "${lines}\n")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${TESSARO_FLAVOUR_UNITS_SCRIPT} ${listing} ${CMAKE_SOURCE_DIR}
            ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR}/tests
    OUTPUT_VARIABLE flavoured RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/flavour-units.py failed (${failed})")
  endif()
  string(REPLACE "\n" ";" flavoured "${flavoured}")
  list(FILTER flavoured EXCLUDE REGEX "^$")
  list(REMOVE_ITEM sources ${flavoured})
  set(${list_var} ${sources} ${flavoured} PARENT_SCOPE)
endfunction()
