/*
 * Compares the charts that the registry links into its lists with a table of expected rows, and
 * checks that a chart can be found by class or by short name. Each test first calls
 * CChartRegistry::mInstance(), because building the registry fills the lists. The charts carry
 * their own next pointers, and a compute chart hangs in two lists at once, one by priority and one
 * by display order. The row order of the table is itself an expectation, since the compute and
 * interpretation lists are compared with it by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/registry/chart_registry.h"

namespace {

// One expected row per module. The two numbers are independent: Slam has priority 0 and is tried
// first, yet its display order 21000 puts it far behind Opening, which has priority 21000 and
// display order 0. A new module needs its row where its priority places it, with a display order
// no other row has.
struct Module {
    const char* name;
    const char* description;
    int priority;
    int displayOrder;
};

// Every module, in the order in which its charts are tried.
const Module kModules[] = {
    {"Slam", "Bidding When a Slam is Likely", 0, 21000},
    {"POpen", "Deciding on an Opening Bid (Precision)", 500, 26000},
    {"PDefense", "Defending against a Precision Opening", 1000, 27000},
    {"P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid", 2000, 37000},
    {"PInter", "Responding to a Precision 1C Opening after Interference", 3000, 29000},
    {"PResp", "Responding to a Precision 1C Opening Bid", 4000, 28000},
    {"P2D", "Responding to a Precision 2D Opening Bid", 5000, 31000},
    {"P2C", "Responding to a Precision 2C Opening Bid", 6000, 30000},
    {"PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction", 7000, 38000},
    {"P1C1NT", "Continuations in a Precision 1C-1NT Auction", 8000, 34000},
    {"P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions", 9000, 35000},
    {"P1C1D", "Continuations in a Precision 1C-1D Auction", 10000, 32000},
    {"PPos", "Opener's Rebid after a Precision 1C Positive Response", 11000, 33000},
    {"PTrAsk", "Precision Asking Bids", 12000, 39000},
    {"PJumps", "Opener's Rebid after a Precision 1C Jump Response", 13000, 36000},
    {"Reopen", "Responding to a Reopening Double", 14000, 16000},
    {"Unusual", "Responding to, and Rebidding after, a Two-Suited Bid", 15000, 9000},
    {"Jacoby", "Rebids and continuations after a Jacoby Transfer", 15500, 7500},
    {"Convresp", "Responding to, and Rebidding after, Conventions (I)", 16000, 22000},
    {"Convres2", "Responding to, and Rebidding after, Conventions (II)", 17000, 23000},
    {"Support", "Support Doubles", 18000, 12000},
    {"PCuebid", "Cue Bids in a Precision Auction", 19000, 40000},
    {"PGF", "Continuations in Game Forcing Precision Auctions", 20000, 41000},
    {"Opening", "Deciding on an Opening Bid", 21000, 0},
    {"AOpening", "Deciding on an Opening Bid (Acol)", 22000, 1000},
    {"LOpening", "Deciding on an Opening Bid (La Majeure Cinqui\xE8me)", 23000, 2000},
    {"FOpening", "Deciding on an Opening Bid (Forum D)", 24000, 3000},
    {"Overcall", "Bidding or Doubling After an Opening Bid on Your Right", 25000, 4000},
    {"RespSuit", "Responding to an Opening Suit Bid", 26000, 5000},
    {"RespNT", "Responding to an Opening No Trump Bid", 27000, 6000},
    {"Leben", "Lebensohl", 28000, 7000},
    {"DblResp", "Responding to a Take-Out Double", 29000, 8000},
    {"RespOver", "Responding to your partner's overcall", 29500, 8500},
    {"OpenRbd", "Opener's Rebid", 30000, 11000},
    {"DblRebid", "Rebidding After a Take-Out Double", 31000, 15000},
    {"Balance", "Balancing After an Opening Bid and Two Passes", 32000, 10000},
    {"Forc1NT", "Response and Rebid After a Forcing 1NT", 33000, 13000},
    {"Reverse", "Response and Rebid After a Reverse", 33500, 13500},
    {"Forced", "Bidding After Partner Has Made a Forcing Bid", 34000, 17000},
    {"Inverted", "Inverted Minor Raise Auctions", 35000, 14000},
    {"Constr1", "Bidding When Partner Has Bid (I)", 36000, 18000},
    {"Constr2", "Bidding When Partner Has Bid (II)", 37000, 19000},
    {"Stayman", "Rebidding After a Response to Stayman 2C", 38000, 24000},
    {"Solo", "Bidding When Partner Has Passed Throughout", 40000, 20000},
    {"Cappelle", "Response and Rebid After Cappelletti", 41000, 25000},
};

TEST(ChartRegistry, EveryModuleIsListedWithItsPriorityAndDisplayOrder)
{
    // Building the registry links every module's charts into the lists.
    CChartRegistry::mInstance();
    // The vector keeps the list's sequence without sorting, so a chart linked at the wrong place
    // shows up as a mismatch at its index.
    std::vector<CComputeChart const*> compute;
    for (CComputeChart const* c = CComputeChart::mHeadCompute(); c; c = c->m_pNextCompute) compute.push_back(c);
    // The loop below indexes kModules by list position, so a different count has to end the test
    // here; an EXPECT would go on and could read past the table.
    ASSERT_EQ(compute.size(), std::size(kModules));
    for (size_t i = 0; i < compute.size(); ++i) {
        SCOPED_TRACE(kModules[i].name);
        EXPECT_EQ(compute[i]->m_shortName, kModules[i].name);
        EXPECT_EQ(compute[i]->m_description, kModules[i].description);
        EXPECT_EQ(compute[i]->m_priority, kModules[i].priority);
        EXPECT_EQ(compute[i]->m_displayOrder, kModules[i].displayOrder);
    }

    // The display list holds the same charts by ascending display order.
    std::vector<CComputeChart const*> display;
    for (CComputeChart const* c = CComputeChart::mHeadDisplay(); c; c = c->m_pNextDisplay) display.push_back(c);
    ASSERT_EQ(display.size(), std::size(kModules));
    EXPECT_EQ(display.front()->m_shortName, "Opening");
    EXPECT_EQ(display.back()->m_shortName, "PGF");
    // Strictly less, so two charts that share a display order fail as well as two in the wrong
    // order.
    for (size_t i = 1; i < display.size(); ++i) EXPECT_LT(display[i - 1]->m_displayOrder, display[i]->m_displayOrder);

    // Each interpretation chart has its compute chart's priority.
    std::vector<int> interp;
    // The interpretation charts have a head and a link of their own, so their order has to be
    // proved separately.
    for (CInterpChart const* c = CInterpChart::mHeadInterp(); c; c = c->m_pNextInterp) interp.push_back(c->m_priority);
    ASSERT_EQ(interp.size(), std::size(kModules));
    for (size_t i = 0; i < interp.size(); ++i) EXPECT_EQ(interp[i], kModules[i].priority) << kModules[i].name;
}

// A module that hands the auction over to another finds that module's own
// charts, by class or (for the compute critic) by short name.
TEST(ChartRegistry, HandOversFindTheRegisteredCharts)
{
    CChartRegistry const& registry = CChartRegistry::mInstance();
    // Addresses are compared, not contents: the lookup must give the very object held in the
    // registry, and a copy with equal fields would fail.
    EXPECT_EQ(&CComputeChart::mRegistered<CForcedComputeChart>(), &registry.m_forced.m_compute);
    EXPECT_EQ(&CComputeChart::mRegistered<CSoloComputeChart>(), &registry.m_solo.m_compute);
    EXPECT_EQ(&CComputeChart::mRegistered<CLebenComputeChart>(), &registry.m_leben.m_compute);
    EXPECT_EQ(&CInterpChart::mRegistered<CConvrespInterpChart>(), &registry.m_convresp.m_interp);
    EXPECT_EQ(&CInterpChart::mRegistered<CForcedInterpChart>(), &registry.m_forced.m_interp);
    EXPECT_EQ(&CComputeChart::mRegistered("Slam"), &registry.m_slam.m_compute);
    EXPECT_EQ(&CComputeChart::mRegistered("Solo"), &registry.m_solo.m_compute);
    EXPECT_EQ(&CInterpChart::mRegistered("Leben"), &registry.m_leben.m_interp);
    EXPECT_EQ(&CInterpChart::mRegistered("Cappelle"), &registry.m_cappelle.m_interp);
    // A name no module has is refused.
    EXPECT_THROW(CComputeChart::mRegistered("NoSuchChart"), const char*);
    // The lookup returns a reference and so has no null for a miss. EXPECT_THROW checks the type
    // too: an exception that is not caught as const char* fails the test.
    EXPECT_THROW(CInterpChart::mRegistered("NoSuchChart"), const char*);
}

TEST(ChartRegistry, LaMajeureDescriptionIsLatin1)
{
    // The text has one byte per character: 39 up to and including the space after Majeure, 6 for
    // Cinqui, 1 for 0xE8 and 3 for the ending make 49. In UTF-8 the accented letter would take two
    // bytes and the size would be 50.
    const std::string description = CChartRegistry::mInstance().m_lOpening.m_compute.m_description;
    EXPECT_EQ(description.size(), 49u);
    EXPECT_EQ(description.substr(39), std::string("Cinqui") + char(0xE8) + "me)");
    EXPECT_EQ(std::string(CLOpeningInterpChart::m_name), "LOpening");
}

}  // namespace
