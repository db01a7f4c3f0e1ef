/*
 * Shows the results of a bridge match as a table, two players side by side, on the screen and on
 * paper. Create builds the dialog, and InitializeSelf prepares the list and ends in
 * SetScoringType, which fills it through UpdateWindow. The text of each cell comes from
 * GetTextForItem, which reads the match afresh, and the printing asks the same method, so paper
 * and screen agree. The arrow commands change m_leftPlayer or m_rightPlayer, after which both the
 * names and the cells have to be refreshed.
 */
#include "orvell/match/match_score.h"

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "kit/localization.h"
#include "orvell/analysis/analysis_forms.h"
#include "orvell/scores/imps_table.h"
#include "orvell/scores/list_printing.h"
#include "orvell/base/orvell_commands.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/orvell_draw_utils.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "ui_match_score.h"

namespace {

// The dialog that GetExisting hands out. It does not own it: Create sets it once the dialog is
// complete, and the destructor clears it.
CMatchScore* gMatchScore = nullptr;

constexpr int kImps = 2619;         // "IMPs"
constexpr int kDealsPlayed = 2585;  // "You have played deals:"

// The width of each column.
constexpr int kColumnWidths[CMatchScore::COLUMN_COUNT] = {46, 96, 58, 50, 50, 14, 96, 58, 50, 50};

// The left edge of a column, from the list's left.
double ColumnLeft(int column) {
    // Sums the widths before the column: column 0 starts at 0, column 2 at 46 + 96 = 142. The
    // printing places its names and totals with this, so they follow a change of the widths.
    double left = 0;
    for (int c = 0; c < column; ++c) left += kColumnWidths[c];
    return left;
}

// The printed text of the window: black, in the font of the control at its size on the screen.
void PrintedText(QPainter& painter, QWidget const& control, QRectF const& box, Qt::Alignment align, QString const& text) {
    painter.setFont(CListPrinting::uPrintedFont(control.font()));
    painter.setPen(Qt::black);
    painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
}

// The contract columns are the two aligned to the left and drawn with suit symbols; the list, the
// delegate set-up and the printing all ask here.
bool ContractColumn(int column) {
    return column == CMatchScore::COLUMN_CONTRACT_LEFT || column == CMatchScore::COLUMN_CONTRACT_RIGHT;
}

// The contract cells: the text with its heart or diamond symbol in red.
class CContractDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole cell itself without calling the base class, so no selection or focus is
    // painted in these columns. The painter serves other cells too, hence the save and restore
    // around the font change.
    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override {
        QString const text = index.data().toString();
        if (text.isEmpty()) return;
        painter->save();
        painter->setFont(option.font);
        // At the size of the other cells' text.
        QRectF cell = QRectF(option.rect).adjusted(4, 0, -2, 0);
        // Shrinks the cell to one line of text, centred: a cell from 0 to 30 with a text height of
        // 16 becomes 7 to 23. The top must be set first, since center() still has to see the full
        // cell, and setHeight then counts from the new top.
        double const height = std::min(cell.height(), QFontMetricsF(option.font).height());
        cell.setTop(cell.center().y() - height / 2);
        cell.setHeight(height);
        OrvellDrawUtils::DrawTextAndSuitString(*painter, text, cell, OrvellDrawUtils::kTextLeft | OrvellDrawUtils::kTextOwnFont);
        painter->restore();
    }
};

}  // namespace

CMatchScore* CMatchScore::GetExisting() { return gMatchScore; }

// Returns null when a control of the form cannot be bound; the unique_ptr then deletes the
// half-built dialog and gMatchScore stays as it was. The form object may go at the end of the
// call, because the widgets it made are children of the dialog.
CMatchScore* CMatchScore::Create(CBridgeMatch const& match, bool newDealNumbers, QWidget* parent) {
    std::unique_ptr<CMatchScore> dialog(new CMatchScore(match, newDealNumbers, parent));
    Ui::MatchScore form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    gMatchScore = dialog.release();
    return gMatchScore;
}

CMatchScore::CMatchScore(CBridgeMatch const& match, bool newDealNumbers, QWidget* parent)
    : NCommandDialog(QStringLiteral("Match Score"), parent), m_match(match), m_newDealNumbers(newDealNumbers) {
    m_numPlayers = static_cast<int>(match.m_info.m_players.size());
    // The first player stands on the right and the last on the left, so with two players the left
    // is 1 and the right is 0. With one player both are 0 and the right side is left blank; with
    // none the left is -1, which the readers of m_leftPlayer test for.
    m_rightPlayer = 0;
    m_leftPlayer = m_numPlayers - 1;
    m_scoring = match.m_info.m_scoringType;
}

