# One folder = one static library ("module"). Components register themselves by type name in
# static initialisers, so modules are always linked whole (WHOLE_ARCHIVE) to keep them.
#
#   qf_module(<name> [DEPS <module or target>...])
#     sources: every *.cpp below the calling folder
#     tests:   every *.cpp below tests/<same relative folder>, built into test_<name> and run by ctest
# Precompiled headers: the heavy third-party and standard headers are compiled once per build
# into two bases (modules, tests) that every module, test and benchmark reuses. Game and engine
# headers stay out: they change daily and would rebuild everything.
set(QF_PCH_STD <algorithm> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <variant> <vector>)
file(WRITE ${CMAKE_BINARY_DIR}/qf_pch_stub.cpp "// the precompiled headers' own translation unit\n")
add_library(qf_pch_lib STATIC ${CMAKE_BINARY_DIR}/qf_pch_stub.cpp)
target_link_libraries(qf_pch_lib PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(qf_pch_lib PRIVATE <nlohmann/json.hpp> ${QF_PCH_STD})
if(QF_TESTS)
  add_library(qf_pch_test STATIC ${CMAKE_BINARY_DIR}/qf_pch_stub.cpp)
  target_link_libraries(qf_pch_test PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
  target_precompile_headers(qf_pch_test PRIVATE <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h> ${QF_PCH_STD})
endif()

# Unity builds: in the sanitizer build (the one CI compiles) a module's or a test's sources are
# compiled a few at a time as one translation unit, which cuts the repeated header work that was
# most of a clean CI run. Small batches keep a new file from meeting many strangers; a file whose
# file-local names cannot be made unique opts out with a line "// unity: alone" (docs/unity-build.md).
set(QF_UNITY_BATCH 8 CACHE STRING "Sources per unity translation unit")
function(qf_unity target)
  if(NOT QF_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QF_UNITY_BATCH})
  # Pasted into a unit, a file's anonymous types meet header templates as if from another file;
  # GCC's warning about that says nothing about the code.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  get_target_property(srcs ${target} SOURCES)
  foreach(s IN LISTS srcs)
    file(STRINGS ${s} alone REGEX "^// unity: alone" LIMIT_COUNT 1)
    if(alone)
      set_source_files_properties(${s} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# kind: lib or test
function(qf_use_pch target kind)
  target_precompile_headers(${target} REUSE_FROM qf_pch_${kind})
endfunction()

function(qf_whole out)
  set(result "")
  get_property(mods GLOBAL PROPERTY QF_ALL_MODULES)
  foreach(d IN LISTS ARGN)
    set(item ${d})
    if(d IN_LIST mods)
      get_target_property(type ${d} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        set(item "$<LINK_LIBRARY:WHOLE_ARCHIVE,${d}>")
      endif()
    endif()
    list(APPEND result ${item})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(qf_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    qf_use_pch(${name} lib)
    qf_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY QF_ALL_MODULES ${name})
  set_property(GLOBAL PROPERTY QF_DEPS_${name} ${M_DEPS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY QF_REL_${name} ${rel})
endfunction()

# Called once all modules are known (their folders may come in any order): links each module to
# its dependencies, whole, and builds the test executable of every module that has tests.
function(qf_finalize_modules)
  get_property(mods GLOBAL PROPERTY QF_ALL_MODULES)
  foreach(name IN LISTS mods)
    get_property(deps GLOBAL PROPERTY QF_DEPS_${name})
    qf_whole(wdeps ${deps})
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${name} INTERFACE ${wdeps})
    else()
      target_link_libraries(${name} PUBLIC ${wdeps})
    endif()
    get_property(rel GLOBAL PROPERTY QF_REL_${name})
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
    if(tests AND QF_TESTS)
      add_executable(test_${name} ${tests})
      qf_use_pch(test_${name} test)
      qf_unity(test_${name})
      qf_link_modules(test_${name} ${name})
      target_link_libraries(test_${name} PRIVATE qf_test_support GTest::gtest GTest::gmock)
      target_compile_definitions(test_${name} PRIVATE QF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      add_dependencies(test_${name} copy_assets)
      gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QF_ASSETS=${CMAKE_SOURCE_DIR}/assets" DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()

# Every module that `name` needs, directly or through others.
function(qf_module_closure name out)
  set(seen "")
  set(todo ${name})
  get_property(mods GLOBAL PROPERTY QF_ALL_MODULES)
  while(todo)
    list(POP_FRONT todo m)
    get_property(deps GLOBAL PROPERTY QF_DEPS_${m})
    foreach(d IN LISTS deps)
      if(d IN_LIST mods AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Links the given modules (whole, with everything they depend on) into an executable. A module
# that another one in the list already brings is left out: naming a whole archive twice on one
# link line defines everything in it twice.
function(qf_link_modules target)
  set(implied "")
  foreach(m IN LISTS ARGN)
    qf_module_closure(${m} c)
    list(APPEND implied ${c})
  endforeach()
  set(top "")
  foreach(m IN LISTS ARGN)
    if(NOT m IN_LIST implied)
      list(APPEND top ${m})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES top)
  qf_whole(deps ${top})
  target_link_libraries(${target} PRIVATE ${deps})
endfunction()

include(GoogleTest)
