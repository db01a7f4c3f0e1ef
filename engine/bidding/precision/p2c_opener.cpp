// The P2C nodes of the opener: the answer to the 2D relay and the rebid
// after responder's natural answers.
#include "engine/bidding/precision/p2c.h"
#include "engine/bidding/precision/precision_types.h"

#include "engine/model/card.h"

using P = CP2CComputeSituation;

// The relay is recognised by the type stored with partner's call, not by the bid, so a 2D answer
// without that type goes down the natural branch. In this and the other nodes mGo goes to the
// first method when the condition holds and to the second otherwise.
int CP2CComputeSituation::mopenersRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "openersRebid";
    return mGo(name, m_typeBack[1] == TYPE_PRECISION_2D_RELAY, &P::mopenerAfter2DResponseCall,
               &P::mopenersRebid2Call, marks, recordPath, path);
}

bool CP2CComputeSituation::mopenerAfter2DResponseLogic(CTestMarks&) const
{
    return mLength(HEARTS) >= 4 || mLength(SPADES) >= 4;
}

int CP2CComputeSituation::mopenerAfter2DResponseCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "openerAfter2DResponse";
    return mGo(name, mopenerAfter2DResponseLogic(marks), &P::mopenerAfter2DWithMajorCall,
               &P::mopenerAfter2DResponse2Call, marks, recordPath, path);
}

// Hearts come first, so a hand with four cards in both majors rebids 2H. The 2S result needs no
// test of its own, because mopenerAfter2DResponseLogic has already found a four-card major.
int CP2CComputeSituation::mopenerAfter2DWithMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openerAfter2DWithMajor";
    return mTerminal(name, mLength(HEARTS) >= 4 ? TWO_HEARTS : TWO_SPADES);
}

// Reached without a four-card major. Up to 12 HCP the call is 3C whatever the diamonds; from 13
// HCP three diamonds give 2NT and four give 3D.
int CP2CComputeSituation::mopenerAfter2DResponse2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openerAfter2DResponse2";
    const int call = mS().m_HCP <= 12 ? THREE_CLUBS : mLength(DIAMONDS) < 4 ? TWO_NOTRUMPS : THREE_DIAMONDS;
    return mTerminal(name, call);
}

// m_callBack counts back from the latest call: index 0 is the right-hand opponent's, 1 is
// partner's answer and 2 is the left-hand opponent's.
int CP2CComputeSituation::mopenersRebid2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "openersRebid2";
    // The suitability test lets the chart in only when both opponents passed.
    return mGo(name, m_callBack[0] != PASS || m_callBack[2] != PASS, &P::mPassCall,
               &P::mopenersRebidWithoutInterferenceCall, marks, recordPath, path);
}

int CP2CComputeSituation::mopenersRebidWithoutInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                               std::string& path) const
{
    static const std::string name = "openersRebidWithoutInterference";
    const int answer = m_callBack[1];
    return mGo(name, answer == TWO_HEARTS || answer == TWO_SPADES, &P::mopenerRebidAfter2MCall,
               &P::mopenersRebidWithoutInterference2Call, marks, recordPath, path);
}

// Club answers at any level end here together with 3NT, so the later nodes of the chain see
// neither.
int CP2CComputeSituation::mopenersRebidWithoutInterference2Call(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "openersRebidWithoutInterference2";
    return mGo(name, m_partnerStrain == CLUBS || m_callBack[1] == THREE_NOTRUMPS, &P::mPassCall,
               &P::mopenersRebidWithoutInterference3Call, marks, recordPath, path);
}

int CP2CComputeSituation::mopenersRebidWithoutInterference3Call(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "openersRebidWithoutInterference3";
    return mGo(name, m_callBack[1] == TWO_NOTRUMPS, &P::mopenersRebidAfter2NTCall,
               &P::mopenersRebidWithoutInterference4Call, marks, recordPath, path);
}

int CP2CComputeSituation::mopenersRebidWithoutInterference4Call(CTestMarks& marks, bool const& recordPath,
                                                                std::string& path) const
{
    static const std::string name = "openersRebidWithoutInterference4";
    // IsMajor comes first so that mLength is not asked about a notrump answer such as 4NT. Answers
    // of 2H and 2S have already left the chain, so support here means a major bid at the three
    // level or higher.
    const bool support = IsMajor(m_partnerStrain) && mLength(m_partnerStrain) >= 3;
    return mGo(name, support, &P::msupportForPartners3MCall, &P::mopenersRebidWithoutInterference5Call, marks,
               recordPath, path);
}

int CP2CComputeSituation::mopenerRebidAfter2MCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openerRebidAfter2M";
    return mTerminal(name, mAfterTwoMajorCall());
}

// The first rule that fits wins. Three-card support is settled at once: 14 TP turn 2H into 3H (3 *
// 16 + suit) and anything less passes, so the later rules can count on at most two cards in
// partner's major.
int CP2CComputeSituation::mAfterTwoMajorCall() const
{
    const int tp = mS().m_TP;
    const int suit = m_partnerStrain;
    if (mLength(suit) >= 3) return tp >= 14 ? 3 * 16 + suit : PASS;
    if (m_shortnessPoints <= 1 && tp >= 14) return TWO_NOTRUMPS;
    // Four spades are worth showing below 14 TP only when hearts are a singleton or void.
    if (suit == HEARTS && mLength(SPADES) >= 4 && (tp >= 14 || mLength(HEARTS) <= 1)) return TWO_SPADES;
    if (tp >= 14 && mLength(DIAMONDS) >= 4) return THREE_DIAMONDS;
    if (mLength(CLUBS) >= 6) return THREE_CLUBS;
    return PASS;
}

