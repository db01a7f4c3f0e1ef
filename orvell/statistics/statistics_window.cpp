/*
 * Shows one seat's statistics in a window that holds one panel at a time, one panel for all deals
 * and one for each scoring method. GetInstance builds the window with the first panel still
 * unfilled; SetPlayer then names the seat and fills it. The window's controls turn into commands
 * for DoEventCommandProcess, which changes the panel, the range of deals or the display method.
 * FillPanel copies the chosen statistics from the session into members, and FillContractFields
 * redraws the contracts from those copies. Labels are found by object name, family and id, so the
 * same code serves panels with different fields. Closing brings the statistics dialog back.
 */
#include "orvell/statistics/statistics_window.h"

#include <memory>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/scoring/master_statistics.h"
#include "kit/localization.h"
#include "orvell/base/orvell_services.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/statistics/statistics_main_dlg.h"
#include "ui_statistics_panel_all.h"
#include "ui_statistics_panel_butler_imp.h"
#include "ui_statistics_panel_cross_imp.h"
#include "ui_statistics_panel_duplicate.h"
#include "ui_statistics_panel_matchpoints.h"
#include "ui_statistics_panel_raw.h"
#include "ui_statistics_panel_rubber.h"
#include "ui_statistics_window.h"

namespace {
// The one window, or null. It is set once the window is fully initialized and reset by the
// destructor, so closing the window, which deletes it, leaves no stale pointer.
CStatisticsWindow* gStatisticsWindow = nullptr;

// The title's string, which holds a %s for the seat's name.
constexpr int kWindowTitle = 9072;

// The panel of a row, built from its form.
QWidget* BuildPanel(int index) {
    // Has no parent yet; ShowPanel puts it into the panel box. The form objects below are
    // temporary, which works because the widgets they create belong to the panel and are later
    // found by name.
    auto* const panel = new QWidget;
    switch (index) {
        case CStatisticsWindow::kAll: Ui::StatisticsAllScores().setupUi(panel); break;
        case CStatisticsWindow::kDuplicate: Ui::StatisticsDuplicateScore().setupUi(panel); break;
        case CStatisticsWindow::kRubber: Ui::StatisticsRubberScore().setupUi(panel); break;
        case CStatisticsWindow::kRaw: Ui::StatisticsRawScore().setupUi(panel); break;
        case CStatisticsWindow::kMatchpoints: Ui::StatisticsMatchpointsScore().setupUi(panel); break;
        case CStatisticsWindow::kCrossIMP: Ui::StatisticsCrossIMPScore().setupUi(panel); break;
        // Covers kButlerIMP, the one remaining index, as ShowPanel lets no index outside the range
        // through.
        default: Ui::StatisticsButlerIMPScore().setupUi(panel); break;
    }
    return panel;
}

// The ten contract fields of a result class and the counter each shows.
struct sContractField {
    // First part of the label's object name; the result class gives the number after the
    // underscore.
    char const* family;
    // A pointer to member, so that the same table reads deal counts and score sums, which are kept
    // in the same type.
    int32_t CContractSetOfStatistics::*counter;
};
// One contract counts in several rows: four spades, undoubled, adds to Game, Majs, Undb and Totl.
constexpr sContractField kContractFields[] = {
    {"Part", &CContractSetOfStatistics::m_partScore}, {"Game", &CContractSetOfStatistics::m_game},
    {"Slam", &CContractSetOfStatistics::m_slam},      {"Majs", &CContractSetOfStatistics::m_major},
    {"Mins", &CContractSetOfStatistics::m_minor},     {"NTrp", &CContractSetOfStatistics::m_notrump},
    {"Undb", &CContractSetOfStatistics::m_undoubled}, {"Dbld", &CContractSetOfStatistics::m_doubled},
    {"Redb", &CContractSetOfStatistics::m_redoubled}, {"Totl", &CContractSetOfStatistics::m_total},
};
// The result classes in the order of the fields' ids.
constexpr CContractSetOfStatistics CContractAndResultSetOfStatistics::*kResultClasses[6] = {
    &CContractAndResultSetOfStatistics::m_declared,     &CContractAndResultSetOfStatistics::m_declaredMade,
    &CContractAndResultSetOfStatistics::m_declaredDown, &CContractAndResultSetOfStatistics::m_defended,
    &CContractAndResultSetOfStatistics::m_defendedSet,  &CContractAndResultSetOfStatistics::m_defendedMade,
};
}  // namespace

