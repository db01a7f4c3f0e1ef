# Whole deals through the table supervisor with four computer players.
add_executable(orvell_table ${CMAKE_CURRENT_LIST_DIR}/orvell_table.cpp)
target_link_libraries(orvell_table PRIVATE orvell_supervisor)

# The call of one hand in one auction, with its chart and path or the meaning
# of every call.
add_executable(orvell_bid ${CMAKE_CURRENT_LIST_DIR}/orvell_bid.cpp)
target_link_libraries(orvell_bid PRIVATE orvell_supervisor)
