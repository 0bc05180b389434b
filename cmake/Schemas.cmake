# Generated class code: one unit per class schema, written at build time.
set(TESSARO_SCHEMAGEN ${CMAKE_SOURCE_DIR}/tools/schemagen.py)

# Appends to OUT the generated sources of every *.schema file in FOLDER.
function(tessaro_generate_schemas OUT folder)
  file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.schema)
  set(outputs)
  file(MAKE_DIRECTORY ${TESSARO_GENERATED_DIR})
  foreach(schema IN LISTS schemas)
    execute_process(
      COMMAND ${Python3_EXECUTABLE} ${TESSARO_SCHEMAGEN} ${schema} --out ${TESSARO_GENERATED_DIR} --print-unit
      OUTPUT_VARIABLE unit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot read ${schema}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schema})
    set(header ${TESSARO_GENERATED_DIR}/${unit}.hxx)
    set(source ${TESSARO_GENERATED_DIR}/${unit}.cxx)
    add_custom_command(
      OUTPUT ${header} ${source}
      COMMAND ${Python3_EXECUTABLE} ${TESSARO_SCHEMAGEN} ${schema} --out ${TESSARO_GENERATED_DIR}
      DEPENDS ${schema} ${TESSARO_SCHEMAGEN}
      COMMENT "Generating ${unit}"
      VERBATIM)
    list(APPEND outputs ${header} ${source})
  endforeach()
  set(${OUT} ${outputs} PARENT_SCOPE)
endfunction()
