// The explanations of the defence to a Precision opening: the overcaller's
// call over 1C, 2C or 2D, and the advancer's answer to a conventional call.
#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/precision/p_defense.h"

namespace {

using M = sMeaningBuilder;
using View = CResponseInterpView;

// These codes accompany TYPE_PRECISION_DEFENCE and tell its calls apart. The strong double of 2D
// has that type too but carries no code, so its convention stays 0. The tests compare the literal
// numbers, so a change here must be made there as well.
constexpr int kShowingMajors = 174;
constexpr int kShowingMinors = 173;
constexpr int kWeakWithDiamonds = 175;

// The call with one meaning.
CCallInfo Explained(int const& call, CMeaning const& meaning, eType type = TYPE_NONE, int convention = 0,
                    bool alert = false)
{
    // The type, convention and alert are written together, and only when a type or a convention is
    // given: an alert passed on its own would be dropped. The game-forcing and forcing flags are
    // not handled here, so callers set them on the returned info.
    CCallInfo info;
    SetAlternatives(info, {meaning});
    if (type != TYPE_NONE || convention != 0) SetCodes(info, type, convention, alert);
    info.m_call = call;
    return info;
}

// The bid's strain shown, with at least `length` cards in it when it is a suit.
M Natural(int const& call, int const& length)
{
    const eSuit strain = View::StrainOf(call);
    M m;
    m.mShows({strain});
    // For notrump the length argument is ignored. Callers can therefore pass a suit length for a
    // whole group of bids: Natural(3NT, 4) shows notrump and promises no four-card holding.
    if (View::IsSuit(strain)) m.mLen(strain, length);
    return m;
}

}  // namespace

CCallInfo CPDefenseInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    // A pass leaves here with only the call filled in, so neither of the two methods below ever
    // explains one.
    if (call == PASS) {
        CCallInfo info;
        info.m_call = call;
        return info;
    }
    // A 1C just on the right is an opening, so it is ruled out before partner's last call is
    // looked at. Whatever is neither that nor an advance goes to mOvercall.
    if (m_situation.m_callBack1 != ONE_CLUB && mAdvancing()) return mAdvance(call);
    return mOvercall(call);
}

