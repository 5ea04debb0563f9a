# Sources are collected per folder: adding a file never touches this list.
# Each tier is one object library so that self-registering components are never dropped by the linker.
set(MB_TIERS engine ground rules game app)
set(MB_DIRS_engine engine)
set(MB_DIRS_ground foundation platform)
set(MB_DIRS_rules state economy collections)
set(MB_DIRS_game flow cats stage net tower ui)
set(MB_DIRS_app app)

set(MB_TIER_OBJECTS "")
foreach(tier IN LISTS MB_TIERS)
    set(sources "")
    foreach(dir IN LISTS MB_DIRS_${tier})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    # main() lives beside the app tier but belongs to the executables alone.
    list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
    if(sources)
        add_library(mb_${tier} OBJECT ${sources})
        target_include_directories(mb_${tier} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(mb_${tier} PUBLIC mb_deps)
        target_compile_definitions(mb_${tier} PUBLIC MB_VERSION="${PROJECT_VERSION}")
        list(APPEND MB_TIER_OBJECTS $<TARGET_OBJECTS:mb_${tier}>)
        list(APPEND MB_TIER_TARGETS mb_${tier})
    endif()
endforeach()

# The whole game as objects, for the program, the play driver, the tools and the tests.
add_library(mb_all INTERFACE)
target_sources(mb_all INTERFACE ${MB_TIER_OBJECTS})
target_link_libraries(mb_all INTERFACE ${MB_TIER_TARGETS})

add_executable(mossbrook ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
add_dependencies(mossbrook mb_audio)
target_link_libraries(mossbrook PRIVATE mb_all CLI11::CLI11)

# Developer programs under tools/<name>/ build as mossbrook-<name>.
file(GLOB tool_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
foreach(dir IN LISTS tool_dirs)
    if(IS_DIRECTORY ${dir})
        file(GLOB_RECURSE tool_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
        if(tool_sources)
            get_filename_component(tool ${dir} NAME)
            add_executable(mossbrook-${tool} ${tool_sources})
            target_link_libraries(mossbrook-${tool} PRIVATE mb_all CLI11::CLI11)
            # A fuzz-* tool is driven by libFuzzer in the fuzz preset and replays files otherwise.
            if(MB_FUZZ AND tool MATCHES "^fuzz-")
                target_compile_definitions(mossbrook-${tool} PRIVATE MB_FUZZING)
                target_link_options(mossbrook-${tool} PRIVATE -fsanitize=fuzzer)
            endif()
        endif()
    endif()
endforeach()
