# Compile settings for our own targets, and the per-layer include roots that keep the layers
# looking down only: each layer's headers are reachable through a folder that holds links to
# that layer's source folders, so an include that runs upward finds no file.

set(WHIRL_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# whirl_layer_include_root(<layer> <folder>...): a root for <layer> holding links to src/<folder>.
function(whirl_layer_include_root layer)
  set(root ${WHIRL_INCLUDE_ROOT}/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${root}/${folder} AND NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# whirl_target(<target>): warnings as errors, and the floating-point rules the simulation needs
# (no fused multiply-add, so that the same seed gives the same match on every build).
function(whirl_target target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    -Werror -ffp-contract=off)
  # GCC 12 at -O3 reports overlapping copies inside std::string's own concatenation that cannot
  # happen (a known false positive); the warning stays on at every other level and compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
endfunction()

# whirl_platform_service(<service> SOURCES <files>... DEPS <targets>...): one service of the engine
# layer as a library of its own, with an include root that holds only its own folder, so that it
# sees only the services it names (and theirs): `#include "platform/<folder>/..."`.
function(whirl_platform_service service)
  cmake_parse_arguments(arg "" "" "SOURCES;DEPS" ${ARGN})
  set(target platform_${service})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${WHIRL_INCLUDE_ROOT}/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder} AND NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  add_library(${target} STATIC ${arg_SOURCES})
  whirl_target(${target})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_DEPS})
endfunction()

# whirl_test(<name> [USES_GL] [TIMEOUT <seconds>] SOURCES <files>... DEPS <targets>...): a
# GoogleTest binary run through ctest, each test given 300 s unless TIMEOUT says otherwise. USES_GL:
# the tests bring up the system's GL driver, whose own allocations outlive the process's last report
# and cannot be named once the driver is unloaded, so leak checking is off for them in sanitizer
# builds (address errors are still caught); the pictures they draw for a person to look at go to
# pictures/ in the test's build folder (WHIRL_PICTURE_DIR).
function(whirl_test name)
  cmake_parse_arguments(arg "USES_GL" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  whirl_target(${name})
  target_link_libraries(${name} PRIVATE ${arg_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  set(properties TIMEOUT ${arg_TIMEOUT})
  if(arg_USES_GL)
    list(APPEND properties ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    target_compile_definitions(${name} PRIVATE WHIRL_PICTURE_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# The game's folders, in the only order in which they may depend on each other: a folder includes
# and links only folders named before it, so the folders depend one way and a cycle does not
# configure. `common` is the leaf (the manager base, the game mode and state, the interfaces through
# which the lower folders reach the match controller and the screens); `ui` is the top.
set(WHIRL_GAME_FOLDERS common data localization store tournament progression spinners arena core ui)

# whirl_game_folder(<folder> [SOURCES <files>...] DEPS <targets>...): one folder of the game as a
# library of its own (an interface library when it has no sources), with an include root that holds
# only its own folder, so that it sees only the folders it links (and theirs):
# `#include "<folder>/..."`. Its DEPS must name exactly the game folders its files include, and
# only folders already defined; anything else stops the configuration with the reason.
function(whirl_game_folder folder)
  cmake_parse_arguments(arg "" "" "SOURCES;DEPS" ${ARGN})
  set(target game_${folder})
  set(root ${WHIRL_INCLUDE_ROOT}/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder} AND NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()

  set(linked)
  foreach(dep IN LISTS arg_DEPS)
    if(dep MATCHES "^game_(.+)$")
      if(NOT TARGET ${dep})
        message(FATAL_ERROR "${target} links ${dep}, which is not defined before it: the game folders "
                            "depend one way, in the order of WHIRL_GAME_FOLDERS (${WHIRL_GAME_FOLDERS})")
      endif()
      list(APPEND linked ${CMAKE_MATCH_1})
    endif()
  endforeach()
  file(GLOB files ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(included)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \"[a-z]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" name "${line}")
      if(NOT name STREQUAL folder AND name IN_LIST WHIRL_GAME_FOLDERS)
        list(APPEND included ${name})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES included)
  list(SORT included)
  list(SORT linked)
  if(NOT "${included}" STREQUAL "${linked}")
    message(FATAL_ERROR "${target} must link exactly the game folders its files include: it includes "
                        "[${included}] and links [${linked}]")
  endif()

  if(arg_SOURCES)
    add_library(${target} STATIC ${arg_SOURCES})
    whirl_target(${target})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${arg_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${arg_DEPS})
  endif()
endfunction()
