// The P2C nodes of the responder: the dispatch by the right-hand opponent's
// call, the quiet answers by strength, and the answers over an overcall.
#include "engine/bidding/precision/p2c.h"

using P = CP2CComputeSituation;

int CP2CComputeSituation::mrespondersBidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "respondersBid";
    return mGo(name, !mRhoPassed(), &P::mresponderBidWithInterferenceCall, &P::mresponderBidNoInterferenceCall,
               marks, recordPath, path);
}

int CP2CComputeSituation::mresponderBidWithInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "responderBidWithInterference";
    // A double ranks below 2S in the numbering of the calls, so it passes this test too and is
    // picked out by the next node. The high branch starts at 2NT.
    return mGo(name, m_callBack[0] <= TWO_SPADES, &P::mresponderBidLowInterferenceCall,
               &P::mresponderBidHighINterferenceCall, marks, recordPath, path);
}

int CP2CComputeSituation::mresponderBidLowInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                           std::string& path) const
{
    static const std::string name = "responderBidLowInterference";
    return mGo(name, mRhoDoubled(), &P::mresponderBidOverDoubleCall, &P::mresponderBidLowInterference2Call, marks,
               recordPath, path);
}

// A 2D overcall takes away only the relay. The other bids of the uncontested answers all lie above
// 2D, and mRelay gives a double in place of the relay, so the same nodes can serve.
int CP2CComputeSituation::mresponderBidLowInterference2Call(CTestMarks& marks, bool const& recordPath,
                                                            std::string& path) const
{
    static const std::string name = "responderBidLowInterference2";
    return mGo(name, m_callBack[0] == TWO_DIAMONDS, &P::mresponderBidNoInterferenceCall,
               &P::mresponderBidLowInterference3Call, marks, recordPath, path);
}

bool CP2CComputeSituation::mresponderBidOverDoubleLogic(CTestMarks&) const
{
    const bool threeInEachOther = mLength(DIAMONDS) >= 3 && mLength(HEARTS) >= 3 && mLength(SPADES) >= 3;
    return mS().m_HCP >= 10 && (threeInEachOther || (mLength(CLUBS) <= 3 && mS().m_HCP <= 12));
}

// A hand that does not redouble answers as if the opponent had passed, so the double changes
// nothing else.
int CP2CComputeSituation::mresponderBidOverDoubleCall(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "responderBidOverDouble";
    return mGo(name, mresponderBidOverDoubleLogic(marks), &P::mRdblCall, &P::mresponderBidNoInterferenceCall, marks,
               recordPath, path);
}

int CP2CComputeSituation::mRdblCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Rdbl";
    return mTerminal(name, REDOUBLE);
}

// ---- No interference (also over a double or a 2D overcall) ---------------------------------

int CP2CComputeSituation::mresponderBidNoInterferenceCall(CTestMarks& marks, bool const& recordPath,
                                                          std::string& path) const
{
    static const std::string name = "responderBidNoInterference";
    return mGo(name, mS().m_HCP <= 7, &P::mrespondersBidWeakCall, &P::mrespondersBidStrongCall, marks, recordPath,
               path);
}

// With five or more clubs the weaker hand bids higher: 842.Q842.4.K8432 has 5 HCP and jumps to 4C,
// while 6 or 7 HCP stop in 3C. PASS is left for hands with fewer than three clubs, and for three
// or four clubs with less than 4 HCP.
int CP2CComputeSituation::mrespondersBidWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "respondersBidWeak";
    const int hcp = mS().m_HCP, clubs = mLength(CLUBS);
    int call = PASS;
    if (hcp >= 4 && (clubs == 3 || clubs == 4))
        call = THREE_CLUBS;
    else if (clubs == 5 && hcp <= 5)
        call = FOUR_CLUBS;
    else if (clubs >= 6 && hcp <= 5)
        call = FIVE_CLUBS;
    else if (clubs >= 5)
        call = THREE_CLUBS;
    return mTerminal(name, call);
}

