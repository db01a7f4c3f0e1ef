# Double-dummy solvers: the measuring program and the benchmark.
add_executable(orvell_dd ${CMAKE_CURRENT_LIST_DIR}/orvell_dd.cpp)
target_link_libraries(orvell_dd PRIVATE orvell_search)

add_executable(bench_solver ${CMAKE_CURRENT_LIST_DIR}/bench_solver.cpp)
target_link_libraries(bench_solver PRIVATE orvell_search benchmark::benchmark benchmark::benchmark_main)

if(ORVELL_BUILD_TESTS)
  # Lines are read within a bound: a longer one is refused.
  add_test(NAME orvell_dd.long_lines
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/long_lines.sh $<TARGET_FILE:orvell_dd>
            "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765")
  # Every malformed or out-of-range argument is refused with the usage line and status 2.
  add_test(NAME orvell_dd.bad_arguments
    COMMAND sh -c "refused() { err=$(\"$0\" \"$@\" 2>&1 >/dev/null </dev/null); rc=$?; \
                     test $rc -eq 2 && printf '%s' \"$err\" | grep -q '^usage: orvell_dd' || { echo \"not refused: $* ($rc)\"; exit 1; }; }; \
                   for args in '0 5' '3abc 5' '5 14' '5 0' '100000000000000000000000 5' 5 '5 5 5'; do \
                     refused --agreement $args; \
                   done; refused --bogus; refused --agreement '' 5"
            $<TARGET_FILE:orvell_dd>)
endif()