int CP2CComputeSituation::mopenersRebidAfter2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openersRebidAfter2NT";
    return mTerminal(name, mAfterTwoNotrumpCall());
}

int CP2CComputeSituation::mAfterTwoNotrumpCall() const
{
    // Six clubs alone do not disturb 2NT: a hand of up to 14 TP also needs a singleton or void to
    // go to 3C.
    if (mS().m_TP <= 14) return mLength(CLUBS) >= 6 && mS().m_shortestLength <= 1 ? THREE_CLUBS : PASS;
    if (mLength(HEARTS) >= 4) return THREE_HEARTS;
    if (mLength(SPADES) >= 4) return THREE_SPADES;
    if (mS().m_shortestLength >= 2) return THREE_NOTRUMPS;
    // From here on the hand has a singleton or void and no four-card major, so only four diamonds
    // or seven clubs lead away from 3NT.
    if (mLength(DIAMONDS) >= 4) return THREE_DIAMONDS;
    if (mLength(CLUBS) >= 7) return FIVE_CLUBS;
    return THREE_NOTRUMPS;
}

int CP2CComputeSituation::msupportForPartners3MCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "supportForPartners3M";
    return mTerminal(name, mLegalRebid(mSupportCall()));
}

int CP2CComputeSituation::mSupportCall() const
{
    const int suit = m_partnerStrain;
    const int game = 4 * 16 + suit;
    if (mS().m_TP <= 14) return game;
    // A suit is a control when it is held with at most one card or the ace.
    auto control = [&](int s) { return mLength(s) <= 1 || (mS().m_holding[s] & ACE) != 0; };
    // With 15 TP or more the cheaper control is shown first: over 3H, 842.KQ4.4.AKJ742 bids 4D on
    // its singleton. Past this line diamonds are uncontrolled, and past the next one hearts are
    // too when partner has spades.
    if (control(DIAMONDS)) return FOUR_DIAMONDS;
    if (suit == SPADES && control(HEARTS)) return FOUR_HEARTS;
    int controls = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (control(s)) ++controls;
    // Partner's suit is counted as well, but with three or more cards there only the ace makes it
    // a control. When that suit is spades, 4NT therefore needs both clubs and spades controlled.
    return controls >= 2 ? FOUR_NOTRUMPS : game;
}

int CP2CComputeSituation::mopenersRebidWithoutInterference5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "openersRebidWithoutInterference5";
    return mTerminal(name, mLegalRebid(mOtherAnswerCall()));
}

int CP2CComputeSituation::mOtherAnswerCall() const
{
    const int answer = m_callBack[1];
    const int strain = m_partnerStrain;
    // The two suits outside clubs and partner's suit.
    int first = NO_SUIT, second = NO_SUIT;
    if (strain == HEARTS) first = DIAMONDS, second = SPADES;
    if (strain == SPADES) first = DIAMONDS, second = HEARTS;
    if (strain == DIAMONDS) first = HEARTS, second = SPADES;
    // A notrump answer such as 4NT leaves both suits at NO_SUIT. The flag keeps that value from
    // being used as a suit or an index in the rules below.
    const bool sideSuits = first != NO_SUIT;
    if (sideSuits && mStopped(first) && mStopped(second)) return THREE_NOTRUMPS;
    // The comparison keeps the new suit above partner's answer: over 3D both 3H and 3S are open,
    // over 3H only 3S is, and over 3S neither.
    if (sideSuits && mLength(first) >= 4 && 3 * 16 + first >= answer) return 3 * 16 + first;
    if (sideSuits && mLength(second) >= 4 && 3 * 16 + second >= answer) return 3 * 16 + second;
    // The holding is exactly two cards here, since three would have gone to
    // msupportForPartners3MCall.
    if (IsMajor(static_cast<eSuit>(strain)) && mLength(strain) >= 2) return 4 * 16 + strain;
    if (strain == DIAMONDS && mLength(DIAMONDS) >= 4) return FOUR_DIAMONDS;
    if (sideSuits && mS().m_stopper[first] >= STOPPER_HALF && mS().m_stopper[second] >= STOPPER_HALF)
        return THREE_NOTRUMPS;
    if (mLength(CLUBS) >= 7) return FOUR_CLUBS;
    if (strain == DIAMONDS && mLength(DIAMONDS) >= 3) return FOUR_DIAMONDS;
    return THREE_NOTRUMPS;
}

// mSupportCall and mOtherAnswerCall can return a bid that is not above partner's answer. After an
// answer of 4D a raise to 4D is no bid any more and becomes 5C; from 4H upwards the fallback is a
// pass.
int CP2CComputeSituation::mLegalRebid(int const& call) const
{
    if (mLegal(call)) return call;
    if (m_callBack[1] < FOUR_HEARTS && mLegal(FIVE_CLUBS)) return FIVE_CLUBS;
    return PASS;
}