CCallInfo CPDefenseInterpSituation::mOvercall(int const& call) const
{
    CInterpSituation const& s = m_situation;
    const eSuit strain = View::StrainOf(call);
    // Level 0 stands for a double or redouble, so the level tests below cannot match one.
    const int level = mIsBid(call) ? BID_LEVEL(call) : 0;
    if (s.m_callBack1 == ONE_CLUB) {
        if (call == DBL)
            return Explained(call, M().mLen(HEARTS, 5).mLen(SPADES, 5).mHCP(7), TYPE_PRECISION_DEFENCE,
                             kShowingMajors, true);
        if (call == ONE_NOTRUMP)
            return Explained(call, M().mLen(CLUBS, 5).mLen(DIAMONDS, 5), TYPE_PRECISION_DEFENCE, kShowingMinors,
                             true);
        if (call == ONE_DIAMOND || call == ONE_HEART || call == ONE_SPADE)
            return Explained(call, Natural(call, 5).mHCP(7), TYPE_SIMPLE_OVERCALL);
        // A club overcall has to be made at the two level, hence 10 HCP where the one-level suits
        // above need only 7.
        if (call == TWO_CLUBS) return Explained(call, Natural(call, 5).mHCP(10), TYPE_SIMPLE_OVERCALL);
        if (call == TWO_DIAMONDS || call == TWO_HEARTS || call == TWO_SPADES || call == THREE_CLUBS) {
            // The same jump has two opposite meanings, and our card picks one: 2S is 3 to 9 HCP
            // with weak jumps on, otherwise 18 TP or more. Both carry the same type, so only the
            // convention code separates them.
            if (s.m_ourCard[WEAK_JUMP_OVERCALLS] == IS_ON)
                return Explained(call, Natural(call, 6).mHCP(3, 9), TYPE_WEAK_JUMP_OVERCALL,
                                 CONVENTION_WEAK_JUMP_OVERCALL);
            return Explained(call, Natural(call, 6).mTP(18).mPTX2(14), TYPE_WEAK_JUMP_OVERCALL,
                             CONVENTION_STRONG_JUMP_OVERCALL);
        }
        if (call == THREE_DIAMONDS || call == THREE_HEARTS || call == THREE_SPADES)
            return Explained(call, Natural(call, 7).mHCP(2, 8));
        // The order matters: the lower suit bids have returned by now, which leaves 2NT, 3NT and
        // everything from 4C up. A suit here promises eight cards, while the notrump bids show
        // just the strain.
        if (mIsBid(call)) return Explained(call, Natural(call, 8));
        return Explained(call, M());
    }
    if (s.m_callBack1 == TWO_CLUBS) {
        if (call == DBL)
            return Explained(call, M().mLen(DIAMONDS, 3, 5).mLen(HEARTS, 3, 5).mLen(SPADES, 3, 5).mHCP(10).mTP(13),
                             TYPE_TAKEOUT_DOUBLE, CONVENTION_FOR_TAKEOUT);
        // Over 2C these are 2D, 2H and 2S; clubs cannot be bid at this level any more, and 3C is
        // treated separately below.
        if (level == 2 && View::IsSuit(strain)) return Explained(call, Natural(call, 5).mHCP(10), TYPE_SIMPLE_OVERCALL);
        if (call == TWO_NOTRUMPS)
            return Explained(
                call, M().mShows({NOTRUMP}).mHCP(16, 18).mLen(CLUBS, 2, 5).mLen(DIAMONDS, 2, 5).mLen(HEARTS, 2, 4).mLen(SPADES, 2, 5),
                TYPE_NOTRUMP);
        if (call == THREE_CLUBS) {
            // With Michaels on, 3C says nothing about clubs: it shows 5-5 in the majors with 5 to
            // 11 HCP, and partner may not pass. Without it the bid is an ordinary club overcall
            // from 10 HCP.
            if (s.m_ourCard[MICHAELS_CONVENTION] == IS_ON) {
                CCallInfo info = Explained(call, M().mLen(HEARTS, 5).mLen(SPADES, 5).mHCP(5, 11),
                                           TYPE_OPPONENTS_SUIT, CONVENTION_MICHAELS);
                info.m_forcing = true;
                return info;
            }
            return Explained(call, Natural(call, 5).mHCP(10), TYPE_SIMPLE_OVERCALL);
        }
        return Explained(call, M());
    }
    // Over 2D.
    if (call == DBL) return Explained(call, M().mShows({DIAMONDS}).mHCP(16), TYPE_PRECISION_DEFENCE);
    // Diamonds can be shown in two ways, split by strength: a natural 3D has 10 to 15 HCP, while
    // 3C below has at most 9 and says nothing about clubs.
    if (call == TWO_HEARTS || call == TWO_SPADES || call == THREE_DIAMONDS)
        return Explained(call, Natural(call, 5).mHCP(10, 15));
    if (call == THREE_CLUBS)
        return Explained(call, M().mShows({DIAMONDS}).mLen(DIAMONDS, 5).mHCP(0, 9), TYPE_PRECISION_DEFENCE,
                         kWeakWithDiamonds);
    return Explained(call, M());
}

