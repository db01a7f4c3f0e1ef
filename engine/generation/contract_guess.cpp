// The guess of the contract behind a recorded score: the results that give
// the score are the candidates; the engine bids and plays the deal on a
// private table, and the candidate that agrees with what it did wins; failing
// that, the strength and fits of the two partnerships decide between a
// penalty and a made contract, and which one.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/generation/contract_guess.h"
#include "engine/scoring/raw_score.h"
#include "engine/supervisor/private_table.h"

namespace {

bool IsMajor(int strain) { return strain == HEARTS || strain == SPADES; }
bool IsMinor(int strain) { return strain == CLUBS || strain == DIAMONDS; }
int StrainOf(int contract) { return BID_STRAIN(contract); }
int LevelOf(int contract) { return BID_LEVEL(contract); }
// Calls one level apart differ by 16 in their code, so mPenaltyRoute can add or subtract 16 to
// move a contract by a level and keep its strain: 2S plus 16 is 3S.
int Bid(int level, int strain) { return BID(level, static_cast<eSuit>(strain)); }

// The table, set up on a thread's first guess and kept.
CTableSupervisor& GuessTable()
{
    // Each thread has a table of its own, so guesses on different threads share no play state.
    // Within a thread every play reuses the same table, which is why mPlay copies the result out
    // before another play overwrites it. Both partnerships get the same profile.
    thread_local std::unique_ptr<CTableSupervisor> table = [] {
        const sPairProfile profile = ContractGuessProfile();
        return MakePrivateTable(RAW_SCORING, CFixedLenVecPartnership2<sPairProfile>(profile, profile));
    }();
    return *table;
}

// What the private table did with the deal.
struct sTableOutcome {
    // Zero means the deal was passed out; the callers test this before they use the declarer or
    // the tricks.
    int m_contract = 0;
    ePlayer m_declarer = NO_PLAYER;
    eContractDoubling m_doubling = UNDOUBLED;
    CFixedLenVecPartnership2<int> m_tricks;
    // Every call of the auction from the dealer on, passes included, so that the index of a call
    // gives the seat that made it.
    std::vector<int> m_calls;
};

// The hand figures of one partnership.
struct sSideFigures {
    // The high-card points of both hands added together; m_T does the same for total points, and
    // m_fit for the cards held in each suit.
    int m_H = 0;
    int m_T = 0;
    CFixedLenVecSuit4<int> m_fit;
    // The longest holding of the suit in one hand.
    CFixedLenVecSuit4<int> m_longest;
};

// One guess for one score and deal. mGuess fills m_candidates and m_engine first, and the two
// routes and their helpers read them afterwards, so they can't be called on their own.
class CContractGuess {
public:
    CContractGuess(int score, bool nsVulnerable, bool ewVulnerable, CDeal const& deal, ePlayer dealer)
        : m_score(score), m_nsVulnerable(nsVulnerable), m_ewVulnerable(ewVulnerable), m_deal(deal), m_dealer(dealer)
    {
    }

    sGuessedContract mGuess();

private:
    using tTest = std::function<bool(sPossibleContract const&)>;

    // Positive when North-South score, negative when East-West do. The sign names the side that
    // gains, which is the defending side when the contract went down.
    int m_score;
    bool m_nsVulnerable;
    bool m_ewVulnerable;
    // Held by reference: the deal must outlive this object.
    CDeal const& m_deal;
    ePlayer m_dealer;
    // The order in which the scoring code lists the candidates matters, since searches take the
    // first or the last match. mFind returns pointers into this vector, so it must not change
    // while one is in use.
    std::vector<sPossibleContract> m_candidates;
    // What the engine did when it bid the deal itself. Later plays of an imposed contract go into
    // separate results and leave this one as it was, because mFirstToBid and both routes still
    // need the auction.
    sTableOutcome m_engine;

