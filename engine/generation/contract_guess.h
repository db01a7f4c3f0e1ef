// The private table of the contract guess (CRawScore::mGuessActualContract).
#pragma once

#include "engine/profiles/pair_profile.h"

// The profile both partnerships of the guess's table bid and play with:
// SAYC with weak twos, a 15-17 notrump and the common conventions, rules only.
sPairProfile ContractGuessProfile();
