// The Convresp explanation: the dispatch on partner's last type code, the
// Stayman family (Stayman, Smolen, minor-suit Stayman) and the fallback path
// that reads the bidder's own previous call.
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/conventional/convresp.h"
#include "engine/bidding/conventional/convresp_explain.h"

using namespace convresp;

// The handler is chosen by the code recorded for partner's last call, and it records in turn,
// through Explain, the code that will steer the next call of the partnership. mSmolen records 60,
// for instance, and case 60 then reads the other hand's rebid with mSmolenRebid. A recorded code
// and its case must change together.
CCallInfo CConvrespInterpSituation::mDoInterp(int const& call, CTestMarks& marks) const
{
    CCallInfo info;
    info.m_call = call;
    switch (mType()) {
    case 12: mStayman(call, info); break;
    case 59: mSmolen(call, info); break;
    case 60: mSmolenRebid(call, info); break;
    case 61: Nothing(info); break;
    case 62: mMinorSuitStayman(call, info); break;
    case 63: mMinorSuitStaymanRebid(call, info, marks); break;
    case 64: mBothMinors(call, info); break;
    case 73: mCheckback(call, info); break;
    case 89: mNewMinorForcing(call, info); break;
    case 76: mLandy(call, info); break;
    case 77: mLandyRebid(call, info); break;
    case 78: mLandyResponderRebid(call, info); break;
    case 84: mDONT(call, info); break;
    case 85: mDONTRebid(call, info); break;
    case 86: mDONTResponderRebid(call, info); break;
    case 87: mAstro(call, info); break;
    case 88: mAstroRebid(call, info); break;
    case 92: mBrozel(call, info); break;
    case 93: mBrozelRebid(call, info); break;
    case 123: mMinorSignOff(call, info); break;
    case 142: mPassOrCorrect(call, info); break;
    case 124: mPuppetStaymanOverTwoNotrump(call, info); break;
    case 125: mPuppetStaymanRebid(call, info); break;
    case 126: mGambling(call, info); break;
    case 127: mGamblingRebid(call, info); break;
    case 135: mMinorTransfer(call, info); break;
    case 136:
    case 137: mMinorTransferRebid(call, info); break;
    case 14:
    case 149: mAceAsk(call, info); break;
    case 16: mGerber(call, info); break;
    case 18: mGrandSlamForce(call, info); break;
    case 19: Nothing(info); break;
    case 32: mJacobyTransfer(call, info); break;
    case 33: mJacobyCompleted(call, info); break;
    // The call itself is not looked at: whatever it is, it is explained as the puppet response and
    // recorded as 39, which leads the next call to mTexasCompleted.
    case 38: Nothing(info, 39, kConvTexasPuppetResponse); break;
    case 41: mFlannery(call, info); break;
    case 42: mFlanneryRebid(call, info); break;
    case 44: mDruryAnswer(call, info, false, marks); break;
    case 45: mDruryRebid(call, info, false); break;
    // The Drury codes come in two pairs, 44 with 45 and 47 with 48, that share their handlers; the
    // flag is what tells the handlers apart which pair they serve.
    case 47: mDruryAnswer(call, info, true, marks); break;
    case 48: mDruryRebid(call, info, true); break;
    case 39: mTexasCompleted(call, info); break;
    case 65: mVoluntary(call, info); break;
    case 66: Nothing(info); break;
    case 95: mMathe(call, info); break;
    case 97: mControlAsk(call, info); break;
    case 103: mBergenAsk(call, info); break;
    case 104: mQueenAsk(call, info); break;
    case 151:
    case 152: mCuebidAnswer(call, info); break;
    case 160: mRecue(call, info); break;
    case 153:
    case 154: mGameTryAnswer(call, info); break;
    case 166: mShortSuitNamed(call, info); break;
    case 215: mDruryGameTryAnswer(call, info); break;
    case 121: mLimitRaiseCuebidAnswer(call, info, marks); break;
    case 128: mTruscottAnswer(call, info); break;
    case 129: mSandwichAdvance(call, info); break;
    // Partner's rescue redouble: 2C is the relay; nothing else is known.
    case 130:
        // The code 131 has no case in this switch, so the redoubler's next call drops to the
        // default, where mFallback explains it from his own redouble.
        if (call == TWO_CLUBS) Nothing(info, 131, kConvRelayForRescue);
        else Nothing(info);
        break;
    case 191:
    case 192: mFiveFiveMinors(call, info); break;
    case 193:
    case 194: mFiveFiveMajors(call, info); break;
    case 196: mNotrumpSplinterAnswer(call, info); break;
    case 197: mPickAMinor(call, info); break;
    case 198: mMinorSuitSet(call, info); break;
    case 199: mMinorSuitSetRebid(call, info); break;
    case 212:
    case 213: mTwoNotrumpRelay(call, info); break;
    case 216: mSingleSuitedSlamTry(call, info); break;
    case 217:
    case 218: mBothMinorsSlamTry(call, info); break;
    case 219: mAfterToPlay(call, info); break;
    case 220: mPickASlam(call, info); break;
    case 183: mPuppetStaymanOverOneNotrump(call, info); break;
    case 195: mThreeClubsPuppetAnswer(call, info); break;
    case 200: mThreeClubsPuppetRebid(call, info); break;
    case 201: mThreeClubsPuppetSecondAnswer(call, info); break;
    case 150: mKingShown(call, info); break;
    case 159: mKingFollowUpAnswer(call, info); break;
    case 214: mTwoWayDruryAnswer(call, info); break;
    case 132: mFlanneryDefenceAnswer(call, info); break;
    case 138: mHelloAnswer(call, info); break;
    case 139: mHelloRebid(call, info); break;
    case 140: mHelloMajorAndMinor(call, info); break;
    case 141: mHelloMinorNamed(call, info); break;
    case 145: mTransferToDiamonds(call, info); break;
    case 143: mRelayTransferAnswer(call, info); break;
    case 144: mRelayTransferRebid(call, info); break;
    case 146: mForumDTwoSuiterAnswer(call, info); break;
    case 147: mForumDUnknownSuitNamed(call, info); break;
    case 181: mLeadDirectingAdvance(call, info); break;
    case 236: mMeckwellMinorsPreference(call, info); break;
    case 237: mMeckwellRelayAnswer(call, info); break;
    case 174: mRobinsonAnswer(call, info); break;
    case 175: mRobinsonRebid(call, info); break;
    case 202: mLeapingMichaelsAnswer(call, info); break;
    case 221: mFourNotrumpTakeoutAnswer(call, info); break;
    case 222: mFourNotrumpTakeoutRebid(call, info); break;
    case 234: mMeckwellDoubleAnswer(call, info); break;
    case 238: mMeckwellMajorNamed(call, info); break;
    case 239: mMeckwellBothMajorsAnswer(call, info); break;
    case 240: mMeckwellMinorMajorAnswer(call, info); break;
    case 168: mFourthSuitAnswer(call, info); break;
    case 171:
    case 172:
    case 173: mRunoutRelay(call, info); break;
    case 176: mHelvicRunout(call, info); break;
    case 177: mTwoSuitedRunout(call, info); break;
    case 178: mFourthSuitRebid(call, info, marks); break;
    case 167: mCrowhurstAnswer(call, info); break;
    case 169: mMiniRomanAnswer(call, info); break;
    case 170: mMiniRomanPlacement(call, info); break;
    case 180: mMiniRomanResponse(call, info); break;
    case 182: mWolffAnswer(call, info); break;
    case 184: mNamyats(call, info); break;
    // The Namyats opener's completion of the relay tells nothing new.
    case 185: Explain(info, {}, 0); break;
    case 190: mWolffRebid(call, info); break;
    case 206: mMcCabeRebid(call, info); break;
    case 223: mSplinterAnswer(call, info); break;
    case 224: mSplinterRebid(call, info); break;
    // A code without a case is normal here, since some sequences can be read only from the
    // bidder's own earlier call.
    default: mFallback(call, info); break;
    }
    return info;
}