    sTableOutcome mPlay(sContract const& imposed) const;
    sSideFigures mFigures(ePartnership side) const;
    const tHand& mHand(int seat) const { return m_deal.m_hands[seat]; }
    // The first candidate that passes, forward or backward; nullptr for none.
    const sPossibleContract* mFind(bool backward, tTest const& test) const;
    bool mPenaltyMoreLikely(sSideFigures const& side, ePartnership scoring) const;
    // Needs at least one candidate that went down, since it uses the one it finds without a
    // further test; mGuess checks this before the call.
    sGuessedContract mPenaltyRoute();
    sGuessedContract mMadeRoute();
    // The guess, or the same undertricks at a level whose tricks lie in 0 .. 13.
    sGuessedContract mWithinTheTricks(sGuessedContract guess) const;
    // The partner with more cards in the strain (more high-card points in
    // notrump); on a tie the side's second seat (South or West).
    ePlayer mLongerHand(ePartnership side, int strain) const;
    // The first player of the side who bid the strain in the engine's auction; NO_PLAYER for none.
    ePlayer mFirstToBid(ePartnership side, int strain) const;
    sGuessedContract mNotrumpCheck(ePlayer declarer, int t, int u, int R, sPossibleContract const& candidate);
    sGuessedContract mSlamCheck(ePlayer declarer, int strain, int t, int u, int R, sPossibleContract const& candidate);
};

// Plays the deal on the thread's table. With a default sContract the engine bids for itself;
// otherwise the given declarer plays the given contract. For a passed-out deal the declarer is set
// to NO_PLAYER here rather than read from the table.
sTableOutcome CContractGuess::mPlay(sContract const& imposed) const
{
    CTableSupervisor& table = GuessTable();
    PlayDealOnPrivateTable(table, m_deal, m_dealer, m_nsVulnerable, m_ewVulnerable, imposed,
                           CTableSupervisor::m_uncommunicativeCommunicator);
    sTableOutcome outcome;
    outcome.m_contract = table.m_contract;
    outcome.m_declarer = table.m_contract == 0 ? NO_PLAYER : table.m_declarer;
    outcome.m_doubling = table.m_doubling;
    outcome.m_tricks = table.m_tricksWon;
    for (int i = 0; i < table.m_numCalls; ++i) outcome.m_calls.push_back(table.m_calls[i]);
    return outcome;
}

sSideFigures CContractGuess::mFigures(ePartnership side) const
{
    sSideFigures figures;
    // Partners sit two seats apart, so a side's number is also its first seat: 0 and 2 are North
    // and South, 1 and 3 are East and West.
    for (int seat : {static_cast<int>(side), side + 2}) {
        figures.m_H += mHand(seat).mCountHighCardPoints();
        figures.m_T += mHand(seat).mCountTotalPoints();
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            figures.m_fit[suit] += mHand(seat).m_lengths[suit];
            figures.m_longest[suit] = std::max(figures.m_longest[suit], mHand(seat).m_lengths[suit]);
        }
    }
    return figures;
}

const sPossibleContract* CContractGuess::mFind(bool backward, tTest const& test) const
{
    const int n = static_cast<int>(m_candidates.size());
    for (int k = 0; k < n; ++k) {
        // Searching backward only reverses the index, so k = 0 looks at the last candidate. An
        // empty list gives nullptr in both directions.
        const sPossibleContract& candidate = m_candidates[static_cast<std::size_t>(backward ? n - 1 - k : k)];
        if (test(candidate)) return &candidate;
    }
    return nullptr;
}

ePlayer CContractGuess::mLongerHand(ePartnership side, int strain) const
{
    const int first = side;
    const int second = side + 2;
    const auto measure = [&](int seat) {
        return strain == NOTRUMP ? mHand(seat).mCountHighCardPoints() : mHand(seat).m_lengths[strain];
    };
    // The strict comparison is what sends a tie to the second seat: with four spades in each hand
    // of North-South, South is returned.
    return static_cast<ePlayer>(measure(first) > measure(second) ? first : second);
}

ePlayer CContractGuess::mFirstToBid(ePartnership side, int strain) const
{
    for (std::size_t i = 0; i < m_engine.m_calls.size(); ++i) {
        // Calls rotate from the dealer: with East (seat 1) dealing, the call at index 3 belongs to
        // seat (1 + 3) % 4 = 0, North.
        const int seat = (m_dealer + static_cast<int>(i)) % 4;
        const int call = m_engine.m_calls[i];
        if (seat % 2 == side && mIsBid(call) && StrainOf(call) == strain) return static_cast<ePlayer>(seat);
    }
    return NO_PLAYER;
}

