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
  # Deals alone import as deals to bid, each with its board's dealer and
  # vulnerability where the tags are missing (board n is the n-th game).
  add_test(NAME orvell_pbn.hand_records
    COMMAND sh -c [=["$1" "$2/hand-records.pbn" 2>/dev/null | awk 'BEGIN { split("None NS EW Both NS EW Both None EW Both None NS Both None NS EW", v, " ") } $2 != "ok" || $(NF-4) != substr("NESW", $1 % 4 + 1, 1) || $(NF-3) != v[$1 % 16 + 1] || $(NF-2) != 0 || $(NF-1) != "-" || $NF != 0 { bad++ } END { exit !(NR == 48 && bad == 0) }']=]
            sh $<TARGET_FILE:orvell_pbn> ${pbn_data})
  add_test(NAME orvell_pbn.refused
    COMMAND sh -c "out=$(\"$1\" \"$2/refused-games.pbn\" 2>/dev/null) && test $(printf '%s\\n' \"$out\" | grep -c '^[0-9]* refused 4 ') -eq 8"
            sh $<TARGET_FILE:orvell_pbn> ${pbn_data})
  # A comment never closed is named with its line on standard error (the games
  # after it are commentary), and a file larger than the reader takes says so;
  # the larger file is sparse, so it costs no disk.
  add_test(NAME orvell_pbn.reasons
    COMMAND sh -c [=[d=$(mktemp -d) && trap 'rm -rf "$d"' EXIT &&
      printf '[Event ""]\n[Deal "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"]\n\n{ open\n\n[Event ""]\n' >"$d/c.pbn" &&
      truncate -s 268435457 "$d/big.pbn" &&
      err=$("$1" "$d/c.pbn" "$d/big.pbn" 2>&1 >/dev/null); test $? -eq 1 &&
      printf '%s\n' "$err" | grep -qx "$d/c.pbn: the comment opened with { on line 4 is never closed.*" &&
      printf '%s\n' "$err" | grep -qx "$d/big.pbn: cannot be opened: the file holds more than 268435456 bytes.*" &&
      printf '%s\n' "$err" | grep -qx "1 games read, 0 refused"]=]
            sh $<TARGET_FILE:orvell_pbn>)
  add_test(NAME orvell_pbn.missing_file
    COMMAND sh -c "\"$1\" /nonexistent.pbn 2>/dev/null; test $? -eq 1" sh $<TARGET_FILE:orvell_pbn>)
endif()