// Only hands of 8 HCP or more come here from mresponderBidNoInterferenceCall, so the two branches
// are 8 to 12 HCP and 13 or more.
int CP2CComputeSituation::mrespondersBidStrongCall(CTestMarks& marks, bool const& recordPath,
                                                   std::string& path) const
{
    static const std::string name = "respondersBidStrong";
    return mGo(name, mS().m_HCP >= 13, &P::mrespondersBidGFCall, &P::mrespondersBidNoGFCall, marks, recordPath,
               path);
}

int CP2CComputeSituation::mrespondersBidNoGFCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "respondersBidNoGF";
    return mGo(name, mS().m_HCP >= 8, &P::mresponderInvitationalCall, &P::mPassCall, marks, recordPath, path);
}

// Long clubs are kept out because 3C is already the weak raise. Such a hand goes on to the relay,
// the splinter or 3NT.
int CP2CComputeSituation::mrespondersBidGFCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "respondersBidGF";
    return mGo(name, mS().m_longestLength >= 6 && mS().m_longestSuit != CLUBS, &P::mrespondersBidGFSixCardCall,
               &P::mrespondersBidGF2Call, marks, recordPath, path);
}

int CP2CComputeSituation::mrespondersBidGFSixCardCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "respondersBidGFSixCard";
    // A call is numbered as level times 16 plus strain, so six hearts give 3H. The condition in
    // mrespondersBidGFCall rules out clubs as the suit.
    return mTerminal(name, 3 * 16 + mS().m_longestSuit);
}

// Asked before the splinter, so a hand with a four-card major relays even when it also has four
// clubs and a singleton.
bool CP2CComputeSituation::mrespondersBidGF2Logic(CTestMarks&) const
{
    return mLength(SPADES) >= 4 || mLength(HEARTS) >= 4;
}

int CP2CComputeSituation::mrespondersBidGF2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "respondersBidGF2";
    return mGo(name, mrespondersBidGF2Logic(marks), &P::mbid2DCall, &P::mrespondersBidGF3Call, marks, recordPath,
               path);
}

bool CP2CComputeSituation::mrespondersBidGF3Logic(CTestMarks&) const
{
    return mLength(CLUBS) >= 4 && (mLength(SPADES) <= 1 || mLength(HEARTS) <= 1 || mLength(DIAMONDS) <= 1);
}

int CP2CComputeSituation::mrespondersBidGF3Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "respondersBidGF3";
    return mGo(name, mrespondersBidGF3Logic(marks), &P::msplinterCall, &P::mrespondersBidGF4Call, marks, recordPath,
               path);
}

int CP2CComputeSituation::mrespondersBidGF4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "respondersBidGF4";
    // The hand has neither a four-card major nor a splinter here. Without 16 HCP or shortness
    // points it settles for 3NT at once: A84.K84.KJ42.Q32 does, while K4.AQ4.K4.Q86432 relays on
    // its two doubletons.
    return mTerminal(name, mS().m_HCP >= 16 || m_shortnessPoints >= 2 ? mRelay() : THREE_NOTRUMPS);
}

// The bid names the short suit, not a long one. Spades are tested first and hearts next; 4D needs
// no test because mrespondersBidGF3Logic has already found a short suit.
int CP2CComputeSituation::msplinterCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "splinter";
    const int call = mLength(SPADES) <= 1 ? FOUR_SPADES : mLength(HEARTS) <= 1 ? FOUR_HEARTS : FOUR_DIAMONDS;
    return mTerminal(name, call);
}

int CP2CComputeSituation::mbid2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "bid2D";
    return mTerminal(name, mRelay());
}

bool CP2CComputeSituation::mresponderInvitationalLogic(CTestMarks&) const
{
    return mLength(SPADES) >= 5 || mLength(HEARTS) >= 5;
}

int CP2CComputeSituation::mresponderInvitationalCall(CTestMarks& marks, bool const& recordPath,
                                                     std::string& path) const
{
    static const std::string name = "responderInvitational";
    return mGo(name, mresponderInvitationalLogic(marks), &P::mresponderInvitationalMajorCall,
               &P::mresponderInvitational2Call, marks, recordPath, path);
}

// The node relies on mresponderInvitationalLogic having found a five-card major; the longer one is
// then bid at the two level.
int CP2CComputeSituation::mresponderInvitationalMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "responderInvitationalMajor";
    return mTerminal(name, 2 * 16 + mS().m_longerMajor);
}