// Tries the cheapest evidence first. A score without candidates gives INVALID_BID and a passed-out
// one gives PASS, both before any play. Then the engine's own result is compared with the
// candidates, from an exact match to one in strain and tricks only, and if nothing agrees the hand
// strengths choose between the two routes.
sGuessedContract CContractGuess::mGuess()
{
    m_candidates = CRawScore::mListPossibleContracts(m_score, m_nsVulnerable, m_ewVulnerable);
    if (m_candidates.empty()) return {NO_PLAYER, INVALID_BID, UNDOUBLED, 0};
    if (m_candidates.front().contract == PASS) return {NO_PLAYER, PASS, UNDOUBLED, 0};

    m_engine = mPlay(sContract());
    if (m_engine.m_contract != 0) {
        const ePlayer declarer = m_engine.m_declarer;
        const ePartnership side = mPartnershipOf(declarer);
        const int tricks = m_engine.m_tricks[side];
        const int strain = StrainOf(m_engine.m_contract);
        const auto ours = [&](sPossibleContract const& c) { return c.partnership == side; };
        const auto result = [&](sPossibleContract const& c) {
            return sGuessedContract{declarer, c.contract, c.doubling, c.tricks};
        };
        // The engine's own result, made or down.
        for (const sPossibleContract& c : m_candidates) {
            if (!ours(c)) continue;
            if (c.made && c.contract == m_engine.m_contract && c.doubling == m_engine.m_doubling && c.tricks == tricks)
                return result(c);
            // A set contract needs to agree only in doubling and in the number of undertricks, so
            // the engine's contract is returned, not the candidate's. If the engine plays 4S and
            // takes 8 tricks, 4 + 6 - 8 = 2, and any listed two-down result of that side with the
            // same doubling confirms 4S.
            if (!c.made && c.doubling == m_engine.m_doubling &&
                c.undertricks == LevelOf(m_engine.m_contract) + 6 - tricks)
                return {declarer, m_engine.m_contract, c.doubling, tricks};
        }
        if (const sPossibleContract* c = mFind(false, [&](sPossibleContract const& c) {
                return ours(c) && c.made && c.contract == m_engine.m_contract && c.tricks == tricks;
            }))
            return result(*c);
        const auto sameStrain = [&](sPossibleContract const& c) {
            return ours(c) && c.made && StrainOf(c.contract) == strain && c.tricks == tricks;
        };
        // Several levels of a strain can give the same part-score: 140 with 9 tricks in spades may
        // be 1S, 2S or 3S. Up to 399 points the last one listed is taken; beyond that the first
        // one listed, with redoubled contracts considered only when no other fits.
        if (m_score >= -399 && m_score <= 399) {
            if (const sPossibleContract* c = mFind(true, sameStrain)) return result(*c);
        } else {
            if (const sPossibleContract* c =
                    mFind(false, [&](sPossibleContract const& c) { return sameStrain(c) && c.doubling != REDOUBLED; }))
                return result(*c);
            if (const sPossibleContract* c = mFind(false, sameStrain)) return result(*c);
        }
    }

    // Reached when the engine passed the deal out or its result matched no candidate. A route is
    // entered only if the list holds a candidate of its kind.
    const bool anyMade = std::any_of(m_candidates.begin(), m_candidates.end(), [](auto const& c) { return c.made; });
    const bool anyDown = std::any_of(m_candidates.begin(), m_candidates.end(), [](auto const& c) { return !c.made; });
    const ePartnership scoring = m_score > 0 ? NORTH_SOUTH : EAST_WEST;
    if (!anyDown) return mMadeRoute();
    // The figures are those of the side that gained the points. If it is too weak to have made a
    // contract worth that much, the points more likely came from setting the other side.
    if (anyMade && !mPenaltyMoreLikely(mFigures(scoring), scoring)) return mMadeRoute();
    return mWithinTheTricks(mPenaltyRoute());
}

// The penalty for a set contract depends on the undertricks, the doubling and the vulnerability,
// not on level or strain. That is why the level can be changed here without changing the score, as
// long as the undertricks stay equal.
sGuessedContract CContractGuess::mWithinTheTricks(sGuessedContract guess) const
{
    if (guess.tricks >= 0 && guess.tricks <= 13) return guess;
    // A level moved by the tricks of the engine's play can ask for more
    // tricks than a side has, or fewer than none: the same undertricks at
    // the lowest of one, game, small slam and grand slam that allows them.
    const int strain = StrainOf(guess.contract);
    const int u = BID_LEVEL(guess.contract) + 6 - guess.tricks;
    const int game = strain == NOTRUMP ? 3 : IsMajor(strain) ? 4 : 5;
    int level = 7;
    // For 3NT with -1 tricks, u is 10: level one allows 7 undertricks and game 9, so level six is
    // taken and the guess becomes 6NT with 2 tricks, still ten down. Thirteen down fits none of
    // the three and keeps the initial level seven.
    for (int candidate : {1, game, 6})
        if (u <= candidate + 6) {
            level = candidate;
            break;
        }
    return {guess.declarer, Bid(level, strain), guess.doubling, level + 6 - u};
}

