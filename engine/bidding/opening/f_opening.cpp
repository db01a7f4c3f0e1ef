#include "engine/bidding/opening/f_opening.h"

#include "engine/model/card.h"

namespace {

constexpr int kPriority = 24000;

}  // namespace

// ---- The charts ----------------------------------------------------------------

CFOpeningComputeChart::CFOpeningComputeChart()
    : CComputeChart(kPriority, 3000, CFOpeningInterpChart::m_name, "Deciding on an Opening Bid (Forum D)")
{
}

bool CFOpeningComputeChart::mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const
{
    return CFOpeningInterpSituation(situation).mSuitable(marks);
}

int CFOpeningComputeChart::mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                    std::string& path) const
{
    mTraceFlowchart(situation);
    return CFOpeningComputeSituation(situation).mCompute(marks, recordPath, path);
}

CFOpeningInterpChart::CFOpeningInterpChart() : CInterpChart(kPriority) {}

bool CFOpeningInterpChart::mSuitable(CInterpSituation const& situation, CTestMarks& marks) const
{
    return CFOpeningInterpSituation(situation).mSuitable(marks);
}

CCallInfo CFOpeningInterpChart::mInterpret(CInterpSituation const& situation, int const& call,
                                           CTestMarks& marks) const
{
    return CFOpeningInterpSituation(situation).mInterpret(call, marks);
}

// ---- The compute situation ---------------------------------------------------

CFOpeningComputeSituation::CFOpeningComputeSituation(CBiddingSituation const& situation)
    : COpeningFamilyComputeSituation(situation), m_view(situation)
{
}

int CFOpeningComputeSituation::mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    return mRootNodeCall(marks, recordPath, path);
}

bool CFOpeningComputeSituation::mBalanced(bool singleDoubleton) const
{
    return mNotrumpShape(!singleDoubleton) && mS().m_longerMajorLength <= 4;
}

bool CFOpeningComputeSituation::mTwoGoodFiveCardSuits() const
{
    CBiddingSituation const& s = mS();
    int found = 0;
    for (int suit = CLUBS; suit <= SPADES && found < 2; ++suit) {
        if (s.m_length[suit] < 5) continue;
        const bool good = (s.m_suitHCP[suit] >= 5 && s.m_suitHonors[suit] >= 3) || s.m_suitHCP[suit] >= 7;
        if (!good) return false;
        ++found;
    }
    return found == 2;
}

bool CFOpeningComputeSituation::mFiveCardMajorHand() const
{
    const int m = mS().m_longerMajorLength;
    return (m >= 5 && !mLIsMinor()) || m >= 6;
}

// ---- Decision nodes ------------------------------------------------------------

