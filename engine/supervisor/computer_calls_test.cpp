// The computer's call in auctions where a player expects one call above all
// others: a forcing call answered, a game bid only with the values for it,
// partner's preempt raised with a strong hand. Each case gives the hand of the
// seat to act, the auction so far and the call the charts must choose.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/deal_text.h"
#include "engine/supervisor/computer_auction_scan.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

struct sCardSetting {
    eBiddingConventionCardSlot m_slot;
    eBiddingConventionCardValue m_value;
};

uint64_t Step(CTableSupervisor& table, sCommand const& command)
{
    return table.mStep(command, CTableSupervisor::m_uncommunicativeCommunicator);
}

bool Failed(uint64_t result) { return (result >> 32) != 0; }

int ParseCallToken(std::string const& token)
{
    if (token == "P") return PASS;
    if (token == "X") return DBL;
    if (token == "XX") return REDOUBLE;
    static const std::string strains = "CDHSN";
    return BID(token[0] - '0', static_cast<eSuit>(strains.find(token[1])));
}

// The table after the given calls, the hand belonging to the seat to act and
// the other cards dealt from a fixed seed.
std::unique_ptr<CTableSupervisor> TableAfter(std::string const& handText, ePlayer dealer, bool vulnerable,
                                             std::string const& auction, eBiddingConventionCardValue system,
                                             std::vector<sCardSetting> const& settings)
{
    std::vector<int> calls;
    std::istringstream tokens(auction);
    for (std::string token; tokens >> token;) calls.push_back(ParseCallToken(token));
    tHand hand;
    EXPECT_TRUE(ParsePbnHand(handText, hand)) << handText;
    CDeal deal;
    deal.mSetHand(static_cast<ePlayer>((dealer + calls.size()) % 4), hand);
    deal.mDealRestOfCards(1);
    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) {
        profile.m_conventionCard.mSet(BIDDING_SYSTEM, system, false);
        for (sCardSetting const& setting : settings) profile.m_conventionCard.mSet(setting.m_slot, setting.m_value, false);
    }
    auto table = std::make_unique<CTableSupervisor>(
        sDealSourceSpecification(DS_SPECIFIED), DUPLICATE_SCORING, CFixedLenVecPlayer4<bool>(true, true, true, true),
        profiles, DEALER_FROM_DEAL_NUMBER, BEST_HAND_AS_DEALT, false,
        CFixedLenVecPlayer4<bool>(false, false, false, false), true, CTableSupervisor::m_unkeptStatistics);
    sCommand command;
    command.m_variety = CV_NEXT_DEAL_SPECIFIED;
    command.m_deal = deal;
    command.m_player = dealer;
    command.m_nsVulnerable = command.m_ewVulnerable = vulnerable;
    EXPECT_FALSE(Failed(Step(*table, command)));
    command = sCommand();
    command.m_variety = CV_CALL;
    for (int call : calls) {
        command.m_call = call;
        EXPECT_FALSE(Failed(Step(*table, command))) << auction;
    }
    return table;
}

int ComputerCall(CTableSupervisor& table)
{
    sCommand command;
    command.m_variety = CV_HINT_CALL;
    EXPECT_FALSE(Failed(Step(table, command)));
    return table.mGetHintCall();
}

