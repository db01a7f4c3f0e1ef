/*
 * Chooses and explains the calls that follow a Cappelletti bid, both partner's answer and the
 * bidder's own next call. The compute side walks a hand down a tree of yes/no nodes from
 * mRootNodeCall until a leaf turns suit lengths and points into a call. The interpretation side
 * works without the hand: mDoInterp reads the earlier calls of the auction and returns what the
 * new call shows. Both sides use one suitability test, but the point and length limits are written
 * out in each, so a limit changed in a leaf must be changed in mDoInterp as well.
 */
#include "engine/bidding/competitive/cappelle.h"

#include "engine/bidding/competitive/meaning_builder.h"

namespace {

// Passed to the base class by both chart constructors, so a new value moves the choosing and the
// explaining chart together.
constexpr int kPriority = 41000;

using M = sMeaningBuilder;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CCappelleComputeChart::CCappelleComputeChart()
    : CComputeChart(kPriority, 25000, CCappelleInterpChart::m_name, "Response and Rebid After Cappelletti")
{
}

bool CCappelleComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    // The test needs only the auction and not the hand, so the interpretation class answers for
    // the compute chart too.
    return CCappelleInterpSituation(situation).mSuitable(marks);
}

int CCappelleComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CCappelleComputeSituation(situation).mCompute(marks, recordPath, path);
}

CCappelleInterpChart::CCappelleInterpChart() : CInterpChart(kPriority) {}

bool CCappelleInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CCappelleInterpSituation(situation).mSuitable(marks);
}

CCallInfo CCappelleInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CCappelleInterpSituation(situation).mInterpret(call, marks);
}

bool CCappelleInterpSituation::mSuitable(CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    // Two calls back is partner, four back is the player himself. ONE_NOTRUMP, TWO_CLUBS, PASS is
    // three calls and puts partner in the answering seat; two more calls bring the turn back to
    // the bidder, hence five.
    return (s.m_numCalls >= 3 && s.m_typeBack2 == TYPE_CAPPELLETTI) ||
           (s.m_numCalls >= 5 && s.m_typeBack4 == TYPE_CAPPELLETTI);
}

// ---- The flowchart --------------------------------------------------------------------

int CCappelleComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

int CCappelleComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    // Static, so the string is built once and not at each visit; the other nodes do the same.
    static const std::string name = "RootNode";
    // The "no" side relies on mSuitable: if partner's last call was not the Cappelletti bid, the
    // player's own last call was. A hand sent here without that test would be treated as a rebid.
    return mDecide(name, mS().m_typeBack2 == TYPE_CAPPELLETTI, recordPath, path)
               ? mKestorResponse1Call(marks, recordPath, path)
               : mKestorRebid1Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mKestorResponse1Call(CTestMarks& marks, bool const& recordPath,
                                                    std::string& path) const
{
    static const std::string name = "KestorResponse1";
    // TWO_NOTRUMPS leaves the tree first, so the Response nodes below need only deal with the suit
    // bids.
    return mDecide(name, mPartnersCall() == TWO_NOTRUMPS, recordPath, path)
               ? mKestorResponseLongerMinorCall(marks, recordPath, path)
               : mResponse1Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mResponse1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response1";
    return mDecide(name, mPartnersCall() == TWO_CLUBS, recordPath, path) ? m2DCall(marks, recordPath, path)
                                                                         : mResponse2Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mResponse2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response2";
    return mDecide(name, mPartnersCall() == TWO_DIAMONDS, recordPath, path)
               ? mResponseLongerMajorCall(marks, recordPath, path)
               : mResponse3Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mResponse3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response3";
    return mDecide(name, mResponse3Logic(marks), recordPath, path) ? mSupportMajorCall(marks, recordPath, path)
                                                                  : mResponse4Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mResponse4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Response4";
    return mDecide(name, mResponse4Logic(marks), recordPath, path) ? m2NCall(marks, recordPath, path)
                                                                  : mResponse5Call(marks, recordPath, path);
}

// Asks for three-card support in the suit partner bid. TWO_CLUBS and TWO_DIAMONDS have been dealt
// with by the nodes above.
bool CCappelleComputeSituation::mResponse3Logic(CTestMarks&) const
{
    const int call = mPartnersCall();
    // A pass, double or notrump bid has no suit to support, and its strain must not be used as an
    // index into the suit lengths.
    if (!mIsBid(call) || BID_STRAIN(call) == NOTRUMP) return false;
    return mLen(BID_STRAIN(call)) >= 3;
}