// Called only when the score can be read both as made and as down. The size of the score selects a
// rule, and the combined points and fits of the scoring side answer it; true means the other side
// went down.
bool CContractGuess::mPenaltyMoreLikely(sSideFigures const& f, ePartnership scoring) const
{
    const int s = std::abs(m_score);
    const bool scoringVulnerable = scoring == NORTH_SOUTH ? m_nsVulnerable : m_ewVulnerable;
    const bool otherVulnerable = scoring == NORTH_SOUTH ? m_ewVulnerable : m_nsVulnerable;
    const int majorFit = std::max(f.m_fit[HEARTS], f.m_fit[SPADES]);
    const int minorFit = std::max(f.m_fit[CLUBS], f.m_fit[DIAMONDS]);
    const int majorLength = std::max(f.m_longest[HEARTS], f.m_longest[SPADES]);
    // For scores that notrump or a minor would give: more than 20 high-card points speak for a
    // made contract, otherwise at most 23 total points speak for a penalty, and above that an
    // eight-card minor fit is needed to believe in a made one.
    const auto ruleE = [&] { return f.m_H > 20 ? false : f.m_T <= 23 ? true : minorFit < 8; };
    const auto ruleF = [&] { return majorFit < 8; };
    // The version for major contracts: 18 or more total points with a seven-card fit, or with a
    // five-card major in one hand, are enough to believe the contract was made.
    const auto ruleG = [&] { return f.m_T <= 17 ? true : majorFit >= 7 ? false : majorLength < 5; };
    switch (s) {
    case 150: return ruleE();
    case 200:
        // The whole condition before the question mark selects between ruleF and true. With 23
        // total points ruleF decides, so an eight-card major fit means made; with 26 points the
        // answer is a penalty whatever the fit.
        if (otherVulnerable)
            return (f.m_T >= 22 && f.m_T <= 25) || (f.m_T == 21 && majorFit >= 9) ? ruleF() : true;
        return !(f.m_T >= 21 && f.m_T <= 29 && majorFit >= 7);
    // Against a side that is not vulnerable, 400 would take eight undoubled undertricks, so there
    // the made contract is chosen without looking at the hands.
    case 400: return otherVulnerable ? ruleE() : false;
    case 450: return ruleG();
    case 550: return false;
    case 600:
        if (!otherVulnerable) return ruleE();
        return f.m_H > 20 ? false : f.m_T <= 23 ? true : minorFit < 7;
    case 650: return false;
    case 800: return true;
    case 1000:
        if (scoringVulnerable) return ruleE();
        // With 24 to 30 total points only a major fit of eight counts as evidence of a made
        // contract. Above 30 a minor fit of eight is enough as well, so 32 points with eight
        // diamonds give false even when no major fit exists.
        return f.m_H > 23 ? false : f.m_T <= 23 ? true : f.m_T <= 30 ? ruleF() : minorFit >= 8 ? false : ruleF();
    case 1200: return scoringVulnerable ? ruleG() : false;
    case 1400: return true;
    case 1600: return f.m_T <= 30 ? true : ruleF();
    case 2000: {
        // A major fit the other side holds no sure trick in.
        const ePartnership other = scoring == NORTH_SOUTH ? EAST_WEST : NORTH_SOUTH;
        const auto sureTrick = [&](int suit) {
            for (int seat : {static_cast<int>(other), other + 2}) {
                const int h = mHand(seat).m_holdings[suit];
                // The honours must lie together in one hand: the ace, king-queen or
                // queen-jack-ten. A king with one defender and the queen with the other are not
                // counted.
                if ((h & ACE) || ((h & KING) && (h & QUEEN)) || ((h & QUEEN) && (h & JACK) && (h & TEN))) return true;
            }
            return false;
        };
        const bool made = f.m_T >= 34 && ((f.m_fit[HEARTS] >= 8 && !sureTrick(HEARTS)) ||
                                          (f.m_fit[SPADES] >= 8 && !sureTrick(SPADES)));
        return !made;
    }
    case 2200:
    case 2600: return f.m_H <= 26;
    // Any other score that can be read both ways is taken as a made contract.
    default: return false;
    }
}