int CFOpeningComputeSituation::mRootNodeCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "RootNode";
    return mDecide(name, mRootNodeLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheckMiniRomanCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckMiniRomanCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckMiniRoman";
    return mDecide(name, mCheckMiniRomanLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheck1NTCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheck1NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Check1NT";
    return mDecide(name, mCheck1NTLogic(marks), recordPath, path) ? m1NTCall(marks, recordPath, path)
                                                    : mTry2NTCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mTry2NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try2NT";
    return mDecide(name, mTry2NTLogic(marks), recordPath, path) ? m2NTCall(marks, recordPath, path)
                                                    : mTry3NTCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mTry3NTCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try3NT";
    return mDecide(name, mTry3NTLogic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                    : mTry3NT_2Call(marks, recordPath, path);
}

int CFOpeningComputeSituation::mTry3NT_2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Try3NT_2";
    return mDecide(name, mTry3NT_2Logic(marks), recordPath, path) ? m3NTCall(marks, recordPath, path)
                                                    : mCheckNamyatsCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckNamyatsCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckNamyats";
    return mDecide(name, mCheckNamyatsLogic(marks), recordPath, path) ? mNamyatsBidCall(marks, recordPath, path)
                                                    : mCheckWeakTwosCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckWeakTwosCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakTwos";
    return mDecide(name, mTwoLevel(WEAK_TWOS), recordPath, path) ? mCheckWeakTwo2CCall(marks, recordPath, path)
                                                    : mCheckBenjaminCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckWeakTwo2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakTwo2C";
    return mDecide(name, mCheckWeakTwo2CLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mCheckWeakTwoFourthSeatCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckBenjaminCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin";
    return mDecide(name, mTwoLevel(BENJAMIN), recordPath, path) ? mCheckBenjamin2DCall(marks, recordPath, path)
                                                    : mCheckStrong2CCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckBenjamin2DCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin2D";
    return mDecide(name, mCheckBenjamin2DLogic(marks), recordPath, path) ? m2DCall(marks, recordPath, path)
                                                    : mCheckBenjamin2CCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckBenjamin2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckBenjamin2C";
    return mDecide(name, mCheckBenjamin2CLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mCheckWeakTwoFourthSeatCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckWeakTwoFourthSeatCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckWeakTwoFourthSeat";
    return mDecide(name, mCheckWeakTwoFourthSeatLogic(marks), recordPath, path) ? mFourthSeatWeakTwoCall(marks, recordPath, path)
                                                    : mOneLevelOpeningCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckStrong2CCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckStrong2C";
    return mDecide(name, mCheckStrong2CLogic(marks), recordPath, path) ? m2CCall(marks, recordPath, path)
                                                    : mCheckStrongTwoCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mCheckStrongTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "CheckStrongTwo";
    return mDecide(name, mCheckStrongTwoLogic(marks), recordPath, path) ? mHaveStrongTwoCall(marks, recordPath, path)
                                                    : mOneLevelOpeningCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mOneLevelOpeningCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OneLevelOpening";
    return mDecide(name, mOneLevelOpeningLogic(marks), recordPath, path) ? mOneLevelOpening2Call(marks, recordPath, path)
                                                    : mWeakTwoCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mOneLevelOpening2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "OneLevelOpening2";
    return mDecide(name, mFiveCardMajorHand(), recordPath, path) ? mFiveCardMajorCall(marks, recordPath, path)
                                                    : mOneLevelOpening3Call(marks, recordPath, path);
}

int CFOpeningComputeSituation::mWeakTwoCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "WeakTwo";
    return mDecide(name, mWeakTwoLogic(marks), recordPath, path) ? mWeakTwo2Call(marks, recordPath, path)
                                                    : mPreemptCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mPreemptCall(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt";
    return mDecide(name, mN() >= 7, recordPath, path) ? mPreempt2Call(marks, recordPath, path)
                                                    : mPassCall(marks, recordPath, path);
}

int CFOpeningComputeSituation::mPreempt2Call(CTestMarks& marks, bool const& recordPath, std::string& path) const
{
    static const std::string name = "Preempt2";
    return mDecide(name, mFourthSeat(), recordPath, path) ? mPreempt3Call(marks, recordPath, path)
                                                    : mPreempt4Call(marks, recordPath, path);
}

// ---- Terminal nodes ------------------------------------------------------------

int CFOpeningComputeSituation::m1NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "1NT";
    return mTerminal(name, ONE_NOTRUMP);
}

int CFOpeningComputeSituation::m2NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2NT";
    return mTerminal(name, TWO_NOTRUMPS);
}

int CFOpeningComputeSituation::m3NTCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "3NT";
    return mTerminal(name, THREE_NOTRUMPS);
}

int CFOpeningComputeSituation::m2CCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2C";
    return mTerminal(name, TWO_CLUBS);
}

int CFOpeningComputeSituation::m2DCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "2D";
    return mTerminal(name, TWO_DIAMONDS);
}

int CFOpeningComputeSituation::mPassCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Pass";
    return mTerminal(name, PASS);
}

int CFOpeningComputeSituation::mNamyatsBidCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "NamyatsBid";
    return mTerminal(name, mNamyatsBid());
}

