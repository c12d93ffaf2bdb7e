# A folder with views is one static QML module. Linking it is all that a program or a test has to do.

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")
add_custom_target(all_qmllint)

# A module is flat, whatever topic folders its files stand in, so that all its types see each other.
function(_spincup_flatten)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
endfunction()

# The generated registration includes headers by their bare names, and nothing refers to it: it has to be
# asked for by name, or the linker leaves it in the archive.
function(_spincup_link_registration target uri)
    file(GLOB_RECURSE headers *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}" SKIP_PRECOMPILE_HEADERS OFF)

    string(REPLACE "." "_" function "qml_register_types_${uri}")
    string(LENGTH "${function}" length)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${function}v")
endfunction()

function(_spincup_add_lint target uri views)
    add_custom_target(${target}_qmllint
        COMMAND "${CMAKE_COMMAND}" "-DURI=${uri}" "-DVIEWS=${views}" "-DBINARY_DIR=${PROJECT_BINARY_DIR}"
                "-DQMLLINT=$<TARGET_FILE:Qt6::qmllint>" "-DREGISTRAR=$<TARGET_FILE:Qt6::qmltyperegistrar>"
                "-DQT_METATYPES_DIR=$<TARGET_FILE_DIR:Qt6::Core>/metatypes"
                -P "${PROJECT_SOURCE_DIR}/cmake/LintQml.cmake"
        VERBATIM)
    add_dependencies(${target}_qmllint ${target})
    add_dependencies(all_qmllint ${target}_qmllint)
endfunction()

# spincup_qml_module(<name> URI <uri> [USES <uri>...] [LINKS <target>...] [PRIVATE_LINKS <target>...])
# A library that also takes the folder's QML files and style sheets. USES names the modules that hold base
# classes or property types of its C++ types. <name>_qmllint checks it, and all_qmllint every module.
function(spincup_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES;LINKS;PRIVATE_LINKS")
    spincup_library(${name} LINKS ${arg_LINKS} PRIVATE_LINKS ${arg_PRIVATE_LINKS})

    file(GLOB_RECURSE views CONFIGURE_DEPENDS *.qml)
    file(GLOB_RECURSE style_sheets CONFIGURE_DEPENDS *.css)
    _spincup_flatten(${views} ${style_sheets})

    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(compile_at_run_time NO_CACHEGEN)
    endif()
    qt_add_qml_module(${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN NO_LINT ${compile_at_run_time}
                      DEPENDENCIES QtQuick ${arg_USES}
                      QML_FILES ${views})
    # Apart from the views, so that the style sheet reader looks through nothing else.
    if(style_sheets)
        qt_add_resources(${name} ${name}_style_sheets PREFIX "/styles/${arg_URI}" FILES ${style_sheets})
    endif()
    _spincup_link_registration(${name} ${arg_URI})
    _spincup_add_lint(${name} ${arg_URI} "${views}")
endfunction()
