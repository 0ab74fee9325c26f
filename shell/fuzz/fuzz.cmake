# The libFuzzer target for request -> asset resolution, built with clang over the fixture site and
# run for a bounded time as a test. Without clang it is left out.
find_program(CLANGXX NAMES clang++ clang++-14)
if(NOT CLANGXX)
  message(STATUS "clang++ not found: the fuzz target is left out")
  return()
endif()

set(FUZZ_SOURCES
  "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/resolve_fuzzer.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/siphash.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/perfect_hash.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/asset_provider.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/policy.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/content_type.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/context/serving.cpp"
  "${CMAKE_CURRENT_BINARY_DIR}/site-fixture/site_tables.cpp"
  "${CMAKE_CURRENT_BINARY_DIR}/site-fixture/site_blob.S")
set(FUZZER "${CMAKE_CURRENT_BINARY_DIR}/resolve_fuzzer")
add_custom_command(
  OUTPUT "${FUZZER}"
  COMMAND ${CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
          -I "${CMAKE_CURRENT_SOURCE_DIR}" -I "${GENERATED_DIR}" ${FUZZ_SOURCES} -lbrotlidec -o "${FUZZER}"
  DEPENDS ${FUZZ_SOURCES} "${CMAKE_CURRENT_BINARY_DIR}/site-fixture/site.bin"
  COMMENT "Building the resolve fuzzer with clang"
  VERBATIM)
add_custom_target(resolve_fuzzer ALL DEPENDS "${FUZZER}")
add_dependencies(resolve_fuzzer quorpel_site_fixture)

# New inputs go to the build folder; the checked-in seeds stay as they are.
add_test(NAME fuzz.resolve
         COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                 "${FUZZER}" -max_total_time=30 -max_len=12000 -timeout=10 -rss_limit_mb=2048
                 "${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus" "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus")
set_tests_properties(fuzz.resolve PROPERTIES TIMEOUT 120)
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus")