// ---------------------------------------------------------------------------
// Stayman

void CConvrespInterpSituation::mStayman(int const& call, CCallInfo& info) const
{
    CInterpSituation const& s = m_situation;
    const eSuit strain = StrainOf(call);
    CMeaning m;

    // Puppet Stayman over 1NT: the five-card majors first.
    if (mCardIs(RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT) && mPartnerCall() == TWO_CLUBS) {
        if (call == TWO_DIAMONDS) {
            // The three meanings are alternatives: four hearts without four spades, four spades
            // without four hearts, or four of both. 2D so promises a four-card major and denies a
            // five-card one, and 183 sends the next call to mPuppetStaymanOverOneNotrump.
            CMeaning hearts, spades, both;
            Between(hearts.m_length[HEARTS], 4, 4);
            AtMost(hearts.m_length[SPADES], 3);
            Between(spades.m_length[SPADES], 4, 4);
            AtMost(spades.m_length[HEARTS], 3);
            Between(both.m_length[HEARTS], 4, 4);
            Between(both.m_length[SPADES], 4, 4);
            Explain(info, {hearts, spades, both}, 183, kConvPuppetStaymanResponse, kAlert);
            return;
        }
        // The search ends once a five-card major is named: type 0 has no case in mDoInterp, so no
        // Puppet Stayman follow-up is read after this answer.
        if (call == TWO_HEARTS || call == TWO_SPADES) {
            const int other = strain == HEARTS ? SPADES : HEARTS;
            Shows(m, strain);
            AtLeast(m.m_length[strain], 5);
            AtMost(m.m_length[other], 3);
            Explain(info, {m}, 0, 0, kAlert);
            return;
        }
        // With 2D, 2H and 2S already handled, every remaining call is read as denying four cards
        // in either major.
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        Explain(info, {m}, 183, kConvPuppetStaymanResponse, kAlert);
        return;
    }

    // Stayman after the bidder's own 1NT overcall, in Forum D.
    const int shownMin = s.m_ownHCP.m_min;
    // After a 1C opening, or a 1D opening when the card plays systems on over the overcall, this
    // branch is skipped and the general Stayman readings below apply.
    const bool forumDOvercall = mSystem(FORUM_D) && mOwnType() != TYPE_OPENING_BID && s.m_openingBid != ONE_CLUB &&
                                !(s.m_openingBid == ONE_DIAMOND && mCardOn(SYSTEMS_AFTER_1NT_OVERCALL));
    if (forumDOvercall) {
        if (strain == HEARTS || strain == SPADES) {
            Shows(m, strain);
            AtLeast(m.m_length[strain], 4);
            // 3H is limited only when it is the cheapest heart bid, because the bidder then had no
            // lower way to show the suit. With 15 points shown before, the limit is 16.
            if (call == THREE_HEARTS && s.m_cheapestBid[HEARTS] == THREE_HEARTS) {
                AtMost(m.m_TP, shownMin + 1);
                AtMost(m.m_HCP, shownMin + 1);
            }
            // With 15 shown before, the jump to game needs 16 HCP and 17 total points. A hand of
            // 16 HCP fits the limited 3H as well, so the total points separate the two bids.
            if (call == FOUR_HEARTS) {
                AtLeast(m.m_HCP, shownMin + 1);
                AtLeast(m.m_TP, shownMin + 2);
            }
            // The other major is denied only while both are unbid; once an opponent has named one,
            // nothing is said about it.
            if (s.m_unbid[HEARTS] && s.m_unbid[SPADES]) AtMost(m.m_length[strain == HEARTS ? SPADES : HEARTS], 3);
            Explain(info, {m}, TYPE_STAYMAN_RESPONSE, kConvStaymanResponse);
            return;
        }
        if (call == THREE_DIAMONDS) {
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
            Explain(info, {m}, TYPE_STAYMAN_RESPONSE, kConvStaymanResponse, kForcing);
            return;
        }
        // Notrump denies four cards only in a major that is still unbid. A call that none of these
        // tests takes, such as 2D, falls through to the branches below with its meaning still
        // empty.
        if (strain == NOTRUMP) {
            Shows(m, NOTRUMP);
            if (s.m_unbid[HEARTS]) AtMost(m.m_length[HEARTS], 3);
            if (s.m_unbid[SPADES]) AtMost(m.m_length[SPADES], 3);
            if (call == TWO_NOTRUMPS) {
                AtMost(m.m_TP, shownMin + 1);
                AtMost(m.m_HCP, shownMin + 1);
            } else {
                AtLeast(m.m_HCP, shownMin + 1);
                AtLeast(m.m_TP, s.m_ownTP.m_min + 2);
            }
            Explain(info, {m}, TYPE_NOTRUMP, kConvStaymanResponse);
            return;
        }
    }

    // Extended Stayman: the majors and the strength, uncontested.
    if (mCardIs(RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN) && mPartnerCall() == TWO_CLUBS && mRhoPassed()) {
        const int lower = mLower1NT();
        // The level carries the strength. With a lower limit of 15, calls up to 2NT show at most
        // 16 points, and higher calls show at least 16 HCP and 17 total points.
        if (call <= TWO_NOTRUMPS) {
            AtMost(m.m_TP, lower + 1);
            AtMost(m.m_HCP, lower + 1);
        } else {
            AtLeast(m.m_TP, lower + 2);
            AtLeast(m.m_HCP, lower + 1);
        }
        if (strain == HEARTS || strain == SPADES) {
            Shows(m, strain);
            AtLeast(m.m_length[strain], 4);
            AtMost(m.m_length[strain == HEARTS ? SPADES : HEARTS], 3);
        } else if (strain == DIAMONDS) {
            // 2D and 3D describe the same shape, four cards in both majors, and differ only in the
            // strength set above.
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
        } else if (call == TWO_NOTRUMPS || call == THREE_CLUBS) {
            // 3C says nothing about clubs: it is the stronger partner of 2NT, and both deny a
            // four-card major.
            Shows(m, NOTRUMP);
            AtMost(m.m_length[HEARTS], 3);
            AtMost(m.m_length[SPADES], 3);
        }
        Explain(info, {m}, TYPE_EXTENDED_STAYMAN_RESPONSE, kConvExtendedStaymanResponse, kAlert);
        return;
    }

    // Standard Stayman.
    switch (call) {
    case PASS:
        // A pass denies a major only if it could still be bid at the two level. Over 2D both
        // majors are denied, over 2H only spades, and over 2S neither.
        if (mRhoCall() <= TWO_DIAMONDS) AtMost(m.m_length[HEARTS], 3);
        if (mRhoCall() <= TWO_HEARTS) AtMost(m.m_length[SPADES], 3);
        break;
    case TWO_DIAMONDS:
    case THREE_DIAMONDS:
        AtMost(m.m_length[HEARTS], 3);
        AtMost(m.m_length[SPADES], 3);
        break;
    case TWO_HEARTS:
    case THREE_HEARTS:
        Shows(m, HEARTS);
        AtLeast(m.m_length[HEARTS], 4);
        // Only in these two systems does a heart answer deny four spades, because there a hand
        // with both majors answers in notrump. Elsewhere hearts come first and spades may be held
        // too, which is why a spade answer denies hearts in any system.
        if (mMajeureOrForumD()) AtMost(m.m_length[SPADES], 3);
        break;
    case TWO_SPADES:
    case THREE_SPADES:
        Shows(m, SPADES);
        AtLeast(m.m_length[SPADES], 4);
        AtMost(m.m_length[HEARTS], 3);
        break;
    case TWO_NOTRUMPS:
    case THREE_NOTRUMPS:
        // In other systems a notrump answer keeps an empty meaning, as no shape can be read from
        // it.
        if (mMajeureOrForumD()) {
            AtLeast(m.m_length[HEARTS], 4);
            AtLeast(m.m_length[SPADES], 4);
        }
        break;
    default:
        break;
    }
    Explain(info, {m}, TYPE_STAYMAN_RESPONSE, kConvStaymanResponse);
}

