// The Convresp and Convres2 charts: which auctions they continue, the
// dispatch chains, and the calls of the Stayman, transfer and slam-ask
// families through the real choice and critics.
#include <string>
#include <utility>

#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Spells a dispatch path from one repeated letter: a node that declines adds 'n' and the one that
// accepts adds 'y', so Letters(5, 'n') + "y" is "nnnnny", five refusals and a match at the sixth
// node. The expected paths below therefore depend on the order of the chains: a node put in front
// of a family shifts the count of every family behind it. The count becomes an unsigned size, so
// it must not be negative.
std::string Letters(int count, char letter) { return std::string(count, letter); }

// Every dispatch node of both chains answered no: Convresp's 41, Convres2's 83.
const std::string kThroughBothChains = Letters(41 + 83, 'n');

}  // namespace

// Each row is a four-call auction put to mSuitable, which says whether Convresp takes the position
// on. Most conventions come twice, with a call of RHO that keeps them going and one that stops
// them, so a change to one rule shows up as one named row.
TEST(ConvrespChart, SuitabilityRulesInOrder)
{
    // The auction: own call, LHO's pass, partner's call, RHO's call; the
    // player to act is the first caller.
    struct {
        // Printed by SCOPED_TRACE when a row fails, since the rows share a single EXPECT line.
        const char* what;
        // The types are the meanings attached to the two calls of our side, with 0 where a row
        // gives none. Several rows differ in the call alone: type 144 is suitable at 2D and not at
        // 2H.
        int ownCall, ownType, partnerCall, type, rhoCall;
        // The verdict of mSuitable alone; no hand is dealt and no call is chosen in this test.
        bool suitable;
    } const cases[] = {
        {"Flannery answered, RHO's 2S", P, 0, TWO_DIAMONDS, 41, TWO_SPADES, false},
        {"Flannery answered, RHO's redouble", P, 0, TWO_DIAMONDS, 41, REDOUBLE, false},
        {"Flannery answered, RHO's double", P, 0, TWO_DIAMONDS, 41, DBL, true},
        {"DONT, RHO's redouble", P, 0, DBL, 84, REDOUBLE, true},
        {"DONT, RHO's 2H", P, 0, DBL, 84, TWO_HEARTS, false},
        {"own rescue redouble", REDOUBLE, 130, P, 0, P, true},
        {"sandwich notrump, RHO's redouble", P, 0, ONE_NOTRUMP, 129, REDOUBLE, false},
        {"sandwich notrump, RHO's pass", P, 0, ONE_NOTRUMP, 129, P, true},
        {"relay 144 at 2H", P, 0, TWO_HEARTS, 144, P, false},
        {"relay 144 at 2D", P, 0, TWO_DIAMONDS, 144, P, true},
        {"Forum D two-suiter, RHO's double", P, 0, TWO_CLUBS, 146, DBL, false},
        {"Stayman", ONE_NOTRUMP, 1, TWO_CLUBS, 12, P, true},
        {"a Stayman answer is not a step of a convention", ONE_NOTRUMP, 1, TWO_DIAMONDS, 13, P, false},
        {"specific king reask", P, 0, SIX_CLUBS, 159, P, true},
        {"own pass-forcing redouble, partner redoubles", REDOUBLE, 171, REDOUBLE, 0, P, true},
        {"own single-suited runout, partner's 2C", TWO_CLUBS, 173, TWO_CLUBS, 0, P, true},
        {"Leaping Michaels, RHO's 3C", P, 0, FOUR_CLUBS, 202, THREE_CLUBS, false},
        {"own Leaping Michaels at the three level", THREE_HEARTS, 202, THREE_NOTRUMPS, 0, P, true},
        {"own Leaping Michaels at the four level", FOUR_HEARTS, 202, FOUR_NOTRUMPS, 0, P, false},
        {"McCabe, RHO's double", P, 0, TWO_SPADES, 206, DBL, false},
        {"McCabe, RHO's pass", P, 0, TWO_SPADES, 206, P, true},
        {"5-5 minors, RHO's 3H", P, 0, THREE_DIAMONDS, 191, THREE_HEARTS, false},
        {"5-5 minors, RHO's double", P, 0, THREE_DIAMONDS, 191, DBL, true},
        {"weak jump raise", P, 0, THREE_HEARTS, 165, TWO_SPADES, true},
        {"no rule", P, 0, TWO_HEARTS, 3, P, false},
    };
    // The rows share no state: auction, situation and marks are built anew in each turn of the
    // loop.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // LHO's call is fixed as a pass, so the interference varies through RHO's call alone. Four
        // calls bring the turn back to the first caller, whose earlier call is ownCall.
        sConvAuction auction({{c.ownCall, c.ownType}, {P}, {c.partnerCall, c.type}, {c.rhoCall}});
        CBiddingSituation situation = auction.mAnalysedSituation();
        CTestMarks marks;
        // Suitability is asked of the interpreting view, before any hand is known, so it can
        // depend on nothing but the auction and its meanings.
        EXPECT_EQ(CConvrespInterpSituation(situation).mSuitable(marks), c.suitable);
    }
}

// Plays the rescue from both sides of the table: first the opener's forced 2C, then the
// redoubler's decision over it. The two steps are neighbouring nodes at the very end of Convres2,
// the 82nd and the 83rd of its 83, so a node appended to that chain leaves these paths as they are
// and one inserted earlier does not.
TEST(ConvrespChart, RescueRedoubleRelayedAndRunOut)
{
    // Partner's redouble of our doubled 1NT asks for 2C, the rescuer then
    // passes with clubs or corrects to diamonds.
    const std::string relay = Letters(41 + 81, 'n') + "y", runout = Letters(41 + 82, 'n') + "y";
    // Four calls, so the 1NT opener is to act, facing partner's redouble of type 130.
    const std::vector<sRespCall> rescue = {{ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 130}, {P}};
    // Seven calls put the fourth caller, the redoubler, on turn. The relay carries type 131, the
    // type that the explanation of 2C must produce at the end of this test.
    const std::vector<sRespCall> relayed = {{P}, {ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 130}, {P}, {TWO_CLUBS, 131},
                                            {P}};
    // The same position with 2H from RHO in place of the pass. Two of a minor is now insufficient,
    // so running costs the three level and needs length: the seven clubs of QJ86432 bid 3C, the
    // five of QJ864 pass.
    const std::vector<sRespCall> overcalled = {{P}, {ONE_NOTRUMP, 1}, {DBL}, {REDOUBLE, 130}, {P}, {TWO_CLUBS, 131},
                                               {TWO_HEARTS}};
    // A row gives the label, the auction, the convention card, the hand as
    // spades.hearts.diamonds.clubs, the expected call and the expected path. Later tests add a
    // function that sets the shown meanings and a range for partner's high cards.
    ExpectConvCalls({
        {"the opener relays", rescue, {}, "K32.AQ32.KJ2.Q32", TWO_CLUBS, relay},
        {"the rescuer with diamonds corrects", relayed, {}, "432.32.QJ86432.2", TWO_DIAMONDS, runout},
        {"the rescuer with clubs passes", relayed, {}, "432.32.2.QJ86432", P, runout},
        {"over RHO's 2H a six-card minor competes", overcalled, {}, "432.32.2.QJ86432", THREE_CLUBS, runout},
        {"over RHO's 2H a five-card minor does not", overcalled, {}, "5432.432.2.QJ864", P, runout},
    });

    // Now the opposite direction: the call is given and its meaning is wanted. Choice and
    // explanation have to agree, or partner would misread the relay.
    sConvAuction auction(rescue);
    const CCallInfo info = auction.mExplain(TWO_CLUBS);
    // The same number that the relayed auction above attaches to 2C; if the two drift apart, the
    // redoubler's node no longer recognises the position.
    EXPECT_EQ(info.m_type, 131);
    EXPECT_EQ(info.m_convention, 159);
    // In this position 2D gets no meaning from the chart, although it would be a legal bid over
    // the redoubled notrump.
    EXPECT_EQ(auction.mExplain(TWO_DIAMONDS).m_type, TYPE_NONE);
}

// Follows one position the whole way, from the choice with its chart and path to the explanation
// of the chosen call, before the later tests look at single families.
TEST(ConvrespChart, RoadOfStaymanAnswered)
{
    sConvAuction auction({{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}});
    // mChoose goes through the real choice among the charts, unlike WalkConvresp, which walks this
    // chart alone; that makes the chart's name worth checking below.
    const sRespChoice choice = auction.mChoose("K32.AQ32.KJ2.Q32");
    EXPECT_EQ(choice.call, TWO_HEARTS);
    EXPECT_EQ(choice.chart, "Convresp");
    // The first node accepts the Stayman family at once; the three refusals after it are questions
    // inside the family. They are interference, Extended Stayman and Puppet, as the paths "yyn",
    // "yny" and "ynny" in the Stayman test show.
    EXPECT_EQ(choice.path, "ynnn");

    // The call just chosen is handed back for explanation, on the same auction.
    const CCallInfo info = auction.mExplain(TWO_HEARTS);
    EXPECT_EQ(info.m_type, TYPE_STAYMAN_RESPONSE);
    EXPECT_EQ(info.m_convention, 19);
    // An ASSERT, since the two lines below look into the first alternative and mean nothing if the
    // list is empty.
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    // The hand held exactly four hearts, so a minimum above four would make the opener's own call
    // a lie.
    EXPECT_EQ(First(info).m_length[HEARTS].m_min, 4);
    EXPECT_TRUE(First(info).m_strainShown[HEARTS]);
}

// Pins the position of a sample of families in the two chains. A position that no family takes
// must collect 41 + 83 refusals and end in a pass; a position taken by Convres2 must first show
// the 41 refusals of Convresp.
TEST(ConvrespChart, DispatchChainsAndHandOverToConvres2)
{
    // With these plain methods the single hand below has a fixed answer to both asks: no ace gives
    // 5C over 4NT, and two kings give 6H over 5NT.
    const tSlotValues plain = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK}};
    struct {
        const char* what;
        // Call and type count together. Type 14 is taken at 4NT by the second node and at 5NT by
        // the third, and at 5C by none.
        int partnerCall, type;
        int call;
        // The expected letters in full. For the Truscott raise they are 41 refusals, five more in
        // Convres2 and the match at its sixth node, followed by two refusals within the family.
        std::string path;
    } const cases[] = {
        {"Blackwood 4NT", FOUR_NOTRUMPS, 14, FIVE_CLUBS, "nynn"},
        {"the king ask after Blackwood", FIVE_NOTRUMPS, 14, SIX_HEARTS, "nnynn"},
        {"an ace ask at another call goes through both chains", FIVE_CLUBS, 14, P,
         kThroughBothChains},
        {"Gerber at 4NT goes through both chains", FOUR_NOTRUMPS, 16, P, kThroughBothChains},
        {"the queen ask is the last of Convresp's", FIVE_DIAMONDS, 104, FIVE_HEARTS, Letters(40, 'n') + "y"},
        {"Texas after Smolen reaches the Texas completion", FOUR_DIAMONDS, 61, FOUR_HEARTS,
         Letters(17, 'n') + "y"},
        {"a Convres2 family: the Truscott raise answered", TWO_NOTRUMPS, 128, THREE_HEARTS,
         Letters(41, 'n') + "nnnnny" + "nn"},
        {"no family at all: Pass from Dummy", TWO_HEARTS, 3, P, kThroughBothChains},
    };
    // Every row is answered by the same hand and the same card, so differences in the result come
    // from partner's call and type alone.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Hearts are agreed in advance because some asks need a trump suit: the queen ask passes
        // without one, as the test of asks without an agreed suit shows. With K32 of hearts and no
        // queen the answer here is 5H, the cheapest step.
        sConvAuction auction({{ONE_HEART, 1}, {P}, {c.partnerCall, c.type}, {P}}, plain, {15, 17}, Agreed(HEARTS));
        // Convresp's own walk is used instead of the full choice, so that the path holds the nodes
        // of these two chains and a chart asked earlier cannot take the position.
        const sRespChoice choice = WalkConvresp(auction, "32.K32.KJ32.Q432");
        EXPECT_EQ(choice.call, c.call);
        // The call alone would not do: several rows expect a pass, and the path tells a pass after
        // both chains from a pass chosen by a family.
        EXPECT_EQ(choice.path, c.path);
    }
}

