/*
 * Shows the scores of a tournament's last board and the standings so far, as two lists of which
 * one is visible at a time. Everything is read from the state's m_tournamentPreview, which has to
 * exist before Create and outlive the dialog. m_showingCumulative decides which list is shown,
 * titled and printed; OnToggle changes it and refills the list that comes into view. Commands from
 * buttons and the check box meet in DoEventCommandProcess. Printing measures the visible list anew
 * for each request and draws its cells one by one.
 */
#include "orvell/tournaments/qv_score.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "engine/scoring/raw_score.h"
#include "kit/localization.h"
#include "kit/preferences.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/scores/list_printing.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/base/preference_keys.h"
#include "ui_qv_score.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

constexpr int kCumulative = 7043;
constexpr int kLastBoardScores = 7044;
constexpr int kScoresForBoard = 7045;
constexpr int kBoard = 7046;
constexpr int kFinalCumulativeScores = 7047;
constexpr int kCumulativeAfterBoard = 7048;
constexpr int kIMPs = 2619;

// The board list's columns.
enum { kColRank, kColPair, kColContract, kColScore, kColBoardScore };
// The standings' columns.
enum { kColStrA, kColStrB, kColStrC, kColCumulPair, kColTotal, kColPercent };

// The contract column: the contract's text in the list's font, its heart or
// diamond symbol in red.
class CContractDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QString const text = cell.text;
        // Emptied so that the style draws just the background and selection; otherwise the text
        // would appear twice, once under the coloured pieces.
        cell.text.clear();
        QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        // Static, so the two symbols are looked up at the first paint and not again for every
        // cell.
        static QString const red[] = {Text(9059), Text(9058)};
        qsizetype at = -1;
        qsizetype length = 0;
        for (QString const& symbol : red) {
            // The second symbol is tried only if the first was not found, and an empty string is
            // passed over because indexOf would find it at 0. Just the first occurrence is
            // coloured.
            if (at < 0 && !symbol.isEmpty()) {
                at = text.indexOf(symbol);
                length = symbol.size();
            }
        }
        painter->save();
        painter->setFont(cell.font);
        QRect box = cell.rect.adjusted(4, 0, -4, 0);
        QColor const ink = cell.palette.color(QPalette::Text);
        // Each piece starts where the one before it ended, because the box's left edge moves on by
        // the width just drawn. The pieces must therefore be drawn from left to right.
        auto const draw = [&](QString const& part, QColor const& colour) {
            painter->setPen(colour);
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, part);
            box.setLeft(box.left() + QFontMetrics(cell.font).horizontalAdvance(part));
        };
        if (at < 0) {
            draw(text, ink);
        } else {
            // With a one-character symbol at position 1, the first character is drawn in the
            // normal ink, the symbol in red and everything from position 2 in ink again.
            draw(text.left(at), ink);
            draw(text.mid(at, length), QColor(200, 0, 0));
            draw(text.mid(at + length), ink);
        }
        painter->restore();
    }
};

void SetRight(QTreeWidgetItem* item, int column, QString const& text) {
    item->setText(column, text);
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

// Null when there are no application services; callers then go on without stored preferences.
NPreferences* Preferences() {
    COrvellServices* app = COrvellServices::Get();
    return app != nullptr ? &app->GetPreferences() : nullptr;
}

}  // namespace

// Put before the rank to mark the user's own row, in both lists.
QString CQVScore::uRightArrow() { return QString(QChar(0x25B6)) + QStringLiteral("  "); }