// ---------------------------------------------------------------------------
// Smolen

void CConvrespInterpSituation::mSmolen(int const& call, CCallInfo& info) const
{
    CMeaning m;
    // The game bid agrees partner's long major and needs only three cards, since partner holds
    // five.
    if (call == FOUR_HEARTS || call == FOUR_SPADES) {
        Shows(m, StrainOf(call));
        AtLeast(m.m_length[StrainOf(call)], 3);
        Explain(info, {m}, TYPE_RAISE);
    } else if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        // Partner bids his shorter major, so the denial concerns the other one: after 3H, 3NT
        // shows at most two spades. Code 60 passes the next call to mSmolenRebid.
        AtMost(m.m_length[StrainOf(mPartnerCall()) == HEARTS ? SPADES : HEARTS], 2);
        Explain(info, {m}, 60, kConvFitDenying);
    } else {
        Nothing(info);
    }
}

// The Smolen bidder after partner's fit-denying 3NT: a transfer to a six-card
// major, or the notrump level the joint values reach.
void CConvrespInterpSituation::mSmolenRebid(int const& call, CCallInfo& info) const
{
    const int p = m_situation.m_partnerHCP.m_min;
    CMeaning m;
    switch (call) {
    case PASS:
        // The long major is the one the bidder did not name. If he bid 3H, passing 3NT limits his
        // spades to five, because with six he would transfer.
        AtMost(m.m_length[StrainOf(mOwnCall()) == HEARTS ? SPADES : HEARTS], 5);
        Explain(info, {m}, 0);
        return;
    case FOUR_DIAMONDS:
    case FOUR_HEARTS: {
        // Both bids are transfers to the suit above, so the length is shown in hearts for 4D and
        // in spades for 4H. After code 61 partner's completion tells nothing.
        const int suit = call == FOUR_DIAMONDS ? HEARTS : SPADES;
        Shows(m, suit);
        AtLeast(m.m_length[suit], 6);
        Explain(info, {m}, 61);
        return;
    }
    // The ranges are joint HCP less partner's minimum, and 5NT ranks above 6NT. With a partner
    // minimum of 15, 4NT shows 16-17, 6NT 18-19, 5NT 20-21 and 7NT at least 22.
    // mFlanneryNotrumpCall uses the same scale.
    case FOUR_NOTRUMPS: Between(m.m_HCP, 31 - p, 32 - p); break;
    case FIVE_NOTRUMPS: Between(m.m_HCP, 35 - p, 36 - p); break;
    case SIX_NOTRUMPS: Between(m.m_HCP, 33 - p, 34 - p); break;
    case SEVEN_NOTRUMPS: AtLeast(m.m_HCP, 37 - p); break;
    default:
        if (!IsNotrumpBid(call)) {
            Nothing(info);
            return;
        }
        break;
    }
    Explain(info, {m}, TYPE_NOTRUMP);
}