int CP2CComputeSituation::mresponderInvitational2Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "responderInvitational2";
    // Only 8 HCP raise to 3C here. With 9 HCP the hand fails this test and the next one, which
    // asks for 10, and so passes.
    return mGo(name, mLength(CLUBS) >= 3 && mS().m_HCP <= 8, &P::m3CCall, &P::mresponderInvitational3Call, marks,
               recordPath, path);
}

int CP2CComputeSituation::mresponderInvitational3Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "responderInvitational3";
    return mGo(name, mS().m_HCP >= 10, &P::mresponderInvitational4Call, &P::mPassCall, marks, recordPath, path);
}

bool CP2CComputeSituation::mresponderInvitational4Logic(CTestMarks&) const
{
    // Five-card majors have been bid at the two level by now, so testing for exactly four misses
    // nothing.
    return mLength(SPADES) == 4 || mLength(HEARTS) == 4;
}

int CP2CComputeSituation::mresponderInvitational4Call(CTestMarks& marks, bool const& recordPath,
                                                      std::string& path) const
{
    static const std::string name = "responderInvitational4";
    return mGo(name, mresponderInvitational4Logic(marks), &P::mbid2DCall, &P::mresponderInvitational5Call, marks,
               recordPath, path);
}

int CP2CComputeSituation::mresponderInvitational5Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "responderInvitational5";
    // 2NT is kept for hands without much shortness or a six-card suit. K84.Q84.KJ42.Q32 has 11 HCP
    // and bids it.
    const bool relay = m_shortnessPoints >= 2 || mS().m_longestLength >= 6;
    return mTerminal(name, relay ? mRelay() : TWO_NOTRUMPS);
}

// ---- Over an overcall of 2H or higher ------------------------------------------------------

int CP2CComputeSituation::mresponderBidLowInterference3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "responderBidLowInterference3";
    return mTerminal(name, mLowInterferenceCall());
}

// Answers to an overcall of 2H or 2S; doubles and 2D have been sent elsewhere. The rules are tried
// from top to bottom and the first that fits wins, so their order is part of the system.
int CP2CComputeSituation::mLowInterferenceCall() const
{
    CBiddingSituation const& s = mS();
    const int rho = m_callBack[0];
    const eSuit rhoStrain = mRhoStrain();
    const int longest = s.m_longestSuit;
    // This line takes every hand of up to 10 TP, so the rules below need no lower limit of their
    // own.
    if (s.m_TP <= 10) return mLength(CLUBS) >= 3 && s.m_HCP >= 3 ? THREE_CLUBS : PASS;
    if (s.m_longestLength >= 6 && longest != CLUBS && !mOpponentsShown(longest)) return mCheapestIn(longest);
    // Five clubs go before the double: a hand that also has four cards in both other suits still
    // raises clubs.
    if (mLength(CLUBS) >= 5) return s.m_TP <= 13 ? FOUR_CLUBS : FIVE_CLUBS;
    // The double promises four cards in diamonds and in the major the opponents have not shown.
    if (mOpponentsShown(HEARTS) && mLength(DIAMONDS) >= 4 && mLength(SPADES) >= 4 && rho < THREE_NOTRUMPS) return DBL;
    if (mOpponentsShown(SPADES) && mLength(DIAMONDS) >= 4 && mLength(HEARTS) >= 4 && rho < THREE_NOTRUMPS) return DBL;
    if (mLength(SPADES) >= 5 && !mOpponentsShown(SPADES)) return mCheapestIn(SPADES);
    if (mLength(HEARTS) >= 5 && !mOpponentsShown(HEARTS)) return mCheapestIn(HEARTS);
    // IsSuit guards mStopped against an overcall strain that is no suit. Q42.AQ4.KJ42.Q42 over 2H
    // has too few spades to double, but its heart stopper and game values give 3NT.
    if (IsSuit(rhoStrain) && mStopped(rhoStrain)) return s.m_TP <= 12 ? TWO_NOTRUMPS : THREE_NOTRUMPS;
    if (mLength(DIAMONDS) < 5) {
        // Clubs are exactly four in this block, since five returned earlier.
        if (mLength(CLUBS) >= 4 && s.m_TP <= 14 && s.m_HCP >= 10) return FOUR_CLUBS;
        if (mLength(CLUBS) >= 4) return FIVE_CLUBS;
        if (s.m_TP <= 13 || !IsSuit(rhoStrain)) return PASS;
        // With 14 TP or more and no better bid, the overcaller's own suit is bid as a cue: 3S over
        // 2S.
        return mCheapestIn(rhoStrain);
    }
    return mCheapestIn(DIAMONDS);
}

