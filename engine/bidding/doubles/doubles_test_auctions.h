// The auctions the doubles and notrump-continuation tests start from: calls
// with the types and meanings other charts' explanations give them.
#pragma once

#include <vector>

#include "engine/bidding/responses/resp_test_fixture.h"

// Partner's notrump opening (15 to 17 points, balanced); `more` adds what a
// later call of the same player shows, since the test table keeps the last
// call's meaning as the player's. The later calls are artificial: no suit
// is marked shown.
inline tShows NotrumpShows(tShows more = nullptr, sRange points = {15, 17})
{
    return [=](CMeaning& m) {
        m.m_TP = points;
        m.m_HCP = points;
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            m.m_length[suit] = sRange{2, 5};
            m.m_strainShown[suit] = false;
        }
        if (more) more(m);
    };
}

inline sRespCall NotrumpOpening(int call = ONE_NOTRUMP, sRange points = {15, 17})
{
    return {call, TYPE_OPENING_BID, NotrumpShows(nullptr, points)};
}

// A call of the notrump opener that keeps his opening's meaning and adds
// `more`.
inline sRespCall OpenerCall(int call, int type, tShows more = nullptr, sRange points = {15, 17})
{
    return {call, type, NotrumpShows(more, points)};
}

// A call that shows nothing (an opponent's pass, a double).
inline sRespCall Plain(int call, int type = TYPE_NONE) { return {call, type, [](CMeaning&) {}}; }

// The length range of one suit.
inline tShows Length(int suit, int least, int most = 13)
{
    return [=](CMeaning& m) { m.m_length[suit] = sRange{least, most}; };
}

// An artificial call that shows nothing of its own (Stayman's 2C).
inline sRespCall Artificial(int call, int type)
{
    return {call, type, [](CMeaning& m) {
                for (int strain = CLUBS; strain <= NOTRUMP; ++strain) m.m_strainShown[strain] = false;
            }};
}

// A take-out double of an opening: type 24, an opening hand.
inline sRespCall TakeoutDouble(int minHCP = 12)
{
    return {DBL, TYPE_TAKEOUT_DOUBLE, [=](CMeaning& m) {
                m.m_TP.m_min = minHCP;
                m.m_HCP.m_min = minHCP;
            }};
}

// An auction from `dealer` with the calls given; South acts next. `theirs`
// are agreements of East-West alone.
struct sDealtArgs {
    sAgreements ours;
    ePlayer dealer;
    std::vector<sRespCall> calls;
    sAgreements theirs = {};
};

struct sDealtAuction : sResponseAuction {
    explicit sDealtAuction(sDealtArgs const& a) : sResponseAuction(a.ours)
    {
        table.m_dealer = a.dealer;
        for (auto const& [slot, value] : a.theirs.m_slots) mSet(EAST_WEST, slot, value);
        for (sRespCall const& c : a.calls) mCall(c);
    }
};

// One row of a table of calls the chart makes: the auction and the hand ->
// the call, which its own explanation must hold.
struct sHeldCallCase {
    const char* what;
    sDealtArgs auction;
    const char* hand;
    int call;
};

inline void ExpectCallsHeldByTheirExplanations(std::vector<sHeldCallCase> const& cases)
{
    for (sHeldCallCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sDealtAuction auction(c.auction);
        EXPECT_EQ(auction.mCallOutsideItsExplanation(c.hand), std::make_pair(c.call, std::string()));
    }
}
