# Deal sampling and the simulation judge of calls.
add_executable(bench_judge ${CMAKE_CURRENT_LIST_DIR}/bench_judge.cpp)
target_link_libraries(bench_judge PRIVATE orvell_chart_registry benchmark::benchmark)
