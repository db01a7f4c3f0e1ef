#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "engine/model/deal_text.h"
#include "engine/model/ut.h"
#include "engine/play/card_text_test_support.h"
#include "engine/play/defender_play_situation.h"
#include "engine/situations/play_situation_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// The defender's situation of the seat to play at the table's position.
std::unique_ptr<CDefenderPlaySituation> DefenderSituation(sPlayTable& t)
{
    const ePlayer player = t.mToPlay();
    return std::make_unique<CDefenderPlaySituation>(player, t.m_dealer, t.m_vulnerability, t.m_partScores, t.m_callView, t.m_numCalls,
                                  t.m_declarer, t.m_doubling, t.m_scoreType, t.m_profiles, t.m_hands.m_hands[player],
                                  t.m_interpretations, t.m_meanings, t.m_callInfoView, t.m_communicator,
                                  t.m_contractFromAuction, t.m_contract, t.m_trump, t.m_declarer, t.m_dummy,
                                  t.m_plays, t.m_trick, t.m_cardsInTrick, t.m_leaders, t.m_tricksWon,
                                  t.m_hands.m_hands[t.m_dummy], t.m_dealt.m_hands[player],
                                  t.m_dealt.m_hands[t.m_dummy]);
}

// "SK", "H10"... as the tests write cards; "-" for no card.
std::string CardText(sCard const& card)
{
    if (card.rank == 0 || card.suit > SPADES) return "-";
    static const std::string kStrains = "CDHS";
    static const std::string kRanks = "23456789TJQKA";
    return std::string(1, kStrains[card.suit]) + kRanks[12 - sCard::mRanksBelowAce(card.rank)];
}

// A random deal from a seeded generator, the same on every platform.
CDeal RandomDeal(std::mt19937& random)
{
    int cards[52];
    for (int i = 0; i < 52; ++i) cards[i] = i;
    for (int i = 51; i > 0; --i) {
        const int j = static_cast<int>(random() % static_cast<uint32_t>(i + 1));
        std::swap(cards[i], cards[j]);
    }
    CDeal deal;
    for (int i = 0; i < 52; ++i) {
        tHand& hand = deal.m_hands[i / 13];
        const int suit = cards[i] / 13;
        hand.m_holdings[suit] |= 1 << (cards[i] % 13);
        ++hand.m_lengths[suit];
    }
    return deal;
}


// The defender's records as the computer player starts them for a deal.
struct sRecords {
    CFixedLenVecSuit4<ePrimitiveSignal> m_history;
    int m_replayed = 0;
    tHand m_ownReplay;
    tHand m_dummyReplay;
    CFixedLenVecPartnership2<int> m_tricksWon;
};

// One position: a deal from North, a contract with declarer, the play so
// far, and the agreements (the default profile unless `agree` changes it).
struct sPosition {
    const char* m_deal;
    int m_contract;
    ePlayer m_declarer;
    const char* m_play;
};

struct sDefender {
    sPlayTable m_table;
    std::unique_ptr<CDefenderPlaySituation> m_situation;
    sRecords m_records;
    sCard m_card;

    explicit sDefender(sPosition const& p)
    {
        m_table.mContract(p.m_contract, p.m_declarer);
        EXPECT_TRUE(m_table.mDeal(p.m_deal));
        m_table.mPlay(p.m_play);
        // Every card of the play so far was in its player's hand.
        int left = 0;
        for (tHand const& hand : m_table.m_hands.m_hands)
            for (int s = CLUBS; s <= SPADES; ++s) {
                EXPECT_EQ(CUt::mCardsHeld(hand.m_holdings[s]), hand.m_lengths[s]);
                left += CUt::mCardsHeld(hand.m_holdings[s]);
            }
        EXPECT_EQ(left, 52 - 4 * m_table.m_trick - m_table.m_cardsInTrick);
        m_records.m_ownReplay = m_table.m_dealt.m_hands[m_table.mToPlay()];
        m_records.m_dummyReplay = m_table.m_dealt.m_hands[m_table.m_dummy];
        m_situation = DefenderSituation(m_table);
    }
    // The defender's card; the situation keeps its analyses for inspection.
    std::string mPlay()
    {
        CTestMarks marks;
        m_card = m_situation->mHintPlay(m_records.m_history, m_records.m_replayed, m_records.m_ownReplay,
                                        m_records.m_dummyReplay, m_records.m_tricksWon, marks);
        return CardText(m_card);
    }
    int mPartnerSignal(eSuit suit) const { return m_situation->m_partnerSignal[suit]; }
};

}  // namespace

