# Hand evaluation of the player to call.
add_executable(bench_bidding ${CMAKE_CURRENT_LIST_DIR}/bench_bidding.cpp)
target_link_libraries(bench_bidding PRIVATE orvell_supervisor benchmark::benchmark)