CMatchScore::~CMatchScore() {
    // Only the dialog still registered clears the pointer; an older one going away must not wipe
    // out a newer one.
    if (gMatchScore == this) gMatchScore = nullptr;
}

// Ties the names in the form to the members. InitializeSelf uses these pointers without testing
// them, so the binding has to come first. The codes given with the buttons are the ones
// DoEventCommandProcess switches on.
void CMatchScore::RegisterControls() {
    Register(ScoreList, "Scor0");
    Register(LeftNameText, "NamH0");
    Register(RightNameText, "NamC0");
    Register(LeftTotalText, "TotH0");
    Register(RightTotalText, "TotC0");
    Register(DealsPlayedText, "DPld0");
    Register(TotalLabel, "TotL0");
    RegisterDialogButton(IMPTableButton, "IMPT0", kImpTable);
    RegisterDialogButton(LeftPrevButton, "PreH0", kLeftPrevious);
    RegisterDialogButton(LeftNextButton, "NexH0", kLeftNext);
    RegisterDialogButton(RightPrevButton, "PreC0", kRightPrevious);
    RegisterDialogButton(RightNextButton, "NexC0", kRightNext);
    RegisterDialogButton(PrintButton, "prnt0", OrvellCommands::kPrint);
    RegisterDialogButton(OKButton, "ok0", kCommandOK);
}

QLabel* CMatchScore::GetLabel(char const* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void CMatchScore::InitializeSelf() {
    LocalizeForm();
    // The list: its columns at their widths, exactly as wide as they are.
    QHeaderView* header = ScoreList->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // Without this the header's own minimum could widen the 14-pixel separator, and the list would
    // no longer fit the width added up below.
    header->setMinimumSectionSize(1);
    int width = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        ScoreList->setColumnWidth(c, kColumnWidths[c]);
        width += kColumnWidths[c];
        for (int r = 0; r < kRows; ++r) {
            // Every cell gets an item here, owned by the table. UpdateWindow writes to the items
            // without a null test, so this loop has to run before SetScoringType at the end.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(ContractColumn(c) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            ScoreList->setItem(r, c, item);
        }
    }
    // The table does not take ownership of a delegate set for a column; the parent given here
    // deletes it.
    auto* contracts = new CContractDelegate(ScoreList);
    ScoreList->setItemDelegateForColumn(COLUMN_CONTRACT_LEFT, contracts);
    ScoreList->setItemDelegateForColumn(COLUMN_CONTRACT_RIGHT, contracts);
    int const frame = 2 * ScoreList->frameWidth();
    // The columns add up to 568 pixels; with the frame on both sides and the height of the header
    // and kRows rows, nothing needs to scroll.
    ScoreList->setFixedSize(width + frame, header->sizeHint().height() + kRows * ScoreList->verticalHeader()->defaultSectionSize() + frame);
    // The names over their sides, the totals under their comparison columns.
    int const leftSide = kColumnWidths[1] + kColumnWidths[2] + kColumnWidths[3] + kColumnWidths[4];
    // Each name shares the 254 pixels of its side with two arrows, so their width is taken off.
    // The left arrow's size stands for all four.
    int const arrows = 2 * LeftPrevButton->sizeHint().width();
    LeftNameText->setFixedWidth(leftSide - arrows);
    RightNameText->setFixedWidth(leftSide - arrows);
    TotalLabel->setFixedWidth(kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2] + kColumnWidths[3]);
    LeftTotalText->setFixedWidth(kColumnWidths[4]);
    RightTotalText->setFixedWidth(kColumnWidths[5] + kColumnWidths[6] + kColumnWidths[7] + kColumnWidths[8] + kColumnWidths[9]);
    // Fewer than three players leave nobody else to step to.
    for (QAbstractButton* arrow : {LeftPrevButton, LeftNextButton, RightPrevButton, RightNextButton}) {
        // The limit of three matches uStepPlayer, which returns the current player below it.
        arrow->setVisible(m_numPlayers >= 3);
        // A hidden arrow keeps its place, so that the names stay over their sides.
        QSizePolicy policy = arrow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        arrow->setSizePolicy(policy);
    }
    mShowNames();
    // Comes last: it sets the titles of the compared columns and then fills the cells and totals.
    SetScoringType(m_scoring);
}

