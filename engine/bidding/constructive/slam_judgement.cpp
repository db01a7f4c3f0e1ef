// The Slam chart's simulation judgements of the final contract. Before
// judging they read ambiguous ace, king and keycard answers with the player's
// own cards (four aces that must be none, four keycards that must be one) and
// judge on a copy of the situation that carries the corrected answer.
#include <memory>
#include <vector>

#include "engine/bidding/constructive/slam.h"

namespace {

// Weighting the level by 16 leaves the strain in the remainder, so level 4 in strain 2 is 66 and
// 66 % 16 gives back 2. Comparing two calls as integers therefore compares the level first and the
// strain second.
int Bid(int level, int strain) { return level * 16 + strain; }
int StrainOf(int call) { return mIsBid(call) ? call % 16 : NO_SUIT; }


// A bidding situation like the player's own, except for partner's
// corrected interpretation and combined meaning.
struct sCorrectedSituation {
    // The situation is built from these two arrays. Members are destroyed in reverse order, so the
    // situation goes first, and the arrays keep their addresses because the whole struct lives on
    // the heap.
    CFixedLenVecPlayer4<CInterpretation> m_interpretations;
    CFixedLenVecPlayer4<CMeaning> m_meanings;
    std::unique_ptr<CBiddingSituation> m_situation;
};

// The candidate contracts of one judgement.
struct sCandidates {
    // The four vectors run in parallel: one index describes one candidate. The same call may
    // appear twice with a different doubled state, which is how passing and doubling are told
    // apart.
    std::vector<int> m_calls;
    std::vector<ePlayer> m_declarers;
    std::vector<eKnowledge> m_doubled;
    std::vector<eKnowledge> m_redoubled;

    void mAdd(int call, ePlayer declarer, eKnowledge doubled)
    {
        m_calls.push_back(call);
        m_declarers.push_back(declarer);
        m_doubled.push_back(doubled);
        m_redoubled.push_back(KNOWLEDGE_UNKNOWN);
    }
};

// Partner's answer read with the player's own count of aces, kings and
// keycards; null when nothing needs correcting.
std::unique_ptr<sCorrectedSituation> CorrectAnswers(CBiddingSituation const& s, int aces, int kings, int keycards)
{
    CMeaning const& pm = s.m_meanings[s.m_partner];
    // Full ranges in all three counts mean that partner has told nothing about them yet, so there
    // is no answer to reread.
    if (pm.m_aces == sRange{0, 4} && pm.m_kings == sRange{0, 4} &&
        pm.m_keycards == sRange{0, CMeaning::m_maxPossibleKeycards})
        return nullptr;
    // An exact four beside even one own ace makes five (4 + 1), more than the pack holds, so the
    // answer must have been its other reading, none. Kings follow the same rule.
    const bool acesWrong = pm.m_aces.m_min + aces >= 5 && pm.m_aces == sRange{4, 4};
    const bool kingsWrong = pm.m_kings.m_min + kings > 4 && pm.m_kings == sRange{4, 4};
    // Five keycards exist. Partner's four with two of our own makes six and is impossible, while
    // four with one of our own makes five and stands.
    const bool keycardsWrong = pm.m_keycards.m_min + keycards > 5;
    if (!acesWrong && !kingsWrong && !keycardsWrong) return nullptr;

    CInterpretation const& old = s.m_interpretations[s.m_partner];
    std::vector<CMeaning> alternatives = old.m_alternatives;
    bool changed = false;
    for (CMeaning& m : alternatives) {
        if (acesWrong && !(m.m_aces == sRange{0, 0})) {
            m.m_aces = {0, 0};
            changed = true;
        }
        if (kingsWrong && !(m.m_kings == sRange{0, 0})) {
            m.m_kings = {0, 0};
            changed = true;
        }
        if (keycardsWrong) {
            static constexpr struct {
                // Each reading drops by three. Only exact ranges match, so an alternative such as
                // four to five keycards stays as it is.
                sRange from, to;
            } kKeycardReadings[] = {{{4, 4}, {1, 1}}, {{3, 3}, {0, 0}}, {{5, 5}, {2, 2}}};
            for (auto const& reading : kKeycardReadings)
                if (m.m_keycards == reading.from) {
                    m.m_keycards = reading.to;
                    changed = true;
                    break;
                }
        }
    }
    // The counts can clash without any alternative having a reading to replace; the player's own
    // situation then serves. Past this point at least one alternative exists.
    if (!changed) return nullptr;

    auto corrected = std::make_unique<sCorrectedSituation>();
    corrected->m_interpretations = s.m_interpretations;
    corrected->m_meanings = s.m_meanings;
    CInterpretation& partner = corrected->m_interpretations[s.m_partner];
    // The union is rebuilt from nothing, because the old one still contains the impossible
    // reading. The first alternative is assigned instead of merged, so the empty starting value
    // takes no part in the union.
    partner = CInterpretation();
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (i == 0)
            partner = alternatives[i];
        else
            partner |= alternatives[i];
    }
    // The alternatives alone don't carry what partner has denied, so it is taken out again, and
    // before the combined meaning is derived from the result.
    for (CMeaning const& denied : old.m_denied) partner -= denied;
    corrected->m_meanings[s.m_partner] = partner.mCombineMeanings();
    corrected->m_situation = std::make_unique<CBiddingSituation>(
        s.m_player, s.m_dealer, s.m_vulnerability, s.m_partScores, s.m_auction, s.m_numCalls, s.m_lowestBid,
        s.m_highestBid, s.m_highestBidder, s.m_doubleAllowed, s.m_redoubleAllowed, s.m_doubling, s.m_scoreType,
        s.m_profiles, s.m_hand, corrected->m_interpretations, corrected->m_meanings, s.m_callInfos, s.m_callMeanings,
        s.m_communicator);
    CBiddingSituation& judged = *corrected->m_situation;
    // The analyses are run again so that what they derive follows the corrected answer. They write
    // to local marks, which leaves the caller's marks untouched.
    CTestMarks marks;
    judged.mGeneralCaseAnalysis(marks);
    judged.mInterpAnalysis(marks);
    judged.mBiddingSpecificAnalysis(marks);
    // These two aren't constructor arguments and have to be carried over by hand.
    judged.m_playOut = s.m_playOut;
    judged.m_leadSearch = s.m_leadSearch;
    return corrected;
}

}  // namespace

