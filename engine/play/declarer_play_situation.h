// The position of the declaring side (declarer playing his own hand or
// dummy's) at a turn after the opening lead, as the declarer's rules see it.
//
// mDeclarerSpecificAnalysis reads the play so far from the base analysis and
// judges every suit of the two visible hands: top honours, lengths, the
// defenders' likely split, sure winners, further tricks from length,
// sequences and finesses, losers, ruffs, entries and blocked winners; then,
// over all suits, the entry totals, the crossruff and ruffing plans and the
// safe-play mode. All holdings it reads are translated (the highest unplayed
// card of a suit is the ace bit), so one pattern test serves every stage of
// the play. Counts whose names end in X2 are held doubled, so that a trick
// won half of the time counts 1.
//
// A situation lives for one card choice, built on the stack; a copy (the
// what-if analysis of discards) is independent of its source.
#pragma once

#include "engine/bidding/core/meaning.h"
#include "engine/model/card.h"
#include "engine/model/claim_description.h"
#include "engine/play/tactic.h"
#include "engine/situations/after_opening_lead_situation.h"

class CDeclarerPlaySituation : public CAfterOpeningLeadSituation {
public:
    // Entry and trump facts of one hand over all suits; all false at the
    // start of each analysis.
    struct sFlags {
        // The hand holds trumps.
        bool m_hasTrumps = false;
        // The hand can ruff with its lowest trump without adding a trump loser.
        bool m_spareTrump = false;
        // An entry, sure or half, in some suit.
        bool m_hasEntry = false;
        // The own hand's record: safe-play mode (cash sure tricks, take no new
        // finesse). Partner's record: the defenders still hold trumps that
        // they can ruff with, so trumps are to be drawn.
        bool m_modeFlag = false;
        bool m_hasSureEntry = false;
        // An entry, and a sure entry, in a suit other than trumps.
        bool m_sideEntry = false;
        bool m_sureSideEntry = false;
        // Every remaining trick is a sure trick.
        bool m_allSure = false;
    };

    // The analysis of one suit. Top masks are the translated holding cut to
    // its five highest ranks (ace to ten, 0x1f00).
    struct sSuitParams {
        int m_ownTop = 0;
        int m_partnerTop = 0;
        int m_sideTop = 0;
        // The own hand should lead low to partner's winners.
        bool m_leadToPartnerMasters = false;
        int m_ownLengthX2 = 0;
        int m_partnerLengthX2 = 0;
        int m_shortLengthX2 = 0;
        int m_longLengthX2 = 0;
        // The defenders' cards still out, and their likely split.
        int m_outstandingX2 = 0;
        int m_longDefenderX2 = 0;
        int m_shortDefenderX2 = 0;
        int m_sureWinnersX2 = 0;
        // Further tricks: from length, from knocking out a higher card with a
        // sequence, from finesses or position, and all of them together.
        int m_lengthTricksX2 = 0;
        int m_sequenceTricksX2 = 0;
        int m_finesseTricksX2 = 0;
        int m_extraTricksX2 = 0;
        // The unbroken run from the ace down.
        int m_topSequenceX2 = 0;
        // The smaller of the losers counted with the own hand, and with
        // partner's hand, as the hand that must follow.
        int m_losersX2 = 0;
        int m_losersOwnViewX2 = 0;
        int m_losersPartnerViewX2 = 0;
        // Losers of one hand that the other hand's trumps can ruff.
        int m_ownLosersRuffedX2 = 0;
        int m_partnerLosersRuffedX2 = 0;
        // Winners that the short hand blocks; kind 2 when they come from a
        // king-queen-high suit, else 0.
        int m_blockedWinnersX2 = 0;
        int m_blockedKind = 0;
        // Top tricks by honour pattern, and losers to the defenders' higher honours.
        int m_topTricksX2 = 0;
        int m_topLosersX2 = 0;
        // Entries into each hand in this suit, ruffs included.
        int m_ownEntriesX2 = 0;
        int m_partnerEntriesX2 = 0;
        // Scratch: the last ruff count worked out.
        int m_ruffCountX2 = 0;
    };