// UpdateWindow does not touch the names, so this must be called whenever a shown player changes.
// The right name stays empty until there is a second player.
void CMatchScore::mShowNames() {
    LeftNameText->setText(m_leftPlayer >= 0 ? QString::fromStdString(m_match.mGetPlayerName(m_leftPlayer)) : QString());
    RightNameText->setText(m_numPlayers >= 2 ? QString::fromStdString(m_match.mGetPlayerName(m_rightPlayer)) : QString());
}

void CMatchScore::SetScoringType(eMatchScoringType scoring) {
    // Stored before UpdateWindow runs, because mCompared reads it to choose between whole and half
    // points.
    m_scoring = scoring;
    QString const title = scoring == MATCH_SCORING_IMPS ? OrvellStringTable::GetString(kImps).ToQString()
                          : scoring == MATCH_SCORING_BOARD_A_MATCH ? NBundleString(QStringLiteral("MPs"))
                                                                   : NBundleString(QStringLiteral("TPs"));
    ScoreList->horizontalHeaderItem(COLUMN_COMPARED_LEFT)->setText(title);
    ScoreList->horizontalHeaderItem(COLUMN_COMPARED_RIGHT)->setText(title);
    UpdateWindow();
}

// Counts the boards of the player whose turn it is in the match, not of the two shown; a negative
// current player counts as none.
int CMatchScore::mBoardsPlayed() const {
    int const current = m_match.mCurrentPlayer();
    return current >= 0 ? m_match.mGetPlayerBoardsPlayed(current) : 0;
}

QString CMatchScore::uHalfText() { return NBundleString(QStringLiteral("1/2")); }

// Board-a-match points arrive doubled, so that a half stays an integer. On one board 2 is a win
// shown as 1, 1 is a half and 0 is nothing; a total of 5 becomes 2 followed by the half text.
// Other scorings show the number as it is.
QString CMatchScore::mCompared(int points, bool totals) const {
    if (m_scoring != MATCH_SCORING_BOARD_A_MATCH) return QString::number(points);
    // Counted in halves.
    if (!totals) return points == 2 ? QStringLiteral("1") : points == 1 ? uHalfText() : QStringLiteral("0");
    return QString::number(points / 2) + (points % 2 != 0 ? uHalfText() : QString());
}

// Either pointer may be null when only one side is wanted. A board that cannot be compared gives
// empty strings, not zeros. The points follow the scoring in use, whatever the name says.
void CMatchScore::GetIMPsForBoard(int board, QString* left, QString* right) const {
    sMatchBoardComparison const compared = m_match.mCompareBoard(m_leftPlayer, m_rightPlayer, board);
    if (left != nullptr) *left = compared.compared ? mCompared(compared.left, false) : QString();
    if (right != nullptr) *right = compared.compared ? mCompared(compared.right, false) : QString();
}

// The row is the board counted from 0, and an empty string means a blank cell. The tests run from
// the board outwards: past the match, not yet played, no second player, not played by the player
// shown.
QString CMatchScore::GetTextForItem(int row, int column) const {
    int const board = row;
    int const boards = m_match.m_info.m_numBoards;
    if (board >= boards) return QString();
    if (column == COLUMN_BOARD) return QStringLiteral("%1.").arg(board + 1);
    // The number above is shown for unplayed boards too, but results stop at the boards the
    // current player has finished. Results of others on later boards stay blank until then.
    if (board >= mBoardsPlayed() || column == COLUMN_SEPARATOR) return QString();
    // Relies on the order of the columns: those from COLUMN_CONTRACT_RIGHT on belong to the right
    // player.
    bool const right = column >= COLUMN_CONTRACT_RIGHT;
    if ((right || column == COLUMN_COMPARED_LEFT) && m_numPlayers < 2) return QString();
    int const player = right ? m_rightPlayer : m_leftPlayer;
    if (player < 0 || board >= m_match.mGetPlayerBoardsPlayed(player)) return QString();
    switch (column) {
        case COLUMN_SCORE_LEFT:
        case COLUMN_SCORE_RIGHT: return QString::number(m_match.mGetPlayerBoardScore(player, board));
        case COLUMN_TRICKS_LEFT:
        case COLUMN_TRICKS_RIGHT: {
            sDealRecord const record = m_match.mGetPlayerBoardDealRecord(player, board);
            // A passed-out or invalid contract has no declarer to count for and shows 0 tricks.
            // The range test also guards the index below, where opposite seats have the same
            // parity and so share one count.
            bool const contract = record.m_contract != 0 && record.m_contract != INVALID_BID && BID_LEVEL(record.m_contract) > 0 &&
                                  record.m_declarer >= NORTH && record.m_declarer <= WEST;
            return QString::number(contract ? record.m_tricksWon[record.m_declarer % 2] : 0);
        }
        case COLUMN_CONTRACT_LEFT:
        case COLUMN_CONTRACT_RIGHT: {
            sDealRecord const record = m_match.mGetPlayerBoardDealRecord(player, board);
            return OrvellUtils::ContractToString(record.m_contract, record.m_declarer, record.m_doubling, DOUBLING_STARS, false)
                .ToQString();
        }
        // Only the two compared columns get this far.
        default: {
            QString left;
            QString rightText;
            GetIMPsForBoard(board, &left, &rightText);
            return right ? rightText : left;
        }
    }
}