// The position of a row is the panel's index, its segment's id and its command's distance from
// kFirstSegment. Moving a row means moving the matching constant too, or a segment would open
// another panel than its text says.
const std::array<CStatisticsWindow::PanelInfo, CStatisticsWindow::kPanelCount> CStatisticsWindow::kPanels = {{
    {"All Scores", "All"},
    {"Duplicate Score", "Duplicate"},
    {"Rubber Score", "Rubber"},
    {"Raw Score", "Raw"},
    {"Matchpoints Score", "Matchpoints"},
    {"Cross IMP Score", "Cross IMP"},
    {"Butler IMP Score", "Butler IMP"},
}};

CStatisticsWindow* CStatisticsWindow::GetExisting() { return gStatisticsWindow; }

// Returns the open window or builds one. The form is set up before Initialize, because
// InitializeSelf looks up its widgets by name. If Initialize fails, the unique_ptr deletes the
// half-built window and the global stays null, so a later call tries again.
CStatisticsWindow* CStatisticsWindow::GetInstance() {
    if (gStatisticsWindow != nullptr) return gStatisticsWindow;
    std::unique_ptr<CStatisticsWindow> window(new CStatisticsWindow);
    Ui::StatisticsCont form;
    form.setupUi(window.get());
    window->setWindowFlag(Qt::Dialog);
    if (!window->Initialize(window.get())) return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    gStatisticsWindow = window.release();
    return gStatisticsWindow;
}

CStatisticsWindow::~CStatisticsWindow() {
    // A window given up during building was never stored, so the comparison keeps its destructor
    // from touching the global.
    if (gStatisticsWindow == this) gStatisticsWindow = nullptr;
}

void CStatisticsWindow::RegisterControls() {
    Register(PPGB_0, "PPGB_0");
    Register(Next_0, "Next_0");
    Register(Prev_0, "Prev_0");
    Register(OKButton, "OKButton");
    // Skips a button that was not found. The code is captured by value, and the window as context
    // ends the connection when it is destroyed.
    auto send = [this](QAbstractButton* button, tFourCharCode code) {
        if (button != nullptr) {
            QObject::connect(button, &QAbstractButton::clicked, this, [this, code] { DoEventCommandProcess(NCommand{code, true}); });
        }
    };
    send(Next_0, kNext);
    send(Prev_0, kPrev);
    send(OKButton, kCommandOK);
}

// Builds the segments in code, one for each row of kPanels, and then shows the first panel. No
// seat is set by then, so the fields stay unfilled until SetPlayer.
void CStatisticsWindow::InitializeSelf() {
    LocalizeForm();
    // The segmented control: one radio-like segment per panel, centred above the panel box.
    auto* const row = findChild<QHBoxLayout*>(QStringLiteral("segmentsRow"));
    m_segmentGroup = new QButtonGroup(this);
    // Checking one segment unchecks the others, so DoPanelChanged has to set just the new one.
    m_segmentGroup->setExclusive(true);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* const segment = new QToolButton(this);
        segment->setObjectName(QStringLiteral("sv0%1").arg(i));
        segment->setText(NBundleString(QString::fromLatin1(kPanels[i].title)));
        segment->setCheckable(true);
        segment->setMinimumWidth(30);
        m_segmentGroup->addButton(segment, i);
        // Counts from 1 so that the row's first item stays in front of the segments: segment 0
        // goes to place 1, segment 6 to place 7.
        row->insertWidget(1 + i, segment);
        m_segments[i] = segment;
        tFourCharCode const code = kFirstSegment + static_cast<tFourCharCode>(i);
        // Uses clicked, which setChecked does not emit, so DoPanelChanged can check a segment
        // without sending the command again.
        QObject::connect(segment, &QToolButton::clicked, this, [this, code] { DoEventCommandProcess(NCommand{code, true}); });
    }
    row->setSpacing(0);
    // Must follow the loop, because showing a panel checks its entry in m_segments.
    ShowPanel(kAll);
}

