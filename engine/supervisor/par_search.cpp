/*
 * Computes the par contract of a deal from the tricks each seat can take in each strain. For both
 * sides the run finds the highest contract they can make and, where a lower one scores more, that
 * one too. It then takes the side whose contract ranks higher and looks for doubled sacrifices by
 * the other side, paying attention to who calls first from the dealer. Everything is written into
 * the caller's sParContractAnalysis, whose trick table must be filled beforehand; the par score
 * comes last, from the par contract chosen.
 */
#include "engine/supervisor/par_search.h"

#include "engine/model/calls.h"
#include "engine/scoring/raw_score.h"

namespace {

// What one side can make. Contract 0 means nothing; m_alt is set only when both partners take the
// same number of tricks.
struct sSideContract {
    int m_contract = 0;
    int m_score = 0;
    int m_declarer = NO_PLAYER;
    int m_alt = NO_PLAYER;
};

struct sSacrifice {
    int m_bid = 0;  // 0 when none beat the threshold
    int m_score = 0;
};

// The modes differ in one bid. OVERCALL must go above the contract, while PRE_EMPT comes before
// the contract has been called and may therefore take that very bid itself.
enum eSacrificeMode { OVERCALL, PRE_EMPT };

class CParSearchRun {
public:
    CParSearchRun(sParContractAnalysis& analysis, ePlayer dealer, CFixedLenVecPartnership2<bool> const& vulnerable)
        : m_a(analysis), m_dealer(dealer), m_vulnerable(vulnerable)
    {
    }

    void mRun();

private:
    int mTricks(int seat, int strain) const { return m_a.m_tricks[static_cast<ePlayer>(seat)][static_cast<eSuit>(strain)]; }
    // Seats after the dealer in calling order: dealer 0, left-hand opponent 1, ...
    int mTurn(int seat) const { return (seat - m_dealer + 4) % 4; }
    // The lower count of the two partners, so a contract based on it can be made from either hand.
    // A side's number is also that of its first seat, and side + 2 is the partner.
    int mSideTricks(int side, int strain) const
    {
        const int a = mTricks(side, strain), b = mTricks(side + 2, strain);
        return b < a ? a : b;
    }
    int mScore(int declarer, int contract, int tricks, eContractDoubling doubling) const
    {
        return CRawScore::mRawScoreForDeclarer(static_cast<ePlayer>(declarer), BID_LEVEL(contract),
                                               static_cast<eSuit>(BID_STRAIN(contract)), tricks, doubling,
                                               m_vulnerable[NORTH_SOUTH], m_vulnerable[EAST_WEST]);
    }
    sSideContract mSideContract(int side, int contract) const;
    sSideContract mHighContract(int side) const;
    sSideContract mBestContract(int side, sSideContract const& high) const;
    sSacrifice mSearch(int seat, int contract, int threshold, eSacrificeMode mode) const;
    // Leaves m_parScore alone; mRun works it out once the par contract is final.
    void mSetPar(int contract, eContractDoubling doubling, int tricks, int declarer, int alt)
    {
        m_a.m_parContract = contract;
        m_a.m_parDoubling = doubling;
        m_a.m_parTricks = tricks;
        m_a.m_parDeclarer = declarer;
        m_a.m_parAltDeclarer = alt;
    }
    void mSetSacrifice(sSacrifice const& sacrifice, int seat, int alt)
    {
        mSetPar(sacrifice.m_bid, DOUBLED, mTricks(seat, BID_STRAIN(sacrifice.m_bid)), seat, alt);
    }
    void mCaseHighIsBest(sSideContract const& k, int high);
    void mCaseHighIsNotBest(sSideContract const& k, sSideContract const& b, int high);