QString CMatchScore::mDealsPlayedText() const {
    int const played = mBoardsPlayed();
    // Nothing played yet: there is no range to show.
    if (played <= 0) return QString();
    // The deals of the first and of the last board played, numbered as the boards are dealt.
    long const start = m_newDealNumbers ? 0 : m_match.m_info.m_startDealNumber;
    // The two ends are the board indexes 0 and played - 1, so five boards played give 0 and 4, and
    // a single board gives the same deal twice. A start of 0, which m_newDealNumbers forces, shows
    // the digits instead of the plain number.
    QString ends[2];
    for (int end = 0; end < 2; ++end) {
        long number = 0;
        CVectorOfDigits digits;
        CBridgeMatch::uBoardNumbers(start, m_match.m_info.m_startNewDealNumber, end == 0 ? 0 : played - 1, number, digits);
        ends[end] = start > 0 ? QString::number(number) : QString::fromStdString(digits.mGetString());
    }
    return OrvellStringTable::GetString(kDealsPlayed).ToQString() + QStringLiteral(" ") + ends[0] + QStringLiteral(" ... ") + ends[1];
}

// Refills the cells, the totals and the deals line from the match. With fewer than two players
// there is nothing to compare and both totals read 0.
void CMatchScore::UpdateWindow() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < COLUMN_COUNT; ++c) ScoreList->item(r, c)->setText(GetTextForItem(r, c));
    }
    sMatchBoardComparison const totals = m_match.mTotals(m_leftPlayer, m_rightPlayer);
    LeftTotalText->setText(m_numPlayers < 2 ? QStringLiteral("0") : mCompared(totals.left, true));
    RightTotalText->setText(m_numPlayers < 2 ? QStringLiteral("0") : mCompared(totals.right, true));
    DealsPlayedText->setText(mDealsPlayedText());
}

// Steps round the players, skipping the one on the other side, so a player is not compared with
// himself. With four players, 3 shown and 0 opposite, forward tries 0, skips it and gives 1. Below
// three players the loop would find nobody and not end, hence the early return. Adding players - 1
// steps back without going negative.
int CMatchScore::uStepPlayer(int current, int other, int players, bool forward) {
    if (players < 3) return current;
    int index = current;
    do {
        index = forward ? (index + 1) % players : (index + players - 1) % players;
    } while (index == current || index == other);
    return index;
}

int CMatchScore::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kImpTable: {
            std::unique_ptr<CImpsTable> table(CImpsTable::Create(this));
            // A table that could not be built still counts as handled, so the command goes no
            // further.
            if (!table) return kCommandHandled;
            table->adjustSize();
            table->CenterOn(this);
            // The IMP table goes only through its OK.
            while (table->WaitForCommand() != kCommandOK) {
            }
            return kCommandHandled;
        }
        case kLeftNext:
        case kLeftPrevious:
            // The player opposite is passed as the one to skip; the right side does the same with
            // the two exchanged.
            m_leftPlayer = uStepPlayer(m_leftPlayer, m_rightPlayer, m_numPlayers, command.code == kLeftNext);
            mShowNames();
            UpdateWindow();
            return kCommandHandled;
        case kRightNext:
        case kRightPrevious:
            m_rightPlayer = uStepPlayer(m_rightPlayer, m_leftPlayer, m_numPlayers, command.code == kRightNext);
            mShowNames();
            UpdateWindow();
            return kCommandHandled;
        case OrvellCommands::kPrint: return uPrintWindow(*this);
        default: return NCommandDialog::DoEventCommandProcess(command);
    }
}

