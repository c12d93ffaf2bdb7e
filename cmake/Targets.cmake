# One folder is one target. These functions give every target the same shape.

function(_spincup_precompile name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PUBLIC Qt6::Quick Qt6::Network)
    file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h" headers REGEX "^#include")
    list(TRANSFORM headers REPLACE "#include " "")
    target_precompile_headers(${name} PRIVATE ${headers} ${ARGN})
endfunction()

_spincup_precompile(spincup_pch)
_spincup_precompile(spincup_test_pch <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(spincup_test_pch PUBLIC GTest::gmock)

# Gives `target` the C++ files of the current folder and of the folders below it that are no targets themselves.
function(spincup_collect_sources target pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE nested_lists CMakeLists.txt)
    list(REMOVE_ITEM nested_lists "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt")
    foreach(nested IN LISTS nested_lists)
        cmake_path(GET nested PARENT_PATH folder)
        file(GLOB_RECURSE foreign "${folder}/*.cpp" "${folder}/*.h")
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC Qt6::Quick Qt6::Network)
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # AUTOMOC overlooks a header that joins an existing target, until its time stamp is gone.
    if(NOT "${sources}" STREQUAL "${SPINCUP_SOURCES_OF_${target}}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(SPINCUP_SOURCES_OF_${target} "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# spincup_library(<name> [LINKS <target>...] [PRIVATE_LINKS <target>...])
function(spincup_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;PRIVATE_LINKS")
    add_library(${name} STATIC)
    spincup_collect_sources(${name} spincup_pch)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    qt_extract_metatypes(${name}) # so that qmllint knows the base classes and property types of view models
endfunction()

add_custom_target(programs COMMENT "Everything but the tests")

# spincup_program(<name> LINKS <target>...)
function(spincup_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name})
    spincup_collect_sources(${name} spincup_pch)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    add_dependencies(programs ${name})
endfunction()

# spincup_tests(<name> LINKS <target>... [ALONE <test pattern>...])
# Tests matched by ALONE measure time against a tight bound; ctest runs them while nothing else runs.
function(spincup_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;ALONE")
    add_executable(${name})
    spincup_collect_sources(${name} spincup_test_pch)
    target_link_libraries(${name} PRIVATE test_support ${arg_LINKS})
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(arg_ALONE)
        list(JOIN arg_ALONE ":" alone)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER "-${alone}")
        gtest_discover_tests(${name} ${discovery} TEST_FILTER "${alone}" PROPERTIES RUN_SERIAL TRUE)
        add_test(NAME ${name}.EachTestThatRunsAloneExists
                 COMMAND ${CMAKE_COMMAND} -D tests=$<TARGET_FILE:${name}> -D alone=${alone}
                         -P "${PROJECT_SOURCE_DIR}/cmake/EachAloneMatches.cmake")
    else()
        gtest_discover_tests(${name} ${discovery})
    endif()
endfunction()

include(GoogleTest)