int CFOpeningComputeSituation::mFourthSeatWeakTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FourthSeatWeakTwo";
    return mTerminal(name, BID(2, mL()));
}

int CFOpeningComputeSituation::mHaveStrongTwoCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "HaveStrongTwo";
    return mTerminal(name, BID(2, mL()));
}
int CFOpeningComputeSituation::mFiveCardMajorCall(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "FiveCardMajor";
    CBiddingSituation const& s = mS();
    int call;
    if (s.m_length[CLUBS] == 5 && s.m_length[SPADES] == 5)
        call = ONE_CLUB;
    else
        call = s.m_length[SPADES] >= s.m_length[HEARTS] ? ONE_SPADE : ONE_HEART;
    return mTerminal(name, call);
}

int CFOpeningComputeSituation::mOneLevelOpening3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "OneLevelOpening3";
    CBiddingSituation const& s = mS();
    const int clubs = s.m_length[CLUBS];
    const int diamonds = s.m_length[DIAMONDS];
    int call;
    if (s.m_longerMajorLength == 5 && mN() == 6 && s.m_HCP <= 11)
        call = s.m_length[SPADES] == 5 ? ONE_SPADE : ONE_HEART;
    else if (diamonds == 5 && mN() == 6 && s.m_HCP <= 11)
        call = ONE_DIAMOND;
    else if (clubs != diamonds)
        call = clubs > diamonds ? ONE_CLUB : ONE_DIAMOND;
    else
        call = clubs >= 4 ? ONE_DIAMOND : ONE_CLUB;
    return mTerminal(name, call);
}

int CFOpeningComputeSituation::mWeakTwo2Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "WeakTwo2";
    mEnterNode(name);
    const int hcp = mS().m_HCP;
    if (hcp < 3 || hcp > 11 || mN() != 6) return PASS;
    return mWeakTwoSuit(4, false) ? BID(2, mL()) : PASS;
}

int CFOpeningComputeSituation::mPreempt3Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Preempt3";
    mEnterNode(name);
    return mFourthSeatPreempt();
}

int CFOpeningComputeSituation::mPreempt4Call(CTestMarks&, bool const&, std::string&) const
{
    static const std::string name = "Preempt4";
    mEnterNode(name);
    return mPreemptBid();
}

// ---- Predicates ------------------------------------------------------------------

bool CFOpeningComputeSituation::mRootNodeLogic(CTestMarks&) const { return mFlanneryHand(); }

bool CFOpeningComputeSituation::mCheckMiniRomanLogic(CTestMarks&) const { return mMiniRomanHand(); }

bool CFOpeningComputeSituation::mCheck1NTLogic(CTestMarks&) const
{
    const int hcp = mS().m_HCP;
    return mNotrumpShape(mFiveFourTwoTwo()) && mMajorsFitNotrump() && hcp >= mRanges().mLower1NTLimit() &&
           hcp <= mRanges().mUpper1NTLimit();
}

bool CFOpeningComputeSituation::mTry2NTLogic(CTestMarks&) const
{
    const int hcp = mS().m_HCP;
    return mNotrumpShape(mFiveFourTwoTwo()) && mMajorsFitNotrump() && hcp >= mRanges().mLower2NTLimit() &&
           hcp <= mRanges().mUpper2NTLimit();
}

bool CFOpeningComputeSituation::mTry3NTLogic(CTestMarks&) const { return mGamblingMinor() && mS().m_HCP <= 14; }

bool CFOpeningComputeSituation::mTry3NT_2Logic(CTestMarks&) const
{
    if (mRanges().mGambling3NT() || mTwoLevel(BENJAMIN)) return false;
    return mBalanced(true) && mS().m_HCP >= 25 && mS().m_HCP <= 27;
}

bool CFOpeningComputeSituation::mCheckNamyatsLogic(CTestMarks&) const { return mNamyatsHand(); }