int CP2CComputeSituation::mresponderBidHighINterferenceCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "responderBidHighINterference";
    return mTerminal(name, mHighInterferenceCall());
}

// Answers to 2NT and higher. As in mLowInterferenceCall the first rule that fits wins, but here
// each bid must also still fit under a ceiling.
int CP2CComputeSituation::mHighInterferenceCall() const
{
    CBiddingSituation const& s = mS();
    const int rho = m_callBack[0];
    const eSuit rhoStrain = mRhoStrain();
    const int longest = s.m_longestSuit;
    // mCheapestIn gives 0 when no club bid is left, and that must not be returned as a call. Over
    // 3S, 8432.Q84.4.K8432 bids 4C.
    if (s.m_TP <= 10) return mLength(CLUBS) >= 5 && mCheapestIn(CLUBS) != 0 ? mCheapestIn(CLUBS) : PASS;
    if (rhoStrain == NOTRUMP) return DBL;
    // A six-card major may go as high as 4S, while the five-card rules below stop at the three
    // level. Over 3S six hearts therefore bid 4H, but five hearts do not bid.
    if ((mLength(HEARTS) >= 6 || mLength(SPADES) >= 6) && mCheapestUpTo(longest, FOUR_SPADES) &&
        !mOpponentsShown(longest))
        return mCheapestIn(longest);
    if (rho < THREE_NOTRUMPS) {
        // The take-out double: four cards in each suit but clubs and the overcall's.
        auto both = [&](int shown, int a, int b) {
            return mOpponentsShown(shown) && mLength(a) >= 4 && mLength(b) >= 4;
        };
        // There is no line for clubs, so a 3C overcall that shows only clubs is never doubled for
        // take-out.
        if (both(DIAMONDS, HEARTS, SPADES) || both(HEARTS, DIAMONDS, SPADES) || both(SPADES, DIAMONDS, HEARTS))
            return DBL;
    }
    if (mLength(SPADES) >= 5 && mCheapestUpTo(SPADES, THREE_SPADES) && !mOpponentsShown(SPADES))
        return mCheapestIn(SPADES);
    if (mLength(HEARTS) >= 5 && mCheapestUpTo(HEARTS, THREE_HEARTS) && !mOpponentsShown(HEARTS))
        return mCheapestIn(HEARTS);
    // Diamonds are bid no higher than 3D, so an overcall of 3H or more takes them out of play.
    auto diamondsInPlay = [&](int length) {
        return mLength(DIAMONDS) >= length && mCheapestUpTo(DIAMONDS, THREE_DIAMONDS) && !mOpponentsShown(DIAMONDS);
    };
    if (diamondsInPlay(6)) return mCheapestIn(DIAMONDS);
    // This rule stands between the two diamond rules: over 3C, six diamonds are bid before
    // notrump, but five diamonds with a club stopper and 13 TP choose 3NT.
    if (s.m_TP >= 13 && IsSuit(rhoStrain) && mStopped(rhoStrain) && mCheapestUpTo(NOTRUMP, THREE_NOTRUMPS))
        return mCheapestIn(NOTRUMP);
    if (diamondsInPlay(5)) return mCheapestIn(DIAMONDS);
    // The club game only while it is still a legal bid; above it the
    // double of the overcall is what is left.
    if (mLength(CLUBS) >= 4 && mLegal(FIVE_CLUBS)) return FIVE_CLUBS;
    // Over 4C and higher a hand of 11 TP or more doubles when nothing else fits; over a
    // three-level overcall it passes.
    if (rho > THREE_SPADES) return DBL;
    return PASS;
}