// Fixes the side, the undertricks and the doubling from one candidate, then finds a contract and a
// trick count for that side from the engine's play. Level and tricks are then adjusted together so
// that the undertricks survive.
sGuessedContract CContractGuess::mPenaltyRoute()
{
    // The candidate: few undertricks, undoubled before doubled before redoubled.
    const auto down = [](int doubling) {
        // A negative argument accepts any doubling. The limit of four undertricks is dropped only
        // in the last search, which always finds something because a set candidate exists.
        return [doubling](sPossibleContract const& c) {
            return !c.made && c.undertricks <= 4 && (doubling < 0 || c.doubling == doubling);
        };
    };
    const sPossibleContract* chosen = mFind(false, down(UNDOUBLED));
    if (!chosen) chosen = mFind(false, down(DOUBLED));
    if (!chosen) chosen = mFind(false, down(-1));
    if (!chosen) chosen = mFind(false, [](sPossibleContract const& c) { return !c.made; });
    const sPossibleContract candidate = *chosen;
    const ePartnership side = candidate.partnership;
    const int u = candidate.undertricks;
    const sSideFigures f = mFigures(side);

    int contract = 0;
    ePlayer declarer = NO_PLAYER;
    int t = 0;
    if (m_engine.m_contract != 0 && mPartnershipOf(m_engine.m_declarer) == side) {
        contract = m_engine.m_contract;
        declarer = m_engine.m_declarer;
        t = m_engine.m_tricks[side];
    } else {
        // The side's last acceptable bid in the engine's auction.
        for (int i = static_cast<int>(m_engine.m_calls.size()) - 1; i >= 0 && contract == 0; --i) {
            const int seat = (m_dealer + i) % 4;
            const int call = m_engine.m_calls[static_cast<std::size_t>(i)];
            if (seat % 2 != side || !mIsBid(call)) continue;
            const int strain = StrainOf(call);
            const int most = strain == NOTRUMP ? 13 : std::max(mHand(side).m_lengths[strain], mHand(side + 2).m_lengths[strain]);
            if (strain == NOTRUMP || most >= 4 || ((call == ONE_CLUB || call == ONE_DIAMOND) && most >= 3)) {
                contract = call;
                // The declarer is the partner who named the strain first, not the one who made
                // this last bid. The search finds at least this bid, so a player is always
                // returned.
                declarer = mFirstToBid(side, strain);
            }
        }
        if (contract == 0) {
            // Without a usable bid the side is given two of its best strain: an eight-card major
            // comes before a nine-card minor, then a seven-card major, then an eight-card minor,
            // and notrump if there is none of these.
            int strain = NOTRUMP;
            if (f.m_fit[SPADES] >= 8) strain = SPADES;
            else if (f.m_fit[HEARTS] >= 8) strain = HEARTS;
            else if (f.m_fit[DIAMONDS] >= 9) strain = DIAMONDS;
            else if (f.m_fit[CLUBS] >= 9) strain = CLUBS;
            else if (f.m_fit[SPADES] == 7) strain = SPADES;
            else if (f.m_fit[HEARTS] == 7) strain = HEARTS;
            else if (f.m_fit[DIAMONDS] == 8) strain = DIAMONDS;
            else if (f.m_fit[CLUBS] == 8) strain = CLUBS;
            contract = Bid(2, strain);
            declarer = mLongerHand(side, strain);
        }
        // The engine has not played this contract yet, so its tricks come from a second play with
        // the contract imposed.
        t = mPlay({declarer, contract, UNDOUBLED}).m_tricks[side];
    }

    const int strain = StrainOf(contract);
    const int L = LevelOf(contract);
    // The tricks a contract must ask for if t tricks are to leave it u down. With 8 tricks and two
    // down R is 10, which is the level of four; the cases below compare it with what the current
    // contract asks for.
    const int R = t + u;
    const int doubling = candidate.doubling;
    const auto game = [&](int s) { return Bid(s == NOTRUMP ? 3 : IsMajor(s) ? 4 : 5, s); };
    // Two down undoubled costs the same as one down doubled, 100 or 200 by vulnerability. If the
    // play stopped one trick short of game, the doubled game is preferred: 9 tricks in spades give
    // 4S doubled, down one.
    if (u == 2 && candidate.doubling == UNDOUBLED &&
        ((strain == NOTRUMP && t == 8) || (IsMajor(strain) && t == 9) || (IsMinor(strain) && t == 10)))
        return {declarer, Bid(t - 5, strain), DOUBLED, t};
    if (R == L + 6) return {declarer, contract, doubling, t};
    // The contract is one level too low for the undertricks. 2S with 8 tricks and one down has R =
    // 9 and becomes 3S. 3NT, 4H, 4S, 4NT and the slams keep their level and lose a trick instead,
    // which gives the same undertricks.
    if (R == L + 7) {
        if (contract <= THREE_SPADES || contract == FOUR_CLUBS || contract == FOUR_DIAMONDS || L == 5)
            return {declarer, contract + 16, doubling, t};
        return {declarer, contract, doubling, t - 1};
    }
    if (R == L + 5) {
        // The contracts that may drop a level when they ask for one trick too many. The games and
        // the other contracts left out stay where they are and are credited with one trick more.
        static constexpr int kLower[] = {TWO_HEARTS,    TWO_SPADES,  TWO_NOTRUMPS, THREE_CLUBS, THREE_DIAMONDS,
                                         THREE_HEARTS,  THREE_SPADES, FOUR_CLUBS,  FOUR_DIAMONDS, FOUR_NOTRUMPS,
                                         FIVE_HEARTS,   FIVE_SPADES, FIVE_NOTRUMPS, SIX_CLUBS,   SIX_DIAMONDS};
        if (std::find(std::begin(kLower), std::end(kLower), contract) != std::end(kLower))
            return {declarer, contract - 16, doubling, t};
        return {declarer, contract, doubling, t + 1};
    }
    if (strain == NOTRUMP) {
        // A requirement within one trick of game is rounded to 3NT, and the tricks move with it:
        // for R = 8 with 6 tricks, 3NT with 7 tricks is still two down. The suit branches below do
        // the same around ten and eleven tricks.
        if (R == 8) return {declarer, THREE_NOTRUMPS, doubling, t + 1};
        if (R == 9) return {declarer, THREE_NOTRUMPS, doubling, t};
        if (R == 10) return {declarer, THREE_NOTRUMPS, doubling, t - 1};
        return mNotrumpCheck(declarer, t, u, R, candidate);
    }
    if (IsMajor(strain)) {
        if (R == 9) return {declarer, game(strain), doubling, t + 1};
        if (R == 10) return {declarer, game(strain), doubling, t};
        if (R == 11) return {declarer, game(strain), doubling, t - 1};
    } else {
        if (R == 10) return {declarer, game(strain), doubling, t + 1};
        if (R == 11) return {declarer, game(strain), doubling, t};
        if (R == 12) return {declarer, game(strain), doubling, t - 1};
    }
    return mSlamCheck(declarer, strain, t, u, R, candidate);
}