bool CFOpeningComputeSituation::mCheckWeakTwo2CLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_shortestLength >= 2 && s.m_longestLength <= 4 && mSuitsOfLength(2) <= 1 &&
        s.m_HCP > mRanges().mUpper2NTLimit())
        return true;
    if (s.m_PTX2 >= 17 || s.m_TP >= 23) return true;
    return s.m_HCP >= 21 && s.m_longerMajorLength >= 5 && !mLIsMinor() && mP() >= 6;
}

bool CFOpeningComputeSituation::mCheckBenjamin2DLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int upper = mRanges().mUpper2NTLimit();
    if (mBalanced(false)) {
        if (mSuitsOfLength(2) <= 1 && s.m_HCP >= upper + 3) return true;
        if (s.m_HCP > upper) return false;
    }
    if (mOneSuiter() && s.m_PTX2 >= (mLIsMinor() ? 20 : 18)) return true;
    if (s.m_TP >= 24) return true;
    if (s.m_HCP < 22) return false;
    return mTwoGoodFiveCardSuits();
}

bool CFOpeningComputeSituation::mCheckBenjamin2CLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    const int upper = mRanges().mUpper2NTLimit();
    if (mOneSuiter()) {
        if (!mLIsMinor() && s.m_PTX2 >= 16 && s.m_PTX2 <= 17) return true;
        if (mLIsMinor() && s.m_PTX2 >= 17 && s.m_PTX2 <= 19) return true;
    }
    if (mBalanced(true) && s.m_HCP > upper && s.m_HCP <= upper + 2) return true;
    if (s.m_HCP >= 18 && s.m_HCP <= 21 && mTwoGoodFiveCardSuits()) return true;
    return s.m_TP >= 22 && s.m_TP <= 23 && s.m_longerMajorLength >= 5;
}

bool CFOpeningComputeSituation::mCheckWeakTwoFourthSeatLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (!mWeakTwoInLOnCard() || !mFourthSeat() || mN() != 6 || mL() == CLUBS) return false;
    if (s.m_HCP < 10 || s.m_HCP > 14 || s.m_TP > 16) return false;
    if (mTopHonours() < 2 || mH() < 3 || mOtherSuitWithAtLeast(4)) return false;
    const bool twoSpades = s.m_length[SPADES] >= 2;
    if (mL() == DIAMONDS) return s.m_TP >= 14 || (s.m_TP == 13 && twoSpades);
    if (mL() == HEARTS && s.m_TP <= 12) return twoSpades;
    return true;
}

bool CFOpeningComputeSituation::mCheckStrong2CLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (s.m_TP >= 23) return true;
    if (mOneSuiter() && s.m_PTX2 >= (mLIsMinor() ? 20 : 18)) return true;
    return mBalanced(true) && s.m_HCP >= mRanges().mUpper2NTLimit() + 1 && s.m_HCP <= 24;
}

bool CFOpeningComputeSituation::mCheckStrongTwoLogic(CTestMarks&) const
{
    CBiddingSituation const& s = mS();
    if (mL() == CLUBS) return false;
    if (mN() >= 6 && s.m_HCP >= 17 && s.m_PTX2 >= 16 && !mOtherSuitWithAtLeast(5) && mTopHonours() >= 2) return true;
    return s.m_TP >= 22 && mN() >= 5 && (mH() >= 4 || (mH() == 3 && mN() >= 6));
}

