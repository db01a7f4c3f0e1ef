# The deal printer, a measuring program that reads deals from standard input,
# and the benchmark of dealing and of the 29-digit deal numbers.
add_executable(orvell_deals ${CMAKE_CURRENT_LIST_DIR}/orvell_deals.cpp)
target_link_libraries(orvell_deals PRIVATE orvell_model)

add_executable(bench_model ${CMAKE_CURRENT_LIST_DIR}/bench_model.cpp)
target_link_libraries(bench_model PRIVATE orvell_model benchmark::benchmark)

if(ORVELL_BUILD_TESTS)
  # The main job's input prints one diagram per line; a bad line is reported,
  # the lines around it are still printed, and the exit status says so. Deal
  # numbers print with all 29 digits, so 29-digit deal 1 is not read back as
  # 32-bit deal 1.
  add_test(NAME orvell_deals.sample
    COMMAND sh -c "\"$1\" < \"$2\" | grep -c '^ *North$' | grep -qx 7"
            sh $<TARGET_FILE:orvell_deals> ${CMAKE_CURRENT_LIST_DIR}/data/sample-deals.txt)
  add_test(NAME orvell_deals.bad_line
    COMMAND sh -c "out=$(printf '1\\nhello\\n53644737765488792839237440001\\n00000000000000000000000000001\\n' | \"$1\" 2>/dev/null); rc=$?; test $rc -eq 1 && test $(printf '%s\\n' \"$out\" | grep -c '^ *North$') -eq 2 && printf '%s\\n' \"$out\" | grep -qx 00000000000000000000000000001"
            sh $<TARGET_FILE:orvell_deals>)
  # Lines are read within a bound: a longer one is refused, in little memory.
  add_test(NAME orvell_deals.long_lines
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/long_lines.sh $<TARGET_FILE:orvell_deals> 1 131072)
  # Every number printed reads back as the same deal.
  add_test(NAME orvell_deals.numbers_read_back
    COMMAND sh -c "a=$( (cat \"$1\"; printf '1\\n00000000000000000000000000001\\n2147483647\\n') | \"$0\" 2>/dev/null); \
                   b=$(printf '%s\\n' \"$a\" | grep -x '[0-9]*' | \"$0\"); test -n \"$b\" && test \"$a\" = \"$b\""
            $<TARGET_FILE:orvell_deals> ${CMAKE_CURRENT_LIST_DIR}/data/sample-deals.txt)
endif()
