include(GoogleTest)

# The tests' own code is not worth optimising, and all of it shares one precompiled header.
add_library(test_options INTERFACE)
target_include_directories(test_options INTERFACE tests tools)
target_compile_options(test_options INTERFACE -O0)
target_link_libraries(test_options INTERFACE common GTest::gtest)

add_library(engine_fixture OBJECT tests/support/engine_test.cpp)
target_link_libraries(engine_fixture PRIVATE test_options)
target_precompile_headers(engine_fixture PRIVATE cmake/precompiled.h <gtest/gtest.h>)

file(GLOB game_fixture_sources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER game_fixture_sources EXCLUDE REGEX engine_test.cpp)
add_library(game_fixture OBJECT ${game_fixture_sources})
target_link_libraries(game_fixture PRIVATE test_options)
target_precompile_headers(game_fixture REUSE_FROM engine_fixture)

# One program for each folder of tests/, so that work on one part of the game builds only its tests.
function(dunmarrow_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE test_options engine_fixture ${ARGN} GTest::gtest_main)
    target_precompile_headers(${folder}-tests REUSE_FROM engine_fixture)
    add_dependencies(${folder}-tests sounds)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

dunmarrow_tests(engine engine tool_support)
# The storage tests stand in for a file system that refuses locks.
target_link_options(engine-tests PRIVATE -Wl,--wrap=flock)

# These start the programs themselves, and play the part of another program on their display.
dunmarrow_tests(app engine tool_support X11::X11)
add_dependencies(app-tests dunmarrow dunmarrow-drive)
target_compile_definitions(app-tests PRIVATE DUNMARROW_PROGRAM="$<TARGET_FILE:dunmarrow>"
                                             DUNMARROW_DRIVER="$<TARGET_FILE:dunmarrow-drive>")
foreach(folder framework device profile battle hero enemies battle_screens home shop whole_game)
    dunmarrow_tests(${folder} ${driven_game} game_fixture)
endforeach()

# These tests set the video build's switch themselves.
list(TRANSFORM driven_game REPLACE "^game$"
     "$<FILTER:$<TARGET_OBJECTS:game>,EXCLUDE,/framework/core/config.cpp|gch$>" OUTPUT_VARIABLE video_game)
dunmarrow_tests(video_build ${video_game} game_fixture)
add_dependencies(video_build-tests game)

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.drive)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME Journey.${name} COMMAND dunmarrow-drive ${journey} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endforeach()