bool CFOpeningComputeSituation::mOneLevelOpeningLogic(CTestMarks&) const
{
    if (const std::optional<bool> rungs = mFirstOpeningRungs()) return *rungs;
    CBiddingSituation const& s = mS();
    const int o = m_facts.m_openingRiskiness;
    const int hcp = s.m_HCP;
    const int tp = s.m_TP;
    const int qt = s.m_quickTricksX2;
    const int m = s.m_longerMajorLength;

    if (hcp == 12 || tp >= 13) return true;
    if (hcp >= 10 && s.m_length[SPADES] >= 5 && s.m_length[HEARTS] >= 5) return true;
    if (qt >= 5 || (qt >= 4 && m >= 5)) return true;
    if (mThirdSeat() && ((hcp >= 10 && m >= 5) || hcp >= 11)) return true;
    if (mFourthSeat() && hcp + s.m_length[SPADES] >= 15) return true;
    if (o == 0) return false;
    if (hcp >= 11 && m >= 5) return true;
    eSuit first, second;
    mTwoLongestSuits(first, second);
    const int count = s.m_length[first] + s.m_length[second] + hcp;
    if (count >= 21) return true;
    const bool bothMinors = first == CLUBS && second == DIAMONDS;
    if (count == 20 && !bothMinors && hcp - s.m_suitHCP[first] - s.m_suitHCP[second] <= 2) return true;
    if (o == 1) return false;
    if (hcp >= 11 || (mThirdSeat() && hcp >= 10 && mN() >= 5) || count == 20) return true;
    return hcp == 10 && s.m_length[SPADES] == 5 && s.m_length[HEARTS] == 4;
}

bool CFOpeningComputeSituation::mWeakTwoLogic(CTestMarks&) const
{
    return mWeakTwoInLOnCard() && mN() == 6 && mL() != CLUBS;
}

// ---- The interpretation --------------------------------------------------------

bool CFOpeningInterpSituation::mSuitable(CTestMarks&) const { return OpeningChartSuitable(m_situation, {FORUM_D}); }

CCallInfo CFOpeningInterpSituation::mDoInterp(int const& call, CTestMarks&) const
{
    CCallInfo info;
    if (call == PASS) {
        info = mPass();
    } else if (mIsBid(call)) {
        const int level = call / 16;
        if (call == ONE_NOTRUMP) {
            info = mOneNotrumpMeaning(5, true);
        } else if (call == TWO_NOTRUMPS) {
            const int lo = m_card.mLower2NTLimit();
            const int hi = m_card.mUpper2NTLimit();
            CMeaning b = mNotrumpMeaning(lo, hi, 5, 5, true);
            mBetween(b.m_TP, lo, hi + 1);
            info = mOnly(b);
        } else if (level == 1) {
            info = mOneOfASuit(call);
        } else if (level == 2) {
            info = mTwoLevel(call);
        } else if (level == 3) {
            info = mThreeLevel(call);
        } else {
            info = mFourLevelAndAbove(call);
        }
        // Conventional openings carry a type of their own.
        if (info.m_type == TYPE_NONE) info.m_type = TYPE_OPENING_BID;
    }
    info.m_call = call;
    return info;
}

CCallInfo CFOpeningInterpSituation::mPass() const
{
    CMeaning b;
    switch (m_facts.m_openingRiskiness) {
    case -2: mAtMost(b.m_HCP, 12); break;
    case -1:
        mAtMost(b.m_HCP, 12);
        mAtMost(b.m_TP, 13);
        break;
    case 2:
        mAtMost(b.m_HCP, mThirdSeat() ? 9 : 10);
        mAtMost(b.m_TP, 12);
        break;
    default:
        mAtMost(b.m_HCP, mThirdSeat() ? 10 : 11);
        mAtMost(b.m_TP, 12);
        break;
    }
    return mOnly(b);
}

CCallInfo CFOpeningInterpSituation::mOneOfASuit(int const& call) const
{
    const int x = call % 16;
    CMeaning b;
    b.m_strainShown[x] = true;
    mAtMost(b.m_HCP, 22);
    switch (m_facts.m_openingRiskiness) {
    case -2:
        mAtLeast(b.m_HCP, 13);
        mAtLeast(b.m_TP, 13);
        break;
    case -1:
        mAtLeast(b.m_HCP, mThirdSeat() ? 11 : 12);
        mAtLeast(b.m_TP, 13);
        break;
    case 0:
        mAtLeast(b.m_HCP, 10);
        mAtLeast(b.m_TP, 13);
        break;
    default: mAtLeast(b.m_TP, 12); break;
    }
    return mFiveCardMajorOneBid(call, b);
}