// Four computers play whole deals: every card a defender plays after the
// opening lead is the defender's own rule card, never the supervisor's
// fallback.
TEST(DefenderPlay, WholeDealsNeedNoFallbackForDefenders)
{
    std::mt19937 random(4927);
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    const int kContracts[] = {THREE_NOTRUMPS, FOUR_SPADES, FOUR_HEARTS, TWO_CLUBS, FIVE_DIAMONDS, ONE_NOTRUMP};
    int defenderCards = 0, fallbacks = 0;
    CFixedLenVecPartnership2<sPairProfile> profiles;
    auto table = std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED),
                                                    static_cast<eDealScoreType>(0), none, profiles,
                                                    static_cast<eDealerType>(0), static_cast<eBestHandType>(0), false,
                                                    none, true, CTableSupervisor::m_unkeptStatistics);
    for (int d = 0; d < 120; ++d) {
        const ePlayer declarer = static_cast<ePlayer>(d % 4);
        table->mBringUpToOpeningLeadWithDeal(RandomDeal(random), sContract{declarer, kContracts[d % 6], UNDOUBLED});
        CThreadCommunicator communicator;
        for (int card = 0; card < 52; ++card) {
            const bool defender = mPartnershipOf(table->m_playerToAct) != mPartnershipOf(declarer);
            const bool openingLead = card == 0;
            table->mHintPlay(communicator);
            if (defender && !openingLead) {
                ++defenderCards;
                // The supervisor's check of the card asks the same rules; they
                // always leave a card of the suit to follow with.
                const eSuit led = table->m_cardsInTrick > 0 ? table->m_plays(table->m_trick, 0).suit : SPADES;
                const int held = table->m_hands.m_hands[table->m_playerToAct].m_holdings[led];
                const sDefenderPlaySummary summary;
                if (held) {
                    EXPECT_NE(table->m_defenderCardingRule(*table, summary, led) & held, 0);
                }
                if (table->m_hintCardFallback) {
                    ++fallbacks;
                    ADD_FAILURE() << "deal " << d << " card " << card;
                }
            }
            ASSERT_TRUE(table->mValidPlay(table->m_hintCard)) << "deal " << d << " card " << card;
            table->mStepPlay(table->m_hintCard);
        }
        EXPECT_EQ(table->m_tricksWon[0] + table->m_tricksWon[1], 13);
    }
    EXPECT_EQ(defenderCards, 120 * 25);
    EXPECT_EQ(fallbacks, 0);
}

namespace {

// South declares; West makes the opening lead. Spades: dummy 7 6 4, East
// K 8 3 2, South A J 10, West Q 9 5. Diamonds: West K 6 5 2 behind dummy's
// A 9 8. Clubs: dummy Q 3, East K 8 7.
constexpr const char* kDeal = "N:764.QJ854.A98.Q3 K832.76.QJ74.K87 AJT.AKT9.T3.AJ42 Q95.32.K652.T965";
// The same with dummy's clubs Q J and South's A 4 3 2.
constexpr const char* kDealQJ = "N:764.QJ854.A98.QJ K832.76.QJ74.K87 AJT.AKT9.T3.A432 Q95.32.K652.T965";
// Notrump: West has three small spades (8 6 3), East K J 7 2.
// East is void in diamonds; West has six of them.
constexpr const char* kVoidDeal = "N:765.A54.AKQ2.876 K43.KQJ98..KJ543 AQJT9.76.J87.AQ2 82.T32.T96543.T9";
constexpr const char* kThreeSmallDeal = "N:AQ4.K54.KQJ5.764 KJ72.QJT9.763.32 T95.A87.A984.AKQ 863.632.T2.JT985";

struct sCardCase {
    const char* what;
    sPosition position;
    const char* card;
};

}  // namespace

