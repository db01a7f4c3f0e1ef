/*
 * Packs a level and a strain into one call code and splits it again, throwing the function's own
 * name on bad input.
 */
#include "engine/model/calls.h"

int BID(int const& level, eSuit const& strain)
{
    if (static_cast<unsigned>(strain) > 4u) throw "BID";
    return level * 16 + strain;
}

int BID_LEVEL(int const& code)
{
    if (static_cast<unsigned>(code) > 132u || code % 16 > 4) throw "BID_LEVEL";
    return code / 16;
}

int BID_STRAIN(int const& code)
{
    if (code < 16 || code > 132 || code % 16 > 4) throw "BID_STRAIN";
    return code % 16;
}