int CStatisticsWindow::DoEventCommandProcess(NCommand const& command) {
    tFourCharCode const code = command.code;
    // The segment codes are consecutive, so the difference is the panel index: kFirstSegment + 3
    // opens the raw score panel.
    if (code >= kFirstSegment && code < kFirstSegment + kPanelCount) {
        ShowPanel(static_cast<int>(code - kFirstSegment));
        return kCommandHandled;
    }
    if (code == kDealsPopup || code == kDisplayMethod) {
        if (code == kDisplayMethod) {
            // Another display method needs no new data; the copies made by the last FillPanel are
            // shown again and the chosen range of deals stays.
            FillContractFields();
        } else {
            // The popup counts its rows from 0 and the items count from 1, so row 0 is item 1. A
            // panel without a popup shows all deals.
            FillPanel(m_dealsPopup != nullptr ? m_dealsPopup->currentIndex() + 1 : kAllDealsItem);
        }
        return kCommandHandled;
    }
    if (code == kNext || code == kPrev) {
        // A step beyond either end is ignored by ShowPanel, yet the command still counts as
        // handled.
        ShowPanel(m_currentPanel + (code == kNext ? 1 : -1));
        return kCommandHandled;
    }
    if (code == kCommandOK || code == kCommandCancel) {
        close();
        return kCommandHandled;
    }
    return kEventNotHandled;
}

void CStatisticsWindow::CommandClose() { DoEventCommandProcess(NCommand{kCommandCancel, false}); }

void CStatisticsWindow::closeEvent(QCloseEvent* event) {
    // GetInstance builds the dialog if it has been closed meanwhile. It returns null when the form
    // cannot be built, and then the window just closes.
    if (CStatisticsMainDlg* const dialog = CStatisticsMainDlg::GetInstance()) dialog->Select();
    QWidget::closeEvent(event);
}

void CStatisticsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, as OK does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CommandClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Replaces the panel. An index out of range does nothing, and neither does the current one, so
// clicking the checked segment keeps the chosen deals and display method.
void CStatisticsWindow::ShowPanel(int index) {
    if (index < 0 || index >= kPanelCount || index == m_currentPanel) return;
    if (m_panel != nullptr) {
        m_panel->hide();
        // The old panel lives on until the event loop runs. Its labels can have the same names as
        // the new ones, but GetField searches m_panel alone and so does not reach them.
        m_panel->deleteLater();
    }
    m_panel = BuildPanel(index);
    m_panel->setObjectName(QString::fromLatin1(kPanels[index].name));
    m_panel->setParent(PPGB_0);
    // Comes after setParent, so that the new panel is already part of the window when the texts
    // are localized.
    LocalizeForm();
    PPGB_0->layout()->addWidget(m_panel);
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_panel->show();
    // Set before DoPanelChanged, which reads it to choose the segment, the buttons and the
    // statistics.
    m_currentPanel = index;
    DoPanelChanged();
}