    // The full position constructor of the base.
    using CAfterOpeningLeadSituation::CAfterOpeningLeadSituation;
    // The declaring side's view of a position built for the seat to play.
    explicit CDeclarerPlaySituation(CAfterOpeningLeadSituation const& base);
    // The copy's partner's hand is its own base member, never the source's.
    CDeclarerPlaySituation(CDeclarerPlaySituation const& other);
    CDeclarerPlaySituation& operator=(CDeclarerPlaySituation const&) = delete;

    // The whole analysis; runs after mAfterOpeningLeadAnalysis. It may name
    // the defenders' attacking suit (the base's m_holdUpSuit).
    void mDeclarerSpecificAnalysis(CTestMarks& marks);
    // One suit's parameters and the flags the suit adds to both hands.
    void mGetSuitInfo(eSuit const& suit, CTestMarks& marks);
    // Entries into one hand (1 the own hand, 0 partner's) in one suit.
    void mGetSuitEntries(eSuit const& suit, int const& topLosersX2, int const& hand, sFlags& flags,
                         CTestMarks& marks);
    // True when a low card of `from` cannot be won by `to`.
    static bool mSuitEntryBlocked(int const& from, int const& to);
    // Trump losers, in halves, of the side's top trumps against a longer
    // defender holding of longDefenderX2.
    static int mTrumpLosersX2(int const& top, int const& longDefenderX2, CTestMarks& marks);
    // Whether a defender is expected to ruff this suit when partner must
    // cash it; `knowledge` KNOWLEDGE_NO means the question does not arise.
    bool mDefenderRuffingWhenPartnerMustCash(eSuit const& suit, eKnowledge const& knowledge,
                                             CTestMarks& marks) const;
    // Whether the suit should be led from the own hand, or from partner's.
    bool mPlayerLeadPreferred(eSuit const& suit) const;
    bool mPartnerLeadPreferred(eSuit const& suit) const;

    // The declaring side's card (real rank) at any turn after the opening
    // lead: random play, the last card, a singleton to the suit led, a claim
    // line, or the rule card. Writes the tactics of the suits it plans.
    sCard mHintPlay(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks);
    // The rule card once the analyses have run (real rank; rank 0 for none).
    sCard mComputeDeclarersPlay(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks) const;

