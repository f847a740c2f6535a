# Collects every .cpp file below the given folders, so that adding a class never means editing a list.
function(egg_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the given folders. A Main.cpp belongs to a program and is left out.
function(egg_library name)
  egg_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiles the standard headers, any further system HEADERS and the project's headers OWN (paths from the top, found
# by their includes in the folders INCLUDES) for a target; that halves its build time. A header of the project in it is
# parsed once instead of in each file that includes it, and so are the templates that it instantiates.
# CMake's own precompiled headers record the build folder. Ours record only the paths of the headers in them: one of
# system headers alone is the same in every checkout, so that checkouts share ccache's results for what uses it.
function(egg_precompile target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "HEADERS;DEFINITIONS;OWN;INCLUDES" ${ARGN})
  list(TRANSFORM ARG_DEFINITIONS PREPEND -D)
  list(TRANSFORM ARG_OWN PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARG_INCLUDES PREPEND -I${PROJECT_SOURCE_DIR}/)
  set(headers algorithm array atomic cmath condition_variable coroutine deque filesystem functional map memory mutex
    optional set span stdexcept string thread variant vector fmt/core.h ${ARG_HEADERS} ${ARG_OWN})
  list(TRANSFORM headers PREPEND --include=)
  string(TOUPPER ${CMAKE_BUILD_TYPE} config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  get_directory_property(options COMPILE_OPTIONS)
  set(pch ${CMAKE_CURRENT_BINARY_DIR}/${target}.pch)
  add_custom_command(OUTPUT ${pch} DEPFILE ${pch}.d WORKING_DIRECTORY /usr COMMENT "Precompiling headers for ${target}"
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} -DFMT_SHARED ${ARG_DEFINITIONS} ${ARG_INCLUDES}
      ${headers}
      -fpch-instantiate-templates -Xclang -fno-pch-timestamp
      -MD -MF ${pch}.d -x c++-header /usr/include/stdint.h -o ${pch})
  # A target of its own, so that the libraries that the target links can share the header without a cycle.
  add_custom_target(${target}-pch DEPENDS ${pch})
  set_target_properties(${target} PROPERTIES EGG_PCH ${pch})
  egg_use_precompiled(${target} FROM ${target})
endfunction()

# Gives a target the precompiled header of another, which must have been compiled with the same flags but for
# definitions of their own: whether threads are on, for one, must agree.
function(egg_use_precompiled target)
  cmake_parse_arguments(ARG "" "FROM" "" ${ARGN})
  get_target_property(pch ${ARG_FROM} EGG_PCH)
  if(NOT pch)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${pch})
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${pch}")
  add_dependencies(${target} ${ARG_FROM}-pch)
endfunction()

# A GoogleTest program made of FOLDERS. CTest runs it in SHARDS slices, side by side.
function(egg_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "FOLDERS;LIBRARIES" ${ARGN})
  egg_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  add_dependencies(${name} assets)
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}/${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}/${shard} PROPERTIES
      TIMEOUT 900 ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# A Google Benchmark program, built and run by `./run bench` only, which prints its budgets after its table.
function(egg_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES}
    ${PROJECT_SOURCE_DIR}/bench/support/Budget.cpp ${PROJECT_SOURCE_DIR}/bench/support/BudgetMain.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark fmt::fmt)
  add_dependencies(${name} assets)
  add_dependencies(benchmarks ${name})
endfunction()

# Compiles a target's files in batches of SIZE, each batch as one file, so that the headers, templates and inline
# functions that they share are compiled once a batch (docs/performance.md has the figures). The files of a batch share
# one translation unit, so the names in their unnamed namespaces must differ. Unoptimised builds, which clang-tidy reads
# file by file and which should rebuild fastest after a change, compile each file on its own.
function(egg_unity target size)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()
