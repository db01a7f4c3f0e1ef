// What the two conventional-continuation modules (Convresp and Convres2)
// read of the auction: the responders' view with the recent calls and type
// codes under the names their rules use.
#pragma once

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
    // The keycard forms of Blackwood are played.
    bool mKeycards() const
    {
        return mCardIs(BLACKWOOD_TYPE, RKC_BLACKWOOD) || mCardIs(BLACKWOOD_TYPE, RKC1430_BLACKWOOD);
    }

    static int Bid(int level, int strain) { return level * 16 + strain; }
    static int LevelOf(int call) { return mIsBid(call) ? call / 16 : 0; }
    // The bid one strain above a bid (the clubs of the next level after notrump).
    static int NextStrain(int call) { return call % 16 == NOTRUMP ? call + 12 : call + 1; }
};
