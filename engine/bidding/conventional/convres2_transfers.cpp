// Convres2: four-suited minor transfers over 1NT (2S for clubs, 2NT for
// diamonds): the opener's completion or super-acceptance and the transfer
// bidder's continuation.
#include "engine/bidding/conventional/convres2.h"

#include "engine/model/card.h"

using S = CConvres2ComputeSituation;

namespace {

// Game in notrump, or five of the long suit with a void.
int NotrumpUnlessVoid(CBiddingSituation const& s)
{
    // A singleton still plays notrump, since the shortest length is then 1. The five-level bid is
    // put together by hand as level times 16 plus strain.
    return s.m_shortestLength >= 1 ? THREE_NOTRUMPS : 5 * 16 + s.m_longestSuit;
}

}  // namespace

// The opener super-accepts with five cards, or a maximum with four (or
// three headed by values); never when the card plays no super-acceptance.
bool S::mFourSuitedTransferLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mCardIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE)) return false;
    // Any call other than 2S is read as the diamond transfer.
    const int suit = mPartnerCall() == TWO_SPADES ? CLUBS : DIAMONDS;
    const int lower = mLower1NT();
    // Five cards suffice whatever the points, so this comes before the test for a maximum.
    if (s.m_length[suit] >= 5) return true;
    // Both counts must be above the minimum: for a notrump from 15 that is 16 HCP and 17 total
    // points. With three cards, a king or queen and jack are enough in the suit.
    return s.m_HCP >= lower + 1 && s.m_TP >= lower + 2 &&
           (s.m_length[suit] >= 4 || (s.m_length[suit] == 3 && s.m_suitHCP[suit] >= 3));
}

int S::mFourSuitedTransferCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourSuitedTransfer";
    return mGo(name, mFourSuitedTransferLogic(marks), &S::mFourSuitedSuperAcceptCall,
               &S::mFourSuitedNoSuperAcceptCall, marks, recordPath, path);
}

int S::mFourSuitedSuperAcceptCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourSuitedSuperAccept";
    // The super-acceptance is the step below the long suit, so the transfer bidder can still stop
    // in three of it.
    return mTerminal(name, mPartnerCall() == TWO_SPADES ? TWO_NOTRUMPS : THREE_CLUBS);
}

int S::mFourSuitedNoSuperAcceptCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourSuitedNoSuperAccept";
    // The completion bids the long suit itself, which lets a weak transfer bidder pass.
    return mTerminal(name, mPartnerCall() == TWO_SPADES ? THREE_CLUBS : THREE_DIAMONDS);
}

int S::mFourSuitedSuperAcceptRebidCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourSuitedSuperAcceptRebid";
    // Counts the opener's promised minimum: opposite 15, a hand of 10 HCP is strong and one of 9
    // is weak.
    return mGo(name, mS().m_HCP + mLower1NT() >= 25, &S::mFourSuitedSuperAcceptStrongCall,
               &S::mFourSuitedSuperAcceptWeakCall, marks, recordPath, path);
}

int S::mFourSuitedSuperAcceptStrongCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourSuitedSuperAcceptStrong";
    return mGo(name, mSystem(FORUM_D), &S::mFourSuitedForumDCall, &S::mFourSuitedSuperAcceptStrong2Call, marks,
               recordPath, path);
}

int S::mFourSuitedSuperAcceptStrong2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourSuitedSuperAcceptStrong2";
    // From 32 combined points the slam flowchart takes over; below that the hand settles for game.
    return mGo(name, mS().m_combinedTP.m_min >= 32, &S::mSlamFlowchartCall, &S::mFourSuitedSuperAcceptGameCall,
               marks, recordPath, path);
}

int S::mFourSuitedTransferCompletedCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "FourSuitedTransferCompleted";
    // Forum D goes on with one point less: 9 HCP opposite a shown 15 make 24, which passes at the
    // limit of 24 but bids on at 23.
    const int limit = mSystem(FORUM_D) ? 23 : 24;
    return mGo(name, mS().m_HCP + mS().m_partnerTP.m_min <= limit, &S::mPassCall,
               &S::mFourSuitedSuperAcceptStrongCall, marks, recordPath, path);
}

// The weak transfer bidder after the super-acceptance: game with enough
// between them, else the long suit.
int S::mFourSuitedSuperAcceptWeakCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourSuitedSuperAcceptWeak";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    const int longest = s.m_longestSuit;
    // The strong branch has already taken 25 and more, so coming from the rebid node this catches
    // 23 and 24.
    if (s.m_HCP + mLower1NT() >= 23) return NotrumpUnlessVoid(s);
    const int points = s.m_suitHCP[longest];
    // Four points without the ace are king and jack; a lone ace also counts four but does not
    // qualify.
    if (points >= 5 || (points == 4 && (s.m_holding[longest] & ACE) == 0)) return THREE_NOTRUMPS;
    // Reached when the long suit is too weak for notrump: five of it needs 27 combined points and
    // a singleton or void, otherwise the hand stops at three.
    if (s.m_combinedTP.m_min >= 27 && s.m_shortestLength <= 1) return Bid(5, longest);
    return Bid(3, longest);
}

int S::mFourSuitedSuperAcceptGameCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourSuitedSuperAcceptGame";
    return mTerminal(name, NotrumpUnlessVoid(mS()));
}

// Forum D: the strong transfer bidder shows his shape.
int S::mFourSuitedForumDCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourSuitedForumD";
    mEnterNode(name);
    CBiddingSituation const& s = mS();
    auto length = [&](int suit) { return s.m_length[suit]; };
    // Equal length is taken first, so the next two tests see a longer minor and name the shorter
    // one. A hand with three hearts, no spade and 5-5 in the minors also stops here and does not
    // show its hearts.
    if (length(CLUBS) == 5 && length(DIAMONDS) == 5) return THREE_DIAMONDS;
    if (s.m_longestSuit == CLUBS && length(DIAMONDS) >= 5) return FOUR_DIAMONDS;
    if (s.m_longestSuit == DIAMONDS && length(CLUBS) >= 5) return FOUR_CLUBS;
    if (length(HEARTS) == 3 && length(SPADES) <= 1) return THREE_HEARTS;
    if (length(SPADES) == 3 && length(HEARTS) <= 1) return THREE_SPADES;
    if (length(HEARTS) == 3 && length(SPADES) == 3) return THREE_NOTRUMPS;
    // Other shapes, such as two cards in each major, repeat the long suit, at the five level from
    // 26 combined points.
    return Bid(s.m_combinedTP.m_min >= 26 ? 5 : 4, s.m_longestSuit);
}