ePlayer CSlamComputeSituation::mOurDeclarer(int strain) const
{
    return mS().mFindDeclarer(static_cast<eSuit>(strain), mPartnershipOf(mS().m_player));
}

ePlayer CSlamComputeSituation::mTheirDeclarer(int strain) const
{
    return mS().mFindDeclarer(static_cast<eSuit>(strain), mPartnershipOf(mS().m_lho));
}

// An ace ask is no longer open: a cue bid has been made, or the player's own
// last call asked with Gerber.
bool CSlamComputeSituation::mAskBlocked(bool allCalls) const
{
    CBiddingSituation const& s = mS();
    const int n = s.m_numCalls;
    // Calls with the parity of n belong to the player's side. With n = 7, steps of two visit 1, 3
    // and 5; steps of one take in the opponents' calls between them as well.
    for (int i = n % 2; i < n; i += allCalls ? 1 : 2)
        if (m_view.mType(i) == TYPE_CONTROL_CUEBID) return true;
    return n > 3 && s.m_typeBack4 == TYPE_GERBER;
}

// The level judgement in one strain: the partnership's contract in it or the
// cheapest bid, six and seven of it, the notrump slams, and defending the
// opponents' contract undoubled or doubled. Ends as 4NT when the judge wants
// a higher contract and the ace ask is still open.
int CSlamComputeSituation::mJudgeInStrain(CTestMarks& marks, CBiddingSituation const& judged, int strain,
                                          bool givenSuit) const
{
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    int base = StrainOf(last) == strain ? last : mCheap(strain);
    // Lifts the base contract to at least game: a cheapest bid of 3 clubs becomes 5 clubs, and 3
    // hearts becomes 4 hearts.
    if (base <= FOUR_DIAMONDS) base = Bid(strain >= HEARTS ? 4 : 5, strain);
    const ePlayer declarer = mOurDeclarer(strain);
    const ePlayer d3 = mOurDeclarer(NOTRUMP);
    sCandidates c;
    // A redouble is allowed only after the opponents have doubled, so it shows that our standing
    // contract is already doubled.
    c.mAdd(base, declarer, base == last && s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN);
    if (base < Bid(6, strain)) c.mAdd(Bid(6, strain), declarer, KNOWLEDGE_UNKNOWN);
    if (base < Bid(7, strain)) c.mAdd(Bid(7, strain), declarer, KNOWLEDGE_UNKNOWN);
    if (s.m_lowestBid <= SIX_NOTRUMPS)
        c.mAdd(SIX_NOTRUMPS, d3, KNOWLEDGE_UNKNOWN);
    else if (last == SIX_NOTRUMPS && s.m_weHoldContract)
        c.mAdd(SIX_NOTRUMPS, d3, s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN);
    if (s.m_lowestBid <= SEVEN_NOTRUMPS) c.mAdd(SEVEN_NOTRUMPS, d3, KNOWLEDGE_UNKNOWN);
    if (mOpponentsBidLast()) {
        const ePlayer theirs = mTheirDeclarer(StrainOf(last));
        // The first entry stands for passing their contract out, the second for doubling it.
        c.mAdd(last, theirs, KNOWLEDGE_NO);
        c.mAdd(last, theirs, KNOWLEDGE_YES);
    }
    int r = judged.mJudgeAnyCall(marks, c.m_calls, c.m_declarers, c.m_doubled, c.m_redoubled, INVALID_BID, false).first;
    if (!mIsBid(r)) return r;
    // With a given suit only our own side's cue bids close the ask; otherwise the opponents' calls
    // are searched too.
    const bool askOpen = s.m_lowestBid <= FOUR_NOTRUMPS && !mAskBlocked(!givenSuit);
    if (!givenSuit && r == base) return r == last ? PASS : r;
    // With a base of 4 hearts and a verdict of 6 hearts, the result is 4NT while that can still be
    // bid, so aces are asked for before the slam is bid.
    if (r != base && askOpen) return FOUR_NOTRUMPS;
    // A verdict equal to the standing bid means leaving it in, hence the pass.
    return r == last ? PASS : r;
}

