/*
 * Derives one face-up flag per seat from the facts passed in and keeps no state, so the toggle for
 * the seat to act depends on the caller passing back the flags last shown.
 */
#include "orvell/table/hand_visibility.h"

CFixedLenVecPlayer4<bool> uHandsShown(sVisibilityFacts const& f) {
    int const S = f.state;
    bool const all = (S == 8 && !f.waitingForClick) || S == 11 || f.libraryEditorOpen || f.duplicateReplay ||
                     f.matchReplay;
    ePlayer const D = f.declarer;
    bool const declarerKnown = D >= NORTH && D <= WEST;
    ePlayer const d = declarerKnown ? mDummyOf(D) : NO_PLAYER;
    // The range check makes an unknown declarer or dummy count as not human instead of indexing
    // outside the four seats.
    auto P = [&](int seat) { return seat >= NORTH && seat <= WEST && f.permanentHuman[static_cast<ePlayer>(seat)]; };
    int N = 0;
    for (int s = NORTH; s <= WEST; ++s) N += P(s) ? 1 : 0;

    CFixedLenVecPlayer4<bool> shown(false, false, false, false);
    for (int seat = NORTH; seat <= WEST; ++seat) {
        ePlayer const s = static_cast<ePlayer>(seat);
        bool const asked = all || f.userShowsHand[s];
        bool show = asked;
        if (!show) {
            // Two humans gain a hand here only as declaring partners: with North and South human
            // and South declaring, South shows from state 6.
            if (N == 2) {
                show = s == D && P(s) && P(mPartnerOf(s)) && S > 5;
            } else if (N <= 1 && f.hasTable) {
                // A lone human who is dummy also gets the declarer's hand.
                show = P(s) || (declarerKnown && P(d) && s == D);
            }
            // Before the opening lead the hand that turns into the dummy's is not shown yet.
            if (S == 6 && show) {
                if (f.rotation == 2 && P(s) && P(d) && !P(D) && s == d) show = false;
                if (f.rotation == 0 && P(d) && !P(D) && s == D && !f.conventionsPractice) show = false;
            }
            if (S == 7 && declarerKnown && s == d) show = true;
        }
        shown[s] = show;
    }
    return shown;
}

CFixedLenVecPlayer4<bool> uCurrentPlayerHandShown(sVisibilityFacts const& f, ePlayer toAct, bool personNow,
                                                  CFixedLenVecPlayer4<bool> const& previous) {
    CFixedLenVecPlayer4<bool> shown(false, false, false, false);
    for (int seat = NORTH; seat <= WEST; ++seat) {
        ePlayer const s = static_cast<ePlayer>(seat);
        // Negating the last flag makes a repeated request hide the hand again.
        shown[s] = s == toAct && personNow && !previous[s];
    }
    ePlayer const D = f.declarer;
    if (f.state > 6 && D >= NORTH && D <= WEST) {
        ePlayer const d = mDummyOf(D);
        // Set after the toggle, so the dummy stays up even when its own turn would have hidden it.
        shown[d] = true;
        if (toAct == d && f.permanentHuman[D]) shown[D] = true;
    }
    return shown;
}
