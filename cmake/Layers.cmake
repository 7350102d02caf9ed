# Forbids the layers declared from here on to include from these folders of src/.
function(reserve_folders)
    set_property(GLOBAL APPEND PROPERTY higher_folders ${ARGN})
endfunction()

# A layer is every source under its folders of src/. Classes register themselves and may be named only by content,
# so a layer is an object library: an archive would let the linker drop them.
function(add_layer name)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE folders)
    list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE source_patterns)
    list(TRANSFORM folders APPEND /*.h OUTPUT_VARIABLE header_patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_patterns})
    file(GLOB_RECURSE headers ${header_patterns})

    get_property(forbidden GLOBAL PROPERTY higher_folders)
    reserve_folders(${ARGN})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE libraries)
        return()
    endif()

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${folders}" "-DFORBIDDEN=${forbidden}" -DSTAMP=${stamp} -P ${check}
        DEPENDS ${check} ${sources} ${headers}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} OBJECT ${sources} ${stamp})
    target_link_libraries(${name} PUBLIC libraries)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