CListPrinting CMatchScore::mPrinting() const {
    std::vector<CListPrinting::sColumn> columns;
    for (int c = 0; c < COLUMN_COUNT; ++c) columns.push_back({c, static_cast<double>(kColumnWidths[c]), c == COLUMN_SEPARATOR});
    // Every board played, also past the rows the screen has.
    int const rows = std::min(mBoardsPlayed(), m_match.m_info.m_numBoards);
    double const line = QFontMetricsF(CListPrinting::uPrintedFont(font())).height();
    return CListPrinting(std::move(columns), rows, ScoreList->verticalHeader()->defaultSectionSize(), 1.5 * line, 3 * line,
                         logicalDpiY());
}

int CMatchScore::UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) {
    // Sets the page range from 1 to the number of pages the played boards need; other kinds of
    // dialog are left alone.
    if (kind == kPrintDialogPrint) printer.setFromTo(1, mPrinting().mPageCount(printer));
    return 0;
}

void CMatchScore::DrawBrowserProperty(QPainter& painter, QRectF const& cell, int item, int column) const {
    QRectF const box = cell.adjusted(4, 0, -4, 0);
    Qt::Alignment const align = ContractColumn(column) ? Qt::AlignLeft : Qt::AlignRight;
    // Item 0 is the row of titles, so board row r is item r + 1. The text comes from
    // GetTextForItem and not from the list, whose items end at kRows.
    if (item == 0) {
        QTableWidgetItem const* title = ScoreList->horizontalHeaderItem(column);
        PrintedText(painter, *ScoreList->horizontalHeader(), box, align, title != nullptr ? title->text() : QString());
        return;
    }
    QString const text = GetTextForItem(item - 1, column);
    if (text.isEmpty()) return;
    if (!ContractColumn(column)) {
        PrintedText(painter, *ScoreList, box, align, text);
        return;
    }
    painter.setFont(CListPrinting::uPrintedFont(ScoreList->font()));
    OrvellDrawUtils::DrawTextAndSuitString(painter, text, box, OrvellDrawUtils::kTextLeft | OrvellDrawUtils::kTextOwnFont);
}

int CMatchScore::PrintSelf(QPainter& painter, QPrinter& printer, int page) {
    double const line = QFontMetricsF(CListPrinting::uPrintedFont(font())).height();
    // The four columns of one side, 300 - 46 = 254 wide; the right names start after the
    // separator, at 314, with the same width.
    double const side = ColumnLeft(COLUMN_SEPARATOR) - ColumnLeft(COLUMN_CONTRACT_LEFT);
    auto const names = [&](QPainter& p, double) {
        PrintedText(p, *LeftNameText, QRectF(ColumnLeft(COLUMN_CONTRACT_LEFT), 0, side, line), Qt::AlignHCenter, LeftNameText->text());
        PrintedText(p, *RightNameText, QRectF(ColumnLeft(COLUMN_CONTRACT_RIGHT), 0, side, line), Qt::AlignHCenter,
                    RightNameText->text());
    };
    auto const totals = [&](QPainter& p, double width) {
        // One cell of the totals line, with the same margin of 4 as DrawBrowserProperty, so that
        // the totals line up with the points above them. The texts are taken from the labels of
        // the window and show what UpdateWindow last put there.
        auto const cell = [&](int column) { return QRectF(ColumnLeft(column), 0, kColumnWidths[column], line).adjusted(4, 0, -4, 0); };
        PrintedText(p, *TotalLabel, QRectF(4, 0, ColumnLeft(COLUMN_COMPARED_LEFT) - 4, line), Qt::AlignLeft, TotalLabel->text());
        PrintedText(p, *LeftTotalText, cell(COLUMN_COMPARED_LEFT), Qt::AlignRight, LeftTotalText->text());
        PrintedText(p, *RightTotalText, cell(COLUMN_COMPARED_RIGHT), Qt::AlignRight, RightTotalText->text());
        PrintedText(p, *DealsPlayedText, QRectF(0, 1.5 * line, width, line), Qt::AlignHCenter, DealsPlayedText->text());
    };
    return mPrinting().mPrintPage(
        painter, printer, page,
        [this](QPainter& p, QRectF const& cell, int item, int column) { DrawBrowserProperty(p, cell, item, column); }, names,
        totals);
}
