# Double-dummy solvers: the measuring program and the benchmark.
add_executable(orvell_dd ${CMAKE_CURRENT_LIST_DIR}/orvell_dd.cpp)
target_link_libraries(orvell_dd PRIVATE orvell_search)

add_executable(bench_solver ${CMAKE_CURRENT_LIST_DIR}/bench_solver.cpp)
target_link_libraries(bench_solver PRIVATE orvell_search benchmark::benchmark benchmark::benchmark_main)