// ---------------------------------------------------------------------------
// Minor-suit Stayman

void CConvrespInterpSituation::mMinorSuitStayman(int const& call, CCallInfo& info) const
{
    const eSuit strain = StrainOf(call);
    const int lower = mLower1NT();
    CMeaning m;
    // Only the direct answer to the 2S question uses this table and is recorded as 63 for
    // mMinorSuitStaymanRebid. After any other call by partner the shorter list below applies.
    if (mPartnerCall() == TWO_SPADES) {
        unsigned flags = 0;
        switch (call) {
        case TWO_NOTRUMPS: Shows(m, NOTRUMP); break;
        case THREE_CLUBS:
        case THREE_DIAMONDS:
            Shows(m, strain);
            AtLeast(m.m_length[strain], 4);
            // The level separates weak from strong with the same four-card minor: if the lower
            // limit is 15, 3C shows at most 16 total points and 4C at least 17.
            AtMost(m.m_TP, lower + 1);
            break;
        case THREE_HEARTS:
        case THREE_SPADES:
            Shows(m, strain);
            // A major at the three level needs a point above the lower limit, since it commits the
            // partnership to game.
            AtLeast(m.m_HCP, lower + 1);
            flags = kGameForcing;
            break;
        case THREE_NOTRUMPS:
            Shows(m, NOTRUMP);
            AtLeast(m.m_HCP, lower + 1);
            break;
        case FOUR_CLUBS:
        case FOUR_DIAMONDS:
            Shows(m, strain);
            AtLeast(m.m_length[strain], 4);
            AtLeast(m.m_TP, lower + 2);
            break;
        default: Nothing(info); return;
        }
        Explain(info, {m}, 63, kConvMinorSuitStaymanResponse, flags);
        return;
    }
    if (call == THREE_NOTRUMPS) {
        Shows(m, NOTRUMP);
        Explain(info, {m}, TYPE_NOTRUMP);
    } else if (call == FOUR_CLUBS || call == FOUR_DIAMONDS) {
        Shows(m, strain);
        AtLeast(m.m_length[strain], 4);
        // The partnership aims at 32 total points: opposite a minimum of 15 the bidder needs 17.
        AtLeast(m.m_TP, 32 - m_situation.m_partnerTP.m_min);
        Explain(info, {m}, TYPE_RAISE);
    } else {
        Nothing(info);
    }
}

