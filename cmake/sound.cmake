# Renders the tunes and effect recipes of content/Sound into Sound/ of the build folder.
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
     content/Sound/*.abc content/Sound/*.sox)
foreach(source ${sound_sources})
    string(REGEX REPLACE "\\.abc$" ".ogg" rendered ${source})
    string(REGEX REPLACE "\\.sox$" ".wav" rendered ${rendered})
    cmake_path(GET rendered PARENT_PATH folder)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
    add_custom_command(OUTPUT ${rendered}
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/render-sound ${CMAKE_SOURCE_DIR}/content/${source} ${rendered}
        DEPENDS content/${source} cmake/render-sound)
    list(APPEND sounds ${rendered})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sounds})
set_source_files_properties(src/engine/audio/sound_file.cpp PROPERTIES
    COMPILE_DEFINITIONS DUNMARROW_SOUND_FOLDER="${CMAKE_BINARY_DIR}")
