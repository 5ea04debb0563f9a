# Every third-party library comes from Debian; nothing is vendored.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)

# Libraries the whole program links; each tier adds what it uses.
add_library(mb_deps INTERFACE)
target_link_libraries(mb_deps INTERFACE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::GLES PkgConfig::STB pugixml::pugixml fmt::fmt glm::glm nlohmann_json::nlohmann_json
    OpenSSL::Crypto)
target_compile_definitions(mb_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# libcsv ships no CMake or pkg-config file: a plain header and a static library.
find_library(MB_CSV_LIBRARY NAMES csv REQUIRED)
target_link_libraries(mb_deps INTERFACE ${MB_CSV_LIBRARY})

# Text: shaping, bidirectional runs and line breaks, fallback fonts.
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc icu-i18n fontconfig)
target_link_libraries(mb_deps INTERFACE PkgConfig::TEXT)

# Device services, navigation and sound.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(mb_recast INTERFACE)
target_include_directories(mb_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(mb_recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
target_link_libraries(mb_deps INTERFACE PkgConfig::SQLITE3 PkgConfig::CURL PkgConfig::SDL2_MIXER
    OpenSSL::Crypto Threads::Threads mb_recast)

# The claw crane's flat physics; its headers are included by the physics folder's sources alone.
find_library(BOX2D_LIBRARY box2d REQUIRED)
target_link_libraries(mb_deps INTERFACE ${BOX2D_LIBRARY})

# The GIF recorder's encoder and colour quantiser.
find_package(GIF 5.2 REQUIRED)
target_link_libraries(mb_deps INTERFACE GIF::GIF)

# Tests only: a real web server on a loopback port.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
