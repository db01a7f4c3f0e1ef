// Convres2: slam after a splinter. The answer to partner's delayed splinter
// (by working points, losers and controls) and the splinter bidder's rebid
// after partner's answer, both steered by the judge between game and slam.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

// Four of the suit against six, each declared by the partnership's player
// who would declare it; INVALID_BID when the judge does not judge.
int S::mJudgeGameOrSlam(CTestMarks& marks, int suit) const
{
    CBiddingSituation const& s = mS();
    const ePlayer declarer = s.mFindDeclarer(static_cast<eSuit>(suit), static_cast<ePartnership>(s.m_player % 2));
    return s.mJudgeTwoCall(marks, Bid(4, suit), declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, Bid(6, suit),
                           declarer, KNOWLEDGE_UNKNOWN, KNOWLEDGE_UNKNOWN, INVALID_BID);
}

int S::mDelayedSplinterCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "DelayedSplinter";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    // Partner's short suit and the agreed suit (the own previous call).
    const eSuit shortSuit = StrainOf(mPartnerCall()), agreed = StrainOf(mOwnCall());
    if (!IsSuit(shortSuit) || !IsSuit(agreed) || shortSuit == agreed) return PASS;
    auto holds = [&](int suit, int cards) { return (s.m_holding[suit] & cards) == cards; };
    auto holdsAny = [&](int suit, int cards) { return (s.m_holding[suit] & cards) != 0; };
    int sides[2], count = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != shortSuit && suit != agreed) sides[count++] = suit;

    // Working points: honours facing partner's shortness and the lesser
    // trump honours count for nothing; side-suit shortness counts.
    int working = s.m_HCP;
    if (holds(shortSuit, KING)) working -= 3;
    if (holds(shortSuit, QUEEN)) working -= 2;
    if (holds(shortSuit, JACK)) working -= 1;
    if (holds(agreed, JACK)) working -= 1;
    if (holds(agreed, QUEEN)) working -= 1;
    for (int suit : sides) {
        const int length = s.m_length[suit];
        if (length == 1) working += 1;
        if (length == 0) working += 2;
        if (length == 2) {
            if (holds(suit, KING | QUEEN)) working -= 1;
            if (holds(suit, QUEEN | JACK)) working -= 1;
            if (holds(suit, KING | JACK)) working -= 1;
            if (holds(suit, QUEEN) && s.m_suitHCP[suit] == 2) working -= 1;
        }
    }

    const int judged = mJudgeGameOrSlam(marks, agreed);
    const int game = Bid(4, agreed), slam = Bid(6, agreed);
    const int shownTP = mS().m_ownTP.m_min;
    if (working <= shownTP + 2 && judged != slam) return game;

    int uncontrolled = 0;
    for (int suit : sides)
        if (s.m_length[suit] >= 2 && !holdsAny(suit, ACE | KING)) ++uncontrolled;

    if (working <= shownTP + 4 && judged != slam) {
        int losers = holds(shortSuit, ACE) ? 0 : 1;
        const int trumps = s.m_length[agreed], trumpHCP = s.m_suitHCP[agreed];
        const int shownTrumps = mS().m_ownLength[agreed].m_min;
        if (shownTrumps == 4) {
            if (trumps == 4 && trumpHCP <= 1) losers += 2;
            else if (trumps == 4 && trumpHCP <= 3) losers += 1;
            else if (trumps != 4 && trumpHCP <= 2) losers += 1;
        } else if (shownTrumps == 3) {
            if (trumpHCP <= 1) losers += 1;
        } else {
            if (trumps == 5 && trumpHCP <= 1) losers += 2;
            else if (trumps == 5 && trumpHCP <= 4) losers += 1;
        }
        for (int suit : sides)
            losers += s.m_length[suit] - (holds(suit, ACE) ? 1 : 0) - (holds(suit, KING) ? 1 : 0) -
                      (holds(suit, QUEEN) ? 1 : 0);
        const int partnerTP = mS().m_partnerTP.m_min;
        const int covered = partnerTP / 4 + (partnerTP % 4 >= 2 ? 1 : 0);
        const int excess = losers - covered;
        if (shownTP <= 9) --uncontrolled;
        if (excess >= 3 || (excess == 2 && working <= 12 && uncontrolled >= 1)) return game;
    }

    if (uncontrolled <= 0) return FOUR_NOTRUMPS;
    if (s.m_lowestBid == game && agreed == SPADES) return FOUR_NOTRUMPS;
    if (shortSuit == HEARTS) return FOUR_NOTRUMPS;
    // A control below the agreed suit, searched from the suit above
    // partner's shortness.
    const int start = shortSuit == SPADES ? CLUBS : shortSuit == CLUBS ? DIAMONDS : HEARTS;
    for (int suit = start; suit < agreed; ++suit)
        if (holdsAny(suit, ACE | KING) || s.m_length[suit] <= 1) return s.m_cheapestBid[suit];
    if (agreed == HEARTS && shortSuit != SPADES && holdsAny(SPADES, ACE | KING)) return FOUR_SPADES;
    return s.m_length[SPADES] >= 2 ? FOUR_NOTRUMPS : FOUR_SPADES;
}

int S::mSplinterRebidCall(CTestMarks& marks, bool const&, std::string&) const
{
    static const std::string name = "SplinterRebid";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    CInterpSituation const& v = mS();

    // The agreed major: shown eight cards between the two, else eight with
    // the own hand counted.
    int trumps = NO_SUIT;
    for (int major : {HEARTS, SPADES})
        if (v.m_jointLength[major].m_min >= 8) trumps = major;
    if (trumps == NO_SUIT)
        for (int major : {HEARTS, SPADES})
            if (s.m_combinedLength[major].m_min >= 8) trumps = major;
    if (trumps == NO_SUIT)
        return s.m_combinedLength[HEARTS].m_min < s.m_combinedLength[SPADES].m_min ? FOUR_SPADES : FOUR_HEARTS;

    bool shortness = false;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != trumps && (v.m_ownLength[suit].m_max <= 1 || v.m_partnerLength[suit].m_max <= 1))
            shortness = true;
    const int game = Bid(4, trumps), slam = Bid(6, trumps);
    if (!shortness) return game;

    const int judged = mJudgeGameOrSlam(marks, trumps);
    // Partner's last call may be a pass or a double: it names no suit then.
    const int answer = mPartnerCall();
    const eSuit answerStrain = StrainOf(answer);
    if (answerStrain == trumps && judged != slam) return PASS;

    // The response to the opening, when there is one.
    eSuit response = NO_SUIT;
    for (int i = 0; i + 2 < v.m_numCalls; ++i)
        if (mIsBid(v.m_auction[i])) {
            response = StrainOf(v.m_auction[i + 2]);
            break;
        }
    const bool answerBid = mIsBid(answer);
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trumps || suit == answerStrain || suit == response) continue;
        if ((s.m_holding[suit] & (ACE | KING)) != 0 || s.m_length[suit] <= 1)
            return !answerBid || answer <= FOUR_NOTRUMPS ? FOUR_NOTRUMPS : slam;
        return answerBid && answer > game ? Bid(5, trumps) : game;
    }
    return game;
}