CQVScore* CQVScore::Create(COrvellState& state, QWidget* parent) {
    // Session() dereferences the preview unchecked, and InitializeSelf already calls it, so the
    // dialog is refused here when there is none.
    if (state.m_tournamentPreview == nullptr) return nullptr;
    std::unique_ptr<CQVScore> dialog(new CQVScore(state, parent));
    Ui::QVScore form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

CQVScore::CQVScore(COrvellState& state, QWidget* parent) : NCommandDialog(QStringLiteral("Board Scores"), parent), m_state(state) {}

// A reference into the state, not a copy: it is valid only until the preview is replaced or reset.
CTournamentSession const& CQVScore::Session() const { return *m_state.m_tournamentPreview; }

void CQVScore::RegisterControls() {
    Register(m_scoreList, "Scor0");
    Register(m_cumulList, "Cumu0");
    Register(m_titleText, "Titl0");
    Register(m_lists, "lists");
    Register(m_guessBox, "DGCn0");
    RegisterDialogButton(m_toggleButton, "Togg0", kToggle);
    RegisterDialogButton(m_okButton, "ok0", kCommandOK);
    RegisterDialogButton(m_cancelButton, "not0", kCommandCancel);
    RegisterDialogButton(m_replayButton, "RplT0", kReplay);
    if (m_guessBox != nullptr) {
        // The check box is not registered as a dialog button, so its change is turned into a
        // command by hand and takes the same path as the others.
        QObject::connect(m_guessBox, &QCheckBox::toggled, this, [this] { ProcessCommand(kGuessedContracts); });
    }
}

void CQVScore::InitializeSelf() {
    LocalizeForm();
    CTournamentSession const& session = Session();
    // Every method other than matchpoints is treated as IMPs here.
    bool const imps = session.m_scoringMethod != TOURNAMENT_MATCHPOINTS;
    // Under IMPs the score column says so, and no percentage is seen.
    QString const scoreTitle = imps ? Text(kIMPs) : NBundleString(QStringLiteral("MPs"));
    m_scoreList->headerItem()->setText(kColBoardScore, scoreTitle);
    m_cumulList->headerItem()->setText(kColTotal, scoreTitle);
    m_cumulList->setColumnHidden(kColPercent, imps);
    // Given the list as parent because the view does not take ownership of a delegate; it is
    // deleted along with the list.
    m_scoreList->setItemDelegateForColumn(kColContract, new CContractDelegate(m_scoreList));
    for (QTreeWidget* list : {m_scoreList, m_cumulList}) {
        list->header()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list->header()->setStretchLastSection(false);
        // This form sets the mode of all sections at once, so the contract column's Stretch has to
        // be set after the loop or it would be overwritten.
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    m_scoreList->headerItem()->setTextAlignment(kColContract, Qt::AlignLeft | Qt::AlignVCenter);
    m_scoreList->header()->setSectionResizeMode(kColContract, QHeaderView::Stretch);

    NPreferences* preferences = Preferences();
    // Read before the lists are filled, since mContractText uses it to decide whether other pairs
    // get a contract. Without preferences it is false.
    m_displayGuessedContracts =
        preferences != nullptr && preferences->GetValueBoolean(QString::fromLatin1(kPrefTournamentScoreGuessContractsKey));
    {
        // The box is already connected. Without the blocker, setting a checked state would run the
        // command, write the preference back and fill the list an extra time.
        QSignalBlocker const quiet(m_guessBox);
        m_guessBox->setChecked(m_displayGuessedContracts);
    }
    mPopulateScoreList();
    mPopulateCumulList();
    m_lists->setCurrentWidget(m_scoreList);
    m_toggleButton->setText(Text(kCumulative));
    // DoEventCommandProcess looks at the OK button's enabled state, so disabling it here also
    // stops the command when it comes by another way.
    if (session.m_boardsPlayed == session.m_numberOfBoards) {
        // The session's last board: the user ends it with Cancel.
        m_okButton->setEnabled(false);
        // The default moves to Cancel, so that Return still has a button to act on. The cast is
        // needed because only QPushButton has a default state.
        if (auto* ok = qobject_cast<QPushButton*>(m_okButton)) ok->setDefault(false);
        if (auto* cancel = qobject_cast<QPushButton*>(m_cancelButton)) cancel->setDefault(true);
    }
    UpdateTitleText();
}

// Chooses among four titles by view and by whether the session is complete. After 5 of 12 boards
// the title ends in \"5\"; after all 12 it is one of the two final titles, without a number. Call
// it after m_showingCumulative has changed.
void CQVScore::UpdateTitleText() {
    CTournamentSession const& session = Session();
    int const b = session.m_boardsPlayed;
    if (b == session.m_numberOfBoards) {
        m_titleText->setText(Text(m_showingCumulative ? kFinalCumulativeScores : kLastBoardScores));
    } else {
        m_titleText->setText(Text(m_showingCumulative ? kCumulativeAfterBoard : kScoresForBoard) + QStringLiteral(" ") +
                             QString::number(b));
    }
}

void CQVScore::OnToggle() {
    m_showingCumulative = !m_showingCumulative;
    // The button names the view it leads to, not the one on show: kBoard while the standings are
    // visible.
    m_toggleButton->setText(Text(m_showingCumulative ? kBoard : kCumulative));
    m_lists->setCurrentWidget(m_showingCumulative ? static_cast<QWidget*>(m_cumulList) : m_scoreList);
    // Guessed contracts appear only in the board list, so the box goes away with it.
    m_guessBox->setVisible(!m_showingCumulative);
    if (m_showingCumulative) {
        mPopulateCumulList();
    } else {
        mPopulateScoreList();
    }
    UpdateTitleText();
}

// Fixes the dialog on the standings, for a caller that has no board to discuss. Passing false does
// nothing and does not bring the controls back.
void CQVScore::SetCumulativeOnly(bool cumulativeOnly) {
    if (!cumulativeOnly) return;
    m_toggleButton->hide();
    m_guessBox->setEnabled(false);
    m_replayButton->setEnabled(false);
    // Set to false so that the flip in OnToggle ends at true, whichever view was showing, and the
    // list, title and box are updated by the same code as a click.
    m_showingCumulative = false;
    OnToggle();
}

// Gives the text of the contract column for one row of m_lastBoardRawScores; row must be a valid
// index. The user's row is taken from the table, any other is worked out from its score. An empty
// string means that there is nothing to show.
QString CQVScore::mContractText(int row) {
    CTournamentSession const& session = Session();
    CTableSupervisor const* table = m_state.m_tableSupervisor.get();
    sPairNumberAndScore const& result = session.m_lastBoardRawScores[static_cast<std::size_t>(row)];
    if (result.m_pairNumber == session.m_humanPairNumber) {
        // The user's own contract and result, as played at the table.
        if (table == nullptr) return QString();
        int const contract = table->m_contract;
        ePlayer const declarer = table->m_declarer;
        QString text = OrvellUtils::ContractToString(contract, declarer, table->m_doubling, DOUBLING_STARS, false).ToQString();
        // The range check comes before declarer is used as an index. Declarer % 2 gives the side,
        // so both partners lead to the same trick count. A contract not above 0 gets no
        // overtricks.
        if (contract > 0 && declarer >= NORTH && declarer <= WEST) {
            text += OrvellUtils::uTricksToOvertricks(contract, table->m_tricksWon[declarer % 2]).ToQString();
        }
        return text.trimmed();
    }
    if (!m_displayGuessedContracts || table == nullptr) return QString();
    // Pairs with the same score share one guess: three pairs at the same result cost one search.
    // The score alone is enough as a key while the table's deal, dealer and vulnerability stay the
    // same during the dialog's life.
    auto const known = m_guessed.find(result.m_score);
    if (known != m_guessed.end()) return known->second;
    QString text;
    try {
        sGuessedContract const guess = CRawScore::mGuessActualContract(
            result.m_score, table->m_vulnerable[NORTH_SOUTH], table->m_vulnerable[EAST_WEST], table->m_deal, table->m_dealer);
        // Without a contract that fits, the text stays empty, and the cell too.
        if (guess.contract != INVALID_BID) {
            text = OrvellUtils::ContractToString(guess.contract, static_cast<ePlayer>(guess.declarer),
                                                 static_cast<eContractDoubling>(guess.doubling), DOUBLING_STARS, false)
                       .ToQString();
            if (guess.contract > 0) text += OrvellUtils::uTricksToOvertricks(guess.contract, guess.tricks).ToQString();
            text = text.trimmed();
        }
    } catch (...) {
        // A score no contract can give (beyond any result) shows nothing.
        text.clear();
    }
    // Empty results are stored as well, so a score that failed once is not tried again at the next
    // refill.
    m_guessed[result.m_score] = text;
    return text;
}

// Rebuilds the board list from two parallel vectors: the raw scores give the pair, contract and
// points, the board scores give the rank and the MPs or IMPs. Entry i of both has to belong to the
// same pair.
void CQVScore::mPopulateScoreList() {
    CTournamentSession const& session = Session();
    m_scoreList->clear();
    std::vector<int> scores;
    for (sPairNumberAndScore const& entry : session.m_lastBoardScores) scores.push_back(entry.m_score);
    std::vector<int> const ranks = TournamentLists::uCompetitionRanks(scores);
    // Limits the loop to rows that both vectors have. With 8 board scores and 7 raw scores, 7 rows
    // are shown, while the ranks are still worked out from all 8.
    std::size_t const rows = std::min(session.m_lastBoardScores.size(), session.m_lastBoardRawScores.size());
    for (std::size_t row = 0; row < rows; ++row) {
        auto* item = new QTreeWidgetItem(m_scoreList);
        int const pair = session.m_lastBoardRawScores[row].m_pairNumber;
        bool const human = pair == session.m_humanPairNumber;
        SetRight(item, kColRank, (human ? uRightArrow() : QString()) + QString::number(ranks[row]));
        SetRight(item, kColPair, QString::number(pair));
        item->setText(kColContract, mContractText(static_cast<int>(row)));
        SetRight(item, kColScore, QString::number(session.m_lastBoardRawScores[row].m_score));
        SetRight(item, kColBoardScore, TournamentLists::uScoreText(session.m_scoringMethod, session.m_lastBoardScores[row].m_score));
        if (human) {
            // The font is read from the item and only made bold, so it keeps the list's family and
            // size.
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < m_scoreList->columnCount(); ++c) item->setFont(c, bold);
        }
    }
}

// Rebuilds the standings from the session's sorted totals. The ranks are computed from the same
// vector and matched by position, so standings must not be reordered between the two calls.
void CQVScore::mPopulateCumulList() {
    CTournamentSession const& session = Session();
    m_cumulList->clear();
    std::vector<sPairNumberAndScore> const standings = session.mGetSortedCumulativeScore();
    std::vector<TournamentLists::sCumulativeRanks> const ranks = TournamentLists::uCumulativeRanks(standings, session.m_aStratum);
    int const top = session.mGetMaxScorePerBoard();
    for (std::size_t row = 0; row < standings.size(); ++row) {
        auto* item = new QTreeWidgetItem(m_cumulList);
        int const pair = standings[row].m_pairNumber;
        bool const human = pair == session.m_humanPairNumber;
        SetRight(item, kColStrA, (human ? uRightArrow() : QString()) + QString::number(ranks[row].a));
        SetRight(item, kColStrB, QString::number(ranks[row].b));
        SetRight(item, kColStrC, QString::number(ranks[row].c));
        SetRight(item, kColCumulPair, QString::number(pair));
        SetRight(item, kColTotal, TournamentLists::uScoreText(session.m_scoringMethod, standings[row].m_score));
        // Filled under IMPs too, although InitializeSelf has hidden the column. The highest score
        // per board and the number of boards played are what a percentage is measured against.
        SetRight(item, kColPercent,
                 TournamentLists::uPercentText(session.m_scoringMethod, standings[row].m_score, top, session.m_boardsPlayed));
        if (human) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < m_cumulList->columnCount(); ++c) item->setFont(c, bold);
        }
    }
}

