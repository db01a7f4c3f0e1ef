// The card-play rules that are not built yet: each fails with a text naming
// its function, and the table supervisor answers with its fallback card.
#include "engine/play/opening_lead_situation.h"

sCard COpeningLeadSituation::mHintOpeningLead(CTestMarks&)
{
    throw "COpeningLeadSituation::mHintOpeningLead(): lead rules not built";
}
