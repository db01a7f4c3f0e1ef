# The benchmark of the hand-data cache and of testing hand constraints.
add_executable(bench_generation ${CMAKE_CURRENT_LIST_DIR}/bench_generation.cpp)
target_link_libraries(bench_generation PRIVATE orvell_generation benchmark::benchmark)
