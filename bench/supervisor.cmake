# Whole deals through the table supervisor with four computer players.
add_executable(orvell_table ${CMAKE_CURRENT_LIST_DIR}/orvell_table.cpp)
target_link_libraries(orvell_table PRIVATE orvell_supervisor)

# The computer's bids whose explanation leaves out the caller's hand, and the
# forcing calls passed, over deals from consecutive deal numbers.
add_executable(orvell_misfits ${CMAKE_CURRENT_LIST_DIR}/orvell_misfits.cpp)
target_link_libraries(orvell_misfits PRIVATE orvell_supervisor)

# The par contract of deals read from standard input.
add_executable(orvell_par ${CMAKE_CURRENT_LIST_DIR}/orvell_par.cpp)
target_link_libraries(orvell_par PRIVATE orvell_supervisor)

# The call of one hand in one auction, with its chart and path or the meaning
# of every call.
add_executable(orvell_bid ${CMAKE_CURRENT_LIST_DIR}/orvell_bid.cpp)
target_link_libraries(orvell_bid PRIVATE orvell_supervisor)

if(ORVELL_BUILD_TESTS)
  # The sample cases: one answer per case, the first a 1NT opening.
  add_test(NAME orvell_bid.sample
    COMMAND sh -c "out=$(\"$1\" < \"$2\") && test $(printf '%s\\n' \"$out\" | wc -l) -eq 11 && printf '%s\\n' \"$out\" | head -1 | grep -qx '1N Opening y'"
            sh $<TARGET_FILE:orvell_bid> ${CMAKE_CURRENT_LIST_DIR}/data/bid-cases.txt)
  # The explanation of a 1NT opening, and of each call of an auction then the computer's.
  add_test(NAME orvell_bid.explain
    COMMAND sh -c "out=$(printf 'AQ2.K32.K32.K432 N None\n32.KQJ432.32.432 N NS P\n' | \"$1\" --explain) && test $(printf '%s\\n' \"$out\" | wc -l) -eq 3 && printf '%s\\n' \"$out\" | head -1 | grep -q '^1N: shows NT; TP 15-18; HCP 15-17;.* / announced \"notrump range\" / type 1$' && printf '%s\\n' \"$out\" | sed -n 2p | grep -q '^P: TP 0-12; HCP 0-11 / denies ' && printf '%s\\n' \"$out\" | sed -n 3p | grep -q '^2H: shows H;.* / convention 42 / type 1$'"
            sh $<TARGET_FILE:orvell_bid>)
  # The sample cases of the other natural systems: each opens by its own chart.
  foreach(sample "ACOL;acol;AOpening" "FORUM_D;forum-d;FOpening" "LA_MAJEURE;la-majeure;LOpening")
    list(GET sample 0 system)
    list(GET sample 1 file)
    list(GET sample 2 chart)
    add_test(NAME orvell_bid.sample_${file}
      COMMAND sh -c "out=$(\"$1\" --system $3 < \"$2\") && test -n \"$out\" && ! printf '%s\\n' \"$out\" | grep -v \" $4 \""
              sh $<TARGET_FILE:orvell_bid> ${CMAKE_CURRENT_LIST_DIR}/data/bid-cases-${file}.txt ${system} ${chart})
  endforeach()
  # The Precision sample cases: openings, and responses to the strong 1C with
  # and without interference, each decided by a Precision chart.
  add_test(NAME orvell_bid.sample_precision
    COMMAND sh -c "out=$(\"$1\" --system PRECISION < \"$2\") && test $(printf '%s\\n' \"$out\" | wc -l) -eq 15 && printf '%s\\n' \"$out\" | head -1 | grep -q '^1C POpen ' && printf '%s\\n' \"$out\" | grep -q ' PResp ' && printf '%s\\n' \"$out\" | grep -q ' PInter ' && ! printf '%s\\n' \"$out\" | grep -Ev ' (POpen|PResp|PInter) '"
            sh $<TARGET_FILE:orvell_bid> ${CMAKE_CURRENT_LIST_DIR}/data/bid-cases-precision.txt)
  # After partner's opening the responding chart explains the response in a
  # new suit (two shapes by its length, forcing), the constructive chart then
  # the fourth suit.
  add_test(NAME orvell_bid.explain_constructive
    COMMAND sh -c "out=$(printf 'AQ2.K32.KJ32.K32 N None 1C P 1D P 1H P 1S P\\n' | \"$1\" --explain) && test $(printf '%s\\n' \"$out\" | wc -l) -eq 9 && printf '%s\\n' \"$out\" | sed -n 3p | grep -qx '1D: shows D; TP 5+; S 0-3; H 0-3; D 4 | shows D; TP 5+; S 0-4; H 0-4; D 5+ | shows D; TP 5+; S 0-5; H 0-5; D 6+ | shows D; TP 19+; S 0-3; H 0-3 / forcing / type 2' && printf '%s\\n' \"$out\" | sed -n 7p | grep -q '^1S: shows S; S 4+;.* / type 11$'"
            sh $<TARGET_FILE:orvell_bid>)
  # Lines are read within a bound: a longer one is refused.
  add_test(NAME orvell_bid.long_lines
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/long_lines.sh $<TARGET_FILE:orvell_bid> "AQ2.K32.K32.K432 N None")
  # Bad lines are reported with their numbers; the good ones are still answered.
  add_test(NAME orvell_bid.bad_lines
    COMMAND sh -c "out=$(printf 'AQ2.K32.K32.K432 N None\\nAQ2.K32.K32.K43 N None\\nAQ2.K32.K32.K432 N None 1C 1C\\nAQ2.K32.K32.K432 N Love\\nAQ2.K32.K32.KK32 N None\\n32.KQJ432.32.432 E NS\\n' | \"$1\" 2>orvell_bid_bad_lines.err); rc=$?; test $rc -eq 1 && test \"$out\" = \"$(printf '1N Opening y\\n2H Opening nnnnnnny')\" && test $(grep -c '^line [2345]: ' orvell_bid_bad_lines.err) -eq 4"
            sh $<TARGET_FILE:orvell_bid>)
  # With --par (before or after the numbers) a last line gives the bidding
  # measure; the other lines stay as they are without it. The share of
  # contested deals has a line of its own.
  add_test(NAME orvell_table.par
    COMMAND sh -c "plain=$(\"$0\" 3 5) && with=$(\"$0\" --par 3 5) && after=$(\"$0\" 3 5 --par) && \
                   test \"$(printf '%s\\n' \"$with\" | sed 1d)\" = \"$(printf '%s\\n' \"$after\" | sed 1d)\" && test $(printf '%s\\n' \"$with\" | wc -l) -eq 5 && \
                   printf '%s\\n' \"$with\" | grep -qE '^deals in which both sides bid: [0-3] \\([0-9.]+%\\)$' && \
                   printf '%s\\n' \"$with\" | tail -1 | grep -qE '^contracts at par: [0-3] of 3 \\([0-9.]+%\\)  mean IMPs from par: [0-9]+\\.[0-9]{2}$' && \
                   test \"$(printf '%s\\n' \"$plain\" | sed 1d)\" = \"$(printf '%s\\n' \"$with\" | sed '1d;$d')\""
            $<TARGET_FILE:orvell_table>)
  # The misfits of a few deals end in the totals line; a bad system is refused.
  add_test(NAME orvell_misfits.totals
    COMMAND sh -c "out=$(\"$0\" 20 --system SAYC) && printf '%s\\n' \"$out\" | tail -1 | grep -qE '^deals: 20  bids and doubles: [0-9]+  left out by their explanation: [0-9]+ \\([0-9.]+%\\)  explained as anything: [0-9]+  forcing calls passed: [0-9]+$' && ! \"$0\" 5 --system NONE 2>/dev/null"
            $<TARGET_FILE:orvell_misfits>)
  # Every malformed or out-of-range argument is refused with the usage line and status 2.
  add_test(NAME orvell_table.bad_arguments
    COMMAND sh -c "refused() { err=$(\"$0\" \"$@\" 2>&1 >/dev/null); rc=$?; \
                     test $rc -eq 2 && printf '%s' \"$err\" | grep -q '^usage: orvell_table' || { echo \"not refused: $* ($rc)\"; exit 1; }; }; \
                   for args in 3abc 1e3 +5 -1 0 100000000000000000000000 '1 0' '1 2147483648' '2 2147483647' '1 1 1' '1 1 1 --par' '--par --par' --Par; do \
                     refused $args; \
                   done; refused ''; refused ' 5'"
            $<TARGET_FILE:orvell_table>)