// The open control suit is the suit in which neither partner has shown a first-round control; the
// answers to a voluntary five of a major depend on it. The rows fix the order in which candidates
// are considered: the agreed strain when nothing is known, a suit left over by the controls, and
// the opponents' suits.
TEST(ConvrespChart, OpenControlSuit)
{
    // Marks the listed suits as controlled in one player's meaning. It can be called for partner
    // and for the player himself, because the controls of both count towards what is closed.
    auto control = [](CMeaning& m, std::initializer_list<int> suits) {
        for (int suit : suits) m.m_firstRoundControl[suit] = KNOWLEDGE_YES;
    };
    struct {
        const char* what;
        std::vector<sRespCall> calls;
        // Run on the meanings of partner and of the player to act, it stands in for whatever an
        // auction would have shown about controls and fit.
        tMeanings meanings;
        eSuit open;
    } const cases[] = {
        {"nothing shown: the agreed strain", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}}, Agreed(SPADES), SPADES},
        {"controls everywhere but hearts",
         {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}},
         [&](CMeaning& partner, CMeaning& own) {
             // The agreed strain comes from partner's best fit; here it is also one of the
             // controlled suits, so it cannot be the answer.
             partner.m_bestFit = SPADES;
             // Partner closes clubs and spades and the player closes diamonds. Only the union of
             // the two leaves hearts as the single open suit.
             control(partner, {CLUBS, SPADES});
             control(own, {DIAMONDS});
         },
         HEARTS},
        {"clubs and diamonds controlled, hearts agreed: spades",
         {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}},
         [&](CMeaning& partner, CMeaning& own) {
             // Hearts and spades both lack a control here, and hearts are trumps, so the open side
             // suit is spades.
             partner.m_bestFit = HEARTS;
             control(partner, {CLUBS});
             control(own, {DIAMONDS});
         },
         SPADES},
        {"the opponents' suits: the higher one without a control",
         {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 3}, {P}, {P}, {TWO_DIAMONDS}},
         Agreed(HEARTS), SPADES},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The range for partner's high cards is the same in each row and the convention card is
        // empty; controls, fit and the opponents' bids are what varies.
        sConvAuction auction(c.calls, {}, {15, 17}, c.meanings);
        CBiddingSituation situation = auction.mAnalysedSituation();
        CConvrespInterpSituation view(situation);
        CTestMarks marks;
        // The introductory part runs before the field is read; no call is explained and no hand is
        // needed for it.
        view.mInterpIntro(marks);
        EXPECT_EQ(view.m_openControlSuit, c.open);
    }
}

// One auction, 1NT - 2C, under the different agreements of the card. The second letter of the path
// is 'y' when RHO has acted, the third marks Extended Stayman and the fourth Puppet, so each block
// of rows has its own path and a wrong agreement shows even where the bid is the same.
TEST(ConvrespStayman, AnswersToStayman)
{
    // After the double the opener may pass, so the 2D denial is not needed: a hand without a major
    // passes, and a hand with both shows hearts, as in the quiet auction.
    const std::vector<sRespCall> doubled = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {DBL}};
    // Over 2H the answer in spades is still sufficient. The heart answer is not, which the next
    // test covers.
    const std::vector<sRespCall> overcalled = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {TWO_HEARTS}};
    const std::vector<sRespCall> quiet = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}};
    // The agreement is read from the slot for responses of 2C to 1NT; the rows with an empty card
    // get the plain answers.
    const tSlotValues extended = {{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
    const tSlotValues puppet = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}};
    // In the extended rows the strength picks the level. With both majors, 14 HCP bid 2D and 18
    // bid 3D; without a major, 14 bid 2NT and 18 bid 3C. In the Puppet rows 2D promises a
    // four-card major without naming it and 2NT denies one, while a five-card major is bid
    // directly.
    ExpectConvCalls({
        {"doubled: four hearts", doubled, {}, "K32.AQ32.KJ2.Q32", TWO_HEARTS, "yyn"},
        {"doubled: both majors show hearts", doubled, {}, "AQ32.KQ32.K2.Q32", TWO_HEARTS, "yyn"},
        {"doubled: spades only", doubled, {}, "AQ32.K32.KJ2.Q32", TWO_SPADES, "yyn"},
        {"doubled: no major passes", doubled, {}, "A32.K32.KJ32.Q32", P, "yyn"},
        {"over 2H: four spades", overcalled, {}, "AQ32.K32.KJ2.Q32", TWO_SPADES, "yyn"},
        {"uncontested: hearts", quiet, {}, "K32.AQ32.KJ2.Q32", TWO_HEARTS, "ynnn"},
        {"uncontested: both majors, hearts first", quiet, {}, "AQ32.KQ32.K2.Q32", TWO_HEARTS, "ynnn"},
        {"uncontested: spades", quiet, {}, "AQ32.K32.KJ2.Q32", TWO_SPADES, "ynnn"},
        {"uncontested: no major", quiet, {}, "A32.K32.KJ32.Q32", TWO_DIAMONDS, "ynnn"},
        {"extended: both majors, minimum", quiet, extended, "AQ32.KQ32.K32.32", TWO_DIAMONDS, "yny"},
        {"extended: both majors, maximum", quiet, extended, "AQ32.KQ32.AK2.32", THREE_DIAMONDS, "yny"},
        {"extended: no major, minimum", quiet, extended, "A32.K32.KQ32.Q32", TWO_NOTRUMPS, "yny"},
        {"extended: no major, maximum", quiet, extended, "A32.AK2.KQ32.Q32", THREE_CLUBS, "yny"},
        {"Puppet: the five-card heart suit first", quiet, puppet, "AQ32.KQ432.K2.32", TWO_HEARTS, "ynny"},
        {"Puppet: no four-card major", quiet, puppet, "A32.K32.KQ32.Q32", TWO_NOTRUMPS, "ynny"},
        {"Puppet: a four-card major", quiet, puppet, "A32.KQ32.KQ3.Q32", TWO_DIAMONDS, "ynny"},
    });
}

// The natural answer has become illegal, and the chart must not replace it by the same suit one
// level higher, which would carry another strength.
TEST(ConvrespStayman, HeartsOverRhosTwoHeartsWouldBeInsufficient)
{
    // Four hearts alone: the cheapest heart bid is 3H, not the answer 2H.
    sConvAuction auction({{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {TWO_HEARTS}});
    const sRespChoice choice = WalkConvresp(auction, "K32.AQ32.KJ2.Q32");
    EXPECT_EQ(choice.call, P);
    // The path shows that the Stayman family took the position and passed on its own account; a
    // position that nobody took would have read 124 refusals.
    EXPECT_EQ(choice.path, "yyn");
}

// Three links of the same road: the opener's choice over the Smolen bid, the Smolen bidder's
// decision after 3NT, and the opener's answer to checkback after a 1NT rebid.
TEST(ConvrespStayman, SmolenAndCheckback)
{
    // The 2D answer denied a major, then 3H of type 59 came from the responder. As the rows show,
    // the bid names hearts and asks about spades: three of them raise to 4S, two settle for 3NT.
    const std::vector<sRespCall> smolen = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P},
                                           {TWO_DIAMONDS, 13}, {P}, {THREE_HEARTS, 59}, {P}};
    // Both hands hold four good hearts, the suit partner actually bid, and neither raises it; the
    // number of spades decides.
    ExpectConvCalls({
        {"Smolen: three spades, game in spades", smolen, {}, "K32.AQ32.KQ32.32", FOUR_SPADES, Letters(15, 'n') + "y"},
        {"Smolen: two spades, 3NT", smolen, {}, "K2.AQ32.KQ32.432", THREE_NOTRUMPS, Letters(15, 'n') + "y"},
    });

    // The Smolen bidder after the opener's 3NT (15-17); the judge gives no
    // answer here, so the six-card major and the joint HCP decide.
    auto denied = [](int smolenBid, int rho = P) {
        // Ten calls, so the Smolen bidder, the third caller, is to act again. RHO's last call is a
        // parameter because a 4D overcall takes away one of the two transfers.
        return std::vector<sRespCall>{{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_DIAMONDS, 13},
                                      {P}, {smolenBid, 59}, {P}, {THREE_NOTRUMPS, 60}, {rho}};
    };
    // The 17th node, directly behind the opener's answer at the 16th. All the rows share it, so
    // what separates them is the judgement inside the family.
    const std::string toRebid = Letters(16, 'n') + "y";
    // The joint figure is the hand plus the notrump's lower limit of 15. KQ432.AJ32.32.32 has 10,
    // so 25; AK432.AQ32.K2.32 has 16, so 31 and the 4NT invitation. A six-card major comes before
    // the points: it transfers by the suit below, 4H for spades and 4D for hearts. When RHO has
    // bid 4D, the heart hand falls back on the points, passing with 11 + 15 and bidding 4NT with
    // 17 + 15.
    ExpectConvCalls({
        {"six spades: transfer with 4H", denied(THREE_HEARTS), {}, "KQ8432.AJ32.32.2", FOUR_HEARTS, toRebid},
        {"six hearts: transfer with 4D", denied(THREE_SPADES), {}, "AJ32.KQ8432.32.2", FOUR_DIAMONDS, toRebid},
        {"six spades and slam values: still the transfer", denied(THREE_HEARTS), {}, "AK8432.AQ32.K2.2", FOUR_HEARTS,
         toRebid},
        {"joint 25: 3NT stands", denied(THREE_HEARTS), {}, "KQ432.AJ32.32.32", P, toRebid},
        {"joint 28: the halves judged without an answer, 3NT stands", denied(THREE_HEARTS), {}, "KQ432.AJ32.K2.32", P,
         toRebid},
        {"joint 30: 3NT stands", denied(THREE_HEARTS), {}, "KQ432.AJ32.K2.Q2", P, toRebid},
        {"joint 31: 4NT invites", denied(THREE_HEARTS), {}, "AK432.AQ32.K2.32", FOUR_NOTRUMPS, toRebid},
        {"joint 33: 6NT", denied(THREE_HEARTS), {}, "AK432.AQ32.K2.Q2", SIX_NOTRUMPS, toRebid},
        {"joint 35: 5NT invites the grand", denied(THREE_HEARTS), {}, "AK432.AQ32.AK.32", FIVE_NOTRUMPS, toRebid},
        {"joint 38: 7NT", denied(THREE_HEARTS), {}, "AK432.AKQ2.AK.32", SEVEN_NOTRUMPS, toRebid},
        {"six hearts over RHO's 4D: no transfer left, pass", denied(THREE_SPADES, FOUR_DIAMONDS), {},
         "AJ32.KQ8432.32.2", P, toRebid},
        {"six hearts and joint 32 over RHO's 4D: 4NT", denied(THREE_SPADES, FOUR_DIAMONDS), {}, "AJ32.AKQ843.K2.2",
         FOUR_NOTRUMPS, toRebid},
        {"joint 31 over RHO's 4D: 4NT", denied(THREE_HEARTS, FOUR_DIAMONDS), {}, "AK432.AQ32.K2.32", FOUR_NOTRUMPS,
         toRebid},
    });

    // Partner bid spades and the opener rebid 1NT, so 2C of type 73 looks for support or a second
    // major. One auction serves three hands, as the walk is started afresh for each.
    sConvAuction checkback({{ONE_DIAMOND, 1}, {P}, {ONE_SPADE}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 73}, {P}});
    // Three spades come before four hearts: the hand has both and bids 2S.
    EXPECT_EQ(WalkConvresp(checkback, "K32.AQ32.KQ32.32").call, TWO_SPADES);
    EXPECT_EQ(WalkConvresp(checkback, "32.AQ32.KQ32.K32").call, TWO_HEARTS);
    // Neither three spades nor four hearts: 2D is the denial, the cheapest bid over 2C.
    EXPECT_EQ(WalkConvresp(checkback, "32.AQ2.KQ32.K432").call, TWO_DIAMONDS);
}

// The opener's side of the transfer 2D. Three things decide: whether RHO doubled, whether
// super-accepts are on the card, and whether the hand is a maximum with four hearts.
TEST(ConvrespTransfers, OpenerCompletesJacoby)
{
    const std::vector<sRespCall> jacoby = {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}};
    // The double gives the opener a free pass, so completing the transfer gains a meaning: three
    // hearts complete, two hearts pass.
    const std::vector<sRespCall> doubled = {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {DBL}};
    // With super-accepts on, the opener shows where his weak doubleton is; with them off, the one
    // way to show a fit and a maximum is the jump in hearts.
    const tSlotValues superOn = {{JACOBY_SUPER_ACCEPTS, IS_ON}};
    const tSlotValues superOff = {{JACOBY_SUPER_ACCEPTS, IS_OFF}};
    // The sixth node for all the rows, whatever the card says; the agreement is looked at within
    // the family and leaves no letter.
    const std::string path = Letters(5, 'n') + "y";
    // The small doubleton in spades is bid as 2S. A small doubleton in diamonds, the suit partner
    // used for the transfer, becomes 3H, and no such doubleton gives 2NT. With super-accepts off
    // the line is drawn between 16 and 17: A32.AQ32.KJ2.Q32 completes, and the queen of diamonds
    // for the jack makes the jump.
    ExpectConvCalls({
        {"doubled, two hearts: pass", doubled, {}, "AQ32.32.KJ32.AQ2", P, path.c_str()},
        {"doubled, three hearts: complete", doubled, {}, "AQ2.432.KJ32.AQ2", TWO_HEARTS, path.c_str()},
        {"super-accept: the weak doubleton in spades", jacoby, superOn, "32.AQ32.AKJ32.Q2", TWO_SPADES,
         path.c_str()},
        {"super-accept: the doubleton in partner's suit", jacoby, superOn, "AKJ32.AQ32.32.Q2", THREE_HEARTS,
         path.c_str()},
        {"super-accept: no weak doubleton", jacoby, superOn, "AK2.AQ32.KJ2.Q32", TWO_NOTRUMPS, path.c_str()},
        {"below the maximum: complete", jacoby, superOn, "K32.AQ32.KJ2.Q32", TWO_HEARTS, path.c_str()},
        {"no super-accepts: jump with four and 17", jacoby, superOff, "A32.AQ32.KQ2.Q32", THREE_HEARTS,
         path.c_str()},
        {"no super-accepts: 16 completes", jacoby, superOff, "A32.AQ32.KJ2.Q32", TWO_HEARTS, path.c_str()},
    });
    // The same type 32 one level higher. Partner's range is lowered to 4-10, as he need not have
    // much opposite a 2NT opening.
    sConvAuction overTwo({{TWO_NOTRUMPS, 1}, {P}, {THREE_DIAMONDS, 32}, {P}}, {}, {4, 10});
    // Four hearts and 21 HCP still just complete at the three level; the full choice of charts is
    // used here, not the bare walk.
    EXPECT_EQ(overTwo.mChoose("A32.AQ32.KQ2.AQ2").call, THREE_HEARTS);
}

