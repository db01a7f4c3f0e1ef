# The bidding convention card: its vocabulary, rules, text block and queries.
add_library(orvell_convention_card
  ${CMAKE_CURRENT_LIST_DIR}/bidding_convention_card.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convention_card_tables.cpp
)
target_link_libraries(orvell_convention_card PUBLIC orvell_model)

orvell_add_test(convention_card_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bidding_convention_card_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/convention_card_text_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/convention_card_links_test.cpp
  LIBS orvell_convention_card)