// Settles a notrump guess whose requirement is not close to 3NT: a small slam if the honours allow
// it, otherwise game in a suit tested by a fresh play, otherwise a notrump level that can hold the
// undertricks.
sGuessedContract CContractGuess::mNotrumpCheck(ePlayer declarer, int t, int u, int R,
                                               sPossibleContract const& candidate)
{
    const ePartnership side = mPartnershipOf(declarer);
    const int doubling = candidate.doubling;
    int aces = 0;
    int controls = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The two hands are merged, so each suit counts at most once whichever partner holds the
        // honour. Three aces and an ace or king in every suit are asked for before 6NT is
        // considered.
        const int h = mHand(side).m_holdings[suit] | mHand(side + 2).m_holdings[suit];
        aces += (h & ACE) != 0;
        controls += (h & (ACE | KING)) != 0;
    }
    if (aces >= 3 && controls == 4) {
        if (R == 12) return {declarer, SIX_NOTRUMPS, doubling, t};
        if (R == 13) return {declarer, SIX_NOTRUMPS, doubling, t - 1};
        if (R == 11) return {declarer, SIX_NOTRUMPS, doubling, t + 1};
    } else {
        // A trial in the side's best trump suit.
        const sSideFigures f = mFigures(side);
        int strain = CLUBS;
        if (f.m_fit[SPADES] >= 8) strain = SPADES;
        else if (f.m_fit[HEARTS] >= 8) strain = HEARTS;
        else if (f.m_fit[DIAMONDS] >= 8) strain = DIAMONDS;
        else if (f.m_fit[CLUBS] >= 8) strain = CLUBS;
        else if (f.m_fit[SPADES] == 7 || f.m_longest[SPADES] >= 6) strain = SPADES;
        else if (f.m_fit[HEARTS] == 7 || f.m_longest[HEARTS] >= 6) strain = HEARTS;
        else if (f.m_fit[DIAMONDS] == 7) strain = DIAMONDS;
        const int game = Bid(IsMajor(strain) ? 4 : 5, strain);
        const int first = side;
        const int second = side + 2;
        const int lengthFirst = mHand(first).m_lengths[strain];
        const int lengthSecond = mHand(second).m_lengths[strain];
        // The partner with more trumps declares; with equal length the declarer of the notrump
        // contract stays.
        const ePlayer trialDeclarer = lengthFirst == lengthSecond ? declarer
                                      : static_cast<ePlayer>(lengthFirst > lengthSecond ? first : second);
        const int a = mPlay({trialDeclarer, game, UNDOUBLED}).m_tricks[side];
        // The same sum as R, but with the tricks of the suit trial, so it is measured against suit
        // games and not against notrump.
        const int R2 = a + u;
        if (u == 2 && candidate.doubling == UNDOUBLED && ((IsMajor(strain) && a == 9) || (IsMinor(strain) && a == 10)))
            return {trialDeclarer, Bid(a - 5, strain), DOUBLED, a};
        if (IsMajor(strain)) {
            if (R2 == 9) return {trialDeclarer, game, doubling, a + 1};
            if (R2 == 10) return {trialDeclarer, game, doubling, a};
            if (R2 == 11) return {trialDeclarer, game, doubling, a - 1};
        } else {
            if (R2 == 10) return {trialDeclarer, game, doubling, a + 1};
            if (R2 == 11) return {trialDeclarer, game, doubling, a};
            if (R2 == 12) return {trialDeclarer, game, doubling, a - 1};
        }
    }
    // Back to notrump, by the tricks of the first play.
    if (R == 11) return {declarer, THREE_NOTRUMPS, doubling, t - 2};
    // Here t and R belong to the first play again, not to the trial. With 5 tricks and two down R
    // is 7, and 3NT with 7 tricks keeps the two undertricks.
    if (R == 7) return {declarer, THREE_NOTRUMPS, doubling, t + 2};
    if (R == 12) return {declarer, SIX_NOTRUMPS, doubling, t};
    if (R < 7) return {declarer, ONE_NOTRUMP, doubling, 7 - u};
    // From here the level follows from u alone: 3NT can go at most nine down and 6NT twelve down,
    // and beyond that only 7NT leaves a trick count that is not negative.
    if (u < 10) return {declarer, THREE_NOTRUMPS, doubling, 9 - u};
    if (u < 13) return {declarer, SIX_NOTRUMPS, doubling, 12 - u};
    return {declarer, SEVEN_NOTRUMPS, doubling, 13 - u};
}

