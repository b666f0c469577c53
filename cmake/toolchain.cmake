# Compiler settings shared by every target.

option(TALLOWIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Several times quicker from nothing, slower after a small edit. It asks that file-local names be unique in a folder.
option(TALLOWIN_BY_FOLDER "Compile each folder as one unit" ON)

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-subobject-linkage)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

if(TALLOWIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Precompiled headers: what nearly every file of a layer includes, and what seldom changes.
set(standard_headers <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <span> <string> <vector>
                     <fmt/format.h>)
set(scene_headers ${standard_headers} <ranges> <engine/scene/event.h> <engine/scene/random.h> <engine/scene/scene.h>)
set(engine_headers ${scene_headers} <engine/assets/assets.h> <engine/tween/tween.h> <engine/ui/builders.h>)

# Gives a target every source file below a folder, but for a program's main.cpp. Further arguments are the headers to
# precompile for it when files are compiled one by one.
function(tallowin_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    if(NOT TALLOWIN_BY_FOLDER)
        target_precompile_headers(${target} PRIVATE ${ARGN})
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH directory)
        cmake_path(RELATIVE_PATH directory)
        string(MAKE_C_IDENTIFIER ${directory} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

function(tallowin_library name folder)
    add_library(${name} STATIC)
    if(ARGN)
        tallowin_sources(${name} ${folder} ${ARGN})
    else()
        tallowin_sources(${name} ${folder} ${engine_headers})
    endif()
endfunction()
