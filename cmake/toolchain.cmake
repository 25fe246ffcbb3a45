option(DUNMARROW_WERROR "Treat warnings as errors" OFF)
option(DUNMARROW_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Paths are made relative so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# No fused operations: the same seed gives the same run on every machine.
# g++ 12 sees overlaps and overruns in correct std::string and std::vector code when it optimises.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Wno-restrict
                    -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
if(DUNMARROW_WERROR)
    add_compile_options(-Werror)
endif()
if(DUNMARROW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