    // Leads (translated cards). Each tactic operation takes the suit, the
    // tactic it writes and the count of further tricks in the suit, which it
    // lowers by one when it gives a trick up; it returns 0 to decline.
    sCard mComputeDeclarersLead(CFixedLenVecSuit4<eTactic>& tactics, CTestMarks& marks) const;
    int mCrossruffScoreRankTactic(eSuit const& suit, int& score, eTactic& tactic, CTestMarks& marks) const;
    int mNormalScoreRankTactic(eSuit const& suit, int& score, eTactic& tactic, int& further,
                               CTestMarks& marks) const;
    int mGetCardToLead(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mSelectCard(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mPlayTops(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mTopOfSequence(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mSimpleFinesse(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mSimpleFinesseAndWaste(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mFinesseWithTenIfHeld(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mLeadHonorAndFinesse(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mCrossToPartner(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    int mLeadHighestCard(eSuit const& suit, eTactic& tactic, int& further) const;
    int mLeadLowestCardAndPlayHighest(eSuit const& suit, eTactic& tactic, int& further) const;
    int mLeadLowestCardAndPlayLowest(eSuit const& suit, eTactic& tactic, int& further) const;
    int mLeadLowestCardAndRuffLow(eSuit const& suit, eTactic& tactic, int& further) const;
    int mLeadLowestCardAndFinesse(eSuit const& suit, eTactic& tactic, int& further) const;
    int mLeadLowTowardsHigh(eSuit const& suit, eTactic& tactic, int& further) const;

    // Second, third and fourth seat (translated cards of the suit led, or
    // a ruff or discard).
    sCard mComputeDeclarersAfterLead(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const;
    int mSecondPlayer(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const;
    int mThirdPlayer(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const;
    int mFourthPlayer(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const;
    sCard mRuffOrDiscard(CFixedLenVecSuit4<eTactic> const& tactics, CTestMarks& marks) const;
    // A ruff, or an overruff of a trick already ruffed; suit 5 and rank 0
    // when the hand should not ruff. A plain query: it writes nothing.
    sCard mRuff() const;
    sCard mOverruff() const;
    // The merit of throwing the lowest card of a suit (higher is better).
    int mScoreDiscard(eSuit const& suit, CTestMarks& marks) const;
    // Hold up the top card at notrump.
    bool mDuck() const;
    // Partner, who plays after this hand, can take care of `card`.
    bool mPartnerHasEqualOrForcedBetter(int const& card, CTestMarks& marks) const;
    int mDeclarerWinCheaply(CTestMarks& marks) const;
    int mSecondPlayTops(CTestMarks& marks) const;
    int mSecondLowTowardsHigh() const;

    // Whether the declaring side takes every remaining trick by a fixed
    // line, written into `description` (emptied when not). The hands are as
    // they stand; `defendersCards` are the cards in neither hand and not yet
    // played. With `cardLed`, `leader` has already led (ledSuit, ledRank),
    // which is still in its hand, and the line starts from that trick.
    static bool mIsDeclarerAbleToClaimRestOfTricks(tHand const& played, tHand const& declarerHand,
                                                   tHand const& dummyHand, tHand const& defendersCards,
                                                   int const& trickNumber, ePlayer const& leader,
                                                   ePlayer const& declarer, eSuit const& trump,
                                                   sClaimDescription& description, bool cardLed, eSuit ledSuit,
                                                   int ledRank);

    sFlags m_ownFlags;
    sFlags m_partnerFlags;
    CFixedLenVecSuit4<sSuitParams> m_suitParams;
    // In this suit the declaring side led the last trick and won it with a
    // card that was not the highest one outstanding; the seat that led it.
    CFixedLenVecSuit4<bool> m_finesseWorked = CFixedLenVecSuit4<bool>(false);
    CFixedLenVecSuit4<ePlayer> m_finesseLeader = CFixedLenVecSuit4<ePlayer>(NO_PLAYER);
    // Partner's cards, translated.
    tHand const& m_partnerHand = m_translatedVisibleHand;
    // Defenders' tricks + level - 7 + half the summed top losers (rounded
    // up): above 0 when the contract is expected to fail by that many.
    int m_projectedUndertricks = 0;
    bool m_crossruff = false;
    // The ruffs and remaining trumps alone take every remaining trick.
    bool m_crossruffTakesAll = false;
    // After the planned ruffs both hands still hold as many trumps as the
    // longer defender, and the sure trump winners cover that length.
    bool m_crossruffTrumpsToSpare = false;
    int m_ownEntriesX2 = 0;
    int m_partnerEntriesX2 = 0;
    // Trump contract without a crossruff, on lead: losers and ruffs of the ruffing plan.
    int m_ruffPlanX2 = 0;
    // Partner is void in a suit where the own hand has losers to ruff while
    // the shorter defender still holds two or more cards.
    bool m_voidRuffRisk = false;
    // 25 less the tricks played and the sure tricks, in halves; 0 at 25 or more.
    int m_missingX2 = 0;

private:
    // The lead preference seen from one hand of the side (`lead`) towards
    // the other (`other`); `opponent` is the defender who plays second after
    // `lead`'s partner, i.e. the one whose shown void makes a finesse sure.
    bool mLeadPreferred(eSuit const& suit, int const& lead, int const& other, int const& leadLengthX2,
                        int const& otherLengthX2, ePlayer const& opponent, ePlayer const& leader) const;
    // Cashable winners of the suit from the union of both hands.
    int mCashableWinnersX2(eSuit const& suit) const;
    void mFinesseHistory();
    void mCrossruffPlan();
    void mRuffingPlan();
    void mTrumpsToDraw();
    void mBlockedKingQueen(eSuit const& suit);

    // The lead or second-seat form of cashing the top cards.
    int mPlayTopsFor(eSuit const& suit, eTactic* tactic, bool secondSeat, CTestMarks& marks) const;
    // The card choice of mLeadLowTowardsHigh, with the tactic it asks for.
    int mLowTowardsHighCard(eSuit const& suit, eTactic& tactic) const;
    // The crossing pass of the lead: a card for a suit into partner's hand.
    int mCrossingCard(eSuit const& suit, eTactic& tactic, int& further, CTestMarks& marks) const;
    // The claim line from the leader of this trick, or none.
    bool mClaimLine(sClaimDescription& description, bool thirdSeat) const;
    // The translated card of a suit mapped to the real card of the own hand.
    int mRealRank(eSuit const& suit, int const& translated) const;
};
