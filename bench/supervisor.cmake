# Whole deals through the table supervisor with four computer players.
add_executable(orvell_table ${CMAKE_CURRENT_LIST_DIR}/orvell_table.cpp)
target_link_libraries(orvell_table PRIVATE orvell_supervisor)

# The par contract of deals read from standard input.
add_executable(orvell_par ${CMAKE_CURRENT_LIST_DIR}/orvell_par.cpp)
target_link_libraries(orvell_par PRIVATE orvell_supervisor)