    sParContractAnalysis& m_a;
    int m_dealer;
    CFixedLenVecPartnership2<bool> const& m_vulnerable;
};

sSideContract CParSearchRun::mSideContract(int side, int contract) const
{
    sSideContract result;
    if (contract == 0) return result;
    const int strain = BID_STRAIN(contract);
    result.m_contract = contract;
    // Scored as just made, without overtricks.
    result.m_score = mScore(side, contract, BID_LEVEL(contract) + 6, UNDOUBLED);
    const int a = side, b = side + 2;
    // The partner with more tricks declares. On a tie with East as dealer, South has turn 1 and
    // North turn 3, so South declares and North becomes the alternative.
    if (mTricks(a, strain) != mTricks(b, strain)) {
        result.m_declarer = mTricks(a, strain) > mTricks(b, strain) ? a : b;
    } else {
        // The partner who calls first from the dealer declares.
        result.m_declarer = mTurn(a) < mTurn(b) ? a : b;
        result.m_alt = result.m_declarer == a ? b : a;
    }
    return result;
}

sSideContract CParSearchRun::mHighContract(int side) const
{
    int high = 0;
    for (int strain = CLUBS; strain <= NOTRUMP; ++strain) {
        const int tricks = mSideTricks(side, strain);
        // Seven tricks are the least that make a contract. The highest bid wins whatever it
        // scores: nine tricks in clubs and eight in notrump give 3C, not 2NT.
        if (tricks > 6) {
            const int bid = BID(tricks - 6, static_cast<eSuit>(strain));
            if (bid > high) high = bid;
        }
    }
    return mSideContract(side, high);
}

sSideContract CParSearchRun::mBestContract(int side, sSideContract const& high) const
{
    const int level = high.m_contract ? BID_LEVEL(high.m_contract) : 0;
    const int strain = high.m_contract ? BID_STRAIN(high.m_contract) : NOTRUMP;
    const bool minor = strain == CLUBS || strain == DIAMONDS;
    // 2NT scores 120 against 110 for three of a minor.
    if (minor && level == 3 && mSideTricks(side, NOTRUMP) == 8) return mSideContract(side, BID(2, NOTRUMP));
    // One level lower, notrump or a major beats the minor: 3NT, 3S and 3H beat 4D, and 4NT, 4S and
    // 4H beat 5D. Notrump is tried first as it scores most. An exact count is enough, since one
    // more trick would allow a bid above the minor, and that would have been the high contract.
    if (minor && (level == 4 || level == 5))
        for (int other : {NOTRUMP, SPADES, HEARTS})
            if (mSideTricks(side, other) == level + 5)
                return mSideContract(side, BID(level - 1, static_cast<eSuit>(other)));
    return high;
}

sSacrifice CParSearchRun::mSearch(int seat, int contract, int threshold, eSacrificeMode mode) const
{
    // The threshold is the score to beat, seen from the sacrificing side. If nothing beats it,
    // m_bid stays 0 and m_score still holds the threshold, which callers go on using.
    sSacrifice best{0, threshold};
    const int level = BID_LEVEL(contract);
    const int strain = BID_STRAIN(contract);
    auto consider = [&](int bidLevel, int bidStrain) {
        if (bidLevel > 7) return;
        const int bid = BID(bidLevel, static_cast<eSuit>(bidStrain));
        const int score = mScore(seat, bid, mTricks(seat, bidStrain), DOUBLED);
        // Strictly better only, so of equal scores the bid tried first stays. Against 420 points,
        // two down doubled and not vulnerable (-300) pays, but three down (-500) does not.
        if (score > best.m_score) best = sSacrifice{bid, score};
    };
    // Each strain is tried at its lowest allowed level. Over 4H, OVERCALL tries 5H, 5D, 5C, 4NT
    // and 4S; PRE_EMPT tries 5D, 5C, 4NT, 4S and 4H.
    if (mode == OVERCALL) {
        for (int s = strain; s >= CLUBS; --s) consider(level + 1, s);
        for (int s = NOTRUMP; s > strain; --s) consider(level, s);
    } else {
        for (int s = strain - 1; s >= CLUBS; --s) consider(level + 1, s);
        for (int s = NOTRUMP; s >= strain; --s) consider(level, s);
    }
    return best;
}

// Used when the high contract is also its side's best. Goes round the table once from the dealer,
// keeping in the par fields what stands so far; high is the side that can make k.
void CParSearchRun::mCaseHighIsBest(sSideContract const& k, int high)
{
    const int d = k.m_declarer;
    mSetPar(0, UNDOUBLED, 0, NO_PLAYER, NO_PLAYER);
    sSacrifice remembered{0, -k.m_score};
    for (int j = 0; j < 4; ++j) {
        const int z = (m_dealer + j) % 4;
        const bool opponent = mPartnershipOf(z) != high;
        if (z == d) {
            // A sacrifice set earlier is at least as high as k, so the declarer cannot bid over it
            // and it stays.
            if (m_a.m_parContract < k.m_contract)
                mSetPar(k.m_contract, UNDOUBLED, BID_LEVEL(k.m_contract) + 6, d, k.m_alt);
        } else if (opponent && j <= 1) {
            const int q = mPartnerOf(z);
            // The first opponent to call looks ahead to partner's sacrifice. Partner must overcall
            // if the declarer calls before him, which is so when the declarer sits right after z
            // or when z is second to call.
            remembered = mSearch(q, k.m_contract, remembered.m_score,
                                 (mNextPlayer(z) == d || j == 1) ? OVERCALL : PRE_EMPT);
            // Lowering the threshold by one lets z win ties with his partner, as he calls first.
            const sSacrifice own =
                mSearch(z, k.m_contract, remembered.m_score - 1, m_a.m_parDeclarer == d ? OVERCALL : PRE_EMPT);
            if (own.m_bid) {
                const int strain = BID_STRAIN(own.m_bid);
                // Partner is an equal declarer if he takes as many tricks and could make the same
                // bid: either it lies above k, or he too calls before the declarer.
                const bool shared = mTricks(q, strain) == mTricks(z, strain) &&
                                    (own.m_bid > k.m_contract || (j == 0 && mNextPlayer(z) != d));
                mSetSacrifice(own, z, shared ? q : NO_PLAYER);
            }
        } else if (opponent) {
            // The second opponent uses the sacrifice found for him earlier, unless his partner has
            // already sacrificed.
            if ((m_a.m_parDeclarer == d || m_a.m_parDeclarer == NO_PLAYER) && remembered.m_bid)
                mSetSacrifice(remembered, z, NO_PLAYER);
        }
    }
}

// Used when the high side scores more in b, a contract below k. The opponents may then sacrifice
// over either one, and the high side may still go on from b to k.
void CParSearchRun::mCaseHighIsNotBest(sSideContract const& k, sSideContract const& b, int high)
{
    const int d = k.m_declarer;
    const bool dealerInHigh = mPartnershipOf(m_dealer) == high;
    int s;
    bool f1 = false, f2 = false;
    // s is the opponent who calls second and p the one who calls first. f1 and f2 tell whether s
    // calls before the declarer of k and of b; with the dealer in the high side, s calls last and
    // both stay false.
    if (dealerInHigh) {
        s = (m_dealer + 3) % 4;
    } else {
        s = (m_dealer + 2) % 4;
        f1 = mNextPlayer(m_dealer) != d;
        f2 = mNextPlayer(m_dealer) != b.m_declarer;
    }
    const int p = (s + 2) % 4;
    // p calls first or right after the dealer, so only a dealer who declares b himself forces p to
    // overcall.
    const bool f3 = !dealerInHigh || m_dealer != b.m_declarer;
    const sSacrifice sOverK = mSearch(s, k.m_contract, -k.m_score, f1 ? PRE_EMPT : OVERCALL);
    const sSacrifice sOverB = mSearch(s, b.m_contract, -b.m_score, f2 ? PRE_EMPT : OVERCALL);
    // As in the other case, the threshold less one gives p the ties with s.
    const sSacrifice pOverK = mSearch(p, k.m_contract, sOverK.m_score - 1, m_dealer == d ? OVERCALL : PRE_EMPT);
    const sSacrifice pOverB = mSearch(p, b.m_contract, sOverB.m_score - 1, f3 ? PRE_EMPT : OVERCALL);

    // P's sacrifice, with S as the alternative when S takes as many tricks.
    auto takeP = [&](sSacrifice const& sacrifice, int over, bool flag) {
        const int strain = BID_STRAIN(sacrifice.m_bid);
        const bool shared = mTricks(s, strain) == mTricks(p, strain) && (sacrifice.m_bid > over || flag);
        mSetSacrifice(sacrifice, p, shared ? s : NO_PLAYER);
    };
    // A sacrifice that pays even over k is taken at once, before those over b are considered.
    if (sOverK.m_bid || pOverK.m_bid) {
        if (pOverK.m_bid)
            takeP(pOverK, k.m_contract, f1);
        else
            mSetSacrifice(sOverK, s, NO_PLAYER);
    } else if (sOverB.m_bid || pOverB.m_bid) {
        // A search without a result cannot distort this minimum: s then holds the full value of b,
        // and p one point worse than s.
        const int cheaper = -sOverB.m_score < -pOverB.m_score ? -sOverB.m_score : -pOverB.m_score;
        // The high side compares the penalty with bidding on. With b worth 400 and k worth 130, a
        // penalty of 300 is accepted and the sacrifice is par; a penalty of 100 is less than 130,
        // so k becomes par.
        if (k.m_score < cheaper) {
            if (pOverB.m_bid)
                takeP(pOverB, b.m_contract, f2);
            else
                mSetSacrifice(sOverB, s, NO_PLAYER);
        } else {
            mSetPar(k.m_contract, UNDOUBLED, BID_LEVEL(k.m_contract) + 6, d, k.m_alt);
        }
    } else {
        // No sacrifice pays, so the high side plays its best contract undisturbed.
        mSetPar(b.m_contract, UNDOUBLED, BID_LEVEL(b.m_contract) + 6, b.m_declarer, b.m_alt);
    }
}

void CParSearchRun::mRun()
{
    const sSideContract highNS = mHighContract(NORTH_SOUTH), highEW = mHighContract(EAST_WEST);
    auto copy = [](sSideContract const& c, int32_t& contract, int32_t& score, int32_t& declarer, int32_t& alt) {
        contract = c.m_contract;
        score = c.m_score;
        declarer = c.m_declarer;
        alt = c.m_alt;
    };
    // Nobody can make anything, so the deal is passed out. Each result field is still written, so
    // a reused analysis keeps no old values, and the code below can count on a real contract and
    // declarer.
    if (highNS.m_contract == 0 && highEW.m_contract == 0) {
        const sSideContract none;
        mSetPar(0, UNDOUBLED, 0, NO_PLAYER, NO_PLAYER);
        m_a.m_parScore = 0;
        copy(none, m_a.m_highContract, m_a.m_highScore, m_a.m_highDeclarer, m_a.m_highAltDeclarer);
        copy(none, m_a.m_bestContract, m_a.m_bestScore, m_a.m_bestDeclarer, m_a.m_bestAltDeclarer);
        copy(none, m_a.m_highSideBestContract, m_a.m_highSideBestScore, m_a.m_highSideBestDeclarer,
             m_a.m_highSideBestAltDeclarer);
        copy(none, m_a.m_highContractNS, m_a.m_highScoreNS, m_a.m_highDeclarerNS, m_a.m_highAltDeclarerNS);
        copy(none, m_a.m_bestContractNS, m_a.m_bestScoreNS, m_a.m_bestDeclarerNS, m_a.m_bestAltDeclarerNS);
        copy(none, m_a.m_highContractEW, m_a.m_highScoreEW, m_a.m_highDeclarerEW, m_a.m_highAltDeclarerEW);
        copy(none, m_a.m_bestContractEW, m_a.m_bestScoreEW, m_a.m_bestDeclarerEW, m_a.m_bestAltDeclarerEW);
        return;
    }
    const sSideContract bestNS = mBestContract(NORTH_SOUTH, highNS), bestEW = mBestContract(EAST_WEST, highEW);
    copy(highNS, m_a.m_highContractNS, m_a.m_highScoreNS, m_a.m_highDeclarerNS, m_a.m_highAltDeclarerNS);
    copy(bestNS, m_a.m_bestContractNS, m_a.m_bestScoreNS, m_a.m_bestDeclarerNS, m_a.m_bestAltDeclarerNS);
    copy(highEW, m_a.m_highContractEW, m_a.m_highScoreEW, m_a.m_highDeclarerEW, m_a.m_highAltDeclarerEW);
    copy(bestEW, m_a.m_bestContractEW, m_a.m_bestScoreEW, m_a.m_bestDeclarerEW, m_a.m_bestAltDeclarerEW);

    // The side with the higher contract; on equal contracts the side whose
    // declarer calls first from the dealer.
    auto calledFirst = [&](int a, int b) { return mTurn(a) < mTurn(b); };
    int high = NORTH_SOUTH;
    if (highEW.m_contract > highNS.m_contract ||
        (highEW.m_contract == highNS.m_contract && calledFirst(highEW.m_declarer, highNS.m_declarer)))
        high = EAST_WEST;
    const sSideContract& k = high == NORTH_SOUTH ? highNS : highEW;
    const sSideContract& b = high == NORTH_SOUTH ? bestNS : bestEW;
    copy(k, m_a.m_highContract, m_a.m_highScore, m_a.m_highDeclarer, m_a.m_highAltDeclarer);
    copy(b, m_a.m_highSideBestContract, m_a.m_highSideBestScore, m_a.m_highSideBestDeclarer,
         m_a.m_highSideBestAltDeclarer);

    // Chosen by score, where the high side was chosen by rank: 4C outranks 3NT but scores less.
    // This result is only reported and does not affect par.
    bool ewBest = bestEW.m_score > bestNS.m_score;
    if (bestEW.m_score == bestNS.m_score)
        ewBest = bestEW.m_contract > bestNS.m_contract ||
                 (bestEW.m_contract == bestNS.m_contract && calledFirst(bestEW.m_declarer, bestNS.m_declarer));
    copy(ewBest ? bestEW : bestNS, m_a.m_bestContract, m_a.m_bestScore, m_a.m_bestDeclarer, m_a.m_bestAltDeclarer);

    if (k.m_contract == b.m_contract)
        mCaseHighIsBest(k, high);
    else
        mCaseHighIsNotBest(k, b, high);
    // Seen from the par declarer's side, so a sacrifice gives a negative score.
    m_a.m_parScore = mScore(m_a.m_parDeclarer, m_a.m_parContract, m_a.m_parTricks,
                            static_cast<eContractDoubling>(m_a.m_parDoubling));
}

}  // namespace

// analysis is both input and output: its trick table is read and its contract fields are
// overwritten.
void CParSearch::mComplete(sParContractAnalysis& analysis, ePlayer dealer,
                           CFixedLenVecPartnership2<bool> const& vulnerable)
{
    CParSearchRun(analysis, dealer, vulnerable).mRun();
}
