# Runs qmllint on the module URI, in the build folder BINARY_DIR.
#
# The tools of Qt 6.4 cannot follow an unqualified name to a class in a namespace, so they lose the base classes
# and property types of our view models. The linter therefore gets a copy of the modules that have been built,
# described anew as if there were no namespace.

set(copy "${BINARY_DIR}/lint/${URI}")
file(REMOVE_RECURSE "${copy}")
file(COPY "${BINARY_DIR}/qml/" DESTINATION "${copy}")

file(GLOB_RECURSE descriptions "${BINARY_DIR}/src/*_metatypes.json")
foreach(description IN LISTS descriptions)
    file(READ "${description}" classes)
    if(classes AND description MATCHES "/qt6([a-z0-9_]+)_[a-z]+_metatypes.json$")
        string(REPLACE "spincup::" "" classes "${classes}")
        file(WRITE "${copy}/${CMAKE_MATCH_1}.json" "${classes}")
    endif()
endforeach()

file(GLOB all_classes "${copy}/*.json")
file(GLOB qt_classes "${QT_METATYPES_DIR}/qt6core_*" "${QT_METATYPES_DIR}/qt6qml_*" "${QT_METATYPES_DIR}/qt6quick_*")
file(GLOB_RECURSE type_files RELATIVE "${copy}" "${copy}/*.qmltypes")
foreach(type_file IN LISTS type_files)
    cmake_path(GET type_file STEM target)
    cmake_path(GET type_file PARENT_PATH folder)
    string(REPLACE "/" "." module "${folder}")
    set(foreign ${all_classes} ${qt_classes})
    list(REMOVE_ITEM foreign "${copy}/${target}.json")
    list(JOIN foreign "," foreign)
    execute_process(COMMAND "${REGISTRAR}" --import-name=${module} --major-version=1 --minor-version=0
                            --foreign-types=${foreign} --generate-qmltypes=${type_file} ${target}.json
                    WORKING_DIRECTORY "${copy}" OUTPUT_QUIET ERROR_QUIET)
endforeach()

string(REPLACE "." "/" folder "${URI}")
list(TRANSFORM VIEWS REPLACE ".*/" "${folder}/")
if(VIEWS)
    execute_process(COMMAND "${QMLLINT}" -I . --deferred-property-id disable ${VIEWS}
                    WORKING_DIRECTORY "${copy}" COMMAND_ERROR_IS_FATAL ANY)
endif()
