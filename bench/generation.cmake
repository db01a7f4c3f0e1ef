# The benchmark of the hand-data cache and of testing hand constraints.
add_executable(bench_generation ${CMAKE_CURRENT_LIST_DIR}/bench_generation.cpp)
target_link_libraries(bench_generation PRIVATE orvell_generation benchmark::benchmark)

# The deal generator over the shipped practice database: which patterns
# it finds deals for within a budget of deal numbers, and why not.
add_executable(orvell_practice ${CMAKE_CURRENT_LIST_DIR}/orvell_practice.cpp)
target_link_libraries(orvell_practice PRIVATE orvell_deal_generator)
target_compile_definitions(orvell_practice PRIVATE ORVELL_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")

if(ORVELL_BUILD_TESTS)
  # A short budget still answers every pattern and ends with the count.
  add_test(NAME orvell_practice.lines
    COMMAND sh -c "out=$(\"$0\" 40 2>/dev/null) && test $(printf '%s\\n' \"$out\" | grep -cE '^[0-9]+ [0-9]+ (ordinary|near-miss) (found [0-9]+|not-found|dropped)') -eq 147 && printf '%s\\n' \"$out\" | tail -1 | grep -qE '^patterns: 147  found: [0-9]+  processor seconds: '"
            $<TARGET_FILE:orvell_practice>)
  add_test(NAME orvell_practice.bad_arguments
    COMMAND sh -c "for args in 0 1e3 -5 10000001 '5 0' '5 2147483648' '1 1 1' '--why --why'; do err=$(\"$0\" $args 2>&1 >/dev/null); test $? -eq 2 && printf '%s' \"$err\" | grep -q '^usage: orvell_practice' || { echo \"not refused: $args\"; exit 1; }; done"
            $<TARGET_FILE:orvell_practice>)
endif()
