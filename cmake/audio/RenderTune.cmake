# Renders one ABC tune to OGG through MIDI and the General MIDI sound font.
#   cmake -DABC2MIDI=... -DFLUIDSYNTH=... -DSOX=... -DSOUNDFONT=... -DTUNE=in.abc -DOUTPUT=out.ogg
#         -DWORK=folder -P RenderTune.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed OUTPUT_VARIABLE told ERROR_VARIABLE said)
    if(failed)
        string(JOIN " " shown ${ARGV})
        message(FATAL_ERROR "${TUNE}: ${shown}\n${told}${said}")
    endif()
endfunction()

run(${ABC2MIDI} ${TUNE} -o ${WORK}/tune.mid)
if(NOT EXISTS ${WORK}/tune.mid)
    message(FATAL_ERROR "${TUNE}: abc2midi wrote no MIDI file")
endif()
run(${FLUIDSYNTH} -ni -g 1 -F ${WORK}/tune.wav -r 44100 ${SOUNDFONT} ${WORK}/tune.mid)
run(${SOX} -R ${WORK}/tune.wav ${OUTPUT})
file(REMOVE_RECURSE "${WORK}")
