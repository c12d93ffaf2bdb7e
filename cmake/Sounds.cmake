# Turns the scores under art/ into sound files. See art/sounds/README.md.

find_file(SPINCUP_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_custom_target(sounds ALL)
add_dependencies(programs sounds)

# Makes the target sounds_<name>, which plays `score` into `folder` of the application's folder.
function(spincup_score name score folder)
    set(folder "${PROJECT_BINARY_DIR}/share/spincup/${folder}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${score}")
    file(STRINGS "${score}" files REGEX "^sound ")
    list(TRANSFORM files REPLACE "^sound +([^ ]+).*" "${folder}/\\1.ogg")
    add_custom_command(OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:spincup-composer> "${SPINCUP_SOUND_FONT}" "${score}" "${folder}"
        DEPENDS spincup-composer "${score}"
        COMMENT "Playing the sounds of ${name}"
        VERBATIM)
    add_custom_target(sounds_${name} DEPENDS ${files})
    add_dependencies(sounds sounds_${name})
endfunction()

spincup_score(ui "${PROJECT_SOURCE_DIR}/art/sounds/ui.score" ui/sounds)
spincup_score(common "${PROJECT_SOURCE_DIR}/art/sounds/common.score" sounds/common)

file(GLOB title_scores CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/art/titles/*/sounds.score")
foreach(score IN LISTS title_scores)
    cmake_path(GET score PARENT_PATH title)
    cmake_path(GET title FILENAME title)
    spincup_score(${title} "${score}" sounds/${title})
endforeach()