// The bidder's rebid after partner answered his minor-suit Stayman: slam
// tries in the minors, splinters, notrump; bids the table does not know are
// the slam module's.
void CConvrespInterpSituation::mMinorSuitStaymanRebid(int const& call, CCallInfo& info, CTestMarks& marks) const
{
    // Two scales run side by side: suit bids and splinters subtract partner's total points p,
    // notrump bids his high-card points q.
    const int p = m_situation.m_partnerTP.m_min, q = m_situation.m_partnerHCP.m_min;
    const int answer = mPartnerCall();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    // These three mean the same whatever partner answered, so they are settled before the switch.
    // With q = 15, 6NT needs 18, 5NT 20 and 7NT 22. 4NT is not among them and can reach the slam
    // module.
    if (call == FIVE_NOTRUMPS || call == SIX_NOTRUMPS || call == SEVEN_NOTRUMPS) {
        Shows(m, NOTRUMP);
        AtLeast(m.m_HCP, (call == FIVE_NOTRUMPS ? 35 : call == SIX_NOTRUMPS ? 33 : 37) - q);
        Explain(info, {m}, TYPE_NOTRUMP);
        return;
    }
    // The suit bid is the short one, with at most a singleton. Since no fit may be known yet,
    // bothMinors adds five cards in each minor as the place to play.
    auto splinter = [&](int tp, bool bothMinors) {
        AtMost(m.m_length[strain], 1);
        if (bothMinors) {
            AtLeast(m.m_length[CLUBS], 5);
            AtLeast(m.m_length[DIAMONDS], 5);
        }
        AtLeast(m.m_TP, tp);
        Explain(info, {m}, TYPE_SPLINTER, kConvSplinter);
    };
    auto notrump = [&](bool withPoints) {
        Shows(m, NOTRUMP);
        if (withPoints) AtLeast(m.m_HCP, 25 - q);
        Explain(info, {m}, TYPE_NOTRUMP);
    };
    auto minor = [&](int length, int tp, int type) {
        Shows(m, strain);
        // Zero stands for no statement, so a caller can leave out the length, the points or both.
        if (length > 0) AtLeast(m.m_length[strain], length);
        if (tp > 0) AtLeast(m.m_TP, tp);
        Explain(info, {m}, type);
    };
    const bool fourMinor = call == FOUR_CLUBS || call == FOUR_DIAMONDS;
    switch (answer) {
    case TWO_NOTRUMPS:
        // 3C is artificial here and shows both minors, at least 5-5; code 64 takes the next call
        // to mBothMinors.
        if (call == THREE_CLUBS) {
            AtLeast(m.m_length[CLUBS], 5);
            AtLeast(m.m_length[DIAMONDS], 5);
            Explain(info, {m}, 64, kConvMinorSuitsShowing);
            return;
        }
        if (call == THREE_HEARTS || call == THREE_SPADES) return splinter(32 - p, true);
        if (call == THREE_NOTRUMPS) return notrump(true);
        if (fourMinor) return minor(5, 32 - p, TYPE_NEW_SUIT);
        break;
    case THREE_CLUBS:
    case THREE_DIAMONDS: {
        // The remainder by 16 is the strain of partner's bid. With his minor known, a splinter
        // needs 31 joint points instead of 32 and no 5-5 shape. With p = 16, a raise to four shows
        // 11 points and a raise to five 12.
        const int own = answer % 16;
        if (call == THREE_HEARTS || call == THREE_SPADES) return splinter(31 - p, false);
        if (call == THREE_NOTRUMPS) return notrump(true);
        if (call == Bid(4, own)) return minor(0, 27 - p, TYPE_RAISE);
        if (call == Bid(5, own)) return minor(0, 28 - p, TYPE_RAISE);
        break;
    }
    case THREE_HEARTS:
    case THREE_SPADES:
        if (call == THREE_SPADES || call == FOUR_HEARTS || call == FOUR_SPADES) return splinter(32 - p, true);
        // No points are stated here, because the three-level major already forced to game.
        if (call == THREE_NOTRUMPS) return notrump(false);
        if (fourMinor) return minor(5, 0, TYPE_NEW_SUIT);
        break;
    case THREE_NOTRUMPS:
        if (fourMinor) return minor(5, 32 - p, TYPE_NEW_SUIT);
        if (call == FOUR_HEARTS || call == FOUR_SPADES) return splinter(32 - p, true);
        break;
    case FOUR_CLUBS:
    case FOUR_DIAMONDS:
        if (call == FIVE_CLUBS || call == FIVE_DIAMONDS) return minor(0, 0, TYPE_RAISE);
        break;
    default:
        Nothing(info);
        return;
    }
    // Calls that broke out of the switch end up here. The slam module's result replaces the whole
    // of info, including the call stored by mDoInterp, while calls that are not bids are left
    // unexplained.
    if (mIsBid(call)) {
        info = CSlamInterpSituation(m_situation).mInterpret(call, marks);
        return;
    }
    Nothing(info);
}

