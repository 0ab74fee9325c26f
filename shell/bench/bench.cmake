# Benchmark helpers, built on demand by shell/bench/bench.py (not part of the default build).
add_executable(bench_bare_view EXCLUDE_FROM_ALL bench/bare_view.c)
target_link_libraries(bench_bare_view PRIVATE PkgConfig::GTK4 PkgConfig::WEBKIT)
add_executable(bench_serve EXCLUDE_FROM_ALL bench/serve_bench.cpp)
target_link_libraries(bench_serve PRIVATE quorpel_site_dist PkgConfig::BROTLI_DEC)
add_custom_target(bench_tools DEPENDS bench_bare_view bench_serve quorpel-code)
