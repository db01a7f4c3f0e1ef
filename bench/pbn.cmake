# The PBN import measuring program: every game of the files given through
# the deal records' PBN reader.
add_executable(orvell_pbn ${CMAKE_CURRENT_LIST_DIR}/orvell_pbn.cpp)
target_link_libraries(orvell_pbn PRIVATE orvell_deal_records)

if(ORVELL_BUILD_TESTS)
  # The generated exports all import; the refusals file is refused game by game
  # with the reader's code, and the exit status stays 0.
  set(pbn_data ${CMAKE_CURRENT_LIST_DIR}/data)
  add_test(NAME orvell_pbn.generated
    COMMAND sh -c "out=$(\"$1\" \"$2/club-session.pbn\" \"$2/online-tables.pbn\" \"$2/minimal-export.pbn\" 2>/dev/null) && test $(printf '%s\\n' \"$out\" | grep -c '^[0-9]* ok ') -eq 580 && ! printf '%s\\n' \"$out\" | grep -q refused"
            sh $<TARGET_FILE:orvell_pbn> ${pbn_data})
  add_test(NAME orvell_pbn.refused
    COMMAND sh -c "out=$(\"$1\" \"$2/refused-games.pbn\" 2>/dev/null) && test $(printf '%s\\n' \"$out\" | grep -c '^[0-9]* refused 4 ') -eq 8"
            sh $<TARGET_FILE:orvell_pbn> ${pbn_data})
  add_test(NAME orvell_pbn.missing_file
    COMMAND sh -c "\"$1\" /nonexistent.pbn 2>/dev/null; test $? -eq 1" sh $<TARGET_FILE:orvell_pbn>)
endif()
