/*
 * Shows a rubber score as a two-sided sheet with entries above the line, three games below it, and
 * totals. The text for each column is composed from the score's entries by the helpers at the top,
 * and mUpdateScore puts it into the views. InitializeSelf sets the alignment and the Chicago
 * limits before that first fill. The getters read the views back, so they return what was last
 * shown.
 */
#include "orvell/scores/score_rubber.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextEdit>
#include <QTextOption>

#include "engine/supervisor/table_supervisor.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/views/score_views.h"
#include "ui_score_rubber.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A view's text ends without trailing blanks, tabs or line ends.
QString Trimmed(QString text) {
    // The empty test must come first, because back() may not be called on an empty string. Only
    // the end is cut: blank lines at the start or between entries keep their place.
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.chop(1);
    }
    return text;
}

// The entries above the line of a side, newest first: those of the latest
// deal with what they are, North-South's text first, East-West's points first.
QString AboveTheLine(CRubberScore const& score, ePartnership side) {
    CStack<sAboveLineEntry> const& entries = score.m_aAboveTheLine[side];
    QStringList lines;
    // Index 0 from the top is the entry added last, which puts the newest on the first line.
    for (int i = 0; i < entries.mCount(); ++i) {
        sAboveLineEntry const& entry = entries.mFromTop(i);
        // An entry belongs to the latest deal when its deal number equals the count of deals.
        // Older entries show their points alone.
        bool const latest = entry.dealId == score.m_dealCount;
        QString const points = QString::number(entry.amount);
        if (side == NORTH_SOUTH) {
            lines << (latest ? uAboveLineText(entry) + QStringLiteral("      ") + points : points);
        } else {
            // East-West mirrors the other side: points, a gap, then the text. An older entry keeps
            // the gap with nothing after it, and Trimmed removes that only from the last line.
            lines << points + QStringLiteral("       ") + (latest ? uAboveLineText(entry) : QString());
        }
    }
    return Trimmed(lines.join('\n'));
}

// The five entries of one game below the line; the latest deal's names its contract.
QString BelowTheLine(CRubberScore const& score, ePartnership side, int game) {
    QStringList lines;
    for (int i = 0; i < 5; ++i) {
        sBelowLineEntry const entry = score.mGetBelowTheLine(side, game, i);
        // An empty entry still gives a line, so each of the five keeps its own height in the
        // column. Amounts of 60, 0 and 40 give "60", a blank line and "40"; the blank lines for
        // the last two entries are then trimmed.
        if (entry.amount <= 0) {
            lines << QString();
            continue;
        }
        QString const points = QString::number(entry.amount);
        if (entry.dealId != score.m_dealCount) {
            lines << points;
            continue;
        }
        QString const made = OrvellUtils::ContractToString(entry, DOUBLING_WORDS, false).ToQString() + Text(7347);
        lines << (side == NORTH_SOUTH ? made + QStringLiteral("     ") + points : points + QStringLiteral("     ") + made);
    }
    return Trimmed(lines.join('\n'));
}

}  // namespace

CScoreRubber* CScoreRubber::Create(COrvellState& session, QWidget* parent) {
    auto* sheet = new CScoreRubber(session, parent);
    Ui::ScoreRubber form;
    form.setupUi(sheet);
    // On failure the sheet, with the widgets made for it, is deleted before null is returned.
    if (!sheet->Initialize(sheet)) {
        delete sheet;
        return nullptr;
    }
    return sheet;
}

CScoreRubber::CScoreRubber(COrvellState& session, QWidget* parent)
    : CScoreSheet(QStringLiteral("Score Rubber"), session, parent) {}

// The signatures join a prefix, the side and a number: OvNS0 is North-South above the line, UnEW2
// is East-West in the third game. The sides must stand in the order of ePartnership, because the
// same arrays are later indexed by partnership.
void CScoreRubber::RegisterControls() {
    char const* const sides[2] = {"NS", "EW"};
    for (int side = 0; side < 2; ++side) {
        QByteArray const s(sides[side]);
        Register(m_above[side], ("Ov" + s + "0").constData());
        for (int game = 0; game < 3; ++game) Register(m_below[side][game], ("Un" + s + QByteArray::number(game)).constData());
        Register(m_total[side], ("To" + s + "0").constData());
        Register(m_grandTotal[side], ("GT" + s + "0").constData());
    }
    Register(m_totalText, "TotT0");
    Register(m_grandTotalText, "GTtT0");
    RegisterSheetButtons("save0");
}

void CScoreRubber::InitializeSelf() {
    LocalizeForm();
    // A Chicago game blocks both clearing and saving and changes the title.
    if (m_session.m_chicagoDeal != 0) {
        m_clearButton->setEnabled(false);
        m_saveButton->setEnabled(false);
        setWindowTitle(Text(8141));
    }
    // North-South's lines end in their points, at the right of the column.
    QTextOption right(Qt::AlignRight);
    // Index 0 is North-South; the East-West views keep the form's alignment. The option belongs to
    // the document, so it applies to the plain text that mUpdateScore puts in afterwards.
    for (QTextEdit* view : {m_above[0], m_below[0][0], m_below[0][1], m_below[0][2]}) {
        view->document()->setDefaultTextOption(right);
    }
    mUpdateScore();
}

// Rewrites every field from a copy of the score, so it can be called again after any change.
// Without a supervisor the views stay as they are.
void CScoreRubber::mUpdateScore() {
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    if (table == nullptr) return;
    CRubberScore const score = table->m_rubberScore;
    int const rubbers = score.m_rubbersFinished;
    m_grandTotalText->setText(rubbers == 0   ? QString()
                              : rubbers == 1 ? Text(7350)
                                             : Text(7348).replace(QStringLiteral("%d"), QString::number(rubbers)));
    for (int s = NORTH_SOUTH; s <= EAST_WEST; ++s) {
        ePartnership const side = static_cast<ePartnership>(s);
        // The grand total stays blank until a rubber is finished, like its label, so that an
        // unfinished first rubber does not show a margin of 0.
        m_grandTotal[s]->setText(rubbers == 0 ? QString() : QString::number(score.m_aRubberMargins[side]));
        m_above[s]->setPlainText(AboveTheLine(score, side));
        for (int game = 0; game < 3; ++game) m_below[s][game]->setPlainText(BelowTheLine(score, side, game));
        m_total[s]->setText(QString::number(score.m_aRubberTotal[side]));
    }
}

QString CScoreRubber::GetAboveTheLine(ePartnership side) const { return m_above[side]->toPlainText(); }
QString CScoreRubber::GetBelowTheLine(ePartnership side, int game) const { return m_below[side][game]->toPlainText(); }
QString CScoreRubber::GetTotal(ePartnership side) const { return m_total[side]->text(); }
QString CScoreRubber::GetGrandTotal(ePartnership side) const { return m_grandTotal[side]->text(); }
QString CScoreRubber::GetGrandTotalLabel() const { return m_grandTotalText->text(); }

QString CScoreRubber::mProposedName() const { return QString::fromLatin1(CScoreFile::kRubberFileName); }

// Needs a live table supervisor, since the score is taken directly from it.
eScoreFileError CScoreRubber::mWriteScore(std::string const& path) const {
    return CScoreFile::mWrite(path, m_session.m_tableSupervisor->m_rubberScore);
}
