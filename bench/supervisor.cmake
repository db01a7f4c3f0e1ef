# Whole deals through the table supervisor with four computer players.
add_executable(orvell_table ${CMAKE_CURRENT_LIST_DIR}/orvell_table.cpp)
target_link_libraries(orvell_table PRIVATE orvell_supervisor)

if(ORVELL_BUILD_TESTS)
  # Every malformed or out-of-range argument is refused with the usage line and status 2.
  add_test(NAME orvell_table.bad_arguments
    COMMAND sh -c "refused() { err=$(\"$0\" \"$@\" 2>&1 >/dev/null); rc=$?; \
                     test $rc -eq 2 && printf '%s' \"$err\" | grep -q '^usage: orvell_table' || { echo \"not refused: $* ($rc)\"; exit 1; }; }; \
                   for args in 3abc 1e3 +5 -1 0 100000000000000000000000 '1 0' '1 2147483648' '2 2147483647' '1 1 1'; do \
                     refused $args; \
                   done; refused ''; refused ' 5'"
            $<TARGET_FILE:orvell_table>)
endif()