endif()

# Whole deals played by the computer at every seat, measured against
# double-dummy play. The engine's card-play library has the name orvell_play,
# so the program's target has another and only its file is orvell_play.
add_executable(orvell_play_program ${CMAKE_CURRENT_LIST_DIR}/orvell_play.cpp)
set_target_properties(orvell_play_program PROPERTIES OUTPUT_NAME orvell_play)
target_link_libraries(orvell_play_program PRIVATE orvell_supervisor)

# A duplicate match between two playing levels, scored in IMPs.
add_executable(orvell_match ${CMAKE_CURRENT_LIST_DIR}/orvell_match.cpp)
target_link_libraries(orvell_match PRIVATE orvell_supervisor)

if(ORVELL_BUILD_TESTS)
  # Level 0 against itself: both tables play each deal alike (level 0 never
  # reads the clock), so every deal is +0; then the three summary lines.
  add_test(NAME orvell_match.same_level
    COMMAND sh -c "out=$(\"$0\" 3 5 --levels 0 0 --threads 2) && test $(printf '%s\\n' \"$out\" | wc -l) -eq 7 && \
                   test $(printf '%s\\n' \"$out\" | head -3 | grep -cE '^[5-7] (Pass 0 0|[1-7][CDHSN](X|XX)?-[NESW] [0-9]+ -?[0-9]+) (Pass 0 0|[1-7][CDHSN](X|XX)?-[NESW] [0-9]+ -?[0-9]+) [+]0$') -eq 3 && \
                   printf '%s\\n' \"$out\" | head -3 | awk '{ if ($2 != $5 || $3 != $6 || $4 != $7) exit 1 }' && \
                   printf '%s\\n' \"$out\" | sed -n 4p | grep -qx 'deals played: 3' && \
                   printf '%s\\n' \"$out\" | sed -n 5p | grep -qx 'IMPs for level 0 against level 0: [+]0, [+]0.000 per deal, standard error 0.000' && \
                   test $(printf '%s\\n' \"$out\" | tail -2 | grep -cE '^level 0: [0-9]+ decisions, processor milliseconds per decision: [0-9]+[.][0-9]{2}$') -eq 2"
            $<TARGET_FILE:orvell_match>)
  # Every malformed or out-of-range argument is refused with the usage line and status 2.
  add_test(NAME orvell_match.bad_arguments
    COMMAND sh -c "refused() { err=$(\"$0\" \"$@\" 2>&1 >/dev/null); rc=$?; \
                     test $rc -eq 2 && printf '%s' \"$err\" | grep -q '^usage: orvell_match' || { echo \"not refused: $* ($rc)\"; exit 1; }; }; \
                   for args in 3abc 0 '1 0' '1 2147483648' '2 2147483647' '1 1 1' '--levels 1' '--levels 1 101' '--levels x 1' '--threads 0' '--threads 65' --bogus; do \
                     refused $args; \
                   done"
            $<TARGET_FILE:orvell_match>)
endif()