// The transferring hand speaks again: with nothing it passes the completed transfer, with a second
// major it goes on. Super-accepts and Texas are checked through the bare walk, since another chart
// may be asked before this one.
TEST(ConvrespTransfers, ResponderRebids)
{
    // 1NT - 2D - 2H - ?; partner has shown 15-17.
    const std::vector<sRespCall> completed = {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}, {TWO_HEARTS, 33}, {P}};
    // 3S is a super-accept of the spade transfer 2H, so the responder may pass in a fit.
    const std::vector<sRespCall> superAccepted = {{ONE_NOTRUMP, 1}, {P}, {TWO_HEARTS, 32},
                                                  {P}, {THREE_SPADES, 33}, {P}};
    // The seventh node, next to the opener's completion at the sixth. The letters added in the
    // rows lead through the family's own questions, where six hearts and five hearts part although
    // both hands pass.
    const std::string chain = Letters(6, 'n') + "y";
    // The 5-5 hand bids 2S over 2H on KJ and KQ, nine points, and so names its second suit; the
    // weak hands are content with the known major.
    ExpectConvCalls({
        {"5-5 majors with 9 HCP", completed, {}, "KJ432.KQ432.32.2", TWO_SPADES, (chain + "yny").c_str()},
        {"six hearts, nothing: pass", completed, {}, "32.J65432.432.32", P, (chain + "ynnyy").c_str()},
        {"five hearts, nothing: pass", completed, {}, "432.J6543.432.32", P, (chain + "ynnny").c_str()},
    });
    // After a super-accept the Jacoby chart, asked first, makes the responder's call;
    // Convresp's own walk gives the same pass.
    sConvAuction super(superAccepted);
    // The hand has one jack; opposite a maximum with a fit that is still not enough for game.
    EXPECT_EQ(WalkConvresp(super, "J6543.432.432.32").call, P);
    EXPECT_EQ(super.mChoose("J6543.432.432.32").call, P);
    // Here 4D was the transfer and 4H its completion, so the next move of the responder is either
    // a pass or a slam try.
    sConvAuction texas({{ONE_NOTRUMP, 1}, {P}, {FOUR_DIAMONDS, 38}, {P}, {FOUR_HEARTS, 39}, {P}});
    // Both Texas hands have seven hearts; 13 HCP ask with 4NT, and the six of the next hand leave
    // 4H alone.
    EXPECT_EQ(WalkConvresp(texas, "2.KQJ6543.AK32.2").call, FOUR_NOTRUMPS);
    EXPECT_EQ(WalkConvresp(texas, "2.QJ86543.K32.32").call, P);
}

// Guards against a gap between choosing and explaining: a hand may be valued one way when it picks
// a bid and another way when the bid is described. The bid then shows something the hand does not
// have.
TEST(ConvrespTransfers, RebidsAreInsideTheirExplanations)
{
    // The rebids count total points: a five-card suit's shortness adds to
    // the high cards. Opposite 2NT (here 22-24) a six-card major bids game.
    const std::vector<sRespCall> completed = {{ONE_NOTRUMP, 1}, {P}, {TWO_DIAMONDS, 32}, {P}, {TWO_HEARTS, 33}, {P}};
    // Opposite 2NT the completion is 3H, so the next step in the major is already game; this is
    // why two jacks and seven hearts may bid 4H.
    const std::vector<sRespCall> overTwoNotrump = {{TWO_NOTRUMPS, 1}, {P}, {THREE_DIAMONDS, 32},
                                                   {P}, {THREE_HEARTS, 33}, {P}};
    struct {
        const char* what;
        std::vector<sRespCall> calls;
        // Kept per row, as the partner is a 15-17 notrump in two of them and a stronger 2NT in the
        // third.
        sRange partnerHCP;
        const char* hand;
        int call;
    } const cases[] = {
        {"2NT on six HCP and eight TP", completed, {15, 17}, "432.KJ432.Q432.2", TWO_NOTRUMPS},
        {"3NT on nine HCP, five-five", completed, {15, 17}, "763.KQT84.A8532.", THREE_NOTRUMPS},
        {"4H on two HCP and seven hearts", overTwoNotrump, {22, 24}, "T8.J987632.J972.", FOUR_HEARTS},
    };
    for (auto const& c : cases) {
        // The hand is added to the trace, because it is what one needs to reproduce a mismatch.
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sConvAuction auction(c.calls, {}, c.partnerHCP);
        // The result pairs the chosen call with a text; the empty text stands for a hand that lies
        // within the explanation. In the first row K, J and Q are six points and the singleton
        // club adds two, which gives the eight TP of the label.
        EXPECT_EQ(auction.mCallOutsideItsExplanation(c.hand), std::make_pair(c.call, std::string()));
    }
}

// One ask, 4NT over an agreed heart suit, answered under four agreements. The rows with a call
// from RHO show what happens to an answer that has become insufficient, first without and then
// with DOPI.
TEST(ConvrespSlam, KeycardAndAceAnswers)
{
    // After 1H - 3H - 4H partner asks, and with RHO's call the opener is the one to answer. The
    // parameter is the interference over 4NT.
    auto asked = [](int rho) {
        return std::vector<sRespCall>{{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_HEARTS}, {P},
                                      {FOUR_NOTRUMPS, 14}, {rho}};
    };
    // DOPI is switched off explicitly, so that RHO's 5C in one of the rows does not change the
    // meaning of the steps.
    const tSlotValues r1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    const tSlotValues r0314 = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    // The plain card counts aces alone: none, one and two correspond to 5C, 5D and 5H.
    const tSlotValues plain = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_OFF}};
    const tSlotValues dopi = {{BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}};
    struct {
        const char* what;
        // A pass for the undisturbed rows, otherwise the overcall that the answer has to clear.
        int rho;
        // The card belongs to the row, as the same hand can need another answer under another
        // agreement.
        tSlotValues card;
        const char* hand;
        int call;
    } const cases[] = {
        {"1430: three keycards with the queen", P, r1430, "A2.KQ32.A32.K432", FIVE_DIAMONDS},
        {"1430: two keycards with the queen", P, r1430, "A2.KQ32.K32.Q432", FIVE_SPADES},
        {"1430: two keycards without it", P, r1430, "A2.K432.K32.Q432", FIVE_HEARTS},
        {"0314: five keycards without the queen", P, r0314, "A2.AK32.A32.A432", FIVE_HEARTS},
        {"0314: one keycard", P, r0314, "Q2.K432.K32.Q432", FIVE_DIAMONDS},
        {"1430 over RHO's 5C, answer 5D above it", FIVE_CLUBS, r1430, "A2.KQ32.A32.K432", FIVE_DIAMONDS},
        {"plain over 5D: 5H is above", FIVE_DIAMONDS, plain, "A2.Q432.A32.Q432", FIVE_HEARTS},
        {"plain over 5D: one ace doubles", FIVE_DIAMONDS, plain, "A2.Q432.Q32.Q432", DBL},
        {"plain over 5D: no ace passes", FIVE_DIAMONDS, plain, "K2.Q432.Q32.Q432", P},
        {"DOPI over 5S: none doubles", FIVE_SPADES, dopi, "K2.Q432.Q32.Q432", DBL},
        {"DOPI over 5S: one passes", FIVE_SPADES, dopi, "A2.Q432.Q32.Q432", P},
        {"DOPI over 5S: two bid 5NT", FIVE_SPADES, dopi, "A2.A432.Q32.Q432", FIVE_NOTRUMPS},
        {"DOPI over 5S: three bid 6C", FIVE_SPADES, dopi, "A2.A432.A32.Q432", SIX_CLUBS},
        {"DOPI over 5S: four bid 6D", FIVE_SPADES, dopi, "A2.A432.A32.A432", SIX_DIAMONDS},
        {"DOPI over 5H: four bid 6C", FIVE_HEARTS, dopi, "A2.A432.A32.A432", SIX_CLUBS},
        {"DOPI over 5NT: counted as without it, 5H is below", FIVE_NOTRUMPS, dopi, "A2.A432.Q32.Q432", P},
    };
    // The walk rather than the full choice is used, so that the answer tested is the one of this
    // chart.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The agreed hearts matter for the keycard rows, where the king of trumps counts as a
        // fifth ace and the queen separates 5S from 5H. A2.KQ32.K32.Q432 has the ace of spades and
        // the heart king, two keycards, plus the queen: 5S. With K432 of hearts the same count
        // gives 5H.
        sConvAuction auction(asked(c.rho), c.card, {12, 21}, Agreed(HEARTS));
        // Over 5D without DOPI two aces still bid 5H, one doubles because its step 5D is taken,
        // and none passes. With DOPI over 5S none doubles, one passes and two start with the next
        // bid, 5NT, so three and four become 6C and 6D. Over 5NT the plain count is used again,
        // and two aces find 5H below the overcall and pass.
        EXPECT_EQ(WalkConvresp(auction, c.hand).call, c.call);
    }
}

