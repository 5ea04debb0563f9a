# The pictures of whole sheets (dishes, fish, skills, guests, furniture and room coverings), the
# cats' coats and garments and the timers' frame sheets are drawn from the descriptions in tools/art
# into <build>/art, laid out as content/ is; the game finds them there beside its content. They are
# drawn again when a description, one of the sheets they picture, the season icons, the breeds' or
# the timers' colours change.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MB_ART_DIR "${CMAKE_BINARY_DIR}/art")
file(GLOB mb_art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
# The seasons' festival dishes carry their currency icons.
file(GLOB mb_art_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/ui/icons/icon_*.svg)
# The timers' sheets take their colours from the timer models.
file(GLOB mb_art_timers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/models/timers/*.xml)
set(mb_art_sheets Food SeasonTime Fish Ability Guest Furniture Equip)
list(TRANSFORM mb_art_sheets PREPEND ${CMAKE_SOURCE_DIR}/content/sheets/)
list(TRANSFORM mb_art_sheets APPEND .csv)
set(mb_art_stamp ${MB_ART_DIR}/drawn.stamp)
add_custom_command(OUTPUT ${mb_art_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${MB_ART_DIR}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/draw.py --into ${MB_ART_DIR}
        --stamp ${mb_art_stamp}
    DEPENDS ${mb_art_sources} ${mb_art_sheets} ${mb_art_icons} ${mb_art_timers}
        ${CMAKE_SOURCE_DIR}/content/models/cats/breeds.xml ${CMAKE_SOURCE_DIR}/content/models/palette.xml
    COMMENT "Drawing the sheets' pictures"
    VERBATIM)
add_custom_target(mb_art ALL DEPENDS ${mb_art_stamp})
# Only the content folder knows where the content, the drawn art and the rendered sounds lie: every
# other compile command then reads the same in any work tree or clone, and the compiler cache
# serves a fresh one.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/engine/core/Content.cpp PROPERTIES
    COMPILE_DEFINITIONS "MB_ART_DIR=\"${MB_ART_DIR}\";MB_CONTENT_DIR=\"${MB_CONTENT_DIR}\";MB_AUDIO_DIR=\"${MB_AUDIO_DIR}\""
    SKIP_PRECOMPILE_HEADERS ON)
