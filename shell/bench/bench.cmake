# Benchmark helpers, built on demand by shell/bench/bench.py (not part of the default build).
add_executable(bench_serve EXCLUDE_FROM_ALL bench/serve_bench.cpp)
target_link_libraries(bench_serve PRIVATE quorpel_site_dist PkgConfig::BROTLI_DEC)
# The program itself over the real site, with the test build's one extra page script: the benchmarks' pages
# measure through it without automation.
add_executable(bench_shell EXCLUDE_FROM_ALL ${STARTUP_SOURCES})
target_compile_definitions(bench_shell PRIVATE QUORPEL_TEST_HOOKS)
target_link_libraries(bench_shell PRIVATE quorpel_app quorpel_site_dist Threads::Threads)
add_custom_target(bench_tools DEPENDS bare_view bench_serve bench_shell quorpel-code)