// Four asks that share a need for trumps or top cards: the specific king ask, Gerber, the grand
// slam force, and the asker's last decision after it.
TEST(ConvrespSlam, KingAsksGerberAndGrandSlamForce)
{
    // Builds the same auction with a chosen trump suit, as the trump suit decides whether a king
    // can be named without going past six of the agreed suit.
    auto kingAsk = [](int agreed) {
        return sConvAuction({{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS, 15}, {P},
                             {FIVE_NOTRUMPS, 149}, {P}},
                            {{KING_ASK, SPECIFIC_KING_ASK}}, {12, 21}, Agreed(agreed));
    };
    auto heartsAgreed = kingAsk(HEARTS);
    // Kings of spades and diamonds: the cheaper one, diamonds, is named.
    EXPECT_EQ(WalkConvresp(heartsAgreed, "K2.Q432.K32.Q432").call, SIX_DIAMONDS);
    // With the king of spades alone, naming it would pass 6H, the agreed suit, so the hand signs
    // off in hearts.
    EXPECT_EQ(WalkConvresp(heartsAgreed, "K2.Q432.Q32.Q432").call, SIX_HEARTS);
    auto clubsAgreed = kingAsk(CLUBS);
    // The same bid now says something else: clubs are trumps, and 6H names the king of hearts.
    EXPECT_EQ(WalkConvresp(clubsAgreed, "Q2.K432.Q32.Q432").call, SIX_HEARTS);

    sConvAuction gerber({{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {P}});
    // Two aces take the third step over 4C: 4D, 4H, then 4S.
    EXPECT_EQ(WalkConvresp(gerber, "A32.A432.Q32.K32").call, FOUR_SPADES);

    // Answers 5NT of type 18 with a given trump suit and returns just the call, because the checks
    // below are about honours in that suit.
    auto force = [](const char* hand, int agreed) {
        // The capture is by value; the function is handed to the auction and uses the agreed suit
        // from inside it.
        auto fit = [=](CMeaning& partner, CMeaning& own) {
            partner.m_bestFit = static_cast<eSuit>(agreed);
            // The fit is spelled out in both meanings, five with partner and three with the
            // answerer, so that the honours are judged in a suit the two are known to share.
            partner.m_length[agreed] = {5, 13};
            own.m_length[agreed] = {3, 13};
        };
        sConvAuction auction({{ONE_SPADE, 1}, {P}, {FIVE_NOTRUMPS, 18}, {P}}, {}, {12, 21}, fit);
        return WalkConvresp(auction, hand).call;
    };
    // One of the top two trumps answers 6C; the ace counts here, and the king does in the diamond
    // case below.
    EXPECT_EQ(force("A432.32.K32.Q432", SPADES), SIX_CLUBS);
    // The queen alone is one step higher, 6D.
    EXPECT_EQ(force("Q432.32.K32.Q432", SPADES), SIX_DIAMONDS);
    // Two of the three top trumps are what the force is looking for, so the grand slam is bid
    // straight away.
    EXPECT_EQ(force("KQ32.32.K32.Q432", SPADES), SEVEN_SPADES);
    // The jack is no top honour; six of the agreed suit denies all three.
    EXPECT_EQ(force("J432.32.K32.Q432", SPADES), SIX_SPADES);
    EXPECT_EQ(force("32.32.K5432.Q432", DIAMONDS), SIX_CLUBS);
    // With diamonds agreed the answer for the queen, 6D, is at the same time six of the trump
    // suit.
    EXPECT_EQ(force("32.32.Q5432.K432", DIAMONDS), SIX_DIAMONDS);

    // The asker after the answer, through the real choice; spades agreed,
    // partner has five of them and has shown (or denied) the honours.
    auto honours = [](eKnowledge topTwo, eKnowledge queen) {
        // Returns a function for the auction, built from what the answer is supposed to have
        // shown; spades and partner's five cards are fixed, and the two honours vary.
        return [=](CMeaning& partner, CMeaning&) {
            partner.m_bestFit = SPADES;
            partner.m_length[SPADES] = {5, 13};
            // Knowledge about the ace or king is kept apart from knowledge about the queen, since
            // the answers 6C and 6D show one each.
            partner.m_oneOfTopTwoTrumps = topTwo;
            partner.m_trumpQueen = queen;
        };
    };
    auto after = [](int answer) {
        // Six calls bring the turn to the 5NT bidder. The answer carries type 19, which is the
        // type the rebid node looks at.
        return std::vector<sRespCall>{{ONE_SPADE, 1}, {P}, {FIVE_NOTRUMPS, 18}, {P}, {answer, 19}, {P}};
    };
    // Short names to keep the rows readable; U is for the grand slam answer, where the asker has
    // nothing left to decide.
    const auto Y = KNOWLEDGE_YES, N = KNOWLEDGE_NO, U = KNOWLEDGE_UNKNOWN;
    const std::string toRebid = Letters(22, 'n') + "y";
    const sRange shown{12, 21};
    // The asker adds his own honours to the one shown. With the king and five small, K5432 facing
    // five cards makes ten trumps, so the missing queen is not feared and 7S is bid; A432 makes
    // nine and stops in 6S. Queen shown needs both ace and king for the grand. After the answer 6S
    // the small slam is on the table, so stopping means a pass.
    ExpectConvCalls({
        {"partner has bid the grand: pass", after(SEVEN_SPADES), {}, "A432.AK2.AK2.AK2", P, toRebid,
         honours(U, U), shown},
        {"top honour shown, ace and queen held: 7S", after(SIX_CLUBS), {}, "AQ32.AK2.AK2.K32", SEVEN_SPADES, toRebid,
         honours(Y, N), shown},
        {"top honour shown, king and ten trumps: 7S", after(SIX_CLUBS), {}, "K5432.AK2.AK2.K2", SEVEN_SPADES, toRebid,
         honours(Y, N), shown},
        {"top honour shown, ace alone and nine trumps: 6S", after(SIX_CLUBS), {}, "A432.AK2.AK2.K32", SIX_SPADES,
         toRebid, honours(Y, N), shown},
        {"top honour shown, queen alone: 6S", after(SIX_CLUBS), {}, "Q5432.AK2.AK2.A2", SIX_SPADES, toRebid,
         honours(Y, N), shown},
        {"queen shown, ace and king held: 7S", after(SIX_DIAMONDS), {}, "AK32.AK2.K32.K32", SEVEN_SPADES, toRebid,
         honours(N, Y), shown},
        {"queen shown, ace alone: 6S", after(SIX_DIAMONDS), {}, "A432.AK2.AK2.K32", SIX_SPADES, toRebid,
         honours(N, Y), shown},
        {"the answer 6S denies the king: six is bid already, pass", after(SIX_SPADES), {}, "AQ32.AK2.AK2.K32", P,
         toRebid, honours(N, N), shown},
    });
}

// Three asks answered by steps over the asking bid. The step counts and not the suit it falls in,
// so the same holding gives different calls over different asks.
TEST(ConvrespSlam, ControlQueenAndMatheAsks)
{
    // Partner's ask follows 1H - 3H, and the opener with his agreed hearts answers.
    auto ask = [](int call, int type, const char* hand) {
        sConvAuction auction({{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {call, type}, {P}}, {}, {12, 21},
                             Agreed(HEARTS));
        return WalkConvresp(auction, hand).call;
    };
    // Asked in clubs with the ace: the third step over 4C, which is 4S.
    EXPECT_EQ(ask(FOUR_CLUBS, 97, "K2.KQ432.K32.A32"), FOUR_SPADES);
    // The king is the second step, 4H.
    EXPECT_EQ(ask(FOUR_CLUBS, 97, "A2.KQ432.A32.K32"), FOUR_HEARTS);
    // The queen is no control, so the first step denies: 4D.
    EXPECT_EQ(ask(FOUR_CLUBS, 97, "A2.KQ432.A32.Q32"), FOUR_DIAMONDS);
    // A void counts like the ace: the third step over 4S runs through 4NT and 5C to 5D.
    EXPECT_EQ(ask(FOUR_SPADES, 97, ".KQ432.A432.K432"), FIVE_DIAMONDS);
    // The trump queen is held, so the answer goes past the cheapest step: 5S.
    EXPECT_EQ(ask(FIVE_DIAMONDS, 104, "A2.KQ432.A32.K32"), FIVE_SPADES);
    // Ace and king without the queen still deny it with 5H.
    EXPECT_EQ(ask(FIVE_DIAMONDS, 104, "A2.AK432.A32.K32"), FIVE_HEARTS);
    // With a singleton in spades and the ask at 3S, the answer is the next bid, 3NT.
    EXPECT_EQ(ask(THREE_SPADES, 95, "2.KQ432.A432.432"), THREE_NOTRUMPS);
}

// The three types are put on a 5NT over 1NT, a position where no suit has been bid or agreed,
// although the families behind them work with a trump suit.
TEST(ConvrespSlam, AsksWithoutAnAgreedSuitPass)
{
    // The grand slam force, the rebid after it and the queen ask name the
    // agreed suit; without one they pass instead of failing.
    for (int type : {18, 19, 104}) {
        // One failing type would otherwise look like another, as the loop has a single check.
        SCOPED_TRACE(type);
        sConvAuction auction({{ONE_NOTRUMP, 1}, {P}, {FIVE_NOTRUMPS, type}, {P}});
        // The situation is analysed with a hand this time, as the computing view has to choose a
        // call and not just read the auction.
        CBiddingSituation situation = auction.table.mAnalysed("AK2.KQ32.A32.K32");
        CTestMarks marks;
        std::string path;
        // The computing view is called directly, past the choice of charts, so nothing else can
        // supply the pass. The path is filled in on the way but not compared, since the point is
        // the outcome for all three types.
        EXPECT_EQ(CConvrespComputeSituation(situation).mCompute(marks, true, path), P);
    }
}

// A raise to five of the major asks about the suit that nobody controls. The first part answers it
// with a known open suit, the last part looks at the rebid when there is no such suit.
TEST(ConvrespSlam, VoluntaryFiveOfAMajor)
{
    // The calls are taken by value and replaced by the usual auction when left empty; a caller who
    // needs another auction passes it whole.
    auto answer = [](int type, const char* hand, tMeanings meanings, std::vector<sRespCall> calls = {}) {
        // Both players have made a bid of type 52 before 5S, and the ten calls leave the 3S bidder
        // on turn. What is known about controls comes from the meanings given, not from these
        // bids.
        if (calls.empty()) calls = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FOUR_CLUBS, 52}, {P},
                                    {FOUR_HEARTS, 52}, {P}, {FIVE_SPADES, type}, {P}};
        sConvAuction auction(calls, {}, {12, 21}, meanings);
        return WalkConvresp(auction, hand).call;
    };
    // Clubs and hearts controlled by partner, diamonds open.
    auto diamondsOpen = [](CMeaning& partner, CMeaning&) {
        // Spades are trumps and two side suits are closed, which leaves diamonds as the suit being
        // asked about.
        partner.m_bestFit = SPADES;
        partner.m_firstRoundControl[CLUBS] = KNOWLEDGE_YES;
        partner.m_firstRoundControl[HEARTS] = KNOWLEDGE_YES;
    };
    // The king in the open suit is shown with 5NT, which leaves room below six.
    EXPECT_EQ(answer(65, "KQ432.32.K32.432", diamondsOpen), FIVE_NOTRUMPS);
    // Two small cards there mean two losers off the top, so five is high enough.
    EXPECT_EQ(answer(65, "KQ432.32.32.5432", diamondsOpen), P);
    // A singleton stops the second loser and bids the small slam itself.
    EXPECT_EQ(answer(65, "KQ432.432.2.5432", diamondsOpen), SIX_SPADES);
    // A void is better still, and the hand has room to show more: with the ace of hearts beside it
    // the bid is 6H on the way to spades.
    EXPECT_EQ(answer(65, "KQ432.A432..5432", diamondsOpen), SIX_HEARTS);

    // The rebid after 5NT: with no open control suit and no agreed suit the
    // rules that need them are skipped, and 6NT is bid.
    auto nothingOpen = [](CMeaning& partner, CMeaning&) {
        // Closes all four suits and leaves the best fit unset, so both the open control suit and
        // the trump suit are missing.
        for (int suit = CLUBS; suit <= SPADES; ++suit) partner.m_firstRoundControl[suit] = KNOWLEDGE_YES;
    };
    // Here the opener acts after 5S and 5NT. With neither suit to name, a rule that used one would
    // have nothing valid to work on; 6NT needs none.
    EXPECT_EQ(answer(66, "AK432.A32.K2.K32", nothingOpen,
                     {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_SPADES, 65}, {P}, {FIVE_NOTRUMPS, 66}, {P}}),
              SIX_NOTRUMPS);
}

// Convres2 is entered through Convresp after that chart's 41 nodes have declined, so on its own it
// must refuse the position, even for an auction that one of its families handles.
TEST(Convres2Chart, NeverSuitableAndExplainsOnlyTheCall)
{
    // Type 124 belongs to a family of Convres2: the Puppet rows further down use it over 2NT. A
    // refusal here is therefore not for lack of a matching node.
    sConvAuction auction({{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 124}, {P}});
    CBiddingSituation situation = auction.mAnalysedSituation();
    CTestMarks marks;
    CConvres2InterpSituation view(situation);
    EXPECT_FALSE(view.mSuitable(marks));
    // The interpretation echoes the call and adds nothing: no type and no alternatives. In the
    // Puppet auction below this same 3D follows as type 125, which this view does not supply.
    const CCallInfo info = view.mInterpret(THREE_DIAMONDS, marks);
    EXPECT_EQ(info.m_call, THREE_DIAMONDS);
    EXPECT_EQ(info.m_type, TYPE_NONE);
    EXPECT_TRUE(info.m_alternatives.empty());
}

// The opener's answer to the ask for minors, the asker's rebid and the opener's preference sit on
// three neighbouring nodes, the 19th to the 21st.
TEST(ConvrespMinors, MinorSuitStayman)
{
    const std::vector<sRespCall> asked = {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 62}, {P}};
    // With a pass in front the asker is the fourth caller, and after seven calls it is his turn.
    const std::vector<sRespCall> answered = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 62},
                                             {P}, {TWO_NOTRUMPS, 63}, {P}};
    // The letter added in the rows separates the normal ask at 2S, 'y', from the one at 3S, 'n',
    // where 3NT is the way out.
    const std::string toMinors = Letters(18, 'n') + "y";
    // Strength picks the level: 12 HCP with both minors bid 3C, while 19 HCP with five clubs jump
    // to 4C. A minimum without a four-card minor returns to 2NT, even with a fine four-card heart
    // suit, because majors were not asked for.
    ExpectConvCalls({
        {"minimum, 4-4 minors, spades open: the clubs", asked, {}, "32.AQ2.K432.K432", THREE_CLUBS, toMinors + "y"},
        {"minimum, no four-card minor: 2NT", asked, {}, "K32.AQ32.K32.432", TWO_NOTRUMPS, toMinors + "y"},
        {"maximum, five clubs, spades open: 4C", asked, {}, "32.AK2.AK2.KQ432", FOUR_CLUBS, toMinors + "y"},
        {"3S asks without the values: 3NT", {{ONE_NOTRUMP, 1}, {P}, {THREE_SPADES, 62}, {P}}, {}, "32.AK2.AK2.Q5432",
         THREE_NOTRUMPS, toMinors + "n"},
    });
    // The asker after 2NT with both minors and no game values shows them.
    sConvAuction rebid(answered, {}, {15, 17});
    // The full choice is used, so this also shows that no chart asked earlier takes the position
    // away from Convresp.
    const sRespChoice choice = rebid.mChoose("2.32.KQ432.KJ432");
    EXPECT_EQ(choice.call, THREE_CLUBS);
    // The 20th node takes the position, and the 'n' after it is the answer to a question within
    // the family.
    EXPECT_EQ(choice.path, Letters(19, 'n') + "yn");

    // The opener after partner's 3C, both minors: 3D with the better
    // diamonds, else the pass leaves clubs.
    auto both = [](int rho) {
        // After 3C of type 64 the opener is back on turn. RHO's call is a parameter because a 3D
        // overcall would occupy the one bid that the opener may want.
        return std::vector<sRespCall>{{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 62}, {P},
                                      {TWO_NOTRUMPS, 63}, {P}, {THREE_CLUBS, 64}, {rho}};
    };
    const std::string toPreference = Letters(20, 'n') + "y";
    // Length is compared first, then the points in the two suits: at 4-4, KJ32 against Q432 is
    // four to two and bids 3D, KJ32 against KJ32 is a tie and passes. RHO's double leaves 3D
    // available; his own 3D does not, and the hand passes.
    ExpectConvCalls({
        {"longer diamonds: 3D", both(P), {}, "AQ2.K32.KJ32.Q32", THREE_DIAMONDS, toPreference},
        {"equal minors, better diamonds: 3D", both(P), {}, "AQ.KQ2.KJ32.Q432", THREE_DIAMONDS, toPreference},
        {"equal minors, equal points: clubs", both(P), {}, "AQ.KQ2.KJ32.KJ32", P, toPreference},
        {"longer clubs: pass", both(P), {}, "AQ2.KQ2.K32.J432", P, toPreference},
        {"over RHO's double 3D is still there", both(DBL), {}, "AQ2.K32.KJ32.Q32", THREE_DIAMONDS, toPreference},
        {"over RHO's 3D: pass", both(THREE_DIAMONDS), {}, "AQ2.K32.KJ32.Q32", P, toPreference},
    });
}