// Handles the dialog's own commands and passes the others to the base class. A case that returns
// kCommandHandled keeps the command from the base class; one that breaks lets it through.
int CQVScore::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kToggle: OnToggle(); return kCommandHandled;
        case kGuessedContracts:
            m_displayGuessedContracts = m_guessBox->isChecked();
            // Without preferences the choice still takes effect, but only for this dialog.
            if (NPreferences* preferences = Preferences()) {
                preferences->SetValue(QString::fromLatin1(kPrefTournamentScoreGuessContractsKey), m_displayGuessedContracts);
            }
            mPopulateScoreList();
            // Shown at once: laid out and drawn now, not at the list's next event.
            m_scoreList->doItemsLayout();
            m_scoreList->viewport()->update();
            return kCommandHandled;
        case OrvellCommands::kPrint: return uPrintWindow(*this);
        case kCommandOK:
            // Not after the session's last board.
            if (!m_okButton->isEnabled()) return kCommandHandled;
            break;
        case kReplay:
            // The command need not come from its button, so the button's state is tested here as
            // well; SetCumulativeOnly relies on this to rule out a replay.
            if (!m_replayButton->isEnabled()) return kCommandHandled;
            break;
        default: break;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// Page count, measuring and drawing all go through this, so what is printed is the list on the