// The classic defensive plays, each in its position.
TEST(DefenderPlay, FollowingPlayByPosition)
{
    const sCardCase kCases[] = {
        {"third hand high: East's king over dummy's low card", {kDeal, FOUR_HEARTS, SOUTH, "S5 S4"}, "SK"},
        // Count on declarer's lead: the high count card from four.
        {"second hand low from K x x x when declarer leads towards dummy's ace",
         {kDeal, FOUR_HEARTS, SOUTH, "S5 S4 SK SA D3"},
         "D6"},
        {"covering dummy's queen with the king",
         {kDeal, FOUR_HEARTS, SOUTH, "S5 S4 SK SA H9 H2 HQ H6 CQ"},
         "CK"},
        {"no cover when dummy leads the queen from Q J",
         {kDealQJ, FOUR_HEARTS, SOUTH, "S5 S4 SK SA H9 H2 HQ H6 CQ"},
         "C7"},
        {"returning partner's opening-lead suit in notrump",
         {kDeal, THREE_NOTRUMPS, SOUTH, "S5 S4 SK ST"},
         "S2"},
        // The trump echo with three trumps: the ruff with the middle one.
        {"void: ruffing dummy's winner with a low trump", {kVoidDeal, FOUR_SPADES, SOUTH, "D3 DA"}, "S4"},
        {"void in fourth seat: ruffing declarer's winning card",
         {kVoidDeal, FOUR_SPADES, SOUTH, "CT C6 CK CA D7 D4 DK"},
         "S4"},
        // K J 5 4 3 is below the king agreement: the attitude discard is low.
        {"void in notrump: a discouraging spot card from the long suit without harmful honours",
         {kVoidDeal, THREE_NOTRUMPS, SOUTH, "D3 DA"},
         "C3"},
        {"after an opening lead from three small, the highest card left (the replay finds the lead)",
         {kThreeSmallDeal, THREE_NOTRUMPS, SOUTH, "S8 S4 SJ S5 S2 S9"},
         "S6"},
    };
    for (sCardCase const& c : kCases) {
        SCOPED_TRACE(c.what);
        sDefender defender(c.position);
        EXPECT_EQ(defender.mPlay(), c.card);
    }
}

namespace {

// West: S A 8 5 2 behind dummy's K 7 6, H K 3 with dummy's Q 5 4.
constexpr const char* kLeadsDeal = "N:K76.Q54.A982.Q32 Q43.A876.QJ7.K87 JT9.JT92.KT3.AJ4 A852.K3.654.T965";

struct sReadingCase {
    const char* what;
    sPosition position;
    eSuit suit;
    int reading;        // West's reading in the suit, as East sees it
    int partnerSignal;  // East's resolved signal of West's, -1 when not checked
};

}  // namespace

// East reads West's leads: what each lead shows, and how it is resolved.
TEST(DefenderPlay, ReadingPartnersLeads)
{
    constexpr int kLow = CAfterOpeningLeadSituation::SPECIAL_SIGNAL_LOW_ENCOURAGES;
    const sReadingCase kCases[] = {
        {"a small first lead: encouraging when half the small cards left lie above it",
         {kDeal, THREE_NOTRUMPS, SOUTH, "S5 S4"}, SPADES, kLow, CDefenderPlaySituation::kEncouraged},
        {"an ace lead is still to be judged, and small cards remain above nothing",
         {kLeadsDeal, TWO_CLUBS, SOUTH, "SA S6"}, SPADES, kLow, CDefenderPlaySituation::kNothingShown},
        {"the ace and then a low card in the current trick: high-low",
         {kLeadsDeal, TWO_CLUBS, SOUTH, "SA S6 S3 S9 S2 SK"}, SPADES, CDefenderPlaySituation::kHighLow,
         CDefenderPlaySituation::kHighLow},
        {"the ace and then a low card in a completed trick: nothing",
         {kLeadsDeal, TWO_CLUBS, SOUTH, "SA S6 S3 S9 S2 SK S4 ST D2"}, SPADES,
         CDefenderPlaySituation::kNothingShown, -1},
        {"a king lead in a suit contract", {kLeadsDeal, TWO_CLUBS, SOUTH, "HK H4"}, HEARTS,
         CDefenderPlaySituation::kKingLed, CDefenderPlaySituation::kKingLed},
        {"a king lead in notrump with the queen in dummy shows nothing",
         {kLeadsDeal, THREE_NOTRUMPS, SOUTH, "HK H4"}, HEARTS, CDefenderPlaySituation::kNothingShown, -1},
    };
    for (sReadingCase const& c : kCases) {
        SCOPED_TRACE(c.what);
        sDefender defender(c.position);
        ASSERT_EQ(defender.m_table.mToPlay(), EAST);
        defender.mPlay();
        EXPECT_EQ(defender.m_situation->m_signalReading[WEST][c.suit], c.reading);
        if (c.partnerSignal >= 0) {
            EXPECT_EQ(defender.mPartnerSignal(c.suit), c.partnerSignal);
        }
    }
}