bool CCappelleComputeSituation::mResponse4Logic(CTestMarks&) const
{
    return mLen(CLUBS) >= 3 && mLen(DIAMONDS) >= 3;
}

int CCappelleComputeSituation::mKestorRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "KestorRebid1";
    return mDecide(name, mOwnCall() == TWO_NOTRUMPS, recordPath, path)
               ? mKestorMinorsRebidCall(marks, recordPath, path)
               : mRebid1Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mRebid1Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid1";
    return mDecide(name, mPartnersCall() == TWO_DIAMONDS, recordPath, path)
               ? mBidLongSuitCall(marks, recordPath, path)
               : mRebid2Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid2";
    const int partner = mPartnersCall();
    // Anything above THREE_SPADES, such as THREE_NOTRUMPS or FOUR_HEARTS, ends the auction for
    // this player. The mIsBid test keeps calls that are not bids out of the comparison.
    return mDecide(name, mIsBid(partner) && partner > THREE_SPADES, recordPath, path)
               ? mPassCall(marks, recordPath, path)
               : mRebid3Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mRebid3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid3";
    const int partner = mPartnersCall();
    // Partner's jump in a major over TWO_DIAMONDS shows 10 or 11 total points (see
    // mResponseLongerMajorCall), so game is still open.
    const bool answer = (partner == THREE_HEARTS || partner == THREE_SPADES) && mOwnCall() == TWO_DIAMONDS;
    return mDecide(name, answer, recordPath, path) ? mRebidConsiderGameCall(marks, recordPath, path)
                                                   : mRebid4Call(marks, recordPath, path);
}

int CCappelleComputeSituation::mRebid4Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Rebid4";
    return mDecide(name, mPartnersCall() == TWO_NOTRUMPS, recordPath, path)
               ? mRebidMinorCall(marks, recordPath, path)
               : mJudgeOrPassCall(marks, recordPath, path);
}

// ---- Leaves ------------------------------------------------------------------------------

int CCappelleComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    // The hand is not looked at: over TWO_CLUBS this is the answer whatever partner holds.
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int CCappelleComputeSituation::m2NCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2N";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CCappelleComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CCappelleComputeSituation::mKestorResponseLongerMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorResponseLongerMinor";
    // A leaf that works out its call enters the node itself; a leaf with a single expression for
    // it gives name and call to mTerminal together.
    mEnterNode(name);
    const int tp = mS().m_TP;
    // From 10 points a four-card minor goes to the four level, and a fifth card or 14 points takes
    // it to five: 11 points with four clubs bid FOUR_CLUBS, with five FIVE_CLUBS. Clubs are tested
    // first.
    if (tp >= 10 && mLen(CLUBS) >= 4) return mLen(CLUBS) >= 5 || tp >= 14 ? FIVE_CLUBS : FOUR_CLUBS;
    if (tp >= 10 && mLen(DIAMONDS) >= 4) return mLen(DIAMONDS) >= 5 || tp >= 14 ? FIVE_DIAMONDS : FOUR_DIAMONDS;
    // Weaker hands only pick the longer minor, and equal length goes to clubs.
    return mLen(DIAMONDS) > mLen(CLUBS) ? THREE_DIAMONDS : THREE_CLUBS;
}

int CCappelleComputeSituation::mResponseLongerMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "ResponseLongerMajor";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Hearts stand unless spades are longer, or equally long with more high-card points in them; a
    // full tie stays with hearts.
    eSuit major = HEARTS;
    if (mLen(SPADES) > mLen(HEARTS) ||
        (mLen(SPADES) == mLen(HEARTS) && s.m_suitHCP[SPADES] > s.m_suitHCP[HEARTS]))
        major = SPADES;
    const int length = s.m_longerMajorLength;
    // Three or more cards set the level by total points: up to 9 bids two, 10 or 11 three, 12 and
    // more four.
    if (length >= 3) return BID(s.m_TP >= 12 ? 4 : s.m_TP >= 10 ? 3 : 2, major);
    if (length == 2) {
        const bool minorsStopped = s.m_stopper[CLUBS] >= STOPPER_FULL && s.m_stopper[DIAMONDS] >= STOPPER_FULL;
        return s.m_HCP >= 13 && minorsStopped ? THREE_NOTRUMPS : BID(2, major);
    }
    // From here neither major has more than one card, so the minors hold at least eleven. Passing
    // leaves partner's TWO_DIAMONDS in as the contract.
    if (mLen(DIAMONDS) >= 6) return PASS;
    if (s.m_HCP >= 8) return TWO_NOTRUMPS;
    // With at most five diamonds the hand has at least six clubs. Exactly six means 1-1-5-6, and
    // that weak hand passes as well.
    return mLen(CLUBS) >= 7 ? THREE_CLUBS : PASS;
}

