// The partnership's carding agreements as card play sees them: the labels of
// the old settings and the checks that a profile's agreements are usable.
#pragma once

#include <cstdint>

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "engine/model/hand.h"
#include "engine/model/test_marks.h"
#include "engine/profiles/signal_agreements.h"

struct sSignalingArguments;

// One row of the surround-play tables: the player's cards that fix the
// window (its lowest card up to the ace), the dummy's cards in that window,
// the least lengths, and the cards allowed as an ordinal bitmap.
struct sSurroundingPlayPattern {
    int32_t m_pattern;
    int32_t m_length;
    int32_t m_dummyPattern;
    int32_t m_dummyLength;
    int32_t m_selection;
};

// The partnership's carding agreements as rules: which cards of a suit the
// agreements allow to lead or play. Static functions only; every answer is a
// holding mask of allowed cards, never one card.
class CSignalChoices {
public:
    // Old general settings: per setting its title in column 0, then the labels
    // of its values 0, 1, ... from column 1 on; "?" where there is no option.
    static const CFixedLenVec<CFixedLenVec<const char*, 9>, 14> m_aGeneral;
    // Holding labels of the old lead settings; a value is the position of the
    // card led within its label, and a trailing "+" is no card.
    static const CFixedLenVec<const char*, 31> m_aAgainstNT;
    static const CFixedLenVec<const char*, 30> m_aAgainstSuit;
    static const char* const m_errorString;

    // Old settings.
    static bool mValidateGeneral(CFixedLenVec<int, 14> const& general);
    static bool mValidateAgainstNT(CFixedLenVec<int, 31> const& againstNT);
    static bool mValidateAgainstSuit(CFixedLenVec<int, 30> const& againstSuit);

