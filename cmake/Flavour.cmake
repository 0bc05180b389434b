# Moves to the end of the list LIST_VAR the units that read the flavour
# macro, through CamUI_Flavour.hxx or a header that includes it, or the
# generated header of a class whose schema the flavour has of its own: they
# compile differently in the two flavours, the others alike. Batches hold
# units in list order, so the batches before them are the same in both build
# folders and the flavour's build takes them from the compiler cache. Only
# the order depends on this: a unit it misses compiles as before, in a batch
# the cache does not hold. The units named after OWN, which this build
# folder's flavour alone builds, fill groups of their own as well: among the
# shared units they would shift every batch after them.
set(TESSARO_FLAVOUR_UNITS_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/flavour-units.py)

function(tessaro_flavour_last list_var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OWN")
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
  set(shared)
  set(own)
  foreach(source IN LISTS sources)
    if(source IN_LIST arg_OWN)
      list(APPEND own ${source})
    else()
      list(APPEND shared ${source})
    endif()
  endforeach()
  # The units that read it go to batches of their own (the target compiles
  # in UNITY_BUILD_MODE GROUP): in a batch with the others, one of them makes
  # the whole batch differ between the flavours.
  tessaro_unity_groups(alike ${shared})
  tessaro_unity_groups(own ${own})
  tessaro_unity_groups(flavoured ${flavoured})
  set(${list_var} ${shared} ${own} ${flavoured} PARENT_SCOPE)
endfunction()

# Puts the units of SOURCES (its .cxx), in order, into unity groups NAME_0,
# NAME_1... of TESSARO_UNITY_BATCH units each (0: one group).
function(tessaro_unity_groups name)
  set(index 0)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cxx$")
      continue()
    endif()
    if(TESSARO_UNITY_BATCH GREATER 0)
      math(EXPR group "${index} / ${TESSARO_UNITY_BATCH}")
    else()
      set(group 0)
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${name}_${group})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