int CCappelleComputeSituation::mSupportMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "SupportMajor";
    mEnterNode(name);
    const int partner = mPartnersCall(), tp = mS().m_TP;
    // Bids are coded sixteen to a level, so adding 16 raises one level and 32 two: TWO_HEARTS
    // becomes THREE_HEARTS with 10 or 11 points, FOUR_HEARTS with 12.
    if (tp >= 12) return partner + 32;
    return tp <= 9 ? PASS : partner + 16;
}

int CCappelleComputeSituation::mResponse5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Response5";
    mEnterNode(name);
    // Hands with three cards in partner's suit have already gone to mSupportMajorCall, so seven
    // hearts turn up over TWO_SPADES and seven spades over TWO_HEARTS. mDoInterp reads these two
    // bids in the same way.
    if (mLen(HEARTS) == 7) return THREE_HEARTS;
    return mLen(SPADES) == 7 ? TWO_SPADES : PASS;
}

int CCappelleComputeSituation::mKestorMinorsRebidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "KestorMinorsRebid";
    mEnterNode(name);
    const int partner = mPartnersCall();
    // Accepts the invitation with three points more than the least already shown: if that was 11,
    // then 14 raises to the five level and 13 passes.
    if ((partner == FOUR_CLUBS || partner == FOUR_DIAMONDS) && mS().m_TP >= mS().m_ownTP.m_min + 3)
        return partner + 16;
    return PASS;
}

int CCappelleComputeSituation::mBidLongSuitCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "BidLongSuit";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int rho = s.m_callBack1;
    const int longestBid = s.m_cheapestBid[s.m_longestSuit];
    // Level 8 stands for a suit that can no longer be bid; the next test then asks for twelve
    // cards.
    const int level = mIsBid(longestBid) ? BID_LEVEL(longestBid) : 8;
    // After an opponent's bid the player is free to pass, so the longest suit must have four cards
    // more than the level it needs: seven cards at the three level.
    if (mIsBid(rho) && s.m_longestLength < level + 4) return PASS;
    for (int suit : {HEARTS, SPADES, CLUBS})
        if (mLen(suit) >= 6) return s.m_cheapestBid[suit];
    // Partner's TWO_DIAMONDS is still the last bid after a pass or double, so passing plays in the
    // long suit. Over a bid, diamonds have to be named again.
    if (mLen(DIAMONDS) >= 6) return rho == PASS || rho == DBL ? PASS : s.m_cheapestBid[DIAMONDS];
    return PASS;
}

int CCappelleComputeSituation::mRebidMinorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "RebidMinor";
    return mTerminal(name, mLen(DIAMONDS) > mLen(CLUBS) ? THREE_DIAMONDS : THREE_CLUBS);
}

int CCappelleComputeSituation::mJudgePassOrRaise(CTestMarks& marks, int const& raise) const
{
    CBiddingSituation const& s = mS();
    // A redouble is legal only when our side's contract has been doubled, so the flag proves the
    // double. Without it a double may still come, hence unknown and not "no".
    const eKnowledge doubled = s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN;
    return s.mJudgeTwoCall(marks, mPartnersCall(), s.m_partner, doubled, KNOWLEDGE_UNKNOWN, raise, s.m_partner,
                           doubled, KNOWLEDGE_UNKNOWN, INVALID_BID);
}

int CCappelleComputeSituation::mRebidConsiderGameCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "RebidConsiderGame";
    mEnterNode(name);
    const int partner = mPartnersCall();
    const int judged = mJudgePassOrRaise(marks, partner + 16);
    // Without a verdict from the judgement, 15 total points decide on game.
    if (judged == INVALID_BID) return mS().m_TP >= 15 ? partner + 16 : PASS;
    // A verdict for partner's own bid means leaving it in. It has to be turned into PASS, since
    // repeating the same bid would not be legal.
    return judged == partner ? PASS : judged;
}

int CCappelleComputeSituation::mJudgeOrPassCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "JudgeOrPass";
    mEnterNode(name);
    const int partner = mPartnersCall(), own = mOwnCall();
    // Goes on only when partner raised the player's own suit by one level, as TWO_SPADES to
    // THREE_SPADES; own + 32 is then FOUR_SPADES.
    if (!mIsBid(own) || partner != own + 16) return PASS;
    const int judged = mJudgePassOrRaise(marks, own + 32);
    return judged == INVALID_BID || judged == partner ? PASS : judged;
}

