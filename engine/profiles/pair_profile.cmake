# The lead-convention tables stand on their own so that card play can check
# chosen leads against them without the rest of the profile.
add_library(orvell_lead_conventions
  lead_convention.cpp
  lead_convention_tables.cpp
)
target_include_directories(orvell_lead_conventions PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvell_lead_conventions PUBLIC orvell_model)

orvell_add_test(lead_convention_test
  SOURCES lead_convention_test.cpp
  LIBS orvell_lead_conventions)

# The pair profile. Its checks and the conversion of old signal settings ask
# the carding agreements, so they are built with them (engine/play): whatever
# checks or converts a profile links orvell_play.
add_library(orvell_profiles
  pair_profile.cpp
  profile_signal_block.cpp
)
target_include_directories(orvell_profiles PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orvell_profiles PUBLIC
  orvell_convention_card orvell_lead_conventions orvell_model)

orvell_add_test(pair_profile_test
  SOURCES pair_profile_test.cpp profile_signal_block_test.cpp
  LIBS orvell_play)