// Brings the controls in line with the current panel and fills it with all deals. It runs after a
// panel change and again when the seat is set.
void CStatisticsWindow::DoPanelChanged() {
    int const i = m_currentPanel;
    m_segments[i]->setChecked(true);
    Prev_0->setEnabled(i != 0);
    // With seven panels Next is disabled at index 6, as Prev is at index 0.
    Next_0->setEnabled(i < kPanelCount - 1);
    // The panel's own controls.
    m_dealsPopup = m_panel->findChild<QComboBox*>(QStringLiteral("MDls_0"));
    if (m_dealsPopup != nullptr) {
        // activated comes from a user's choice and not from setCurrentIndex, so FillPanel can set
        // the row without being called again.
        QObject::connect(m_dealsPopup, &QComboBox::activated, this,
                         [this] { DoEventCommandProcess(NCommand{kDealsPopup, true}); });
    }
    // Belongs to the panel and goes with it.
    m_displayGroup = new QButtonGroup(m_panel);
    for (QRadioButton* button : m_panel->findChildren<QRadioButton*>()) {
        QString const name = button->objectName();
        // The digits after the underscore become the button's id and so the display method: Disp_3
        // gives 3. Radio buttons with other names stay out of the group.
        if (name.startsWith(QStringLiteral("Disp_"))) m_displayGroup->addButton(button, name.mid(5).toInt());
    }
    QObject::connect(m_displayGroup, &QButtonGroup::idClicked, this,
                     [this] { DoEventCommandProcess(NCommand{kDisplayMethod, true}); });
    // Without a seat there is nothing to show, as when the window is being built.
    if (m_player != NO_PLAYER) FillPanel(kAllDealsItem);
}

// A value that is not one of the four seats leaves the window as it is. Otherwise the panel is
// filled anew and returns to all deals.
void CStatisticsWindow::SetPlayer(ePlayer seat) {
    if (seat < NORTH || seat > WEST) return;
    m_player = seat;
    QString title = OrvellStringTable::GetString(kWindowTitle).ToQString();
    // The seat names follow each other in seat order from kSeatNames, so adding the seat picks the
    // name, as in "Statistics for South".
    title.replace(QStringLiteral("%s"), OrvellStringTable::GetString(OrvellUtils::kSeatNames + seat).ToQString());
    setWindowTitle(title);
    DoPanelChanged();
}

// Points into the session's live statistics, not to a copy; null while there is no session or no
// seat.
CMasterStatistics const* CStatisticsWindow::SeatStatistics() const {
    COrvellState const* const state = COrvellServices::GetOrvellState();
    if (state == nullptr || m_player == NO_PLAYER) return nullptr;
    return &state->m_statistics[m_player];
}

CSetOfStatistics const* CStatisticsWindow::ChosenWindow(int item) const {
    CMasterStatistics const* const statistics = SeatStatistics();
    if (statistics == nullptr) return nullptr;
    // Items from 1 to kWindowCount are the windows of recent deals, which mWindow counts from 0:
    // item 1 is mWindow(0), the last 25 deals. Any other item means all deals.
    if (item >= 1 && item <= CMasterStatistics::kWindowCount) return &statistics->mWindow(item - 1);
    return &statistics->m_allDeals;
}

// Null when no panel has been built or the current one has no such label; "Totl" and 3 look for
// Totl_3.
QLabel* CStatisticsWindow::GetField(char const* family, int id) const {
    if (m_panel == nullptr) return nullptr;
    return m_panel->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QString::fromLatin1(family)).arg(id));
}

void CStatisticsWindow::SetField(char const* family, int id, long value) {
    // A panel shows only its own fields; a field it lacks is left out.
    if (QLabel* const field = GetField(family, id)) field->setText(OrvellUtils::uIntToString(static_cast<int>(value)).ToQString());
}

void CStatisticsWindow::SetHalvedField(char const* family, int id, long doubled) {
    QLabel* const field = GetField(family, id);
    if (field == nullptr) return;
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    // The decimal mark follows the program's language rather than the system's; without options it
    // is English.
    QLocale const locale(options != nullptr ? COrvellOptions::uLanguageCode(options->GetLanguage()) : QStringLiteral("en"));
    // One decimal appears only when there is a half to show: 39 becomes 19.5, while 96 becomes 48.
    field->setText(locale.toString(static_cast<double>(doubled) / 2.0, 'f', doubled % 2 != 0 ? 1 : 0));
}

// Method 2, the deal counts, applies while no group exists. The other values are the ids that
// DoPanelChanged took from the names of the buttons.
int CStatisticsWindow::DisplayMethod() const { return m_displayGroup != nullptr ? m_displayGroup->checkedId() : 2; }

