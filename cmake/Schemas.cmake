# Generated class code: one unit per class schema, written at build time by one
# generator run per folder. CamUI_<Class>.schema becomes
# CamUI_<Class>_SchemaRegistrant.{hxx,cxx}; the generator rejects a schema whose
# name does not match its file, so the names are known here without running it.
set(TESSARO_SCHEMAGEN ${CMAKE_SOURCE_DIR}/scripts/schemagen.py)

# Adds ROOT, an include root, with only the SUBFOLDERS named (all of it
# without), to the headers in which the generator looks for the classes that
# schemas refer to: each generated unit includes what defines them, so that
# it compiles on its own. A directory's own additions stay in its scope.
function(tessaro_add_schema_headers root)
  set(argument ${root})
  set(tops ${root})
  if(ARGN)
    string(REPLACE ";" "," subfolders "${ARGN}")
    set(argument ${root}:${subfolders})
    list(TRANSFORM ARGN PREPEND ${root}/ OUTPUT_VARIABLE tops)
  endif()
  set(headers)
  foreach(top IN LISTS tops)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${top}/*.hxx)
    list(APPEND headers ${found})
  endforeach()
  set(TESSARO_SCHEMA_HEADERS ${TESSARO_SCHEMA_HEADERS} --headers ${argument} PARENT_SCOPE)
  set(TESSARO_SCHEMA_HEADER_FILES ${TESSARO_SCHEMA_HEADER_FILES} ${headers} PARENT_SCOPE)
endfunction()

# Appends to OUT the generated sources of every *.schema file in FOLDER.
function(tessaro_generate_schemas OUT folder)
  file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.schema)
  tessaro_drop_excluded_units(schemas)
  string(REPLACE "/" "_" stamp_name ${folder})
  tessaro_generate_schema_files(generated ${stamp_name} ${schemas})
  set(${OUT} ${generated} PARENT_SCOPE)
endfunction()

# Sets OUT to the generated sources of the SCHEMAS given, one generator run
# behind the stamp STAMP_NAME.
function(tessaro_generate_schema_files OUT stamp_name)
  set(schemas ${ARGN})
  if(NOT schemas)
    set(${OUT} "" PARENT_SCOPE)
    return()
  endif()
  file(MAKE_DIRECTORY ${TESSARO_GENERATED_DIR})
  set(outputs)
  foreach(schema IN LISTS schemas)
    get_filename_component(name ${schema} NAME_WE)
    list(APPEND outputs ${TESSARO_GENERATED_DIR}/${name}_SchemaRegistrant.hxx
                        ${TESSARO_GENERATED_DIR}/${name}_SchemaRegistrant.cxx)
  endforeach()
  # The generator rewrites only the units whose text changes, and the stamp
  # stands for the folder, so a changed schema recompiles its own unit alone.
  set(stamp ${TESSARO_GENERATED_DIR}/${stamp_name}.schemas.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${TESSARO_SCHEMAGEN} --out ${TESSARO_GENERATED_DIR} ${TESSARO_SCHEMA_HEADERS}
            ${schemas}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${schemas} ${TESSARO_SCHEMAGEN} ${TESSARO_SCHEMA_HEADER_FILES}
    COMMENT "Generating the schema units of ${stamp_name}"
    VERBATIM)
  set(${OUT} ${outputs} ${stamp} PARENT_SCOPE)
endfunction()

# Removes from the list LIST_VAR the .cxx and .schema of every unit named in
# TESSARO_EXCLUDED_UNITS (paths below the source tree without extension): a
# flavour that registers the same class from a unit of its own leaves the
# shared one out.
function(tessaro_drop_excluded_units list_var)
  set(files ${${list_var}})
  foreach(unit IN LISTS TESSARO_EXCLUDED_UNITS)
    list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/${unit}.cxx ${CMAKE_SOURCE_DIR}/${unit}.schema)
  endforeach()
  set(${list_var} ${files} PARENT_SCOPE)
endfunction()

# Sets OUT to the sources of each component FOLDER: its hand-written units
# and the units generated from its schemas.
function(tessaro_folder_sources OUT)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB hand_written CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cxx)
    tessaro_drop_excluded_units(hand_written)
    tessaro_generate_schemas(generated ${folder})
    list(APPEND sources ${hand_written} ${generated})
  endforeach()
  set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# Sets OUT to the sources of each UNIT, a path below the source tree without
# its extension (simulation/CamUI_Vcr): its .cxx, when there is one, and the
# unit generated from its schema, when there is one: the 32-bit flavour's own
# (simulation/build32/CamUI_Vcr.schema) before the shared one. One generator
# run, under STAMP_NAME, serves them all.
function(tessaro_unit_sources OUT stamp_name)
  set(sources)
  set(schemas)
  foreach(unit IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${unit}.cxx)
      list(APPEND sources ${CMAKE_SOURCE_DIR}/${unit}.cxx)
    endif()
    get_filename_component(folder ${unit} DIRECTORY)
    get_filename_component(name ${unit} NAME)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/build32/${name}.schema)
      list(APPEND schemas ${CMAKE_SOURCE_DIR}/${folder}/build32/${name}.schema)
    elseif(EXISTS ${CMAKE_SOURCE_DIR}/${unit}.schema)
      list(APPEND schemas ${CMAKE_SOURCE_DIR}/${unit}.schema)
    endif()
  endforeach()
  tessaro_generate_schema_files(generated ${stamp_name} ${schemas})
  set(${OUT} ${sources} ${generated} PARENT_SCOPE)
endfunction()

# Adds the target NAME that runs the generator behind each stamp among
# SOURCES: a target that includes their headers waits for it, not for every
# object of the target whose sources they are.
function(tessaro_add_schema_target name)
  set(stamps ${ARGN})
  list(FILTER stamps INCLUDE REGEX "\\.schemas\\.stamp$")
  add_custom_target(${name} DEPENDS ${stamps})
endfunction()