// screen.
QTreeWidget const& CQVScore::mListShown() const { return m_showingCumulative ? *m_cumulList : *m_scoreList; }

// Items are numbered as in printing: 1 is the first row and 0 the titles. Item 0 or a number past
// the end finds no row and gives an empty string.
QString CQVScore::GetTextForItem(QTreeWidget const& list, int item, int column) const {
    QTreeWidgetItem const* row = list.topLevelItem(item - 1);
    return row != nullptr ? row->text(column) : QString();
}

// Measures the visible list with the printing fonts and describes it as a table of columns, rows
// and a heading. It is built afresh at each call, so page count and pages agree as long as the
// list and the printer's settings do not change in between.
CListPrinting CQVScore::mPrinting() const {
    QTreeWidget const& list = mListShown();
    QHeaderView const* header = list.header();
    QFontMetricsF const cells(CListPrinting::uPrintedFont(list.font()));
    QFontMetricsF const titles(CListPrinting::uPrintedFont(header->font()));
    int const rows = list.topLevelItemCount();
    std::vector<CListPrinting::sColumn> columns;
    // Goes by visual position, so the columns are printed in the order seen on the screen. Hidden
    // ones are left out, as the percentage is under IMPs.
    for (int visual = 0; visual < header->count(); ++visual) {
        int const column = header->logicalIndex(visual);
        if (header->isSectionHidden(column)) continue;
        // As wide as on the screen, and wide enough for every row's text (in bold, as the user's row is).
        double width = std::max<double>(header->sectionSize(column), titles.horizontalAdvance(list.headerItem()->text(column)) + 12);
        for (int item = 1; item <= rows; ++item) {
            // The factor 1.1 leaves room for bold text and 12 for the margins. A text 50 wide asks
            // for 50 * 1.1 + 12 = 67, so a column 60 wide on the screen becomes 67.
            width = std::max(width, cells.horizontalAdvance(GetTextForItem(list, item, column)) * 1.1 + 12);
        }
        columns.push_back({column, width, false});
    }
    // For an empty list sizeHintForRow gives -1, and the height taken from the font wins.
    double const rowHeight = std::max(cells.height() + 4, static_cast<double>(list.sizeHintForRow(0)));
    // Twice the line height, though the title is drawn in one: the second line is the space
    // between title and table.
    double const heading = 2 * QFontMetricsF(CListPrinting::uPrintedFont(m_titleText->font())).height();
    return CListPrinting(std::move(columns), rows, rowHeight, heading, 0, logicalDpiY());
}

