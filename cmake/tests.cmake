include(GoogleTest)

dunmarrow_library(test_support tests/support)
target_include_directories(test_support PUBLIC tests tools)
target_link_libraries(test_support PUBLIC GTest::gtest)

# One program for each folder of tests/, so that work on one part of the game builds only its tests.
function(dunmarrow_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE engine tool_support test_support ${ARGN} GTest::gtest_main)
    target_compile_options(${folder}-tests PRIVATE -O0)
    target_precompile_headers(${folder}-tests PRIVATE cmake/precompiled.h <gtest/gtest.h>)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

dunmarrow_tests(engine)
add_dependencies(engine-tests sounds)
