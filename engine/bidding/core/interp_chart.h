// The interpretation charts: the charts that explain a call. The
// interpretation situation hands over to mChooseAndInterpret.
#pragma once

class CCallInfo;
class CInterpSituation;
class CTestMarks;

class CInterpChart {
public:
    // Lets the first suitable chart explain the call into info; throws
    // "CInterpChart::mChooseAndInterpret()" with info untouched when none is.
    static void mChooseAndInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks,
                                    CCallInfo& info);
};
