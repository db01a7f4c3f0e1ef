// The numbers through which the table supervisor talks to its callers: the
// command varieties, the states and the error codes, with their name tables.
// The numbers are part of the interface (deal records and lessons send
// varieties by number) and never change meaning.
#pragma once

#include <array>

enum eCommandVariety : int {
    CV_CALL = 0,
    CV_PLAY = 1,
    CV_STEP_FORWARD = 2,
    CV_HINT_CALL = 3,
    CV_HINT_PLAY = 4,
    CV_STEP_BACK = 5,
    CV_SPECIFY_CONTRACT = 6,
    CV_FORCE_CALL = 7,
    CV_FORCE_PLAY = 8,
    CV_AUTOMATIC_NEXT = 9,
    CV_AUTOMATIC_REST = 10,
    CV_AUTOCALL_REST = 11,
    CV_START_DEAL_OVER = 12,
    CV_CLAIM = 13,
    CV_MAKE_HUMAN = 14,
    CV_MAKE_COMPUTER = 15,
    CV_PERMANENTLY_HUMAN = 16,
    CV_PERMANENTLY_COMPUTER = 17,
    CV_SCORE_THIS_DEAL = 18,
    CV_SKIP_TO_NEXT_DEAL = 19,
    CV_DUPLICATE_REPLAY = 20,
    CV_NEXT_DEAL_NORMAL = 21,
    CV_NEXT_DEAL_SPECIFIED = 22,
    CV_ZERO_SCORE = 23,
    CV_CHANGE_PAIR_PROFILE = 24,
    CV_INITIALIZE_DEAL = 25,
    CV_SPECIFY_DUMMY = 26,
    CV_CHANGE_PLAYING_LEVEL = 27,
    CV_FORCE_ON_VUL_SCORE_METHOD = 28,
    CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE = 29,
    CV_LOAD_SCORE = 30,
    CV_RESPECIFY_DUMMY = 31,
    CV_RESPECIFY_PLAYER_HAND = 32,
    CV_CHANGE_SCORE_METHOD = 33,
};

enum eTableSupervisorState : int {
    NEVER_CORRECTLY_CONSTRUCTED = 0,
    READY_FOR_ANY_DEAL = 1,
    READY_FOR_SPECIFIED_DEAL = 2,
    START_OF_AUCTION = 3,
    DURING_AUCTION = 4,
    COMPUTER_CONDUCTED_AUCTION = 5,
    START_OF_CARDPLAY = 6,
    DURING_CARDPLAY = 7,
    END_OF_CARDPLAY = 8,
    READY_FOR_DUPLICATE_REPLAY = 9,
    END_OF_NORMAL_DEALS = 10,
    END_OF_DEAL = 11,
};

enum eTableSupervisorErrorCode : int {
    TS_NO_ERROR = 0,
    NEED_DEAL_TO_PROCEED = 1,
    NO_NORMAL_ENTERED_DEAL = 2,
    NOT_TURN_FOR_HUMAN_CALL = 3,
    NO_PLAY_DURING_AUCTION = 4,
    NOT_TURN_FOR_COMPUTER = 5,
    CANNOT_STEP_BACK = 6,
    NO_CLAIM_DURING_AUCTION = 7,
    NOT_TIME_TO_SCORE_THIS_DEAL = 8,
    NOT_TIME_FOR_DUPLICATE_REPLAY = 9,
    NOT_TIME_FOR_NEXT_DEAL = 10,
    CANNOT_CHANGE_PAIR_PROFILE_DURING_DEAL = 11,
    NOT_VALID_DURING_AUTOCALL = 12,
    NO_CALLS_DURING_CARDPLAY = 13,
    NOT_TURN_FOR_HUMAN_PLAY = 14,
    NOT_VALID_AT_END_OF_CARDPLAY = 15,
    NO_MORE_NORMAL_DEALS = 16,
    INTERNAL_ERROR_INTERNAL_STATE_ERROR = 17,
    ARGUMENT_BEYOND_BOUNDS_OF_ARRAY = 18,
    UNKNOWN_COMMAND = 19,
    INVALID_SPECIFIED_DEAL = 20,
    INVALID_HUMAN_CALL = 21,
    INTERNAL_ERROR_INVALID_COMPUTER_CALL = 22,
    INVALID_SPECIFIED_CONTRACT = 23,
    INVALID_FORCED_CALL = 24,
    INVALID_HUMAN_PLAY = 25,
    INTERNAL_ERROR_INVALID_COMPUTER_PLAY = 26,
    INVALID_FORCED_PLAY = 27,
    INTERNAL_ERROR_NORMAL_DEAL_ERROR = 28,
    ILLEGAL_CONSTRUCTOR_ARGUMENTS = 29,
    NOT_TIME_TO_INITIALIZE_DEAL = 30,
    NOT_VALID_AT_END_OF_DEAL = 31,
    NOT_TIME_TO_SPECIFY_DUMMY = 32,
    MUST_SPECIFY_DUMMY = 33,
    NOT_VALID_WITH_PLAYER_SUPERVISOR = 34,
    NOT_TIME_TO_FORCE_ON_AND_VULNERABILITY = 35,
    NOT_TIME_TO_LOAD_SCORE = 36,
    CAN_ONLY_LOAD_RUBBER_OR_DUPLICATE_SCORE = 37,
    ONLY_VALID_WITH_PLAYER_SUPERVISOR = 38,
    NOT_TIME_TO_CHANGE_SCORE_METHOD = 39,
    INVALID_SCORE_METHOD = 40,
};

// How the dealer of a generated deal is chosen: 0 from its number, 1-4 North..West.
enum eDealerType : int { DEALER_FROM_DEAL_NUMBER = 0, DEALER_NORTH = 1, DEALER_EAST = 2, DEALER_SOUTH = 3, DEALER_WEST = 4 };

// How a generated deal is turned: 0 not at all; 1 by one seat when East-West
// are stronger; 2 when North-South are; 3-6 the best hand to North..West.
enum eBestHandType : int {
    BEST_HAND_AS_DEALT = 0,
    BEST_HAND_TO_NORTH_SOUTH = 1,
    BEST_HAND_TO_EAST_WEST = 2,
    BEST_HAND_NORTH = 3,
    BEST_HAND_EAST = 4,
    BEST_HAND_SOUTH = 5,
    BEST_HAND_WEST = 6,
};

// Names for messages and tracing: the error name is what the user is shown.
extern const std::array<const char*, 41> uErrorCodes;
extern const std::array<const char*, 32> uTS_State;
extern const std::array<const char*, 34> uTS_CommandVariety;