    // New chosen-lead tables, each against its lead-convention table.
    static bool mNewValidateUnbidOpeningLeadsAgainstNotrump(CFixedLenVec92<int> const& chosen);
    static bool mNewValidatePdSuitOpeningLeadsAgainstNotrump(CFixedLenVec7<int> const& chosen);
    static bool mNewValidateBothSuitOpeningLeadsAgainstNotrump(CFixedLenVec4<int> const& chosen);
    static bool mNewValidateOppSuitOpeningLeadsAgainstNotrump(CFixedLenVec28<int> const& chosen);
    static bool mNewValidateUnbidOpeningLeadsAgainstSuit(CFixedLenVec66<int> const& chosen);
    static bool mNewValidatePdSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen);
    static bool mNewValidateBothSuitOpeningLeadsAgainstSuit(CFixedLenVec5<int> const& chosen);
    static bool mNewValidateUnbidLaterLeadsAgainstNotrump(CFixedLenVec10<int> const& chosen);
    static bool mNewValidateUnbidLaterLeadsAgainstSuit(CFixedLenVec3<int> const& chosen);
    static bool mNewValidateGeneralCaseEnumerationAgreements(
        sGeneralCaseEnumerationAgreements const& agreements);

    // All new agreements in the profile's member order; the flag groups are
    // taken but any pattern of flags is valid.
    static bool mNewValidateAllLeadingSignalingAgreements(
        CFixedLenVec92<int> const& unbidOpeningLeadsAgainstNotrump,
        CFixedLenVec7<int> const& pdSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec4<int> const& bothSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec28<int> const& oppSuitOpeningLeadsAgainstNotrump,
        CFixedLenVec66<int> const& unbidOpeningLeadsAgainstSuit,
        CFixedLenVec5<int> const& pdSuitOpeningLeadsAgainstSuit,
        CFixedLenVec5<int> const& bothSuitOpeningLeadsAgainstSuit,
        CFixedLenVec4<bool> const& specialOpeningLeads,
        CFixedLenVec10<int> const& unbidLaterLeadsAgainstNotrump,
        CFixedLenVec3<int> const& unbidLaterLeadsAgainstSuit,
        CFixedLenVec6<bool> const& specialLaterLeads,
        CFixedLenVec26<bool> const& thirdHandAgreements,
        CFixedLenVec14<bool> const& suitPreferenceAgreements,
        CFixedLenVec20<bool> const& discardingAgreements,
        CFixedLenVec9<bool> const& generalCaseAgreements,
        sGeneralCaseEnumerationAgreements const& generalCaseEnumerationAgreements);

    // ---- The opening lead (signal_choices_leads.cpp) ----

    // The cards of `suit` that the partnership's agreements allow to lead
    // at the opening lead: the seven chosen-lead tables, the special lead and
    // suit-preference flags, the general agreements, the minimum lengths in
    // the suit shown by the leader, its left-hand opponent, partner and
    // right-hand opponent, the contract bid, whether at least two of the
    // leader's club, diamond and heart lengths are odd, and the test kind.
    // A singleton or void gives the holding itself.
    static int mNewSignalingCardsOpeningLead(
        CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand,
        CFixedLenVec92<int> const& unbidNT, CFixedLenVec7<int> const& pdSuitNT, CFixedLenVec4<int> const& bothSuitNT,
        CFixedLenVec28<int> const& oppSuitNT, CFixedLenVec66<int> const& unbidSuit,
        CFixedLenVec5<int> const& pdSuitSuit, CFixedLenVec5<int> const& bothSuitSuit,
        CFixedLenVec4<bool> const& specialOpeningLeads, CFixedLenVec14<bool> const& suitPreference,
        sGeneralCaseEnumerationAgreements const& general, int const& leaderShown, int const& lhoShown,
        int const& partnerShown, int const& rhoShown, int const& contract, bool const& oddLength, int testKind,
        bool testFlag);

    // The selectors by what the auction showed in the suit. `laterLead` is 0
    // at the opening lead; any other value switches off the rules that hold
    // for the opening lead only.
    static int mUnbidOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                CFixedLenVec4<bool> const& specialOpeningLeads, int const& contract,
                                                int const& laterLead, int testKind, bool testFlag);
    static int mOppSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                  tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                  CFixedLenVec28<int> const& oppSuitNT,
                                                  CFixedLenVec4<bool> const& specialOpeningLeads, int const& contract,
                                                  int const& laterLead, int testKind, bool testFlag);
    static int mBothSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                   tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                   CFixedLenVec4<int> const& bothSuitNT,
                                                   CFixedLenVec4<bool> const& specialOpeningLeads,
                                                   int const& contract, int const& laterLead, int testKind,
                                                   bool testFlag);
    static int mPdSuitOpeningLeadsAgainstNotrump(CTestMarks& marks, bool const& flag, eSuit const& suit,
                                                 tHand const& hand, CFixedLenVec92<int> const& unbidNT,
                                                 CFixedLenVec7<int> const& pdSuitNT,
                                                 CFixedLenVec4<bool> const& specialOpeningLeads, int const& contract,
                                                 int const& laterLead, int testKind, bool testFlag);
    static int mUnbidOpeningLeadsAgainstSuit(
        CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand,
        CFixedLenVec92<int> const& unbidNT, CFixedLenVec66<int> const& unbidSuit,
        CFixedLenVec4<bool> const& specialOpeningLeads, CFixedLenVec14<bool> const& suitPreference,
        sGeneralCaseEnumerationAgreements const& general, int const& leaderShown, int const& lhoShown,
        int const& partnerShown, int const& rhoShown, int const& contract, int const& laterLead,
        bool const& oddLength, int testKind, bool testFlag);
    static int mBothSuitOpeningLeadsAgainstSuit(
        CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand,
        CFixedLenVec92<int> const& unbidNT, CFixedLenVec66<int> const& unbidSuit,
        CFixedLenVec5<int> const& bothSuitSuit, CFixedLenVec4<bool> const& specialOpeningLeads,
        CFixedLenVec14<bool> const& suitPreference, sGeneralCaseEnumerationAgreements const& general,
        int const& leaderShown, int const& lhoShown, int const& partnerShown, int const& rhoShown,
        int const& contract, int const& laterLead, bool const& oddLength, int testKind, bool testFlag);
    static int mPdSuitOpeningLeadsAgainstSuit(
        CTestMarks& marks, bool const& flag, eSuit const& suit, tHand const& hand,
        CFixedLenVec92<int> const& unbidNT, CFixedLenVec66<int> const& unbidSuit,
        CFixedLenVec5<int> const& pdSuitSuit, CFixedLenVec4<bool> const& specialOpeningLeads,
        CFixedLenVec14<bool> const& suitPreference, sGeneralCaseEnumerationAgreements const& general,
        int const& leaderShown, int const& lhoShown, int const& partnerShown, int const& rhoShown,
        int const& contract, int const& laterLead, bool const& oddLength, int testKind, bool testFlag);

    // The cards of an ordinal bitmap (4096 the highest card held, 2048 the
    // second, ...) in a holding of `length` cards.
    static int mOrdinalToCards(int const& chosen, int const& holding, int const& length);

    // ---- Rules every signalling branch shares (signal_choices_shared.cpp) ----

    // Keeps the order the partnership's spot leads promise when the player
    // plays the second card of a suit it led. False when no rule applies;
    // else `cards` is the allowed set.
    static bool mLeadPatternContinuation(sSignalingArguments const& arguments, int& cards);
    // The high count card from the signal set S: W plus that card. H is the
    // player's holding in the suit. Without `tenNineStep` a holding of T 9
    // may signal with the ten or nine like any other.
    static int mHighCountCard(int const& signalSet, int const& winners, int const& holding, bool const& oldCodeMode,
                              bool const& tenNineStep = true);
    // Low count or low attitude: W plus the lowest card of S.
    static int mLowCard(int const& signalSet, int const& winners);
    // An odd/even signal: the first card of S in the encouraging or the
    // discouraging order, with W; H when S holds none of them.
    static int mOddEvenCard(bool const& encourage, int const& signalSet, int const& winners, int const& holding);

    // ---- After the opening lead (signal_choices_after_lead.cpp and the
    // files of its branches) ----

    // The cards of the suit asked about that the player may play after the
    // opening lead without breaking the partnership's carding agreements: a
    // subset of the holding, empty only for a void, the whole holding when no
    // agreement constrains the play. A straight computation on holding masks:
    // the play search calls it for every defender's card on every sampled
    // layout.
    static int mNewSignalingCardsAfterOpeningLead(sSignalingArguments const& arguments);
    // Its branches: third hand's fixed plays to partner's lead (false when
    // none applies), third hand's signal from the signal set S and winner set
    // W (signal_choices_third_hand.cpp), discarding or ruffing
    // (signal_choices_discards.cpp) and leading (signal_choices_later_leads.cpp).
    static bool mThirdHandFixedPlay(sSignalingArguments const& arguments, int& cards);
    static int mThirdHandSignal(sSignalingArguments const& arguments, int signalSet, int winners);
    static int mDiscardOrRuffCards(sSignalingArguments const& arguments);
    static int mLaterLeadCards(sSignalingArguments const& arguments);

    // ---- Surround plays (signal_choices_surround.cpp) ----

    // The cards a defender may lead from a holding that surrounds a card of
    // the dummy's, by the table for the dummy on the player's left (dummy
    // plays second) or right (dummy plays last); 0 when no row matches.
    static int mSurroundingPlayCardsAfterOpeningLead(CTestMarks& marks, bool const& dummyOnLeft, int const& holding,
                                                     int const& length, int const& dummyHolding,
                                                     int const& dummyLength);

    // ---- Judgements (signal_choices_judgements.cpp) ----

    // Whether the dummy's holding in a suit led for the first time makes a
    // count signal obviously useful to partner: no ace in the dummy, four or
    // more cards headed by touching honours. `hand` is the dummy's.
    static bool mObviousCountSituation(CTestMarks& marks, eSuit const& suit, CFixedLenVec13By4<sCard> const& play,
                                       CFixedLenVec<ePlayer, 14> const& leaders, int const& trickIndex,
                                       int const& position, tHand const& hand, ePlayer const& player,
                                       ePlayer const& declarer, eSuit const& strain, int const& ledBefore);
    // How much the defender wants the suit led, from its own and the dummy's
    // holdings with the cards already played squeezed out; larger is more.
    static int mStrengthOfEncouragement(CTestMarks& marks, eSuit const& suit, CFixedLenVec13By4<sCard> const& play,
                                        int const& trickIndex, int const& position, tHand const& hand,
                                        tHand const& dummy, ePlayer const& player, ePlayer const& declarer);
};

extern const CFixedLenVec20<sSurroundingPlayPattern> kSurroundingPlayPatternsBeforeDummy;
extern const CFixedLenVec44<sSurroundingPlayPattern> kSurroundingPlayPatternsAfterDummy;
