# The match save under kills: a saver killed at random moments by
# match_kill_loop.sh, and a check of what loads after each kill.
add_executable(orvell_match_kill ${CMAKE_CURRENT_LIST_DIR}/match_save_kill.cpp)
target_link_libraries(orvell_match_kill PRIVATE orvell_deal_records)

# Saves of every kind of file against one another, a copier and kills:
# save_race_loop.sh runs them and counts what it found.
add_executable(orvell_save_race ${CMAKE_CURRENT_LIST_DIR}/save_race.cpp
  ${PROJECT_SOURCE_DIR}/orvell/practice/deal_list_file.cpp)
target_link_libraries(orvell_save_race PRIVATE orvell_deal_records orvell_convention_card orvell_generation orvell_kit)
