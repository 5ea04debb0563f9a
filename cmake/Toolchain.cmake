# Compiler settings shared by every target: warnings as errors, strict floating point,
# sanitizers on request, and a ccache that all work trees of this project share.
option(MB_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Debian 12's libstdc++ calls std::get_temporary_buffer inside std::stable_sort, which clang 19
    # marks deprecated; the warning is about the library, not our code.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(MB_SANITIZE)
    # Every test program links the whole game, so full debug information made the build about
    # 9 GB, more than a build machine may have free; line tables alone still give a backtrace its
    # files and lines, at a third of the size.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1
        -gline-tables-only)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset: every object carries libFuzzer's coverage; tools/fuzz-* link its driver.
option(MB_FUZZ "Build the fuzz-* tools for libFuzzer" OFF)
# A campaign ends in libFuzzer's own exit(), with no place of ours after it: statics are never
# destroyed there, so the fuzz tools' teardown at exit finds every one still whole, however late in
# the campaign it was made.
if(MB_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fno-c++-static-destructors)
endif()

# The cache answers for any work tree or clone: no compile command carries the tree's folder but
# Content.cpp's, and nothing is precompiled, since a precompiled header holds its tree's absolute
# paths and would make every other tree miss. A cold build is about a tenth slower for it.
find_program(MB_CCACHE ccache)
if(MB_CCACHE)
    if(DEFINED ENV{CCACHE_DIR})
        set(MB_CCACHE_DIR "$ENV{CCACHE_DIR}")
    else()
        set(MB_CCACHE_DIR "$ENV{HOME}/.cache/mossbrook-ccache")
    endif()
    set(launcher /usr/bin/env CCACHE_DIR=${MB_CCACHE_DIR} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
        CCACHE_NOHASHDIR=1 ${MB_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

set(MB_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content")