// ---- Explanations -----------------------------------------------------------------------

CCallInfo CCappelleInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CInterpSituation const& s = m_situation;
    CCallInfo info;
    M m;
    const int partner = s.m_callBack2, own = s.m_callBack4;
    const bool bid = mIsBid(call);
    // NO_SUIT marks a call without a strain; the branches below use the strain only after making
    // sure of a bid.
    const int strain = bid ? BID_STRAIN(call) : NO_SUIT;
    if (s.m_typeBack2 == TYPE_CAPPELLETTI) {
        info.m_type = TYPE_CAPPELLETTI_ANSWER;
        switch (call) {
        case PASS: m.mTP(0, 9); break;
        case TWO_DIAMONDS:
            // Each hand answers TWO_CLUBS this way, so the meaning gets no points or length, only
            // the convention and the alert.
            info.m_convention = 9;
            info.m_alert = true;
            break;
        case TWO_HEARTS:
            m.mTP(0, 9);
            info.m_convention = 10;
            break;
        case TWO_SPADES:
            // Over TWO_HEARTS this is a new suit of seven cards, from mResponse5Call; otherwise it
            // picks a major with at most 9 points.
            if (partner == TWO_HEARTS) {
                m.mLen(SPADES, 7);
            } else {
                m.mTP(0, 9);
                info.m_convention = 10;
            }
            break;
        case TWO_NOTRUMPS:
            m.mLen(CLUBS, 3).mLen(DIAMONDS, 3);
            info.m_convention = 63;
            break;
        case THREE_HEARTS:
        case THREE_SPADES:
        case FOUR_HEARTS:
        case FOUR_SPADES: {
            const int level = BID_LEVEL(call);
            // Taken out before the point ranges below, because this bid is made on seven hearts
            // alone and promises no strength.
            if (call == THREE_HEARTS && partner == TWO_SPADES) {
                m.mLen(HEARTS, 7);
                break;
            }
            if (level == 3)
                m.mTP(10, 11);
            else
                m.mTP(12);
            // Partner's two-level bid in the same strain makes this a raise, which promises three
            // cards. Over TWO_DIAMONDS the major may be the answerer's own choice, and no length
            // is claimed.
            if (partner == strain + 32)
                m.mLen(strain, 3);
            else
                info.m_convention = 10;
            break;
        }
        // Other answers, such as THREE_NOTRUMPS, keep the answer type with nothing added to the
        // meaning.
        default: break;
        }
    } else {
        info.m_type = TYPE_CAPPELLETTI_REBID;
        if (partner == TWO_DIAMONDS) {
            if (call == PASS) {
                // After an opponent's bid a pass may just mean a suit too short for the level, so
                // six diamonds are read into it only when TWO_DIAMONDS was passed or doubled.
                if (s.m_callBack1 == PASS || s.m_callBack1 == DBL) m.mLen(DIAMONDS, 6).mShows({DIAMONDS});
            } else if (bid) {
                m.mShows({strain});
                if (strain != NOTRUMP) m.mLen(strain, 6);
                info.m_convention = 11;
            }
        } else if (!mIsBid(partner) && own == TWO_CLUBS && bid) {
            m.mShows({strain});
            if (strain != NOTRUMP) m.mLen(strain, 6);
        } else if (own == TWO_NOTRUMPS && bid && call >= FIVE_CLUBS) {
            // Must come before the next branch, which takes any call over partner's four-level bid
            // and would read the raise as a minimum. The two limits meet without a gap: with a
            // least of 11 shown, 14 raises and 13 is the most a pass can hold.
            m.mTP(s.m_ownTP.m_min + 3);
        } else if (own == TWO_NOTRUMPS && mIsBid(partner) && partner >= FOUR_CLUBS) {
            m.mTP(0, s.m_ownTP.m_min + 2);
        } else if (partner == TWO_NOTRUMPS && (call == THREE_CLUBS || call == THREE_DIAMONDS)) {
            m.mLen(strain, 4);
            info.m_convention = 12;
        } else if (partner == TWO_NOTRUMPS && (call == FOUR_HEARTS || call == FOUR_SPADES)) {
            m.mTP(15);
        }
    }
    SetAlternatives(info, {m});
    info.m_call = call;
    return info;
}