// The records the computer player keeps: the replay reaches the opening lead
// from three small cards; records that claim to be up to date without it
// leave the plain signal (the lower of two).
TEST(DefenderPlay, SignalHistoryReplay)
{
    const sPosition position{kThreeSmallDeal, THREE_NOTRUMPS, SOUTH, "S8 S4 SJ S5 S2 S9"};
    sDefender replayed(position);
    EXPECT_EQ(replayed.mPlay(), "S6");
    EXPECT_EQ(replayed.m_records.m_history[SPADES], THREE_SMALL_LEAD_SIGNAL);
    EXPECT_EQ(replayed.m_records.m_replayed, 1);
    EXPECT_EQ(replayed.m_records.m_tricksWon[EAST_WEST], 1);
    EXPECT_EQ(replayed.m_records.m_ownReplay.m_lengths[SPADES], 2);

    sDefender skipped(position);
    skipped.m_records.m_replayed = 1;
    EXPECT_EQ(skipped.mPlay(), "S3");
}

// Moving the rule card onto the cards the agreements allow.
TEST(DefenderPlay, RuleCardMovedOntoTheAllowedCards)
{
    struct sCase {
        const char* what;
        const char* rule;
        const char* allowed;
        const char* holding;
        const char* card;
    } const kCases[] = {
        {"no allowed set", "K", "", "KQ72", "K"},
        {"allowed cards not in the hand", "K", "A2", "KQ72", "K"},
        {"already allowed", "7", "72", "KQ72", "7"},
        {"a single allowed card", "K", "2", "KQ72", "2"},
        {"above every allowed card", "K", "72", "KQ72", "7"},
        {"below every allowed card", "2", "Q7", "KQ72", "7"},
        {"between, every card up to the higher held", "J", "KT", "KQJT", "K"},
        {"between, a gap below the higher", "J", "AT", "AQJT", "T"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CDefenderPlaySituation::mMoveOntoAllowed(Cards(c.rule), Cards(c.allowed), Cards(c.holding)),
                  Cards(c.card));
    }
}

// Turns decided before any analysis.
TEST(DefenderPlay, CardsWithoutAnalysis)
{
    // The thirteenth trick: the only card, also on lead.
    sDefender last({kDeal, FOUR_HEARTS, SOUTH, ""});
    last.m_table.m_trick = 12;
    last.m_table.m_leaders[12] = WEST;
    last.m_situation = DefenderSituation(last.m_table);
    const tHand& west = last.m_table.m_hands.m_hands[WEST];
    EXPECT_EQ(last.mPlay(), CardText(sCard(CLUBS, west.m_holdings[CLUBS] & -west.m_holdings[CLUBS])));

    // Random play: a legal card of the suit led, and no analysis runs.
    sDefender random({kDeal, FOUR_HEARTS, SOUTH, "S5 S4"});
    random.m_table.m_profiles[EAST_WEST].m_randomPlay = true;
    const std::string card = random.mPlay();
    EXPECT_EQ(card[0], 'S');
    EXPECT_EQ(random.m_records.m_replayed, 0);
}

// The card led within a suit, by the holding. North declares five clubs;
// East leads and West wins the first trick, then leads: spades A K 5,
// hearts A K, diamonds K J 10 4, none of them led before.
TEST(DefenderPlay, CardToLeadByHolding)
{
    sDefender west({"N:Q43.QJ2.A98.K865 JT98.T987.765.QJ 762.6543.Q32.T94 AK5.AK.KJT4.A732", FIVE_CLUBS, NORTH,
                    "CQ C4 CA C5"});
    ASSERT_EQ(west.m_table.mToPlay(), WEST);
    west.mPlay();
    CTestMarks marks;
    const struct {
        const char* what;
        eSuit suit;
        const char* card;
    } kCases[] = {
        {"A K x in a side suit, no top card played: the king", SPADES, "SK"},
        {"a doubleton A K not led before: the ace", HEARTS, "HA"},
        {"K J 10 x not led before: the jack", DIAMONDS, "DJ"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CardText(sCard(c.suit, west.m_situation->mGetCardToLead(c.suit, marks))), c.card);
    }
}

// Partner's first discard is read as a signal to be judged (high encourages).
TEST(DefenderPlay, ReadingPartnersFirstDiscard)
{
    sDefender west({kVoidDeal, THREE_NOTRUMPS, SOUTH, "D3 DA C5 D7 S5 S3 SA"});
    ASSERT_EQ(west.m_table.mToPlay(), WEST);
    west.mPlay();
    EXPECT_EQ(west.m_situation->m_discardSignal[EAST][CLUBS],
              CAfterOpeningLeadSituation::SPECIAL_SIGNAL_HIGH_ENCOURAGES);
    EXPECT_EQ(west.m_situation->m_signalCard[EAST][CLUBS], FIVE);
    EXPECT_EQ(west.m_situation->m_discardSignal[EAST][SPADES], CDefenderPlaySituation::kNothingShown);
}
