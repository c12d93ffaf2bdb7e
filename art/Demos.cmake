# What a machine movie that is opened by itself looks for beside it: its demo file, which is the title's
# configuration with any scripted results, and the sounds, which the client keeps in the application's folder.

set(movies "${output}/download/korvane/common/slots/rkm")
file(CONFIGURE OUTPUT "${movies}/configpath.xml" CONTENT "<config><folder dir=\"demo/\"/></config>\n")
file(RELATIVE_PATH sounds "${movies}" "${output}/sounds")
file(CREATE_LINK "${sounds}" "${movies}/sounds" SYMBOLIC)

file(GLOB configurations RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS titles/*/machine.xml)
foreach(configuration IN LISTS configurations)
    string(REGEX REPLACE "^titles/([^/]+)/.*" "\\1" name "${configuration}")
    file(STRINGS "${configuration}" fifth_reel REGEX "<reel id=\"5\"" LIMIT_COUNT 1)
    if(fifth_reel AND NOT name MATCHES "^r5")
        string(PREPEND name r5)
    endif()
    set(demo "${movies}/demo/${name}.xml")
    add_custom_command(
        OUTPUT "${demo}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${configuration}" "${demo}"
        DEPENDS "${configuration}"
        VERBATIM)
    _spincup_add_to_art("${configuration}" "${demo}")
endforeach()
