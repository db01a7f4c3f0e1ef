# The match save under kills: a saver killed at random moments by
# match_kill_loop.sh, and a check of what loads after each kill.
add_executable(orvell_match_kill ${CMAKE_CURRENT_LIST_DIR}/match_save_kill.cpp)
target_link_libraries(orvell_match_kill PRIVATE orvell_deal_records)
