# Compiler settings shared by every target.

option(TALLOWIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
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

# A static library of every source file below a folder, but for a program's main.cpp. Further arguments are its
# precompiled headers; without any, it gets the engine's most used ones.
function(tallowin_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    if(ARGN)
        target_precompile_headers(${name} PRIVATE ${ARGN})
    else()
        target_precompile_headers(${name} PRIVATE ${engine_headers})
    endif()
endfunction()
