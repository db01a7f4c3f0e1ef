# The named lead agreements: one routine that tests and turns on a list of
# chosen-lead entries, and the generated lists themselves.
target_sources(orvell_profiles PRIVATE
  lead_presets.cpp
  lead_preset_tables.cpp
)

orvell_add_test(lead_presets_test
  SOURCES lead_presets_test.cpp
  LIBS orvell_play)