// The advance. A notrump bid shows notrump and no length; a double or
// redouble after partner's 3C shows nothing.
CCallInfo CPDefenseInterpSituation::mAdvance(int const& call) const
{
    // Counting back from the player to call: the right-hand opponent, then partner's conventional
    // call, then the opening. The opening and partner's call together select the branch.
    CInterpSituation const& s = m_situation;
    const int rho = s.m_callBack1, partner = s.m_callBack2;
    const bool rhoPassed = rho == PASS;
    const bool bid = mIsBid(call);
    const eSuit strain = View::StrainOf(call);
    const int level = bid ? BID_LEVEL(call) : 0;
    if (s.m_callBack3 == ONE_CLUB) {
        // This test must come before the level tests. After 1C, double, pass, 1H is the cheapest
        // heart and shows two cards, 3H shows four and 4H five. If the right-hand opponent has bid
        // 3S, 4H is itself the cheapest and shows only three. Checking that the call is a bid
        // first keeps the strain a valid index.
        if (bid && call == s.m_cheapestBid[strain]) return Explained(call, Natural(call, rhoPassed ? 2 : 3));
        if (level == 3) return Explained(call, Natural(call, 4));
        if (level == 4) return Explained(call, Natural(call, 5));
        return Explained(call, M());
    }
    if (partner == DBL) {
        if (!rhoPassed) {
            if (bid && (strain == CLUBS || strain == HEARTS || strain == SPADES)) {
                CCallInfo info = Explained(call, Natural(call, 5).mHCP(8));
                info.m_gameForcing = true;
                return info;
            }
            // Above 3D there is no room left for the 3D bid, so the double promises only 8 HCP and
            // no diamonds. At or below it, the next test reads a double as five diamonds and game
            // forcing.
            if (call == DBL && mIsBid(rho) && rho > THREE_DIAMONDS) return Explained(call, M().mHCP(8));
            if (call == DBL) {
                CCallInfo info = Explained(call, M().mShows({DIAMONDS}).mLen(DIAMONDS, 5).mHCP(8));
                info.m_gameForcing = true;
                return info;
            }
            if (call == THREE_DIAMONDS) return Explained(call, Natural(call, 5).mHCP(0, 7));
            if (strain == NOTRUMP) {
                M m;
                m.mShows({NOTRUMP});
                for (int suit = CLUBS; suit <= SPADES; ++suit) m.mLen(suit, 2, 4);
                return Explained(call, m);
            }
            M m;
            m.mHCP(0, 7);
            if (rho <= THREE_CLUBS) m.mLenAtMost(DIAMONDS, 4);
            return Explained(call, m);
        }
        // After a pass, the split is at 9 HCP: 3C and higher are game forcing, whereas 2H, 2S and
        // 2NT below stop at 8. So 3H on a long suit says more than 2H.
        if (bid && call >= THREE_CLUBS) {
            CCallInfo info = Explained(call, Natural(call, 4).mHCP(9));
            info.m_gameForcing = true;
            return info;
        }
        if (call == TWO_HEARTS || call == TWO_SPADES) return Explained(call, Natural(call, 5).mHCP(0, 8));
        if (call == TWO_NOTRUMPS)
            return Explained(call,
                             M().mShows({NOTRUMP}).mHCP(4, 8).mLenAtMost(HEARTS, 4).mLenAtMost(SPADES, 4).mLenAtMost(DIAMONDS, 3));
        return Explained(call, M());
    }
    // After partner's 3C, weak with diamonds.
    if (rhoPassed) {
        // The diamond raises form a ladder in total points: 3D up to 15, 4D from 15 to 17, 5D from
        // 18. A hand of exactly 15 fits both of the first two.
        if (call == THREE_DIAMONDS) return Explained(call, M().mShows({DIAMONDS}).mTP(0, 15));
        if (call == FOUR_DIAMONDS) return Explained(call, Natural(call, 4).mTP(15, 17));
        if (call == FIVE_DIAMONDS) return Explained(call, Natural(call, 4).mTP(18));
        if (bid) {
            // A new suit, or 3NT, denies four diamonds, since a strong hand with that fit raises
            // instead. It is forcing because partner has described a weak hand and might otherwise
            // pass.
            CCallInfo info = Explained(call, Natural(call, 4).mLenAtMost(DIAMONDS, 3).mTP(18));
            info.m_forcing = true;
            return info;
        }
        return Explained(call, M());
    }
    if (bid && strain == DIAMONDS) return Explained(call, Natural(call, 5));
    // A minimum length of 0 marks the strain as shown without promising cards in it; what the bid
    // really tells is that the hand lacks five diamonds.
    if (bid) return Explained(call, Natural(call, 0).mLenAtMost(DIAMONDS, 4));
    return Explained(call, M());
}
