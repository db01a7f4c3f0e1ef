/*
 * Turns the state of the table into short score texts built from string-table entries. ResultOf
 * reduces the table to the values a score sheet takes. The two functions ending in AfterDeal copy
 * the table's sheet, enter that result in the copy and return it, so asking for a text leaves the
 * real score as it was. uScoreViewText chooses the sheet by score type and reads its totals from
 * such a copy.
 */
#include "orvell/views/score_views.h"

#include "engine/supervisor/table_supervisor.h"
#include "kit/localization.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }
// QString::number supplies the minus sign itself, so 3 gives "+3", -3 gives "-3" and 0 stays a
// bare "0".
QString Signed(int n) { return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n); }

// The deal's result as the scorers take it: a passed-out deal has no declarer.
struct sResult {
    ePlayer declarer = NO_PLAYER;
    int level = 0;
    eSuit strain = NO_SUIT;
    int tricks = 0;
    eContractDoubling doubling = UNDOUBLED;
};

sResult ResultOf(CTableSupervisor const& table) {
    sResult r;
    // Returning here keeps the defaults and skips the tricks line below, where a declarer other
    // than North or South counts as East-West.
    if (table.m_contract == 0) return r;
    r.declarer = table.m_declarer;
    r.level = BID_LEVEL(table.m_contract);
    r.strain = table.m_trump;
    r.tricks = table.m_tricksWon[table.m_declarer == NORTH || table.m_declarer == SOUTH ? NORTH_SOUTH : EAST_WEST];
    r.doubling = table.m_doubling;
    return r;
}

}  // namespace

QString uAboveLineText(sAboveLineEntry const& entry) {
    switch (entry.kind) {
        // One trick has a string of its own, used unchanged; another count, such as 3, replaces
        // "%d" in the plural string.
        case ABOVE_OVERTRICKS: return entry.tricks == 1 ? Text(7352) : Text(7345).replace(QStringLiteral("%d"), QString::number(entry.tricks));
        case ABOVE_SLAM: return Text(7353);
        case ABOVE_INSULT: return Text(7354);
        case ABOVE_HONOURS: return Text(7355);
        case ABOVE_UNDERTRICKS: return entry.tricks == 1 ? Text(7356) : Text(7346).replace(QStringLiteral("%d"), QString::number(entry.tricks));
        case ABOVE_RUBBER: return Text(7357);
        default: return QString();
    }
}

QString uBoardOfText(int board, int boards) {
    // "Board %d of %d": the numbers in turn.
    QString text = Text(7327);
    // Each pass fills the first "%d" still left: for 2 and 4 the text becomes "Board 2 of %d",
    // then "Board 2 of 4". A string must therefore name the board before the total; one with fewer
    // places just drops the number.
    for (int n : {board, boards}) {
        int const at = text.indexOf(QStringLiteral("%d"));
        if (at >= 0) text.replace(at, 2, QString::number(n));
    }
    return text;
}

CRubberScore uRubberAfterDeal(CTableSupervisor const& table) {
    CRubberScore score = table.m_rubberScore;
    sResult const r = ResultOf(table);
    score.mNewResult(r.declarer, r.level, r.strain, r.tricks, r.doubling, table.m_deal);
    return score;
}

CDuplicateScore uDuplicateAfterDeal(CTableSupervisor const& table) {
    CDuplicateScore score = table.m_duplicateScore;
    sResult const r = ResultOf(table);
    score.mNewResult(r.declarer, r.level, r.strain, r.tricks, r.doubling, table.m_vulnerable[NORTH_SOUTH],
                     table.m_vulnerable[EAST_WEST]);
    return score;
}

QString uScoreViewText(CTableSupervisor const& table, int chicagoDeal, int chicagoTitle) {
    QString text;
    if (chicagoDeal > 0 && chicagoTitle > 0) {
        text = Text(chicagoTitle) + QStringLiteral(", ") + uBoardOfText(chicagoDeal, 4) + QStringLiteral("\n");
    }
    if (table.m_scoreType == RUBBER_SCORING) {
        CRubberScore const after = uRubberAfterDeal(table);
        text += Text(7093) + QStringLiteral(": ") + Text(8144) + QStringLiteral(" ") +
                QString::number(after.m_aRubberTotal[NORTH_SOUTH]) + QStringLiteral(", ") + Text(8145) +
                QStringLiteral(" ") + QString::number(after.m_aRubberTotal[EAST_WEST]);
        if (after.m_rubberFinished) text += QStringLiteral("\n") + Text(7357);
        return text;
    }
    if (table.m_scoreType == DUPLICATE_SCORING) {
        CDuplicateScore const after = uDuplicateAfterDeal(table);
        // The flag comes from the table's own sheet, as it stood before this deal, and not from
        // the copy that already holds the result.
        if (!table.m_duplicateScore.m_secondTableNext) {
            // The first table: the deal goes on to be replayed at the other one.
            return text + NBundleString(QStringLiteral("Table 1")) + QStringLiteral(": ") + Text(8144) +
                   QStringLiteral(" ") + Signed(after.m_aTableScore[0]);
        }
        text += NBundleString(QStringLiteral("Table 1")) + QStringLiteral(": ") + Signed(after.m_aTableScore[0]) +
                QStringLiteral("   ") + NBundleString(QStringLiteral("Table 2")) + QStringLiteral(": ") +
                Signed(after.m_aTableScore[1]) + QStringLiteral("\n") + Text(2619) + QStringLiteral(" ") + Text(8144) +
                QStringLiteral(": ") + Signed(after.m_lastImps) + QStringLiteral("   ") + Text(7093) +
                QStringLiteral(": ") + QString::number(after.m_aImps[0]) + QStringLiteral(" - ") +
                QString::number(after.m_aImps[1]);
        return text;
    }
    // For other score types only the Chicago line can be there, and trimming removes its line
    // break. Without that line the result is empty.
    return text.trimmed();
}
