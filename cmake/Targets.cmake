# Every target shares one precompiled header of the standard library.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)

# Gives `target` all sources under FOLDER, the targets it USES, and the pkg-config PACKAGES it keeps to itself.
function(vantrel_target target)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;PACKAGES" ${ARGN})
    if(ARG_FOLDER)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt ${ARG_USES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    foreach(package IN LISTS ARG_PACKAGES)
        # Only paths and libraries: a package's own defines would invalidate the precompiled header.
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
    endforeach()
endfunction()

function(vantrel_library target)
    add_library(${target} STATIC)
    vantrel_target(${target} ${ARGN})
endfunction()

function(vantrel_program target)
    add_executable(${target})
    if(VANTREL_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/sanitizer/LeakChecking.cpp)
    endif()
    vantrel_target(${target} ${ARGN})
endfunction()
