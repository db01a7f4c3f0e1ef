// What the two conventional-continuation modules (Convresp and Convres2)
// read of the auction: the responders' view with the recent calls and type
// codes under the names their rules use.
#pragma once

#include <utility>

#include "engine/bidding/responses/resp_common.h"

class CConventionalView : public CResponseInterpView {
public:
    explicit CConventionalView(CInterpSituation const& situation) : CResponseInterpView(situation) {}

protected:
    // The recent calls and their types by their names.
    int mType() const { return m_typeBack[1]; }
    int mOwnType() const { return m_typeBack[3]; }
    int mPartnerPreviousType() const { return m_typeBack[5]; }
    int mRhoCall() const { return m_callBack[0]; }
    int mPartnerCall() const { return m_callBack[1]; }
    int mOwnCall() const { return m_callBack[3]; }
    int mPartnerPreviousCall() const { return m_callBack[5]; }
    // The bidder's call before its previous one.
    int mOwnEarlierCall() const { return m_callBack[7]; }
    bool mCardOn(eBiddingConventionCardSlot slot) const { return mCardIs(slot, IS_ON); }
    bool mMajeureOrForumD() const { return mSystem(LA_MAJEURE) || mSystem(FORUM_D); }
    CBiddingConventionCard const& mOurCard() const { return m_situation.m_ourProfile.m_conventionCard; }
    int mLower1NT() const { return mOurCard().mLower1NTLimit(); }
    int mUpper1NT() const { return mOurCard().mUpper1NTLimit(); }
    // The bidder's and partner's entries of the player meanings.
    CMeaning const& mOwnMeaning() const { return m_situation.m_meanings[m_situation.m_player]; }
    CMeaning const& mPartnerMeaning() const { return m_situation.m_meanings[m_situation.m_partner]; }
    // Partner's agreed strain; NO_SUIT when none.
    eSuit mAgreed() const { return m_partnerBestFit; }
    // The suits of partner's two-suited call: the first suit, in rank order,
    // in which partner has shown exactly four cards at least, and the last
    // later one; NO_SUIT where there is none.
    std::pair<int, int> mPartnersTwoSuits() const
    {
        int first = NO_SUIT, second = NO_SUIT;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            if (m_situation.m_partnerLength[suit].m_min != 4) continue;
            if (first == NO_SUIT) first = suit;
            else second = suit;
        }
        return {first, second};
    }
    // The opponents' suit under partner's jump overcall: RHO opened and has
    // not bid since, or else LHO acted last, in the strain of LHO's last bid
    // (the suit they opened when that call is a pass or double).
    bool mRhoOpenedLast() const
    {
        const int rhoPrevious = m_callBack[4];
        return m_situation.m_opener == m_situation.m_rho && mIsBid(rhoPrevious) &&
               rhoPrevious == m_situation.m_openingBid;
    }
    eSuit mLhoSuit() const
    {
        const int lhoLast = m_callBack[2];
        return mIsBid(lhoLast) ? StrainOf(lhoLast) : StrainOf(m_situation.m_openingBid);
    }

    // The keycard forms of Blackwood are played.
    bool mKeycards() const
    {
        return mCardIs(BLACKWOOD_TYPE, RKC_BLACKWOOD) || mCardIs(BLACKWOOD_TYPE, RKC1430_BLACKWOOD);
    }

    // The Slam flowchart hands the answers to the partnership's asks (the
    // grand slam force, a voluntary five of a major, the control ask) back
    // to Convresp's walk: a walk that reached the Slam hand-over must not
    // hand over again then.
    bool mSlamHandsBack() const
    {
        const int t = mType();
        return t == 18 || t == 65 || t == 66 || t == 97 || mOwnType() == 18;
    }

    static int Bid(int level, int strain) { return level * 16 + strain; }
    static int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }
    // The bid one strain above a bid (the clubs of the next level after notrump).
    static int NextStrain(int call) { return call % 16 == NOTRUMP ? call + 12 : call + 1; }
};