// Fills the whole panel for one item of the popup. Each case first copies its statistics into the
// member that FillContractFields reads for that panel; drawing the contracts before the copy would
// show the previous choice. Without a session or a seat the fields are left alone.
void CStatisticsWindow::FillPanel(int item) {
    CSetOfStatistics const* const chosen = ChosenWindow(item);
    if (chosen == nullptr) return;
    // Keeps the popup in step when the call did not come from it. An item out of range selects the
    // row for all deals, which is also what ChosenWindow returns for it.
    if (m_dealsPopup != nullptr) m_dealsPopup->setCurrentIndex(item >= 1 && item <= kAllDealsItem ? item - 1 : kAllDealsItem - 1);
    switch (m_currentPanel) {
        case kAll:
            m_setCopy = *chosen;
            // The common and contract fields use the totals over all methods; the set copied above
            // supplies the number of deals of each method.
            m_scoreTypeCopy = chosen->m_all;
            UpdateCommonFields(m_scoreTypeCopy);
            FillContractFields();
            SetField("DupS", 0, m_setCopy.m_duplicate.m_imp.m_basic.m_deals);
            SetField("RubS", 0, m_setCopy.m_rubber.m_basic.m_deals);
            SetField("RawS", 0, m_setCopy.m_raw.m_deals);
            SetField("MatS", 0, m_setCopy.m_matchpoint.m_basic.m_deals);
            SetField("CroS", 0, m_setCopy.m_crossImp.m_basic.m_deals);
            SetField("ButS", 0, m_setCopy.m_butlerImp.m_basic.m_deals);
            break;
        case kDuplicate:
            m_duplicateCopy = chosen->m_duplicate;
            UpdateCommonFields(m_duplicateCopy.m_imp.m_basic);
            // Id 2 marks the result at the second table; id 0 is the seat's own table.
            SetField("NPas", 2, m_duplicateCopy.m_secondZeroDeals);
            SetField("NPos", 2, m_duplicateCopy.m_secondPlusDeals);
            SetField("NNeg", 2, m_duplicateCopy.m_secondMinusDeals);
            SetField("TPos", 2, m_duplicateCopy.m_secondTotalPlus);
            SetField("TNeg", 2, m_duplicateCopy.m_secondTotalMinus);
            UpdateImpFields(m_duplicateCopy.m_imp);
            FillContractFields();
            break;
        case kRubber:
            m_rubberCopy = chosen->m_rubber;
            UpdateCommonFields(m_rubberCopy.m_basic);
            // On this panel id 2 holds the rubber scores, which are counted apart from the raw
            // scores with id 0.
            SetField("NPos", 2, m_rubberCopy.m_plusScoreDeals);
            SetField("NNeg", 2, m_rubberCopy.m_minusScoreDeals);
            SetField("TPos", 2, m_rubberCopy.m_totalPlusScore);
            SetField("TNeg", 2, m_rubberCopy.m_totalMinusScore);
            SetField("NPas", 2, m_rubberCopy.m_zeroScoreDeals);
            SetField("RGmW", 0, m_rubberCopy.m_gamesWon);
            SetField("RGmL", 0, m_rubberCopy.m_gamesLost);
            SetField("RubW", 0, m_rubberCopy.m_rubbersWon);
            SetField("RubL", 0, m_rubberCopy.m_rubbersLost);
            FillContractFields();
            break;
        case kRaw:
            m_scoreTypeCopy = chosen->m_raw;
            UpdateCommonFields(m_scoreTypeCopy);
            FillContractFields();
            break;
        case kMatchpoints:
            m_matchpointCopy = chosen->m_matchpoint;
            UpdateCommonFields(m_matchpointCopy.m_basic);
            // Matchpoints are kept doubled so that they stay whole; they are shown as scored.
            SetHalvedField("MPWn", 0, m_matchpointCopy.m_matchpointsWon);
            SetHalvedField("MPPs", 0, m_matchpointCopy.m_matchpointsPossible);
            SetField("MPTp", 0, m_matchpointCopy.m_tops);
            SetField("MPBt", 0, m_matchpointCopy.m_bottoms);
            FillContractFields();
            break;
        case kCrossIMP:
        case kButlerIMP:
            // The two IMP panels share one copy, since one of them at most is shown.
            m_impCopy = m_currentPanel == kCrossIMP ? chosen->m_crossImp : chosen->m_butlerImp;
            UpdateCommonFields(m_impCopy.m_basic);
            UpdateImpFields(m_impCopy);
            FillContractFields();
            break;
        default: break;
    }
}

