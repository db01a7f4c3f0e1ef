// Convresp's explanation of the defenders' conventional sequences: the
// answers to Robinson calls and the Robinson bidder's rebid, the answer to
// Leaping Michaels, the preference over a 4NT takeout, and the Meckwell
// double, minor-and-major, pass-or-correct and both-majors sequences.
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

namespace {

constexpr int kConvForPenalty = 8, kConvAskingForMajor = 215, kConvAskingForMinor = 216, kConvRelayBid = 275;

constexpr int kRobinsonRelay = 175, kFourNotrumpPreference = 222, kMeckwellRelay = 237, kMeckwellPassOrCorrect = 238;

int OtherMajor(int major) { return major == HEARTS ? SPADES : HEARTS; }

// A notrump bid where the rows speak of suits only: notrump to play.
void NotrumpToPlay(CCallInfo& info, int tpAtLeast = 0)
{
    CMeaning m;
    Shows(m, NOTRUMP);
    if (tpAtLeast > 0) AtLeast(m.m_TP, tpAtLeast);
    Explain(info, {m}, TYPE_NOTRUMP);
}

}  // namespace

// ---------------------------------------------------------------------------
// Robinson

// The answer to partner's Robinson call, by that call.
void CConvrespInterpSituation::mRobinsonAnswer(int const& call, CCallInfo& info) const
{
    const int partner = mPartnerCall();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (partner == DBL) {
        if (call == TWO_CLUBS) {
            AtLeast(m.m_length[CLUBS], 2);
            AtLeast(m.m_length[DIAMONDS], 2);
            return Explain(info, {m}, kRobinsonRelay, kConvRunoutPassOrCorrect, kAlert);
        }
        if (call == TWO_DIAMONDS) {
            AtLeast(m.m_length[HEARTS], 3);
            AtLeast(m.m_length[SPADES], 3);
            return Explain(info, {m}, kRobinsonRelay, kConvAskingForMajor);
        }
        if (call == TWO_HEARTS || call == TWO_SPADES) {
            m = ShownSuit(strain, 5);
            AtMost(m.m_length[OtherMajor(strain)], 3);
            return Explain(info, {m}, 0);
        }
        return Nothing(info);
    }
    if (partner == TWO_CLUBS) {
        if (call == TWO_HEARTS || call == TWO_SPADES) {
            AtLeast(m.m_length[strain], 2);
            return Explain(info, {m}, 0, kConvPreference);
        }
        if (call == PASS || call == TWO_DIAMONDS) {
            m = ShownSuit(call == PASS ? CLUBS : DIAMONDS, 6);
            AtMost(m.m_length[HEARTS], 2);
            AtMost(m.m_length[SPADES], 2);
            return Explain(info, {m}, 0);
        }
        if (call == TWO_NOTRUMPS) {
            AtLeast(m.m_TP, 11);
            return Explain(info, {m}, kRobinsonRelay);
        }
        return Nothing(info);
    }
    if (partner == TWO_DIAMONDS) {
        if (call == TWO_HEARTS) return Nothing(info, kRobinsonRelay, kConvAskingForMajor, kAlert);
        if (call == TWO_NOTRUMPS) {
            AtLeast(m.m_length[HEARTS], 3);
            AtLeast(m.m_length[SPADES], 3);
            AtLeast(m.m_TP, 13);
            return Explain(info, {m}, kRobinsonRelay);
        }
        return Nothing(info);
    }
    if (partner == TWO_HEARTS || partner == TWO_SPADES) {
        const int major = StrainOf(partner);
        if (call == PASS) {
            AtLeast(m.m_length[major], 2);
            AtMost(m.m_TP, 11);
            return Explain(info, {m}, 0);
        }
        if (call == TWO_SPADES) {
            m = ShownSuit(SPADES, 6);
            AtMost(m.m_length[HEARTS], 1);
            return Explain(info, {m}, 0);
        }
        if (call == TWO_NOTRUMPS) {
            CMeaning shortMajor, fit;
            AtMost(shortMajor.m_length[major], 2);
            AtLeast(fit.m_length[major], 3);
            return Explain(info, {shortMajor, fit}, kRobinsonRelay, kConvAskingForMinor, kAlert);
        }
        if (call == THREE_CLUBS || call == THREE_DIAMONDS) {
            m = ShownSuit(strain, 6);
            AtMost(m.m_length[major], 1);
            return Explain(info, {m}, 0);
        }
        return Nothing(info);
    }
    if (partner == TWO_NOTRUMPS) {
        if (!mIsBid(call)) return Nothing(info);
        if (strain == NOTRUMP) return NotrumpToPlay(info, LevelOf(call) >= 4 ? 10 : 0);
        m = ShownSuit(strain, LevelOf(call) == 3 ? 2 : 4);
        if (LevelOf(call) >= 4) AtLeast(m.m_TP, 10);
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// The Robinson bidder after partner's relay, by the own call and partner's.
void CConvrespInterpSituation::mRobinsonRebid(int const& call, CCallInfo& info) const
{
    const int own = mOwnCall(), partner = mPartnerCall();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto strength = [&](int level) {
        if (level == 3) AtMost(m.m_TP, 12);
        else AtLeast(m.m_TP, 13);
    };
    if (own == DBL && partner == TWO_CLUBS && (call == PASS || call == TWO_DIAMONDS)) {
        const int minor = call == PASS ? CLUBS : DIAMONDS;
        m = ShownSuit(minor, 5);
        AtMost(m.m_length[minor == CLUBS ? DIAMONDS : CLUBS], 4);
        return Explain(info, {m}, 0);
    }
    if (own == DBL && partner == TWO_DIAMONDS && (call == TWO_HEARTS || call == TWO_SPADES)) {
        m = ShownSuit(strain, 4);
        AtMost(m.m_length[OtherMajor(strain)], 3);
        return Explain(info, {m}, 0);
    }
    const int level = LevelOf(call);
    if (own == TWO_CLUBS && partner == TWO_NOTRUMPS && (level == 3 || level == 4)) {
        // The step names the majors: clubs both, diamonds the spades,
        // hearts the hearts; the level the strength.
        if (strain == CLUBS) {
            AtLeast(m.m_length[HEARTS], 5);
            AtLeast(m.m_length[SPADES], 5);
        } else if (strain == DIAMONDS || strain == HEARTS) {
            const int longer = strain == DIAMONDS ? SPADES : HEARTS;
            AtLeast(m.m_length[longer], 5);
            AtMost(m.m_length[OtherMajor(longer)], 4);
        } else {
            return Nothing(info);
        }
        strength(level);
        return Explain(info, {m}, 0);
    }
    if (own == TWO_DIAMONDS && partner == TWO_HEARTS && (call == PASS || call == TWO_SPADES)) {
        const int major = call == PASS ? HEARTS : SPADES;
        m = ShownSuit(major, 6);
        AtMost(m.m_length[OtherMajor(major)], 4);
        return Explain(info, {m}, 0);
    }
    if (own == TWO_DIAMONDS && partner == TWO_NOTRUMPS && IsMajor(strain) && (level == 3 || level == 4)) {
        m = ShownSuit(strain, 6);
        AtMost(m.m_length[OtherMajor(strain)], 4);
        strength(level);
        return Explain(info, {m}, 0);
    }
    // After the own major-and-minor call, partner's 2NT asks for the minor.
    if ((own == TWO_HEARTS || own == TWO_SPADES) && partner == TWO_NOTRUMPS && IsSuitBid(call))
        return Explain(info, {ShownSuit(strain, 4)}, 0);
    Nothing(info);
}

// ---------------------------------------------------------------------------
// Leaping Michaels

// The partner of the Leaping Michaels bidder. F is the strain of partner's
// jump, Q the major it showed.
void CConvrespInterpSituation::mLeapingMichaelsAnswer(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const int opening = s.m_openingBid;
    const int major = opening == TWO_HEARTS ? SPADES : HEARTS;
    const eSuit f = StrainOf(mPartnerCall());
    const eSuit strain = StrainOf(call);
    CMeaning m;

    // LHO acted: partner's three-level cuebid of LHO's suit asks for a
    // stopper.
    if (!mRhoOpenedLast()) {
        const eSuit theirs = mLhoSuit();
        if (IsSuit(theirs) && mPartnerCall() == Bid(3, theirs)) {
            if (call == THREE_NOTRUMPS) {
                m.m_stoppers[theirs].m_min = STOPPER_FULL;
                return Explain(info, {m}, 0);
            }
            if (call == FOUR_CLUBS || call == FIVE_CLUBS) {
                m.m_stoppers[theirs].m_max = STOPPER_HALF;
                if (call == FOUR_CLUBS) AtMost(m.m_TP, 7);
                else AtLeast(m.m_TP, 8);
                return Explain(info, {m}, 0);
            }
        }
    }

    if (call == PASS) {
        AtMost(m.m_length[major], 2);
        return Explain(info, {m}, 0);
    }
    if (call == FOUR_NOTRUMPS) {
        if (IsSuit(f)) AtLeast(m.m_length[f], 3);
        AtLeast(m.m_TP, 13);
        return Explain(info, {m}, TYPE_ACE_ASK, kConvBlackwood);
    }
    if (mIsBid(opening) && mIsBid(call) && call == s.m_cheapestBid[StrainOf(opening)]) {
        AtLeast(m.m_length[major], 3);
        AtLeast(m.m_TP, 13);
        return Explain(info, {m}, 0, 0, kForcing);
    }
    if (IsSuit(f) && strain == f) {
        AtMost(m.m_length[major], 2);
        AtLeast(m.m_length[f], 3);
        AtLeast(m.m_TP, mCheapest(call) ? 6 : 13);
        return Explain(info, {m}, 0);
    }
    if (strain == major) {
        AtLeast(m.m_length[major], 3);
        if (mCheapest(call)) {
            AtMost(m.m_TP, 12);
            Shows(m, major);
        } else {
            AtLeast(m.m_TP, 13);
        }
        return Explain(info, {m}, 0);
    }
    Nothing(info);
}

// ---------------------------------------------------------------------------
// 4NT for takeout

// Partner's 4NT showed two suits, or the minors: a suit bid is preference.
// Pass leaves 4NT to play, and a notrump bid is to play.
void CConvrespInterpSituation::mFourNotrumpTakeoutAnswer(int const& call, CCallInfo& info) const
{
    if (IsSuitBid(call))
        return Explain(info, {ShownSuit(StrainOf(call), 3)}, kFourNotrumpPreference, kConvPreference);
    if (IsNotrumpBid(call)) return NotrumpToPlay(info);
    Nothing(info);
}

// The 4NT bidder after partner's preference, F the strain of partner's bid.
void CConvrespInterpSituation::mFourNotrumpTakeoutRebid(int const& call, CCallInfo& info) const
{
    const eSuit f = StrainOf(mPartnerCall());
    const eSuit strain = StrainOf(call);
    CMeaning m;
    if (call == PASS) {
        if (IsSuit(f)) AtLeast(m.m_length[f], 5);
        return Explain(info, {m}, 0);
    }
    if (!mIsBid(call)) return Nothing(info);
    if (LevelOf(call) <= 5) {
        if (IsSuit(f)) AtMost(m.m_length[f], 3);
        return Explain(info, {m}, 0);
    }
    if (strain == NOTRUMP) return NotrumpToPlay(info, 16);
    AtLeast(m.m_length[strain], 5);
    AtLeast(m.m_TP, 16);
    Explain(info, {m}, 0);
}

// ---------------------------------------------------------------------------
// Meckwell

// The partner of the Meckwell double (one minor, or both majors): 2C
// relays, a pass converts for penalty, a long suit of one's own.
void CConvrespInterpSituation::mMeckwellDoubleAnswer(int const& call, CCallInfo& info) const
{
    if (call == TWO_CLUBS) return Nothing(info, kMeckwellRelay, kConvRelayBid, kAlert);
    CMeaning m;
    if (call == PASS) {
        AtLeast(m.m_HCP, 10);
        return Explain(info, {m}, 0, kConvForPenalty);
    }
    if (IsSuitBid(call)) {
        const eSuit strain = StrainOf(call);
        m = ShownSuit(strain, 6);
        AtLeast(m.m_suitHonors[strain], 3);
        AtLeast(m.m_suitHCP[strain], 3);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// The partner of the Meckwell minor-and-major call, F the minor.
void CConvrespInterpSituation::mMeckwellMinorMajorAnswer(int const& call, CCallInfo& info) const
{
    const eSuit f = StrainOf(mPartnerCall());
    const bool minor = IsSuit(f);
    CMeaning m;
    if (call == PASS) {
        if (!minor) return Explain(info, {m}, 0);
        Shows(m, f);
        AtLeast(m.m_length[f], 3);
        AtMost(m.m_TP, 10);
        // Two cards, short in one major: the other may hold a fit.
        CMeaning shortHearts, shortSpades;
        for (CMeaning* two : {&shortHearts, &shortSpades}) {
            Shows(*two, f);
            Between(two->m_length[f], 2, 2);
            if (f == CLUBS) AtMost(two->m_length[DIAMONDS], 5);
        }
        AtMost(shortHearts.m_length[HEARTS], 2);
        AtMost(shortHearts.m_length[SPADES], 5);
        AtMost(shortSpades.m_length[SPADES], 2);
        return Explain(info, {m, shortHearts, shortSpades}, 0);
    }
    if (call == TWO_HEARTS) {
        AtLeast(m.m_length[HEARTS], 3);
        AtLeast(m.m_length[SPADES], 3);
        if (minor) AtMost(m.m_length[f], 2);
        return Explain(info, {m}, kMeckwellPassOrCorrect, kConvRunoutPassOrCorrect, kAlert);
    }
    if (call == TWO_DIAMONDS || call == TWO_SPADES) {
        m = ShownSuit(StrainOf(call), 6);
        if (minor) AtMost(m.m_length[f], 2);
        AtLeast(m.m_TP, 6);
        if (call == TWO_SPADES) AtMost(m.m_length[HEARTS], 2);
        return Explain(info, {m}, 0);
    }
    if (minor && StrainOf(call) == f) {
        m = ShownSuit(f, 3);
        AtLeast(m.m_TP, 11);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// The Meckwell bidder after partner's pass-or-correct 2H.
void CConvrespInterpSituation::mMeckwellMajorNamed(int const& call, CCallInfo& info) const
{
    if (call == PASS) return Explain(info, {ShownSuit(HEARTS, 4)}, 0);
    if (call == TWO_SPADES) return Explain(info, {ShownSuit(SPADES, 4)}, 0);
    if (IsSuitBid(call)) {
        CMeaning m = ShownSuit(StrainOf(call), 5);
        AtLeast(m.m_TP, 15);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}

// The partner of the Meckwell bidder who showed both majors: a pass or 2S
// picks the major (at least as long as the other), three of it invites,
// four of it is game.
void CConvrespInterpSituation::mMeckwellBothMajorsAnswer(int const& call, CCallInfo& info) const
{
    if (call == PASS || call == TWO_SPADES) {
        const int major = call == PASS ? HEARTS : SPADES;
        const int other = OtherMajor(major);
        CMeaning m;
        Shows(m, major);
        CMeaning three = m, four = m;
        Between(m.m_length[major], 2, 2);
        AtMost(m.m_length[other], 2);
        Between(three.m_length[major], 3, 3);
        AtMost(three.m_length[other], 3);
        AtLeast(four.m_length[major], 4);
        AtMost(four.m_length[other], 4);
        return Explain(info, {m, three, four}, 0);
    }
    const eSuit strain = StrainOf(call);
    if (IsMajor(strain) && (LevelOf(call) == 3 || LevelOf(call) == 4)) {
        CMeaning m = ShownSuit(strain, 4);
        if (LevelOf(call) == 3) Between(m.m_TP, 10, 12);
        else AtLeast(m.m_TP, 13);
        return Explain(info, {m}, 0);
    }
    Explain(info, {}, 0);
}