// The opener answers a forcing 2D after his 1NT rebid. His own shown range supplies the yardstick
// for a minimum or a maximum, so it has to be set for the test.
TEST(ConvrespMinors, NewMinorForcing)
{
    // 1C - 1H - 1NT - 2D: the opener has shown 12-14 (the middle is 13).
    const std::vector<sRespCall> nmf = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P},
                                        {ONE_NOTRUMP}, {P}, {TWO_DIAMONDS, 89}, {P}};
    // Changes the meaning of the player himself and leaves partner's alone; both high cards and
    // total points get the same 12-14.
    auto opener = [](CMeaning&, CMeaning& own) {
        own.m_HCP = {12, 14};
        own.m_TP = {12, 14};
    };
    const std::string path = Letters(34, 'n') + "y";
    // Three hearts are shown first, at a level chosen by the middle of the range: K32.Q32.K32.AJ32
    // has 13 and jumps to 3H, with the ten for the jack it has 12 and bids 2H. Four spades without
    // heart support need the middle too: AK32.32.K32.K432 reaches 13 and bids 2S, the weaker hand
    // bids 2NT.
    ExpectConvCalls({
        {"three hearts at the middle: 3H", nmf, {}, "K32.Q32.K32.AJ32", THREE_HEARTS, path, opener},
        {"three hearts below it: 2H", nmf, {}, "K32.Q32.K32.AT32", TWO_HEARTS, path, opener},
        {"four spades below the middle, spades held: 2NT", nmf, {}, "AJ32.32.K32.Q432", TWO_NOTRUMPS, path, opener},
        {"four spades at the middle: 2S", nmf, {}, "AK32.32.K32.K432", TWO_SPADES, path, opener},
    });
}

// Two relays at the head of Convres2. The first node holds both sides of the minor sign-off, the
// second the opener's Puppet answer and the third the responder's rebid, so each expected path
// starts with the 41 refusals of Convresp.
TEST(Convres2Relays, MinorSignOffAndPuppetStaymanOverTwoNotrump)
{
    const std::string toConvres2 = Letters(41, 'n');
    // The range of a 2NT opener, used where the responder judges the hand opposite him; the
    // opener's own rows use 4-10 for the responder.
    const sRange twoNotrump{20, 21};
    // The relay to 3C has been made and the 2S bidder decides where to play.
    const std::vector<sRespCall> relayed = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 123},
                                            {P}, {THREE_CLUBS, 142}, {P}};
    const std::vector<sRespCall> puppet = {{TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 124}, {P}};
    const std::vector<sRespCall> puppet3D = {{P}, {TWO_NOTRUMPS, 1}, {P}, {THREE_CLUBS, 124},
                                             {P}, {THREE_DIAMONDS, 125}, {P}};
    // After the relay six diamonds are needed to correct to 3D; with five the hand stays in 3C,
    // even with four clubs. In the Puppet rows the opener's 3D promises no five-card major, and
    // the responder with four hearts then bids 3S, the other major; with both majors he bids 4D.
    ExpectConvCalls({
        {"1NT - 2S: the opener bids 3C", {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 123}, {P}}, {}, "K32.AQ32.KJ2.Q32",
         THREE_CLUBS, toConvres2 + "yy"},
        {"2NT - 3S: 4C", {{TWO_NOTRUMPS, 1}, {P}, {THREE_SPADES, 123}, {P}}, {}, "AK2.AQ32.KJ2.AQ2", FOUR_CLUBS,
         toConvres2 + "yy"},
        {"six diamonds correct", relayed, {}, "32.2.KJ8432.5432", THREE_DIAMONDS, toConvres2 + "yn"},
        {"six clubs pass", relayed, {}, "32.2.5432.KJ8432", P, toConvres2 + "yn"},
        {"five diamonds pass", relayed, {}, "432.2.KJ843.5432", P, toConvres2 + "yn"},
        {"Puppet: 5-5 majors show spades", puppet, {}, "AKJ32.AQ432.K2.A", THREE_SPADES, toConvres2 + "ny", nullptr,
         {4, 10}},
        {"Puppet: 4-4 majors bid 3D", puppet, {}, "AKJ2.AQ32.K32.AQ", THREE_DIAMONDS, toConvres2 + "ny", nullptr,
         {4, 10}},
        {"after 3D: four hearts bid 3S", puppet3D, {}, "432.KJ32.Q32.432", THREE_SPADES, toConvres2 + "nnyy",
         nullptr, twoNotrump},
        {"after 3D: both majors bid 4D", puppet3D, {}, "K432.KJ32.32.432", FOUR_DIAMONDS, toConvres2 + "nnyy",
         nullptr, twoNotrump},
    });
    // RHO's overcall of the relay: the opener passes.
    sConvAuction overcalled({{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 123}, {THREE_HEARTS}});
    // 3C has become insufficient over 3H, and the hand that would have relayed has nothing of its
    // own to say.
    EXPECT_EQ(WalkConvresp(overcalled, "K32.AQ32.KJ2.Q32").call, P);
}

// Both defences are followed through three turns: the advancer's answer, the rebid of the player
// who started, and the advancer's last word. Landy sits on the 27th to 29th node, DONT on the 30th
// to 32nd.
TEST(ConvrespDefences, LandyAndDONTAnswers)
{
    // (1NT) partner's Landy 2C or DONT double (P) and the advancer to act.
    const std::vector<sRespCall> landy = {{ONE_NOTRUMP, 1}, {TWO_CLUBS, 76}, {P}};
    // The double itself carries the convention, so passing it is a real option for the advancer
    // with values.
    const std::vector<sRespCall> dont = {{ONE_NOTRUMP, 1}, {DBL, 84}, {P}};
    const std::string toLandy = Letters(26, 'n') + "y", toDONT = Letters(29, 'n') + "y";
    // Given with each of the first rows, since without a range for partner the advancer could not
    // tell game values from a partial.
    const sRange partner{12, 16};
    // The denominations already in use explain some levels: 2C is the relay over a DONT double, so
    // seven clubs have to start at 3C while seven spades bid 2S. Over Landy six diamonds bid 2D
    // and six clubs simply pass, as 2C is the contract they want.
    ExpectConvCalls({
        {"Landy: 4-4 in the majors asks with 3C", landy, {}, "KQ32.KQ32.32.Q32",
         THREE_CLUBS, toLandy, nullptr, partner},
        {"Landy: five hearts and game values", landy, {}, "K32.AQJ32.K2.Q32", FOUR_HEARTS, toLandy, nullptr, partner},
        {"Landy: short majors, six diamonds", landy, {}, "32.32.KJ8432.Q32", TWO_DIAMONDS, toLandy, nullptr, partner},
        {"Landy: short majors, six clubs", landy, {}, "32.32.Q32.KJ8432", P, toLandy, nullptr, partner},
        {"DONT double: 15 HCP leave it in", dont, {}, "AQ2.KQ2.K32.J432", P, toDONT, nullptr, partner},
        {"DONT double: seven good spades", dont, {}, "KQ86432.2.J32.32", TWO_SPADES, toDONT, nullptr, partner},
        {"DONT double: seven good clubs", dont, {}, "2.32.J32.KQ86432", THREE_CLUBS, toDONT, nullptr, partner},
        {"DONT double: no long suit relays", dont, {}, "K432.Q432.J32.32", TWO_CLUBS, toDONT, nullptr, partner},
    });

    // The Landy bidder after partner's answer; partner has shown 10-12.
    const std::vector<sRespCall> landyAnswered = {{ONE_NOTRUMP, 1}, {TWO_CLUBS, 76}, {P}, {TWO_DIAMONDS, 77}, {P}};
    // The 2D answer came with type 77; the rebid node takes it from there, directly after the
    // answer's own node.
    const std::string toLandyRebid = Letters(27, 'n') + "y";
    const sRange answer{10, 12};
    // One honour card moves the result. AKQ32.KQ432.32.2 reaches a joint 26 and bids 4C, leaving
    // the major to partner; with the jack for the queen of spades it is 25 and the hand bids 3S.
    // At 6-5 partner need not choose, so the six-card suit is bid at game directly.
    ExpectConvCalls({
        {"5-5 majors, joint TP 26: 4C", landyAnswered, {}, "AKQ32.KQ432.32.2", FOUR_CLUBS, toLandyRebid, nullptr,
         answer},
        {"5-5 majors, joint TP 25: 3 of the better major", landyAnswered, {}, "AKJ32.KQ432.32.2", THREE_SPADES,
         toLandyRebid, nullptr, answer},
        {"6-5 majors, joint TP 26: game in the six-card major", landyAnswered, {}, "AKJ432.KJ432.2.2", FOUR_SPADES,
         toLandyRebid, nullptr, answer},
    });
    // The DONT bidder's 2D (diamonds and a major) answered by 2NT: a minimum
    // names the major by the minor below it.
    const std::vector<sRespCall> dontAsked = {{ONE_NOTRUMP, 1}, {TWO_DIAMONDS, 84}, {P}, {TWO_NOTRUMPS, 85}, {P}};
    // Partner's 2NT of type 85 asks for the major; the range used is again the 12-16 set above.
    const std::string toDONTRebid = Letters(30, 'n') + "y";
    // The jack or the queen of diamonds is the whole difference: with A-J the hand is a minimum
    // and goes through the minor, with A-Q it bids its major at the three level.
    ExpectConvCalls({
        {"TP 12, longer hearts: 3C", dontAsked, {}, "2.KJ432.AJ432.32", THREE_CLUBS, toDONTRebid, nullptr, partner},
        {"TP 12, longer spades: 3D", dontAsked, {}, "KJ432.2.AJ432.32", THREE_DIAMONDS, toDONTRebid, nullptr,
         partner},
        {"TP 13, hearts: 3H", dontAsked, {}, "2.KJ432.AQ432.32", THREE_HEARTS, toDONTRebid, nullptr, partner},
        {"TP 13, spades: 3S", dontAsked, {}, "KJ432.2.AQ432.32", THREE_SPADES, toDONTRebid, nullptr, partner},
    });

    // The Landy advancer after the Landy bidder's rebid: the cheapest bid in
    // the longer major, hearts unless the spades have more points.
    auto landyRebid = [](int rebid) {
        // The rebid of the Landy bidder is the parameter: 3D asks for the better major at the
        // three level, 4C for the same at game.
        return std::vector<sRespCall>{{P}, {ONE_NOTRUMP, 1}, {TWO_CLUBS, 76}, {P},
                                      {TWO_DIAMONDS, 77}, {P}, {rebid, 78}, {P}};
    };
    const std::string toLandyAdvancer = Letters(28, 'n') + "y";
    // Length decides first, then the points in the two majors: K32 against 432 is three to nothing
    // and bids spades, K32 against K32 is a tie and goes to hearts, the cheaper bid.
    ExpectConvCalls({
        {"after 3D: longer hearts", landyRebid(THREE_DIAMONDS), {}, "32.K32.Q5432.432", THREE_HEARTS,
         toLandyAdvancer},
        {"after 3D: longer spades", landyRebid(THREE_DIAMONDS), {}, "432.32.Q5432.K32", THREE_SPADES,
         toLandyAdvancer},
        {"after 3D: equal, better spades", landyRebid(THREE_DIAMONDS), {}, "K32.432.Q432.432", THREE_SPADES,
         toLandyAdvancer},
        {"after 3D: equal, equal points: hearts", landyRebid(THREE_DIAMONDS), {}, "K32.K32.432.5432", THREE_HEARTS,
         toLandyAdvancer},
        {"after 4C: game in the longer major", landyRebid(FOUR_CLUBS), {}, "K432.32.Q5432.32", FOUR_SPADES,
         toLandyAdvancer},
    });

    // The DONT advancer after 2D - 2NT and the minimum's 3C (four hearts) or
    // 3D (four spades): partner has five diamonds, 8-10 HCP and 8-12 TP.
    auto dontMinimum = [](int rebid) {
        // The rebid 3C stands for hearts and 3D for spades, so the meanings passed along with it
        // have to name the matching major.
        return std::vector<sRespCall>{{P}, {ONE_NOTRUMP, 1}, {TWO_DIAMONDS, 84}, {P},
                                      {TWO_NOTRUMPS, 85}, {P}, {rebid, 86}, {P}};
    };
    // Takes the lower limit of partner's total points separately, so a row can raise the joint TP
    // without touching the joint HCP.
    auto majorShown = [](int major, int tp) {
        return [=](CMeaning& partner, CMeaning&) {
            partner.m_length[DIAMONDS] = {5, 13};
            partner.m_length[major] = {4, 13};
            partner.m_TP = {tp, 12};
        };
    };
    const std::string toDONTAdvancer = Letters(31, 'n') + "y";
    const sRange dontPartner{8, 10};
    // Joint figures use partner's lower limits. AK2.KQ32.32.AJ32 has 17, so 25 HCP, and four
    // hearts for the fit: 4H. AQ32.K32.K2.AQ32 has 18, so 26, but seven hearts between the hands:
    // 3NT. The 14 HCP hand is worth 4H on the same seven hearts because partner's TP limit is 12
    // in that row: 14 + 12 is 26 in points, but 14 + 8 only 22 in high cards.
    ExpectConvCalls({
        {"3C: four hearts, joint TP 26 and joint HCP 25: 4H", dontMinimum(THREE_CLUBS), {}, "AK2.KQ32.32.AJ32",
         FOUR_HEARTS, toDONTAdvancer, majorShown(HEARTS, 8), dontPartner},
        {"3C: three hearts and joint HCP 26: 3NT", dontMinimum(THREE_CLUBS), {}, "AQ32.K32.K2.AQ32", THREE_NOTRUMPS,
         toDONTAdvancer, majorShown(HEARTS, 8), dontPartner},
        {"3C: three hearts, joint TP 26 and joint HCP 22: 4H", dontMinimum(THREE_CLUBS), {}, "AK32.K32.2.KJ432",
         FOUR_HEARTS, toDONTAdvancer, majorShown(HEARTS, 12), dontPartner},
        {"3C: the diamond fit", dontMinimum(THREE_CLUBS), {}, "AQ32.32.K32.KQ32", THREE_DIAMONDS, toDONTAdvancer,
         majorShown(HEARTS, 8), dontPartner},
        {"3C: seven hearts and seven diamonds: the lower suit", dontMinimum(THREE_CLUBS), {}, "AQ32.K32.32.KQ32",
         THREE_DIAMONDS, toDONTAdvancer, majorShown(HEARTS, 8), dontPartner},
        {"3D: the diamond fit is bid already: pass", dontMinimum(THREE_DIAMONDS), {}, "32.AQ32.K32.KQJ2", P,
         toDONTAdvancer, majorShown(SPADES, 8), dontPartner},
        {"3D: the spade fit", dontMinimum(THREE_DIAMONDS), {}, "K432.AQ2.32.KQ32", THREE_SPADES, toDONTAdvancer,
         majorShown(SPADES, 8), dontPartner},
    });
}