// Works from the copies alone, so a change of display method shows the same deals even if the
// session has recorded more since the panel was filled.
void CStatisticsWindow::FillContractFields() {
    if (m_player == NO_PLAYER) return;
    switch (m_currentPanel) {
        case kAll:
        case kRaw: UpdateContractFields(m_scoreTypeCopy); break;
        case kDuplicate: UpdateContractFieldsDuplicate(); break;
        case kRubber: UpdateContractFields(m_rubberCopy.m_basic); break;
        case kMatchpoints: UpdateContractFields(m_matchpointCopy.m_basic); break;
        default: UpdateContractFields(m_impCopy.m_basic); break;
    }
}

void CStatisticsWindow::UpdateCommonFields(CScoreTypeSetOfStatistics const& set) {
    SetField("nDls", 0, set.m_deals);
    // Positions are relative to the seat: 0 is the seat itself and 2 its partner.
    for (int position = 0; position < 4; ++position) {
        eRelativePosition const r = static_cast<eRelativePosition>(position);
        SetField("HCPT", position, set.m_aHighCardPoints[r]);
        SetField("NVds", position, set.m_aVoids[r]);
        SetField("NSin", position, set.m_aSingletons[r]);
        SetField("Long7", position, set.m_aLongSuits[r]);
    }
    SetField("NPos", 0, set.m_plusDeals);
    SetField("NNeg", 0, set.m_minusDeals);
    SetField("TPos", 0, set.m_totalPlus);
    SetField("TNeg", 0, set.m_totalMinus);
    SetField("NPas", 0, set.m_zeroDeals);
}

// Shared by the duplicate, cross IMP and Butler panels, which keep their boards and IMPs in the
// same type.
void CStatisticsWindow::UpdateImpFields(CAnyIMPScoreTypeSetOfStatistics const& set) {
    SetField("NWin", 0, set.m_winBoards);
    SetField("NLos", 0, set.m_lossBoards);
    SetField("TPtW", 0, set.m_impsWon);
    SetField("TPtL", 0, set.m_impsLost);
    SetField("NTie", 0, set.m_tieBoards);
}

// Writes ten fields for each of six result classes. The class index is the id: for i = 4, Totl_4
// gets the total of contracts the opponents declared and lost.
void CStatisticsWindow::UpdateContractFields(CContractAndResultSetOfStatistics const& set) {
    for (int i = 0; i < 6; ++i) {
        CContractSetOfStatistics const& contracts = set.*kResultClasses[i];
        for (sContractField const& field : kContractFields) SetField(field.family, i, contracts.*field.counter);
    }
}

void CStatisticsWindow::UpdateContractFields(CScoreTypeSetOfStatistics const& set) {
    // Method 1 shows score sums; any other value shows the number of deals.
    UpdateContractFields(DisplayMethod() == 1 ? set.m_rawScores : set.m_dealsByContract);
}

// The duplicate panel has two tables to choose from: methods 1 and 2 show the sums and counts of
// the first, 3 and 4 those of the second.
void CStatisticsWindow::UpdateContractFieldsDuplicate() {
    switch (DisplayMethod()) {
        case 1: UpdateContractFields(m_duplicateCopy.m_imp.m_basic.m_rawScores); break;
        case 2: UpdateContractFields(m_duplicateCopy.m_imp.m_basic.m_dealsByContract); break;
        case 3: UpdateContractFields(m_duplicateCopy.m_secondRawScores); break;
        default: UpdateContractFields(m_duplicateCopy.m_secondDealsByContract); break;
    }
}
