# Language level, warnings, output folders and the helpers that every target uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(TARROW_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fno-semantic-interposition")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string that cannot happen (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()
include_directories(${PROJECT_SOURCE_DIR})

set(TARROW_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TARROW_SANITIZE)
    add_compile_options(-fsanitize=${TARROW_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARROW_SANITIZE})
    if(TARROW_SANITIZE STREQUAL "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The sanitizer does not model the fences that Asio puts around its handlers; nothing of ours relies on them.
        add_compile_options(-Wno-tsan)
    endif()
endif()

# Every program of a build with the address sanitizer gets its defaults, whichever folder it is made in.
if(TARROW_SANITIZE MATCHES address)
    add_library(tarrow_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tarrow_link_sanitizer_options ${PROJECT_SOURCE_DIR})
endif()

function(tarrow_link_sanitizer_options folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_libraries(${target} PRIVATE tarrow_sanitizer_options)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${folders})
        tarrow_link_sanitizer_options(${subfolder})
    endforeach()
endfunction()

# A window's EGL display loads Mesa's EGL and its software driver, which keep blocks for good and are unloaded again
# when the display closes. The leak checker then finds those blocks unreferenced. The window loads them itself before
# the display opens and never lets go, so that they stay.
set(TARROW_KEPT_GL_LIBRARIES "")
if(TARROW_SANITIZE MATCHES address)
    foreach(library libEGL.so.1 libEGL_mesa.so.0 dri/swrast_dri.so)
        string(MAKE_C_IDENTIFIER ${library} variable)
        find_file(TARROW_GL_LIBRARY_${variable} ${library} PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
        if(TARROW_GL_LIBRARY_${variable})
            list(APPEND TARROW_KEPT_GL_LIBRARIES ${TARROW_GL_LIBRARY_${variable}})
        endif()
    endforeach()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Lets ccache serve precompiled headers, and share its results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    else()
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

set(TARROW_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <vector> <fmt/format.h>)

set(TARROW_CLIENT_HEADERS
    <ClientGameServer/clientgameserver.pb.h> <ClientGameServer/Tarrow.pb.h> <ClientGameServer/Tournament.pb.h>
    <Platform/Engine/Engine.h> <Classes/State/CDataManager.h> <Classes/AppFrame/Layout/Elements.h>)

# Sets `result` to every C++ source in the given folders and below.
function(tarrow_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
