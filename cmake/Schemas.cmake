# Generated class code: one unit per class schema, written at build time by one
# generator run per folder. CamUI_<Class>.schema becomes
# CamUI_<Class>_SchemaRegistrant.{hxx,cxx}; the generator rejects a schema whose
# name does not match its file, so the names are known here without running it.
set(TESSARO_SCHEMAGEN ${CMAKE_SOURCE_DIR}/scripts/schemagen.py)

# Appends to OUT the generated sources of every *.schema file in FOLDER.
function(tessaro_generate_schemas OUT folder)
  file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.schema)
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
  string(REPLACE "/" "_" stamp_name ${folder})
  set(stamp ${TESSARO_GENERATED_DIR}/${stamp_name}.schemas.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${TESSARO_SCHEMAGEN} --out ${TESSARO_GENERATED_DIR} ${schemas}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${schemas} ${TESSARO_SCHEMAGEN}
    COMMENT "Generating the schema units of ${folder}"
    VERBATIM)
  set(${OUT} ${outputs} ${stamp} PARENT_SCOPE)
endfunction()
