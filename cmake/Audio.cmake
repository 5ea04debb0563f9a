# Sounds are text; the build renders them. Tunes (music/*.abc) and effect recipes (effects/*.sfx)
# under content/audio become <build>/audio/<same path>.ogg, which is where the game reads them.
find_program(MB_SOX sox REQUIRED)
find_program(MB_ABC2MIDI abc2midi REQUIRED)
find_program(MB_FLUIDSYNTH fluidsynth REQUIRED)
find_file(MB_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
set(MB_AUDIO_DIR "${CMAKE_BINARY_DIR}/audio")

# Adds rules that render every tune and recipe under source_root into output_root; the list of
# rendered files goes to out_var.
function(mb_render_audio source_root output_root out_var)
    file(GLOB_RECURSE tunes CONFIGURE_DEPENDS ${source_root}/*.abc)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${source_root}/*.sfx)
    set(rendered "")
    foreach(source IN LISTS tunes recipes)
        file(RELATIVE_PATH relative ${source_root} ${source})
        string(REGEX REPLACE "\\.[^.]+$" ".ogg" relative ${relative})
        set(output ${output_root}/${relative})
        get_filename_component(folder ${output} DIRECTORY)
        string(MAKE_C_IDENTIFIER ${relative} work)
        set(work ${CMAKE_BINARY_DIR}/audio-work/${work})
        if(source MATCHES "\\.abc$")
            set(script ${CMAKE_SOURCE_DIR}/cmake/audio/RenderTune.cmake)
            set(inputs -DTUNE=${source} -DABC2MIDI=${MB_ABC2MIDI} -DFLUIDSYNTH=${MB_FLUIDSYNTH}
                -DSOUNDFONT=${MB_SOUNDFONT})
        else()
            set(script ${CMAKE_SOURCE_DIR}/cmake/audio/RenderEffect.cmake)
            set(inputs -DRECIPE=${source})
        endif()
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${CMAKE_COMMAND} ${inputs} -DSOX=${MB_SOX} -DOUTPUT=${output} -DWORK=${work} -P ${script}
            DEPENDS ${source} ${script}
            COMMENT "Rendering sound ${relative}"
            VERBATIM)
        list(APPEND rendered ${output})
    endforeach()
    set(${out_var} ${rendered} PARENT_SCOPE)
endfunction()

mb_render_audio(${CMAKE_SOURCE_DIR}/content/audio ${MB_AUDIO_DIR} mb_sounds)
# A tune and an effect of the tests' own, so that the tests never wait on the game's content.
set(MB_TEST_AUDIO_DIR "${CMAKE_BINARY_DIR}/audio-test")
mb_render_audio(${CMAKE_SOURCE_DIR}/tests/engine/audio/sounds ${MB_TEST_AUDIO_DIR} mb_test_sounds)
# The game's own sounds come with the program, so that `./run`, which builds the program alone,
# plays them too; the tests' sounds come with everything else.
add_custom_target(mb_audio ALL DEPENDS ${mb_sounds})
add_custom_target(mb_test_audio ALL DEPENDS ${mb_test_sounds})