// The suit counterpart of mNotrumpCheck: it considers a small slam in the strain or, with hands
// unfit for one, a trial in 3NT, and falls back on a level of the same strain that fits the
// undertricks.
sGuessedContract CContractGuess::mSlamCheck(ePlayer declarer, int strain, int t, int u, int R,
                                            sPossibleContract const& candidate)
{
    const ePartnership side = mPartnershipOf(declarer);
    const int doubling = candidate.doubling;
    const tHand& first = mHand(side);
    const tHand& second = mHand(side + 2);
    int firstRound = 0;
    int controls = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        const int h = first.m_holdings[suit] | second.m_holdings[suit];
        const bool voidHeld = first.m_lengths[suit] == 0 || second.m_lengths[suit] == 0;
        const bool singleton = first.m_lengths[suit] == 1 || second.m_lengths[suit] == 1;
        // A void in either hand counts like an ace for first-round control, and a singleton like a
        // king in the wider count. Each suit adds at most one to each total, so 4 means that every
        // suit is controlled.
        firstRound += (h & ACE) || voidHeld;
        controls += (h & (ACE | KING)) || voidHeld || singleton;
    }
    const int six = Bid(6, strain);
    // Eleven trumps between the hands are accepted in place of the controls.
    if ((controls == 4 && firstRound >= 3) || first.m_lengths[strain] + second.m_lengths[strain] >= 11) {
        if (R == 12) return {declarer, six, doubling, t};
        if (R == 13) return {declarer, six, doubling, t - 1};
        if (R == 11) return {declarer, six, doubling, t + 1};
    } else {
        // Played on the shared table, but R and t still describe the suit contract; only the
        // comparisons with a use this trial.
        const int a = mPlay({declarer, THREE_NOTRUMPS, UNDOUBLED}).m_tricks[side];
        if (u == 2 && candidate.doubling == UNDOUBLED && a == 8) return {declarer, THREE_NOTRUMPS, DOUBLED, 8};
        if (a + u == 9) return {declarer, THREE_NOTRUMPS, doubling, a};
        if (a + u == 10) return {declarer, THREE_NOTRUMPS, doubling, a - 1};
        if (a + u == 8) return {declarer, THREE_NOTRUMPS, doubling, a + 1};
    }
    const bool major = IsMajor(strain);
    if (R == 12) return major ? sGuessedContract{declarer, Bid(4, strain), doubling, t - 2}
                              : sGuessedContract{declarer, six, doubling, t};
    if (R == 13 && !major) return {declarer, Bid(5, strain), doubling, t - 2};
    if (R == 8 && major) return {declarer, Bid(4, strain), doubling, t + 2};
    if (R == 9 && !major) return {declarer, Bid(5, strain), doubling, t + 2};
    // From here on, tricks are the target of the chosen level minus u. For a minor with 6 tricks
    // and two down, R is 8, and if nothing earlier matched the last line gives five of the suit
    // with 9 tricks.
    if (R < 8) return {declarer, Bid(1, strain), doubling, 7 - u};
    if (R >= 12 && u < 13) return {declarer, six, doubling, 12 - u};
    if (u >= 12 || (u == 11 && major))
        return u < 13 ? sGuessedContract{declarer, six, doubling, 12 - u}
                      : sGuessedContract{declarer, Bid(7, strain), doubling, 13 - u};
    return major ? sGuessedContract{declarer, Bid(4, strain), doubling, 10 - u}
                 : sGuessedContract{declarer, Bid(5, strain), doubling, 11 - u};
}