// The two defences stand on separate pairs of nodes, the 33rd and 34th for Astro and the 37th and
// 38th for Brozel. In both, the first node is the advancer's answer and the second the rebid of
// the player who entered the auction.
TEST(ConvrespDefences, AstroAndBrozelAnswers)
{
    const std::vector<sRespCall> astro = {{ONE_NOTRUMP, 1}, {TWO_CLUBS, 87}, {P}};
    // Unlike the 2H below, the double names no suit, which is why the weak advancer relays to 2C
    // to hear it.
    const std::vector<sRespCall> brozelDouble = {{ONE_NOTRUMP, 1}, {DBL, 92}, {P}};
    const std::vector<sRespCall> brozelHearts = {{ONE_NOTRUMP, 1}, {TWO_HEARTS, 92}, {P}};
    // The Brozel rows add letters, as the family asks further questions about the bid: 'y' after
    // the double, "nyy" or "nyn" over two-suited bids and "nn" over 3D.
    const std::string toAstro = Letters(32, 'n') + "y", toBrozel = Letters(36, 'n') + "y";
    // Gives partner the four hearts that his 2H stands for; without it the fit of four opposite
    // four could not be counted.
    auto fourHearts = [](CMeaning& partner, CMeaning&) { partner.m_length[HEARTS] = {4, 13}; };
    // The double is left in with 12 HCP, and with the jack for the ace of clubs the hand has 9 and
    // relays. For the heart fit the own 11 and partner's lower limit of 18 make 29, so game is bid
    // at once. In the 2NT row K-Q doubleton beats five small diamonds.
    ExpectConvCalls({
        {"Astro: 11 HCP and both minors: 2NT", astro, {}, "K32.Q32.K32.A432", TWO_NOTRUMPS, toAstro, nullptr,
         {8, 12}},
        {"Astro: no fit, no values: the relay", astro, {}, "K432.32.K32.Q432", TWO_DIAMONDS, toAstro, nullptr,
         {8, 12}},
        {"Brozel double: ten HCP leave it in", brozelDouble, {}, "K32.Q32.K32.A432", P, toBrozel + "y"},
        {"Brozel double: nine relay to 2C", brozelDouble, {}, "K32.Q32.K32.J432", TWO_CLUBS, toBrozel + "y"},
        // The level of the fit by the joint points: 4H, not 3H by the own 11.
        {"Brozel: a heart fit with game values between them", brozelHearts, {}, "K32.KQ32.Q32.J32", FOUR_HEARTS,
         toBrozel + "nyy", fourHearts, {18, 20}},
        // Without values the minors go by their honours before their length.
        {"Brozel 2NT: five small diamonds, K-Q of clubs: 3C", {{ONE_NOTRUMP, 1}, {TWO_NOTRUMPS, 92}, {P}}, {},
         "J32.432.65432.KQ", THREE_CLUBS, toBrozel + "nyn", nullptr, {8, 12}},
        // Three-suited: the highest of the longest suits outside partner's.
        {"Brozel 3D: 4-4-1-4 and no values: 3S", {{ONE_NOTRUMP, 1}, {THREE_DIAMONDS, 92}, {P}}, {},
         "K432.Q432.2.J432", THREE_SPADES, toBrozel + "nn", nullptr, {8, 12}},
    });

    // The Astro bidder after partner's answer: five cards in the anchor
    // major, a pass in partner's suit or notrump, else the four-card suit.
    auto astroAnswered = [](int astroBid, int answer) {
        // Six calls put the Astro bidder on turn, who now knows partner's answer. Both the bid and
        // the answer vary, as 2C is anchored in hearts and 2D in spades.
        return std::vector<sRespCall>{{P}, {ONE_NOTRUMP, 1}, {astroBid, 87}, {P}, {answer, 88}, {P}};
    };
    const std::string toAstroRebid = Letters(33, 'n') + "y";
    // Five cards in the anchor major are bid again, even over 2NT, where this costs the three
    // level. With four, the answer is compared with the hand: a suit held long is passed, as are
    // 2NT with four spades and 2H with four hearts; otherwise the second suit is named. After 2C -
    // 2D a 4-4 hand in the majors goes back to hearts.
    ExpectConvCalls({
        {"2C - 2D: five hearts", astroAnswered(TWO_CLUBS, TWO_DIAMONDS), {}, "32.KQJ32.2.KJ432", TWO_HEARTS,
         toAstroRebid},
        {"2C - 2D: four hearts and long clubs", astroAnswered(TWO_CLUBS, TWO_DIAMONDS), {}, "2.KQJ3.32.KJ5432",
         THREE_CLUBS, toAstroRebid},
        {"2C - 2D: four hearts and long diamonds stay", astroAnswered(TWO_CLUBS, TWO_DIAMONDS), {},
         "2.KQJ3.KJ5432.32", P, toAstroRebid},
        {"2C - 2D: 4-4 in the majors name the hearts", astroAnswered(TWO_CLUBS, TWO_DIAMONDS), {},
         "KJ32.KQJ3.432.32", TWO_HEARTS, toAstroRebid},
        {"2D - 2H: four spades and five diamonds", astroAnswered(TWO_DIAMONDS, TWO_HEARTS), {}, "KQJ3.2.KJ432.432",
         THREE_DIAMONDS, toAstroRebid},
        {"2D - 2H: four hearts stay", astroAnswered(TWO_DIAMONDS, TWO_HEARTS), {}, "KQJ3.5432.KJ4.32", P,
         toAstroRebid},
        {"2D - 2NT: five spades still bid", astroAnswered(TWO_DIAMONDS, TWO_NOTRUMPS), {}, "KQJ32.2.KJ432.32",
         THREE_SPADES, toAstroRebid},
        {"2D - 2NT: four spades pass", astroAnswered(TWO_DIAMONDS, TWO_NOTRUMPS), {}, "KQJ3.2.KJ5432.32", P,
         toAstroRebid},
    });

    // The Brozel bidder after partner's answer: over the relay the single
    // suit (a pass with clubs), over 2NT the minor.
    auto brozelAnswered = [](int brozelBid, int answer) {
        // The same shape as the Astro helper, with types 92 and 93; a double is a valid first
        // parameter too.
        return std::vector<sRespCall>{{P}, {ONE_NOTRUMP, 1}, {brozelBid, 92}, {P}, {answer, 93}, {P}};
    };
    const std::string toBrozelRebid = Letters(37, 'n') + "y";
    // Over the relay the pass is the bid for clubs, so spades and diamonds must be named and clubs
    // must not. Over 2NT the two minors are compared by length, and equal length bids clubs even
    // when the diamonds have the honours, as in AJ32 against 5432.
    ExpectConvCalls({
        {"double - 2C: clubs pass", brozelAnswered(DBL, TWO_CLUBS), {}, "2.32.K32.AKJ5432", P, toBrozelRebid},
        {"double - 2C: spades", brozelAnswered(DBL, TWO_CLUBS), {}, "AKJ5432.32.K32.2", TWO_SPADES, toBrozelRebid},
        {"double - 2C: diamonds", brozelAnswered(DBL, TWO_CLUBS), {}, "2.32.AKJ5432.K32", TWO_DIAMONDS,
         toBrozelRebid},
        {"2S - 2NT: the clubs", brozelAnswered(TWO_SPADES, TWO_NOTRUMPS), {}, "KQJ32.2.432.AJ32", THREE_CLUBS,
         toBrozelRebid},
        {"2S - 2NT: equal minors bid clubs", brozelAnswered(TWO_SPADES, TWO_NOTRUMPS), {}, "KQJ32..AJ32.5432",
         THREE_CLUBS, toBrozelRebid},
        {"2S - 2NT: the diamonds", brozelAnswered(TWO_SPADES, TWO_NOTRUMPS), {}, "KQJ32.2.QJ432.32", THREE_DIAMONDS,
         toBrozelRebid},
    });
}

// Answers to a 3NT opening of type 126. The responder has to judge whether the other suits are
// held for nine tricks, and the opener later corrects partner's 4C to his real suit.
TEST(Convres2Gambling, AnswersAndCorrections)
{
    const std::vector<sRespCall> gambling = {{THREE_NOTRUMPS, 126}, {P}};
    // The fourth node of Convres2, behind the two relay nodes and the one for the rebid after
    // Puppet.
    const std::string toGambling = Letters(41, 'n') + "nnny";
    // With a guard in spades, hearts and clubs the hand passes 3NT. Three ace-kings outside
    // diamonds reach the grand slam, a solid heart suit plays game in hearts without help, and a
    // hand without stoppers runs to 4C without knowing which minor partner has.
    ExpectConvCalls({
        {"three suits held once: pass", gambling, {}, "K32.Q32.32.KJ432", P, toGambling},
        {"three aces and twelve quick tricks: 7NT", gambling, {}, "AK2.AK2.32.AK432", SEVEN_NOTRUMPS, toGambling},
        {"a self-sufficient heart suit", gambling, {}, "2.AKQJT98.32.432", FOUR_HEARTS, toGambling},
        {"nothing: 4C to pass or correct", gambling, {}, "5432.5432.32.432", FOUR_CLUBS, toGambling},
    });
    // The opener acts again over 4C of type 127: the contract is already right for clubs, so one
    // hand passes and the other moves one step to diamonds.
    const std::vector<sRespCall> corrected = {{P}, {THREE_NOTRUMPS, 126}, {P}, {FOUR_CLUBS, 127}, {P}};
    sConvAuction clubs(corrected);
    EXPECT_EQ(WalkConvresp(clubs, "2.32.32.AKQJ5432").call, P);
    // A second auction from the same calls, so that the two hands are judged independently of each
    // other.
    sConvAuction diamonds(corrected);
    EXPECT_EQ(WalkConvresp(diamonds, "2.32.AKQJ5432.32").call, FOUR_DIAMONDS);
}

