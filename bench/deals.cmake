# The deal printer, a measuring program that reads deals from standard input,
# and the benchmark of dealing and of the 29-digit deal numbers.
add_executable(orvell_deals ${CMAKE_CURRENT_LIST_DIR}/orvell_deals.cpp)
target_link_libraries(orvell_deals PRIVATE orvell_model)

add_executable(bench_model ${CMAKE_CURRENT_LIST_DIR}/bench_model.cpp)
target_link_libraries(bench_model PRIVATE orvell_model benchmark::benchmark)