// Looks first for a made candidate close to the engine's contract, without asking for the same
// tricks as mGuess did. Then it goes through an ordered list of passes, each pairing a strength
// condition with a kind of strain, and the first match decides.
sGuessedContract CContractGuess::mMadeRoute()
{
    const int s = std::abs(m_score);
    const auto result = [](ePlayer declarer, sPossibleContract const& c) {
        return sGuessedContract{declarer, c.contract, c.doubling, c.tricks};
    };
    if (m_engine.m_contract != 0) {
        const ePlayer declarer = m_engine.m_declarer;
        const ePartnership side = mPartnershipOf(declarer);
        const int strain = StrainOf(m_engine.m_contract);
        const auto ours = [&](sPossibleContract const& c) { return c.made && c.partnership == side; };
        const tTest passes[] = {
            [&](auto const& c) { return ours(c) && c.contract == m_engine.m_contract && c.doubling == m_engine.m_doubling; },
            [&](auto const& c) { return ours(c) && StrainOf(c.contract) == strain && c.doubling == m_engine.m_doubling; },
            [&](auto const& c) { return ours(c) && c.contract == m_engine.m_contract && c.doubling != REDOUBLED; },
            [&](auto const& c) { return ours(c) && StrainOf(c.contract) == strain && c.doubling != REDOUBLED; },
        };
        // The passes alternate between the exact contract and the strain alone. Only the strain
        // passes can meet several levels, so only they search backward for scores under 400.
        for (int p = 0; p < 4; ++p)
            if (const sPossibleContract* c = mFind(p % 2 == 1 && s < 400, passes[p])) return result(declarer, *c);
    }

    // Strength passes: each wants a strain the scoring side's figures make likely.
    const ePartnership side = m_score > 0 ? NORTH_SOUTH : EAST_WEST;
    const sSideFigures f = mFigures(side);
    enum eTest { NT, M8, M7, m9, m8, Mb, mb, ANY };
    const auto strainPasses = [&](sPossibleContract const& c, eTest test) {
        const int strain = StrainOf(c.contract);
        switch (test) {
        case NT: return strain == NOTRUMP;
        case M8: return IsMajor(strain) && f.m_fit[strain] >= 8;
        case M7: return IsMajor(strain) && f.m_fit[strain] >= 7;
        case m9: return IsMinor(strain) && f.m_fit[strain] >= 9;
        case m8: return IsMinor(strain) && f.m_fit[strain] >= 8;
        // The side's longer major, with spades on equal length; the next case does the same for
        // the minors and prefers diamonds.
        case Mb: return strain == (f.m_fit[SPADES] < f.m_fit[HEARTS] ? HEARTS : SPADES);
        case mb: return strain == (f.m_fit[DIAMONDS] < f.m_fit[CLUBS] ? CLUBS : DIAMONDS);
        case ANY: return true;
        }
        return false;
    };
    struct sPass {
        // The strength condition, evaluated while the list is built. A pass whose guard is false
        // stays in the list and is skipped by the loop.
        bool m_guard;
        eTest m_test;
        bool m_undoubledOnly;
        bool m_backward;
    };
    const bool low = s < 400;
    std::vector<sPass> passes;
    const auto add = [&](bool guard, std::initializer_list<eTest> tests, bool undoubledOnly, bool backward) {
        // Each test becomes a pass of its own, so the order within the braces is a priority too:
        // {M8, m8} tries every major candidate before any minor one.
        for (eTest test : tests) passes.push_back({guard, test, undoubledOnly, backward});
    };
    // The tail of the list for small scores; its last four passes run in the given direction.
    const auto tail = [&](bool lastFourBackward) {
        add(f.m_H > 20, {NT}, false, true);
        add(f.m_T >= 21, {M8, m8}, false, true);
        add(f.m_H > 17, {NT}, false, true);
        add(f.m_T >= 18, {M7, m8}, false, true);
        add(true, {NT, Mb, mb, ANY}, false, lastFourBackward);
    };
    // Take 140 with 19 high-card points, 22 total points and eight spades as the only major fit:
    // the notrump pass is skipped, and the M8 pass takes the last undoubled spade contract listed.
    // Doubled contracts wait for the tail.
    if (low) {
        add(f.m_H > 20, {NT}, true, true);
        add(f.m_T > 20, {M8, m9, M7, m8}, true, true);
        add(f.m_H > 17, {NT}, true, true);
        add(f.m_T >= 18, {M8, m8}, true, true);
        add(f.m_T >= 21, {M7}, true, true);
        tail(true);
    } else {
        // Larger scores need more strength for the same strain and search forward. The demands
        // fall from pass to pass, so moving a weaker pass up would let it hide the stronger ones.
        add(f.m_H > 23, {NT}, true, false);
        add(f.m_T > 23, {M8}, true, false);
        add(f.m_T > 26, {m9}, true, false);
        add(f.m_T >= 24, {M7}, true, false);
        add(f.m_T >= 27, {m8}, true, false);
        add(f.m_H > 20, {NT}, true, false);
        add(f.m_T > 20, {M8}, true, false);
        add(f.m_T >= 24, {m8, M7}, true, false);
        if (s < 550) {
            tail(false);
        } else {
            add(f.m_H > 23, {NT}, false, false);
            add(f.m_T > 23, {M8}, false, false);
            add(f.m_T >= 27, {m8}, false, false);
            add(f.m_H > 20, {NT}, false, false);
            add(f.m_T > 20, {M7}, false, false);
            add(f.m_T >= 24, {m8}, false, false);
            add(true, {NT, Mb, mb, ANY}, false, false);
        }
    }
    for (const sPass& pass : passes) {
        if (!pass.m_guard) continue;
        const sPossibleContract* found = mFind(pass.m_backward, [&](sPossibleContract const& c) {
            return c.made && (!pass.m_undoubledOnly || c.doubling == UNDOUBLED) && strainPasses(c, pass.m_test);
        });
        if (!found) continue;
        const int strain = StrainOf(found->contract);
        // The engine's auction may name the declarer even if its final contract didn't match. If
        // the side never bid the strain there, the longer hand is taken.
        ePlayer declarer = mFirstToBid(side, strain);
        if (declarer == NO_PLAYER) declarer = mLongerHand(side, strain);
        return result(declarer, *found);
    }
    // Not reached: the last pass takes any made candidate, and the made route has one.
    return {NO_PLAYER, INVALID_BID, UNDOUBLED, 0};
}

}  // namespace

sPairProfile ContractGuessProfile()
{
    sPairProfile profile = PrivateTableProfile();
    CBiddingConventionCard& card = profile.m_conventionCard;
    // The system goes first because setting it resets the card to that system; the agreements set
    // before it would be lost.
    card.mSet(BIDDING_SYSTEM, SAYC, false);
    card.mSet(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
    card.mSet(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
    card.mSet(JACOBY_TRANSFERS, IS_ON, false);
    card.mSet(ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C, false);
    card.mSet(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES, false);
    for (eBiddingConventionCardSlot slot : {CUEBIDS_CONVENTION, UNUSUAL_NT_CONVENTION, MICHAELS_CONVENTION,
                                            WEAK_JUMP_OVERCALLS, NEGATIVE_DOUBLES, JACOBY_2NT_CONVENTION})
        card.mSet(slot, IS_ON, false);
    return profile;
}

sGuessedContract CRawScore::mGuessActualContract(int const& score, bool const& nsVulnerable, bool const& ewVulnerable,
                                                 CDeal const& deal, ePlayer const& dealer)
{
    // The temporary keeps only a reference to the deal, which lasts because mGuess finishes within
    // this same expression.
    return CContractGuess(score, nsVulnerable, ewVulnerable, deal, dealer).mGuess();
}