// The transfers to the minors, from the opener's acceptance to the responder's placing of the
// contract. A super-acceptance uses the bid between the transfer and its completion: 2NT for clubs
// and 3C for diamonds.
TEST(Convres2MinorTransfers, CompletionAndSuperAcceptance)
{
    const std::vector<sRespCall> clubs = {{ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 135}, {P}};
    // The agreement is one value of the slot for minor responses to 1NT, not a switch of its own,
    // so both values name the transfers as well.
    const tSlotValues superOn = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}};
    const tSlotValues superOff = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}};
    // The tenth node of Convres2; the letter that follows in the rows is 'y' for a
    // super-acceptance and 'n' for the completion.
    const std::string toTransfers = Letters(41, 'n') + Letters(9, 'n') + "y";
    // The first two hands both have 17 HCP; the king in clubs super-accepts and the queen does
    // not. Five clubs need neither the king nor a maximum: the third hand has 13 HCP and
    // super-accepts on length, unless the card says that it is not played.
    ExpectConvCalls({
        {"K-x-x and a maximum super-accept", clubs, superOn, "A32.AQ32.KJ2.K32", TWO_NOTRUMPS, toTransfers + "y"},
        {"Q-x-x completes", clubs, superOn, "A32.AQ32.KQ2.Q32", THREE_CLUBS, toTransfers + "n"},
        {"five clubs always super-accept", clubs, superOn, "A2.A32.K32.Q5432", TWO_NOTRUMPS, toTransfers + "y"},
        {"no super-acceptance played", clubs, superOff, "A2.A32.K32.Q5432", THREE_CLUBS, toTransfers + "n"},
    });

    // A 15-17 notrump super-accepts with 16 HCP and TP 17, the top of its
    // range, but not below either.
    const std::vector<sRespCall> diamonds = {{ONE_NOTRUMP, 1}, {P}, {TWO_NOTRUMPS, 135}, {P}};
    // High cards and total points both have to be there: 15 HCP with TP 17 completes, and so does
    // 16 with TP 16. The rules are the same for diamonds, where the honour is looked for in that
    // suit.
    ExpectConvCalls({
        {"K-x-x, 16 HCP, TP 17", clubs, superOn, "AJ32.A2.KJ32.K32", TWO_NOTRUMPS, toTransfers + "y"},
        {"Q-x-x, 16 HCP, TP 17", clubs, superOn, "AQ32.A2.KJ32.Q32", THREE_CLUBS, toTransfers + "n"},
        {"four clubs, 16 HCP, TP 17", clubs, superOn, "AJ32.A2.KJ2.K432", TWO_NOTRUMPS, toTransfers + "y"},
        {"four clubs, 16 HCP, TP 16", clubs, superOn, "AJ32.AJ2.QJ2.K32", THREE_CLUBS, toTransfers + "n"},
        {"four clubs, 15 HCP, TP 17", clubs, superOn, "AJ32.A.QJ32.K432", THREE_CLUBS, toTransfers + "n"},
        {"diamonds: K-x-x, 16 HCP, TP 17", diamonds, superOn, "AJ32.A2.K32.KJ32", THREE_CLUBS, toTransfers + "y"},
        {"diamonds: below the maximum", diamonds, superOn, "AJ32.A2.Q32.KJ32", THREE_DIAMONDS, toTransfers + "n"},
        {"diamonds: no super-acceptance played", diamonds, superOff, "AJ32.A2.KJ32.K32", THREE_DIAMONDS,
         toTransfers + "n"},
    });

    // The transfer bidder after the super-acceptance (his HCP and the
    // notrump's lower limit, 15) and after a plain completion.
    const std::vector<sRespCall> superAccepted = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 135},
                                                  {P}, {TWO_NOTRUMPS, 136}, {P}};
    // Here the opener has completed with 3C of type 137, which says less about his hand, so the
    // responder needs more to go on.
    const std::vector<sRespCall> completed = {{P}, {ONE_NOTRUMP, 1}, {P}, {TWO_SPADES, 135},
                                              {P}, {THREE_CLUBS, 137}, {P}};
    // Changing the system changes the responder's methods: the Forum D rows show shape where the
    // others settle the contract.
    const tSlotValues forumD = {{BIDDING_SYSTEM, FORUM_D}};
    // The 11th node of Convres2 for the super-accepted transfer; the completed one has the 12th.
    const std::string toSuper = Letters(41, 'n') + Letters(10, 'n') + "y";
    const std::string toCompleted = Letters(41, 'n') + Letters(11, 'n') + "y";
    // After a super-acceptance 8 HCP are enough for 3NT, or for 5C with a void. With 7 it depends
    // on the clubs: headed by the ace they play 5C at a joint TP of 27 but stop in 3C at 25, and
    // K-J is sent to 3NT. After a plain completion nine facing 15 pass, while Forum D goes on to
    // 4C with the identical hand.
    ExpectConvCalls({
        {"8 HCP: 3NT", superAccepted, {}, "32.J32.K32.KJ432", THREE_NOTRUMPS, toSuper + "n"},
        {"8 HCP and a void: 5C", superAccepted, {}, ".J432.K32.KJ5432", FIVE_CLUBS, toSuper + "n"},
        {"7 HCP, clubs headed by the ace, joint TP 27, shortness: 5C", superAccepted, {}, ".2.QJ32.A8765432",
         FIVE_CLUBS, toSuper + "n"},
        {"the same with K-J of clubs: 3NT", superAccepted, {}, ".2.QJ32.KJ765432", THREE_NOTRUMPS, toSuper + "n"},
        {"7 HCP, ace-headed clubs, joint TP 25: 3C", superAccepted, {}, "2.J3.Q432.A65432", THREE_CLUBS,
         toSuper + "n"},
        {"10 HCP, joint TP 25: 3NT", superAccepted, {}, "32.Q32.K32.AJ432", THREE_NOTRUMPS, toSuper + "ynn"},
        {"11 HCP and a void, joint TP 29: 5C", superAccepted, {}, ".K32.A432.KJ5432", FIVE_CLUBS, toSuper + "ynn"},
        {"Forum D, 5-5 in the minors: 3D", superAccepted, forumD, "2.32.AQ432.KJ432", THREE_DIAMONDS,
         toSuper + "yy"},
        {"Forum D, six clubs and five diamonds: 4D", superAccepted, forumD, ".32.KQ432.AJ5432", FOUR_DIAMONDS,
         toSuper + "yy"},
        {"Forum D, three hearts and a singleton spade: 3H", superAccepted, forumD, "2.K32.AQ32.K5432", THREE_HEARTS,
         toSuper + "yy"},
        {"completed, 9 HCP facing 15: pass", completed, {}, "32.Q32.K32.KJ432", P, toCompleted + "y"},
        {"completed, Forum D, 9 HCP facing 15: on", completed, forumD, "32.Q32.K32.KJ432", FOUR_CLUBS,
         toCompleted + "ny"},
    });
    // Joint TP 32 after the super-acceptance: the slam chart goes on.
    sConvAuction slam(superAccepted);
    // The hand has 14 HCP, a void and six clubs opposite the shown fit, so it is too strong for
    // the game bids above.
    const sRespChoice slamTry = slam.mChoose(".K32.AQ32.KQ5432");
    // Only the beginning of the path is fixed: the letters behind it come from the slam chart and
    // may change with that chart.
    EXPECT_EQ(slamTry.path.substr(0, toSuper.size() + 3), toSuper + "yny");
    EXPECT_EQ(slamTry.call, FOUR_NOTRUMPS);
}

// The short suit is shown by steps over the ask, and so the same singleton has another bid after
// 3NT than after 3S.
TEST(ConvrespSlam, BergenAskNamesTheShortSuit)
{
    // 1H - 3S (a singleton somewhere) - 3NT asks; 1S - 3H - 3S asks.
    const std::vector<sRespCall> hearts = {{ONE_HEART, 1}, {P}, {THREE_SPADES, 102}, {P}, {THREE_NOTRUMPS, 103}, {P}};
    // With spades as the opened suit the ask is 3S, one step lower than the 3NT of the heart
    // auction.
    const std::vector<sRespCall> spades = {{ONE_SPADE, 1}, {P}, {THREE_HEARTS, 102}, {P}, {THREE_SPADES, 103}, {P}};
    const std::string path = Letters(35, 'n') + "y";
    // After 3NT clubs and diamonds are named as they are, and 4H covers a singleton spade. After
    // 3S the answers begin with 3NT for clubs and 4C for diamonds. A void without a singleton
    // takes 4H in the first auction and 4D in the second.
    ExpectConvCalls({
        {"after 3NT, a singleton club: 4C", hearts, {}, "K32.KJ32.A5432.2", FOUR_CLUBS, path},
        {"after 3NT, a singleton diamond: 4D", hearts, {}, "K32.KJ32.2.A5432", FOUR_DIAMONDS, path},
        {"after 3NT, a singleton spade: 4H", hearts, {}, "2.KJ32.A432.K432", FOUR_HEARTS, path},
        {"after 3NT, a void and no singleton: 4H", hearts, {}, "KJ3.K5432.A5432.", FOUR_HEARTS, path},
        {"after 3S, a singleton club: 3NT", spades, {}, "KJ32.K32.A5432.2", THREE_NOTRUMPS, path},
        {"after 3S, a singleton diamond: 4C", spades, {}, "KJ32.K32.2.A5432", FOUR_CLUBS, path},
        {"after 3S, a void and no singleton: 4D", spades, {}, "KJ32.K432.A5432.", FOUR_DIAMONDS, path},
    });
}

