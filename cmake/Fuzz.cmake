# One libFuzzer program per outside input (fuzz_config, fuzz_script, fuzz_date,
# fuzz_analytics, fuzz_model) from the entry points in tests/fuzz. The fuzz preset builds the whole tree
# with clang, the address and undefined-behaviour sanitizers and -fsanitize=fuzzer-no-link
# (coverage for libFuzzer); only these programs link libFuzzer's main. scripts/fuzz runs them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SHELTER_BUILD_FUZZ needs clang (libFuzzer): use the fuzz preset")
endif()

set(FUZZ_DIR ${PROJECT_SOURCE_DIR}/tests/fuzz)
set(FUZZ_LIBS_Config shelter_platform)
# The start's key table is platform code kept in app/: compiled in, not the whole app.
set(FUZZ_SOURCES_Config ${PROJECT_SOURCE_DIR}/src/app/ConfigKeys.cpp)
set(FUZZ_LIBS_Script shelter_app)
set(FUZZ_LIBS_Date shelter_platform)
set(FUZZ_LIBS_Analytics shelter_platform)
set(FUZZ_LIBS_Model shelter_engine_model)

foreach(input Config Script Date Analytics Model)
  string(TOLOWER ${input} name)
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/fuzz/fuzz_${name}_main.cpp)
  file(CONFIGURE OUTPUT ${entry} CONTENT [[
#include <cstddef>
#include <cstdint>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::Fuzz@input@(data, size);
}
]] @ONLY)
  add_executable(fuzz_${name} ${entry} ${FUZZ_DIR}/Fuzz${input}.cpp ${FUZZ_DIR}/FuzzFail.cpp
                 ${FUZZ_SOURCES_${input}})
  # The harness's own checks (its JSON parse, its UTF-8 reader) are not what is fuzzed: left
  # without coverage, they add no inputs to the corpus.
  set_source_files_properties(${FUZZ_DIR}/Fuzz${input}.cpp PROPERTIES
                              COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
  target_include_directories(fuzz_${name} PRIVATE ${FUZZ_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fuzz_${name} PRIVATE ${FUZZ_LIBS_${input}})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  shelter_warnings(fuzz_${name})
endforeach()