TEST(ComputerCalls, CallsAPlayerExpects)
{
    struct {
        const char* why;
        const char* hand;
        const char* auction;
        bool vulnerable;
        eBiddingConventionCardValue system;
        std::vector<sCardSetting> settings;
        int expected;
    } const cases[] = {
        // 1S-5NT agrees spades: the grand slam force is answered by its steps
        // (6C: one of the ace and king of trumps), never passed.
        {"grand slam force over 1S", "K8762.AJ5.AQ753.", "1S P 5N P", false, SAYC, {}, SIX_CLUBS},
        // The cue bid showed hearts and an unknown minor; partner's 3C is a
        // natural suit of six (2NT would have asked for the minor), so with a
        // misfit and a minimum the Michaels bidder passes.
        {"partner's natural 3C after Michaels", "5.AQT86.QJT876.4", "1S 2S P 3C P", false, SAYC, {}, PASS},
        // The unpassed two-over-one response promises another bid: over the
        // opener's new suit the chart's forced rule ends in notrump.
        {"new suit after two over one", "7.KT8.K74.KJT432", "1S P 2C P 2H P", false, SAYC, {}, THREE_NOTRUMPS},
        // A new suit up to three of partner's weak-two suit forces.
        {"new suit over a weak two", "AKQT94.82.982.74", "2S P 3C P", false, SAYC, {}, THREE_NOTRUMPS},
        // With natural runouts after 1NT is doubled, 2D is to play; with
        // transfers kept on, the opener completes the transfer.
        {"1NT doubled, natural 2D", "K54.KT942.KQ.A43", "1N X 2D P", false, SAYC, {}, PASS},
        {"1NT doubled, transfer kept on", "K54.KT942.KQ.A43", "1N X 2D P", false, SAYC,
         {{NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS}}, TWO_HEARTS},
        // Twenty points with every side suit stopped opposite a 3C preempt.
        {"3NT over partner's 3C", "AK9.AQ962.A652.Q", "P 3C P", true, SAYC, {}, THREE_NOTRUMPS},
        // The doubler's 1NT promises a stopper in their suit and the cue bid
        // twenty points: with 19 and three small clubs the chart passes.
        {"strong doubler without a club stopper", "AK84.A98.AK9.T87", "1C X P 1D P", false, SAYC, {}, PASS},
        // One point opposite 22-24: the transfer is the final contract.
        {"no game with one point", "J.97653.T872.972", "P 2C P 2D P 2N P 3D P 3H P", true, SAYC, {}, PASS},
        // Partner's penalty double of 1NT is left in on five points: his
        // values (a long running suit counting for the two points it stands
        // for) and ours reach twenty, half the deck against their 15-17.
        {"penalty double of 1NT left in", "Q32.J432.Q32.432", "1N X P", false, SAYC,
         {{DEFENSE_TO_1NT, CAPPELLETTI}, {MICHAELS_CONVENTION, IS_ON}, {UNUSUAL_NT_CONVENTION, IS_ON},
          {WEAK_JUMP_OVERCALLS, IS_OFF}},
         PASS},
        {"penalty double of 1NT left in, plain card", "Q32.J432.Q32.432", "1N X P", false, SAYC, {}, PASS},
        // Sixteen points and four hearts raise partner's simple 1H answer,
        // a suit that counts the four cards it chiefly shows.
        {"doubler raises the 1H answer", "AQ32.KJ32.32.AQ2", "1D X P 1H P", false, SAYC, {}, TWO_HEARTS},
        // After the strong 2C nothing stops below game but 2NT: 4S with two trumps.
        {"game forced after a strong 2C", "82.T863.952.T954", "2C P 2D P 2S P 3C P 3S P", false, SAYC, {}, FOUR_SPADES},
    };
    for (auto const& c : cases) {
        auto table = TableAfter(c.hand, NORTH, c.vulnerable, c.auction, c.system, c.settings);
        EXPECT_EQ(ComputerCall(*table), c.expected) << c.why << ": " << c.hand << " after " << c.auction;
    }
}

// Over 400 computer auctions with the profiles given, every bid and double
// must fit its own explanation (the caller's HCP, TP and
// suit lengths within one alternative; the first misfit is reported with its
// deal, auction, figures and explanation), and no pass may leave partner's
// forcing bid unanswered.
void ExpectBidsFitTheirExplanations(CFixedLenVecPartnership2<sPairProfile> const& profiles)
{
    int checked = 0, forcingPasses = 0;
    std::string firstMisfit, firstForcingPass;
    EXPECT_TRUE(ScanComputerAuctions(
        profiles, 1, 400, [&](CTableSupervisor const& table, int index, sCallerFigures const& figures) {
            CCallInfo const& info = table.mGetAuctionInterp(index);
            const std::string where = "deal " + std::to_string(table.m_dealNumber) + " (" +
                                      FormatPbnDeal(table.m_hands) + "): " + AuctionText(table, index);
            if (PassOfForcingCall(table, index) && forcingPasses++ == 0)
                firstForcingPass = where + " passes " + ExplanationText(table.mGetAuctionInterp(index - 2));
            const int call = table.m_calls[index];
            if (!mIsBid(call) && call != DBL) return;
            std::string const& chart = table.m_callChartNames[index];
            ++checked;
            const std::string misfit = ExplanationMisfit(info, figures);
            if (!misfit.empty() && firstMisfit.empty())
                firstMisfit = chart + ", " + where + ": the caller has " + misfit + ", explained as " + ExplanationText(info);
        }));
    EXPECT_GT(checked, 0);
    EXPECT_EQ(firstMisfit, "");
    EXPECT_EQ(forcingPasses, 0) << firstForcingPass;
}

// The default profiles.
TEST(ComputerCalls, BidsFitTheirExplanations)
{
    ExpectBidsFitTheirExplanations(CFixedLenVecPartnership2<sPairProfile>());
}

// Both partnerships playing SAYC: transfers, weak twos, a 15-17 notrump and
// the two-suited overcalls, which the default profiles do not play.
TEST(ComputerCalls, SaycBidsFitTheirExplanations)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    for (sPairProfile& profile : profiles) profile.m_conventionCard.mSet(BIDDING_SYSTEM, SAYC, false);
    ExpectBidsFitTheirExplanations(profiles);
}

// Deal 7241: East passed in second seat; after partner's jump overcall was
// doubled, East's 3H is a passed hand's new suit, not forcing, and West may
// pass it. The auction is given, as the computer no longer bids it on that deal.
TEST(ComputerCalls, PassedHandsNewSuitIsNotForcing)
{
    const eBiddingConventionCardValue system = sPairProfile().m_conventionCard.mValue(BIDDING_SYSTEM);
    auto table = TableAfter("A8.32.J52.AKQT73", NORTH, false, "P P 1D 3C X 3H", system, {});
    EXPECT_FALSE(table->mGetAuctionInterp(5).m_forcing) << ExplanationText(table->mGetAuctionInterp(5));
}

}  // namespace