// Drury and reverse Drury exchange the meaning of 2D: after type 44 it is the minimum, after type
// 47 the full opening. The test runs both through the opener's answer and the responder's rebid,
// then disturbs the auction over 2C.
TEST(ConvrespDrury, AnswersAndRebids)
{
    const std::vector<sRespCall> drury = {{ONE_HEART, 1}, {P}, {TWO_CLUBS, 44}, {P}};
    const std::vector<sRespCall> druryOverSpades = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 44}, {P}};
    // The auction differs from the one above in nothing but the type, so the type alone selects
    // the other scheme.
    const std::vector<sRespCall> reverse = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 47}, {P}};
    // The leading pass makes the Drury bidder a passed hand; after seven calls he is to act over
    // the answer 2H.
    const std::vector<sRespCall> answered = {{P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 44}, {P}, {TWO_HEARTS, 45}, {P}};
    const std::vector<sRespCall> reverseAnswered = {{P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 47}, {P}, {TWO_DIAMONDS, 48},
                                                    {P}};
    // Drury holds the 12th and 13th nodes, reverse Drury the 14th and 15th, answer before rebid in
    // both.
    const std::string toDrury = Letters(11, 'n') + "y", toReverse = Letters(13, 'n') + "y";
    // In the answers "ny" is the path of 2D in both schemes, "nny" the one of four hearts after a
    // spade opening, and "nnn" the return to the major. K32.AQ432.K32.32 answers 2D to Drury; with
    // the queen of diamonds added it rebids 2H.
    ExpectConvCalls({
        {"Drury: a minimum answers 2D", drury, {}, "K32.AQ432.K32.32", TWO_DIAMONDS, toDrury + "ny"},
        {"Drury: a full opening rebids the major", drury, {}, "K32.AQ432.KQ2.32", TWO_HEARTS, toDrury + "nnn"},
        {"Drury after 1S: four hearts and a full opening", druryOverSpades, {}, "AQ432.KQ32.K2.32", TWO_HEARTS,
         toDrury + "nny"},
        {"reverse Drury: a full opening answers 2D", reverse, {}, "AQ432.K32.KQ2.32", TWO_DIAMONDS, toReverse + "ny"},
        {"reverse Drury: a minimum rebids the major", reverse, {}, "AQ432.K32.K32.32", TWO_SPADES, toReverse + "nnn"},
        {"after 2H: four hearts and 12 bid game in hearts", answered, {}, "K32.KQ32.A32.432", FOUR_HEARTS,
         Letters(12, 'n') + "ynyn"},
        {"after 2H: equal majors and 11 invite in spades", answered, {}, "K32.K32.A32.5432", THREE_SPADES,
         Letters(12, 'n') + "ynyn"},
        {"reverse, after 2D: three spades and four hearts bid 2H", reverseAnswered, {}, "K32.KJ32.A32.432",
         TWO_HEARTS, Letters(14, 'n') + "yyn"},
    });

    // The opener's strength: 13 TP is a minimum, 14 a full opening.
    ExpectConvCalls({
        {"Drury, 13 TP: 2D", drury, {}, "K32.AQ432.KJ2.32", TWO_DIAMONDS, toDrury + "ny"},
        {"Drury, 14 TP: 2H", drury, {}, "K32.AQ432.K32.Q2", TWO_HEARTS, toDrury + "nnn"},
        {"Drury after 1S, 13 TP: 2D", druryOverSpades, {}, "AQ432.K32.KJ2.32", TWO_DIAMONDS, toDrury + "ny"},
        {"Drury after 1S, 14 TP and four hearts: 2H", druryOverSpades, {}, "AQ432.KJ32.K3.32", TWO_HEARTS,
         toDrury + "nny"},
        {"reverse Drury, 13 TP: 2S", reverse, {}, "AQ432.K32.KJ2.32", TWO_SPADES, toReverse + "nnn"},
        {"reverse Drury, 13 TP and four hearts: 2H", reverse, {}, "AQ432.K432.K2.32", TWO_HEARTS, toReverse + "nny"},
        {"reverse Drury, 14 TP and four hearts: 2D", reverse, {}, "AQ432.KJ32.K3.32", TWO_DIAMONDS, toReverse + "ny"},
    });

    // The Drury bidder's rebid: two cards in the major and six clubs show
    // the clubs; three in the major support it.
    const std::vector<sRespCall> minimum = {{P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 44}, {P}, {TWO_DIAMONDS, 45}, {P}};
    // 2D here has type 45, the minimum of plain Drury, so the responder picks the cheapest safe
    // partial.
    const std::vector<sRespCall> reverseHearts = {{P}, {ONE_SPADE, 1}, {P}, {TWO_CLUBS, 47}, {P}, {TWO_HEARTS, 48},
                                                  {P}};
    // The letters after these show what was answered, 'y' for 2D and "ny" for 2H, and then, for
    // plain Drury, whether the hand shows its own clubs.
    const std::string afterDrury = Letters(12, 'n') + "y", afterReverse = Letters(14, 'n') + "y";
    // Showing the clubs needs two spades and six clubs. Over 2H the hearts are checked as well:
    // three still allow 3C, four raise to 3H instead. In reverse Drury after 2D the strength and
    // the spades set the level: 10 TP bid 2S, 12 bid 2NT with three spades and 3S with four.
    ExpectConvCalls({
        {"after 2D: two spades and six clubs: 3C", minimum, {}, "32.K32.Q2.KQ5432", THREE_CLUBS, afterDrury + "yy"},
        {"after 2D: three spades: 2S", minimum, {}, "432.K3.Q2.KQ5432", TWO_SPADES, afterDrury + "yn"},
        {"after 2H: two spades, three hearts and six clubs: 3C", answered, {}, "32.K32.Q2.KQ5432", THREE_CLUBS,
         afterDrury + "nyy"},
        {"after 2H: four hearts are too many for 3C", answered, {}, "32.K432.2.KQ5432", THREE_HEARTS,
         afterDrury + "nyn"},
        {"after 2H: three spades and two hearts: 3S", answered, {}, "432.K3.Q2.KQ5432", THREE_SPADES,
         afterDrury + "nyn"},
        {"reverse, after 2D: 10 TP: 2S", reverseAnswered, {}, "K32.K32.A32.5432", TWO_SPADES, afterReverse + "yn"},
        {"reverse, after 2D: 12 TP and three spades: 2NT", reverseAnswered, {}, "K32.K32.A32.Q432", TWO_NOTRUMPS,
         afterReverse + "yn"},
        {"reverse, after 2D: 12 TP and four spades: 3S", reverseAnswered, {}, "K432.K32.A32.Q32", THREE_SPADES,
         afterReverse + "yn"},
        {"reverse, after 2H: equal majors: 2S", reverseHearts, {}, "K32.K32.A32.5432", TWO_SPADES,
         afterReverse + "nyn"},
        {"reverse, after 2H: more hearts: pass", reverseHearts, {}, "K32.K432.A32.432", P, afterReverse + "nyn"},
    });

    // RHO acted over 2C: a minimum passes.
    sConvAuction disturbed({{ONE_HEART, 1}, {P}, {TWO_CLUBS, 44}, {TWO_DIAMONDS}});
    // The same hand answered 2D in the quiet auction. That bid has gone to RHO, and the pass now
    // says minimum without it.
    EXPECT_EQ(WalkConvresp(disturbed, "K32.AQ432.K32.32").call, P);
    // RHO doubled 2C: 13 TP passes; with 14 the opener's rebid module bids.
    const std::vector<sRespCall> doubled = {{ONE_HEART, 1}, {P}, {TWO_CLUBS, 44}, {DBL}};
    // The final 'y' is the question that decides between passing and going on; 13 TP ends here.
    ExpectConvCalls({{"doubled, 13 TP: pass", doubled, {}, "K32.AQ432.KJ2.32", P, toDrury + "yy"}});
    sConvAuction handedOver(doubled);
    // One point more, 14 TP, and Convresp gives the decision to the module for the opener's
    // rebids.
    const sRespChoice rebid = handedOver.mChoose("K32.AQ432.K32.Q2");
    // The call is made elsewhere, but the chart reported is still the one that took the position.
    EXPECT_EQ(rebid.chart, "Convresp");
    // The prefix ends at the 'n' where the hand-over happens; what follows belongs to the other
    // module.
    EXPECT_EQ(rebid.path.substr(0, toDrury.size() + 2), toDrury + "yn");
    // Which bid the rebid module finds is left open, so that its tuning does not break this test;
    // what matters is that 14 TP does not pass.
    EXPECT_NE(rebid.call, P);
}

// Answers to a 2D opening that has shown both majors, then the opener's replies to the 2NT ask and
// to partner's other bids. Since the opener's shape is known exactly, the responder can count each
// fit at once.
TEST(ConvrespFlannery, AnswersAndRebids)
{
    const std::vector<sRespCall> flannery = {{TWO_DIAMONDS, 41}, {P}};
    // The 2NT ask has type 42, the type that the helper near the end puts on partner's other
    // answers as well.
    const std::vector<sRespCall> asked = {{P}, {TWO_DIAMONDS, 41}, {P}, {TWO_NOTRUMPS, 42}, {P}};
    const std::string toFlannery = Letters(9, 'n') + "y";
    // The opening has shown five hearts, four spades and 11-15.
    auto shape = [](CMeaning& partner, CMeaning&) {
        // Exact lengths, lower and upper limit alike, so three hearts make eight between the hands
        // and two make seven.
        partner.m_length[HEARTS] = {5, 5};
        partner.m_length[SPADES] = {4, 4};
    };
    const sRange opening{11, 15};
    // With a heart fit the TP choose the level: up to 9 bid 2H, 10 to 12 bid 3H, 13 to 16 bid game
    // and 17 asks with 2NT. At game the side that should declare matters: without a tenace to
    // protect the responder bids 4C for hearts or 4D for spades and lets the opener play it.
    // K432.Q32 makes eight cards in both majors, and the tie goes to spades.
    ExpectConvCalls({
        {"14 HCP without a fit: notrump", flannery, {}, "K32.32.AQJ32.KQ2", THREE_NOTRUMPS, toFlannery + "y", shape,
         opening},
        {"three hearts and TP 8: 2H", flannery, {}, "32.K32.Q5432.Q32", TWO_HEARTS, toFlannery + "nyn", shape,
         opening},
        {"three hearts and TP 10: 3H", flannery, {}, "32.K32.A5432.Q32", THREE_HEARTS, toFlannery + "nyn", shape,
         opening},
        {"three hearts and TP 18: 2NT asks", flannery, {}, "A2.K32.AK432.K32", TWO_NOTRUMPS, toFlannery + "nyy", shape,
         opening},
        // The level's boundaries: TP 9, 10, 12, 13 and 17.
        {"TP 9: 2H", flannery, {}, "32.K32.K5432.Q32", TWO_HEARTS, toFlannery + "nyn", shape, opening},
        {"TP 12: 3H", flannery, {}, "32.A32.A5432.K32", THREE_HEARTS, toFlannery + "nyn", shape, opening},
        {"TP 13, no tenace: 4C, the opener declares", flannery, {}, "Q32.Q32.A5432.A2", FOUR_CLUBS,
         toFlannery + "nyn", shape, opening},
        {"TP 13, a king alone in clubs: 4H", flannery, {}, "Q2.K32.A5432.K32", FOUR_HEARTS, toFlannery + "nyn", shape,
         opening},
        {"TP 13, ace-jack of clubs: 4H", flannery, {}, "32.Q32.AJ432.AJ2", FOUR_HEARTS, toFlannery + "nyn", shape,
         opening},
        {"TP 16, ace-queen of diamonds: 4H", flannery, {}, "A2.K32.AQ432.Q32", FOUR_HEARTS, toFlannery + "nyn", shape,
         opening},
        {"TP 17: 2NT asks", flannery, {}, "A2.K32.AK432.Q32", TWO_NOTRUMPS, toFlannery + "nyy", shape, opening},
        // 4-3 in the majors: eight of each between them, and spades win the tie.
        {"four spades, three hearts, TP 10: 3S", flannery, {}, "K432.Q32.A432.32", THREE_SPADES, toFlannery + "nyn",
         shape, opening},
        {"spades at game without a tenace: 4D", flannery, {}, "Q432.Q32.A432.A2", FOUR_DIAMONDS, toFlannery + "nyn",
         shape, opening},
        {"14 HCP with three hearts takes the fit", flannery, {}, "K32.Q32.AQ32.K32", FOUR_HEARTS, toFlannery + "nyn",
         shape, opening},
        {"six diamonds, short majors: pass", flannery, {}, "432.2.QJ8432.K32", P, toFlannery + "nn", shape, opening},
    });
    // The 11th node, behind the answer's own at the 10th.
    const std::string toRebid = Letters(10, 'n') + "y";
    // The opener describes his minors: a three-card minor is bid at the three level and a
    // four-card minor one level higher, so 4-5-4-0 bids 4C and not 3C. With 4-5-2-2 he has no
    // minor to show, and the strength and the honours in the doubletons choose among 3H, 3S and
    // 3NT.
    ExpectConvCalls({
        {"4-5-3-1 shows the three clubs", asked, {}, "AQ32.KQ432.2.432", THREE_CLUBS, toRebid + "yy"},
        {"4-5-2-2 with 12: 3H", asked, {}, "AQ32.KQ432.32.32", THREE_HEARTS, toRebid + "ynny"},
        {"4-6-3-0 shows the three clubs", asked, {}, "AQ32.KQ5432..432", THREE_CLUBS, toRebid + "yy"},
        {"4-5-1-3 shows the three diamonds", asked, {}, "AQ32.KQ432.432.2", THREE_DIAMONDS, toRebid + "yy"},
        {"4-5-4-0 shows the four clubs", asked, {}, "AQ32.KQ432..5432", FOUR_CLUBS, toRebid + "yny"},
        {"4-5-2-2, 13 and both minors held: 3NT", asked, {}, "AQ32.KQ432.J2.Q2", THREE_NOTRUMPS, toRebid + "ynnn"},
        {"4-5-2-2, 13 and small diamonds: 3S", asked, {}, "AQ32.KQ432.32.K2", THREE_SPADES, toRebid + "ynnn"},
    });
    // Partner's notrump bids and invitations, by the opener's strength.
    auto over = [](int call) {
        // Partner's answer is the parameter, and the opener is to act after it.
        return std::vector<sRespCall>{{P}, {TWO_DIAMONDS, 41}, {P}, {call, 42}, {P}};
    };
    // The higher partner's notrump bid, the more the opener needs to go on: 13 accept 4NT, and 5NT
    // asks for the grand with 13 but gets six from 12, while 6NT is raised with 15 alone. Changing
    // a jack of diamonds to the queen makes 12 into 13. The 3H invitation works on TP: Q32 in
    // diamonds gives 15 and passes, K32 gives 16 and bids game.
    ExpectConvCalls({
        {"4NT with 12: pass", over(FOUR_NOTRUMPS), {}, "AQ32.KQ432.J2.32", P, toRebid + "ny"},
        {"4NT with 13: 6NT", over(FOUR_NOTRUMPS), {}, "AQ32.KQ432.Q2.32", SIX_NOTRUMPS, toRebid + "ny"},
        {"5NT with 12: 6NT", over(FIVE_NOTRUMPS), {}, "AQ32.KQ432.J2.32", SIX_NOTRUMPS, toRebid + "ny"},
        {"5NT with 13: 7NT", over(FIVE_NOTRUMPS), {}, "AQ32.KQ432.Q2.32", SEVEN_NOTRUMPS, toRebid + "ny"},
        {"6NT with 14: pass", over(SIX_NOTRUMPS), {}, "AQ32.KQ432.K2.32", P, toRebid + "ny"},
        {"6NT with 15: 7NT", over(SIX_NOTRUMPS), {}, "AQ32.KQ432.K2.J2", SEVEN_NOTRUMPS, toRebid + "ny"},
        {"the transfer to hearts completed", over(FOUR_CLUBS), {}, "AQ32.KQ432.32.32", FOUR_HEARTS, toRebid + "nnny"},
        {"the sign-off in 2S stands", over(TWO_SPADES), {}, "AQ32.KQ432.K2.J2", P, toRebid + "nny"},
        {"the 3H invitation with TP 15: pass", over(THREE_HEARTS), {}, "AQ32.KQ432.Q32.2", P, toRebid + "nnnny"},
        {"the 3H invitation with TP 16: 4H", over(THREE_HEARTS), {}, "AQ32.KQ432.K32.2", FOUR_HEARTS,
         toRebid + "nnnny"},
    });
}