CCallInfo CFOpeningInterpSituation::mTwoLevel(int const& call) const
{
    const int x = call % 16;
    const eBiddingConventionCardValue twoLevel = m_ourCard[TWO_LEVEL_OPENINGS];
    CMeaning b;
    CCallInfo info;
    const bool benjaminStrong = twoLevel == BENJAMIN && (call == TWO_CLUBS || call == TWO_DIAMONDS);
    if (benjaminStrong || (twoLevel != BENJAMIN && twoLevel != WEAK_TWOS)) {
        if (call == TWO_CLUBS || benjaminStrong) {
            // The strong openings: Benjamin's 2C forcing, its 2D and the 2C
            // of strong twos game forcing.
            const bool benjamin2C = twoLevel == BENJAMIN && call == TWO_CLUBS;
            mAtLeast(b.m_TP, benjamin2C ? 22 : 23);
            info = mOnly(b);
            info.m_forcing = benjamin2C;
            info.m_gameForcing = !benjamin2C;
            info.m_alert = twoLevel == BENJAMIN;
            info.m_convention = 2;
            return info;
        }
        b.m_strainShown[x] = true;
        mAtLeast(b.m_length[x], 5);
        mAtLeast(b.m_HCP, 17);
        mAtMost(b.m_TP, 22);
        info = mOnly(b);
        info.m_alert = true;
        info.m_forcing = true;
        info.m_convention = 43;
        return info;
    }
    if (const std::optional<CCallInfo> twoDiamonds = mFlanneryOrMiniRomanMeaning(call, false)) return *twoDiamonds;
    if (call == TWO_CLUBS) {
        mAtLeast(b.m_TP, 22);
        info = mOnly(b);
        info.m_gameForcing = true;
        info.m_convention = 2;
        return info;
    }
    b.m_strainShown[x] = true;
    mBetween(b.m_length[x], 6, 6);
    if (mFourthSeat()) {
        mBetween(b.m_HCP, 11, 14);
        mAtMost(b.m_TP, 16);
    } else {
        // The explanation reads the preempting riskiness as it stands.
        const int r = m_situation.m_ourProfile.m_preemptingRiskiness;
        mAtMost(b.m_TP, 12);
        mBetween(b.m_HCP, r == 2 ? 3 : r == -2 ? 4 : 5, m_facts.m_openingRiskiness < 0 ? 11 : 10);
    }
    info = mOnly(b);
    info.m_convention = 42;
    return info;
}

CCallInfo CFOpeningInterpSituation::mThreeLevel(int const& call) const
{
    const int x = call % 16;
    CMeaning b;
    if (call == THREE_NOTRUMPS) {
        if (m_card.mGambling3NT()) {
            mBetween(b.m_HCP, 8, 14);
            mAtLeast(b.m_PTX2, 14);
            CCallInfo info = mOnly(b);
            info.m_type = TYPE_GAMBLING_3NT;
            info.m_convention = 1;
            info.m_alert = true;
            return info;
        }
        b = mNotrumpMeaning(25, 27, 5, 4, false);
        mBetween(b.m_TP, 25, 28);
        b.m_balanced = KNOWLEDGE_YES;
        return mOnly(b);
    }
    b.m_strainShown[x] = true;
    mAtLeast(b.m_length[x], 7);
    if (mFourthSeat()) {
        mAtLeast(b.m_PTX2, 18);
        mAtLeast(b.m_TP, 13);
    } else {
        const eOpeningVulnerability vul = m_facts.m_vulnerability;
        mAtLeast(b.m_PTX2, vul == VULNERABILITY_FAVOURABLE     ? 10
                           : vul == VULNERABILITY_UNFAVOURABLE ? 14
                                                               : 12);
        mBetween(b.m_HCP, 5, 10);
        mBetween(b.m_TP, 7, 12);
    }
    return mOnly(b);
}