int CSlamComputeSituation::mJudgeSlamInGivenSuit(CTestMarks& marks, eSuit const& suit) const
{
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    if (last == SEVEN_NOTRUMPS) return PASS;
    if (suit == NOTRUMP || suit == NO_SUIT) return INVALID_BID;
    // Must stay in scope until the judgement returns, because judged may refer to the situation it
    // owns.
    const auto corrected = CorrectAnswers(s, mAces(), mKings(), mKeycards());
    CBiddingSituation const& judged = corrected ? *corrected->m_situation : s;
    const ePlayer d3 = mOurDeclarer(NOTRUMP);
    // Our suit can no longer be bid, for example hearts over their 7 spades. What remains is to
    // pass, double or bid 7NT.
    if (last >= Bid(7, suit) && mOpponentsBidLast()) {
        const ePlayer theirs = mTheirDeclarer(StrainOf(last));
        return s.mJudgeThreeCall(marks, last, theirs, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, last, theirs, KNOWLEDGE_YES,
                                 KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS, d3, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN,
                                 INVALID_BID);
    }
    // Our side has already gone past seven of the suit, so the choice is between keeping that
    // contract and 7NT.
    if (last > Bid(7, suit) && s.m_weHoldContract)
        return judged.mJudgeTwoCall(marks, last, s.m_declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS,
                                    d3, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    return mJudgeInStrain(marks, judged, suit, true);
}

int CSlamComputeSituation::mJudgeSlamInAnySuit(CTestMarks& marks) const
{
    CBiddingSituation const& s = mS();
    const int last = s.m_highestBid;
    if (last == SEVEN_NOTRUMPS) {
        // Nothing outranks 7NT, and neither our own contract nor one already doubled leaves a
        // double to consider.
        if (s.m_weHoldContract || s.m_doubling != UNDOUBLED) return PASS;
        const ePlayer theirs = mTheirDeclarer(NOTRUMP);
        const int r = s.mJudgeTwoCall(marks, SEVEN_NOTRUMPS, theirs, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS,
                                      theirs, KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, INVALID_BID);
        return r == INVALID_BID ? PASS : r;
    }
    const auto corrected = CorrectAnswers(s, mAces(), mKings(), mKeycards());
    CBiddingSituation const& judged = corrected ? *corrected->m_situation : s;
    const bool theirs = mOpponentsBidLast();
    if (last == SEVEN_SPADES && theirs) {
        const ePlayer their = mTheirDeclarer(SPADES);
        return judged.mJudgeThreeCall(marks, SEVEN_SPADES, their, KNOWLEDGE_NO, KNOWLEDGE_UNKNOWN, SEVEN_SPADES, their,
                                      KNOWLEDGE_YES, KNOWLEDGE_UNKNOWN, SEVEN_NOTRUMPS, mOurDeclarer(NOTRUMP),
                                      KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
    }

    int X;
    // Spades is the only suit left to consider: it is either our standing grand slam or the one
    // suit bid still above their 7 hearts.
    if ((s.m_weHoldContract && last == SEVEN_SPADES) || (theirs && last == SEVEN_HEARTS)) {
        X = SPADES;
    } else {
        // The strain: six of each suit while six clubs is still open, else the cheapest bid of each.
        const bool sixOpen = (mCheap(CLUBS) != SEVEN_CLUBS && mCheap(CLUBS) != 0) ||
                             (last == SIX_CLUBS && s.m_weHoldContract);
        const eKnowledge ownDoubled = s.m_redoubleAllowed ? KNOWLEDGE_YES : KNOWLEDGE_UNKNOWN;
        sCandidates c;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            const ePlayer declarer = mOurDeclarer(suit);
            const bool ownLast = s.m_weHoldContract && StrainOf(last) == suit;
            if (sixOpen) {
                if (ownLast && last == Bid(6, suit))
                    c.mAdd(last, declarer, ownDoubled);
                else
                    c.mAdd(Bid(6, suit), declarer, KNOWLEDGE_UNKNOWN);
            } else if (ownLast) {
                c.mAdd(last, declarer, ownDoubled);
            } else if (mCheap(suit) != 0) {
                c.mAdd(mCheap(suit), declarer, KNOWLEDGE_UNKNOWN);
            }
        }
        const int r =
            judged.mJudgeAnyCall(marks, c.m_calls, c.m_declarers, c.m_doubled, c.m_redoubled, ONE_NOTRUMP, false).first;
        // A pass favours the standing contract, so its strain is taken. Only the strain survives
        // this first round; the level is judged afresh below.
        X = r == PASS ? StrainOf(last) : StrainOf(r);
    }
    // Catches a notrump verdict, ONE_NOTRUMP included, a pass over a notrump contract, and results
    // that are neither a pass nor a bid.
    if (X == NOTRUMP || X == NO_SUIT) return INVALID_BID;
    return mJudgeInStrain(marks, judged, X, false);
}
