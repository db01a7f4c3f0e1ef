// Which of the four hands the table shows face up: the user's own choices,
// the hands a person plays, the dummy during the play and every hand once
// the play is over.
#pragma once

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"

struct sVisibilityFacts {
    int state = 0;                    // the supervisor's state
    bool hasTable = false;
    bool waitingForClick = false;     // the finished last trick is still on show
    bool libraryEditorOpen = false;   // deal-library stage 7
    bool duplicateReplay = false;
    bool matchReplay = false;         // a bridge match replayed by the computer
    bool conventionsPractice = false;
    int rotation = 0;                 // quarter turns of the table
    ePlayer declarer = NO_PLAYER;
    CFixedLenVecPlayer4<bool> permanentHuman{false, false, false, false};
    CFixedLenVecPlayer4<bool> userShowsHand{false, false, false, false};
};

// The hands shown face up, per seat.
CFixedLenVecPlayer4<bool> uHandsShown(sVisibilityFacts const& facts);

// The current player's hand toggled and the others hidden: what 'CPVs' shows.
// toAct is the seat to act, personNow whether the user plays it now, shown
// the hands as last shown.
CFixedLenVecPlayer4<bool> uCurrentPlayerHandShown(sVisibilityFacts const& facts, ePlayer toAct, bool personNow,
                                                  CFixedLenVecPlayer4<bool> const& shown);