// ---------------------------------------------------------------------------
// The fallback path: the bidder's own previous call decides.

void CConvrespInterpSituation::mFallback(int const& call, CCallInfo& info) const
{
    const int own = mOwnType();
    const eSuit strain = StrainOf(call);
    CMeaning m;
    auto suit = [&](int s, int length) {
        Shows(m, s);
        AtLeast(m.m_length[s], length);
        Explain(info, {m}, 0);
    };

    // After the own rescue redouble.
    if (own == TYPE_RESCUE_REDOUBLE && mOwnCall() == REDOUBLE) {
        // This reads the answer to partner's 2C relay. Passing shows clubs, but only if the
        // right-hand opponent passed too, as otherwise 2C is no longer the contract. The minors at
        // the three level show a sixth card.
        if (call == PASS && mRhoPassed()) return suit(CLUBS, 5);
        if (call == TWO_DIAMONDS) return suit(DIAMONDS, 5);
        if (call == THREE_CLUBS || call == THREE_DIAMONDS) return suit(strain, 6);
        return Nothing(info);
    }

    // After the own pass-forcing redouble of partner's 1NT doubled, partner
    // redoubled back: to play, or a runout.
    if (own == TYPE_PASS_FORCING_REDOUBLE) {
        if (mPartnerCall() != REDOUBLE || !mRhoPassed()) return Nothing(info);
        const int p = m_situation.m_partnerHCP.m_min, t = m_situation.m_partnerTP.m_min;
        if (call == PASS) {
            // Passing converts the redouble and needs 22 joint HCP; every other call is capped one
            // point lower. With p = 8 that is 14 or more against at most 13.
            AtLeast(m.m_HCP, 22 - p);
            return Explain(info, {m}, 0, kConvConvertingRedouble);
        }
        AtMost(m.m_HCP, 21 - p);
        const int runouts = mCard(NOTRUMP_RUNOUTS);
        if (runouts == EXIT_TRANSFERS && (call == TWO_CLUBS || call == TWO_DIAMONDS || call == TWO_HEARTS)) {
            AtMost(m.m_HCP, 22 - t);
            AtLeast(m.m_length[strain], 4);
            // The copy must be taken before spades are added to m. 2C then gives three
            // alternatives, clubs with spades, diamonds or hearts; a later copy would demand
            // spades in all of them and turn two into three-suited hands.
            const CMeaning base = m;
            if (call == TWO_CLUBS) {
                CMeaning withDiamonds = base, withHearts = base;
                AtLeast(withDiamonds.m_length[DIAMONDS], 4);
                AtLeast(withHearts.m_length[HEARTS], 4);
                AtLeast(m.m_length[SPADES], 4);
                return Explain(info, {m, withDiamonds, withHearts}, TYPE_DONT_TWO_SUITED, kConvTwoSuitedRunout,
                               kAlert);
            }
            if (call == TWO_DIAMONDS) {
                CMeaning withHearts = base;
                AtLeast(withHearts.m_length[HEARTS], 4);
                AtLeast(m.m_length[SPADES], 4);
                return Explain(info, {m, withHearts}, TYPE_DONT_TWO_SUITED, kConvTwoSuitedRunout, kAlert);
            }
            AtLeast(m.m_length[SPADES], 4);
            return Explain(info, {m}, TYPE_DONT_TWO_SUITED, kConvTwoSuitedRunout, kAlert);
        }
        if (runouts == HELVIC_RUNOUTS && (call == TWO_CLUBS || call == TWO_DIAMONDS)) {
            // Here the second suit is fixed, so one meaning is enough: 2C shows clubs and hearts,
            // 2D diamonds and spades.
            const int second = call == TWO_CLUBS ? HEARTS : SPADES;
            Shows(m, strain);
            Shows(m, second);
            AtLeast(m.m_length[strain], 4);
            AtLeast(m.m_length[second], 4);
            return Explain(info, {m}, TYPE_HELVIC_TWO_SUITED, kConvHelvicRunout, kAlert);
        }
        // Any other call keeps just the strength limit set above and says nothing about shape.
        return Explain(info, {m}, 0);
    }

    // After the own single-suited runout, partner's 2C relay.
    if (own == TYPE_SINGLE_SUITED_RUNOUT) {
        // The suit is named only in reply to an undisturbed 2C relay: a pass shows five clubs, a
        // suit bid five cards in that suit.
        if (mPartnerCall() != TWO_CLUBS || !mRhoPassed()) return Nothing(info);
        if (call == PASS) return suit(CLUBS, 5);
        if (IsSuitBid(call)) return suit(strain, 5);
        return Nothing(info);
    }

    // After the own Leaping Michaels: a long minor of its own.
    if (own == TYPE_LEAPING_MICHAELS) {
        // A pass shows clubs only when partner's last bid was in clubs. The seven cards mark a
        // minor long enough to play without support.
        if (call == PASS && StrainOf(mPartnerCall()) == CLUBS) return suit(CLUBS, 7);
        if (strain == CLUBS || strain == DIAMONDS) return suit(strain, 7);
        return Nothing(info);
    }
    Nothing(info);
}
