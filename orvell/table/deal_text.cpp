/*
 * Builds one string from top to bottom out of numbered texts and the facts given, and notes the
 * colour runs as positions in that string. Because a run is recorded while the text grows, text
 * may only be appended afterwards; inserting or removing anything earlier would shift the colours.
 * The helpers return pieces of text, and the builder decides from the table state which sections
 * appear.
 */
#include "orvell/table/deal_text.h"

#include "engine/model/calls.h"
#include "kit/localization.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace {

constexpr int kNewStyleDeal = 2616;
constexpr int kOldStyleDeal = 2617;
constexpr int kNotAvailable = 2620;
constexpr int kLibraryDeal = 2581;
constexpr int kDealerLine = 7229;
constexpr int kVulLine = 7230;
constexpr int kTricksNS = 7232;
constexpr int kTricksEW = 7234;
constexpr int kHandsRotated = 2533;
constexpr int kDealsConsidered = 9055;
constexpr int kConsideredCount = 9056;

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A numbered format with one "%s", "%d" or "%@" filled in.
QString Fill(int id, QString const& value) {
    QString text = Text(id);
    // Each mark is two characters long, which the replace below relies on. Only the first mark
    // found is filled, and a text without one gets the value appended.
    for (char const* mark : {"%s", "%d", "%@"}) {
        int const at = text.indexOf(QLatin1String(mark));
        if (at >= 0) return text.replace(at, 2, value);
    }
    return text + value;
}

QString Decimal(double value) { return QString::number(value, 'f', 2); }

// "Number of deals" and "considered: n" when deals were considered.
QString ThinkingHeader(int dealsConsidered) {
    // Zero or a negative count gives an empty string, so the caller adds only its blank line.
    if (dealsConsidered <= 0) return QString();
    return Text(kDealsConsidered) + "\n" + Fill(kConsideredCount, QString::number(dealsConsidered)) + "\n";
}

bool ThinkingShown(sDealTextFacts const& f, ePlayer dataSeat) {
    if (f.displayThinking == 2) return true;
    // The range test on toAct must come before it is used as an index, since it can be NO_PLAYER.
    // The data must also belong to the seat on turn, so another seat's thinking is not shown.
    return f.displayThinking == 1 && f.toAct >= NORTH && f.toAct <= WEST && f.handShown[f.toAct] &&
           f.toAct == dataSeat;
}

}  // namespace

int uFirstRedSuitSymbol(QString const& text) {
    for (int i = 0; i < text.size(); ++i) {
        // The index counts UTF-16 units, as QString positions do, so it can be added directly to a
        // text length.
        char16_t const c = text[i].unicode();
        if (c == u'\u2665' || c == u'\u2666' || c == u'\u2661' || c == u'\u2662') return i;
    }
    return -1;
}

sDealText uBuildDealText(sDealTextFacts const& f) {
    sDealText out;
    QString& t = out.text;

    QString const n1 = f.hasTable
                           ? OrvellUtils::NewDealNumberToString(f.newDealNumber, f.cardScale == 1 ? 2 : 3).ToQString()
                           : Text(kNotAvailable);
    t = Text(kNewStyleDeal) + "\n" + n1;

    QString n2;
    // The first match wins: a tournament's text, then the library text, then the old number, where
    // 0 counts as having none.
    if (f.tournament) {
        n2 = f.tournamentNumberText;
    } else if (f.pplStage != 0) {
        n2 = Text(kLibraryDeal);
    } else if (f.hasTable && f.oldDealNumber != 0) {
        n2 = QString::number(f.oldDealNumber);
    } else {
        n2 = Text(kNotAvailable);
    }
    t += "\n\n" + Text(kOldStyleDeal) + "\n" + n2;

    if (f.hasTable && f.dealer >= NORTH && f.dealer <= WEST) {
        t += "\n\n" + Fill(kDealerLine, Text(OrvellUtils::kSeatNames + f.dealer));
        t += "\n" + Fill(kVulLine, Text(OrvellUtils::kVulnerabilityNames + OrvellUtils::uGetVul(f.nsVulnerable, f.ewVulnerable)));
    }

    int const S = f.state;
    if (f.hasTable && (S == 6 || S == 7 || S == 8 || S == 11)) {
        t += "\n\n" + NBundleString(QStringLiteral("Contract:")) + "\n";
        QString const contract =
            OrvellUtils::ContractToString(f.contract, f.declarer, f.doubling, DOUBLING_ABBREVIATED, false).ToQString();
        int const red = uFirstRedSuitSymbol(contract);
        // Recorded before the contract is appended, while t.size() is still the contract's
        // starting position. With 80 characters so far and the symbol at index 1, the run is 81 to
        // 82, its end exclusive.
        if (red >= 0) out.runs.push_back({kColorRunRed, static_cast<int>(t.size()) + red, static_cast<int>(t.size()) + red + 1});
        t += contract;
        t += "\n\n" + Fill(kTricksNS, QString::number(f.tricksNS)) + "\n" + Fill(kTricksEW, QString::number(f.tricksEW));
        if (f.rotation != 0) {
            // The mask keeps the offset within 0 to 3, so a rotation of 1 reads text 2534 and one
            // of 3 reads 2536.
            t += "\n\n" + Text(kHandsRotated) + "\n" + Text(kHandsRotated + (f.rotation & 3)) + "\n";
        }
    }

    bool const thinking = f.displayThinking != 0 && !f.thinkingHidden;
    if (thinking && (S == 3 || S == 4)) {
        sBiddingDecisionData const& data = f.bidding;
        t += "\n\n" + ThinkingHeader(data.m_dealsConsidered);
        if (ThinkingShown(f, data.m_player)) {
            // Writes at most 36 lines, whatever m_count says. A candidate scored on 12 deals with
            // an average of 3.5 ends in "(12): 3.50".
            for (int i = 0; i < data.m_count && i < 36; ++i) {
                t += "\n" + OrvellUtils::CallToString(data.m_calls[i], OrvellUtils::kStrainLetters, false).ToQString() +
                     "(" + QString::number(data.m_dealsScored[i]) + "): " + Decimal(data.m_averageScore[i]);
            }
        }
    }
    if (thinking && (S == 6 || S == 7 || S == 8)) {
        sPlayDecisionData const& data = f.play;
        t += "\n\n" + ThinkingHeader(data.m_dealsConsidered);
        if (ThinkingShown(f, data.m_player)) {
            for (int i = 0; i < data.m_count && i < 13; ++i) {
                sCard const card = data.m_cards[i];
                t += "\n";
                // Taken after the line break, so the grey run covers the candidate's whole line
                // but not the break before it.
                int const start = static_cast<int>(t.size());
                t += OrvellUtils::uRankCharacter(card.rank).ToQString() +
                     Text(OrvellUtils::kStrainLetters + (card.suit >= CLUBS && card.suit <= NOTRUMP ? card.suit : 0)) +
                     "(" + QString::number(data.m_dealsScored[i]) + "): " + Decimal(data.m_averageScore[i]);
                if (!data.m_inTheRunning[i]) out.runs.push_back({kColorRunGray, start, static_cast<int>(t.size())});
            }
        }
    }
    return out;
}
