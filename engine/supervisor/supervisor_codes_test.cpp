/*
 * Spot-checks the name tables of the supervisor's codes against their enums, and the spelling of
 * every error name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/supervisor/supervisor_codes.h"

namespace {

TEST(SupervisorCodes, NameTables)
{
    // The sizes are asserted rather than expected, because the lookups that follow would read
    // outside a shorter table.
    ASSERT_EQ(uErrorCodes.size(), 41u);
    EXPECT_STREQ(uErrorCodes[TS_NO_ERROR], "TS_NO_ERROR");
    EXPECT_STREQ(uErrorCodes[NOT_VALID_AT_END_OF_DEAL], "NOT_VALID_AT_END_OF_DEAL");
    // A bare number ties the name to its published value, which an enum constant on both sides
    // would not do.
    EXPECT_STREQ(uErrorCodes[32], "NOT_TIME_TO_SPECIFY_DUMMY");
    EXPECT_STREQ(uErrorCodes[INVALID_SCORE_METHOD], "INVALID_SCORE_METHOD");
    EXPECT_STREQ(uErrorCodes[ARGUMENT_BEYOND_BOUNDS_OF_ARRAY], "ARGUMENT_BEYOND_BOUNDS_OF_ARRAY");

    ASSERT_EQ(uTS_State.size(), 32u);
    EXPECT_STREQ(uTS_State[NEVER_CORRECTLY_CONSTRUCTED], "NEVER_CORRECTLY_CONSTRUCTED");
    EXPECT_STREQ(uTS_State[END_OF_DEAL], "END_OF_DEAL");
    // Twelve states fill slots 0 to 11; slots 12 to 31 must hold empty strings, not null pointers,
    // which std::string cannot take.
    for (std::size_t i = 0; i < uTS_State.size(); ++i) EXPECT_EQ(std::string(uTS_State[i]).empty(), i >= 12) << i;

    ASSERT_EQ(uTS_CommandVariety.size(), 34u);
    EXPECT_STREQ(uTS_CommandVariety[CV_CALL], "CV_CALL");
    EXPECT_STREQ(uTS_CommandVariety[CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE], "CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE");
    EXPECT_STREQ(uTS_CommandVariety[CV_CHANGE_SCORE_METHOD], "CV_CHANGE_SCORE_METHOD");

    // Every error name is shown to the user as it stands: upper case with underscores.
    for (const char* name : uErrorCodes)
        for (const char* c = name; *c; ++c) EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || *c == '_') << name;
}

}  // namespace