// Draws one printed cell, with item 0 for the column titles and rows from 1. The screen's delegate
// plays no part here, so contracts are drawn by a function of their own.
void CQVScore::DrawBrowserProperty(QPainter& painter, QRectF const& cell, QTreeWidget const& list, int item, int column) const {
    QRectF const box = cell.adjusted(4, 0, -4, 0);
    // The list has to be compared too, because kColContract and kColStrC are both 2; the column
    // alone would treat a rank in the standings as a contract.
    bool const contract = &list == m_scoreList && column == kColContract;
    int const align = (contract ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    painter.setPen(Qt::black);
    if (item == 0) {
        painter.setFont(CListPrinting::uPrintedFont(list.header()->font()));
        painter.drawText(box, align, list.headerItem()->text(column));
        return;
    }
    QTreeWidgetItem const* row = list.topLevelItem(item - 1);
    if (row == nullptr) return;
    QString const text = GetTextForItem(list, item, column);
    if (text.isEmpty()) return;
    // The font comes from the item, so the user's row is bold on paper as well.
    painter.setFont(CListPrinting::uPrintedFont(row->font(column)));
    if (contract) {
        OrvellDrawUtils::DrawTextAndSuitString(painter, text, box, OrvellDrawUtils::kTextLeft | OrvellDrawUtils::kTextOwnFont);
    } else {
        painter.drawText(box, align, text);
    }
}

int CQVScore::UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) {
    // The range can be set only here, where the printer is known, since the number of pages
    // depends on it. Other kinds of dialog are left as they are.
    if (kind == kPrintDialogPrint) printer.setFromTo(1, mPrinting().mPageCount(printer));
    return 0;
}

// Prints one page of the visible list. The page division is left to CListPrinting, which calls
// back for the heading and for each cell it places.
int CQVScore::PrintSelf(QPainter& painter, QPrinter& printer, int page) {
    QTreeWidget const& list = mListShown();
    auto const heading = [this](QPainter& p, double width) {
        QFont const font = CListPrinting::uPrintedFont(m_titleText->font());
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, width, QFontMetricsF(font).height()), Qt::AlignLeft | Qt::AlignVCenter, m_titleText->text());
    };
    return mPrinting().mPrintPage(
        painter, printer, page,
        [this, &list](QPainter& p, QRectF const& cell, int item, int column) { DrawBrowserProperty(p, cell, list, item, column); },
        heading, {});
}
