// The statistics window: one seat's statistics over the last 25 to 1000
// deals or over all deals, in seven panels (every deal, then one per scoring
// method) chosen with a segmented control or Previous and Next. Each panel
// is built from its own form into the window's panel box; the numbers are a
// snapshot of the session state's statistics taken when a panel or a deal
// window is chosen. Closing the window brings the statistics dialog back.
#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QWidget>

#include "engine/model/seats.h"
#include "engine/scoring/set_of_statistics.h"
#include "kit/window_controller.h"

class CMasterStatistics;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

class CStatisticsWindow : public QWidget, public NWindowController {
public:
    enum ePanel : int { kAll = 0, kDuplicate, kRubber, kRaw, kMatchpoints, kCrossIMP, kButlerIMP, kPanelCount };
    struct PanelInfo {
        char const* name;
        char const* title;
    };
    static const std::array<PanelInfo, kPanelCount> kPanels;
    static constexpr tFourCharCode kFirstSegment = FourCharCode("sv00");
    static constexpr tFourCharCode kNext = FourCharCode("Next");
    static constexpr tFourCharCode kPrev = FourCharCode("Prev");
    static constexpr tFourCharCode kDealsPopup = FourCharCode("MDls");
    static constexpr tFourCharCode kDisplayMethod = FourCharCode("Disp");
    // The deals popup's last item: all deals.
    static constexpr int kAllDealsItem = 7;

    // The window, built on first use (first panel, no seat); null when a form cannot be built.
    static CStatisticsWindow* GetInstance();
    static CStatisticsWindow* GetExisting();
    ~CStatisticsWindow() override;

    // The seat shown: sets the title and fills the panel shown.
    void SetPlayer(ePlayer seat);
    ePlayer GetPlayer() const { return m_player; }

    int DoEventCommandProcess(NCommand const& command) override;
    // Closing brings the statistics dialog back.
    void CommandClose();

    // Shows a panel (nothing when it is already shown).
    void ShowPanel(int index);
    int GetCurrentPanel() const { return m_currentPanel; }
    QWidget* GetPanel() const { return m_panel; }
    QToolButton* GetSegment(int index) const { return m_segments[index]; }
    QAbstractButton* GetNextButton() const { return Next_0; }
    QAbstractButton* GetPrevButton() const { return Prev_0; }
    QComboBox* GetDealsPopup() const { return m_dealsPopup; }
    // The panel's field of a family and id ("Totl", 3), null when the panel has none.
    QLabel* GetField(char const* family, int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CStatisticsWindow() = default;
    void RegisterControls() override;
    void InitializeSelf() override;
    void DoPanelChanged();
    // The statistics of the seat shown, null without a seat or a session.
    CMasterStatistics const* SeatStatistics() const;
    // The deal window of a deals-popup item: 1-6 the last 25 to 1000 deals, else all deals.
    CSetOfStatistics const* ChosenWindow(int item) const;
    // Copies the chosen window's section of the panel shown and fills its fields.
    void FillPanel(int item);
    void FillContractFields();
    int DisplayMethod() const;

    void SetField(char const* family, int id, long value);
    // A field of a count kept doubled, shown halved ("13.5").
    void SetHalvedField(char const* family, int id, long doubled);
    void UpdateCommonFields(CScoreTypeSetOfStatistics const& set);
    void UpdateContractFields(CContractAndResultSetOfStatistics const& set);
    void UpdateContractFields(CScoreTypeSetOfStatistics const& set);
    void UpdateContractFieldsDuplicate();
    void UpdateImpFields(CAnyIMPScoreTypeSetOfStatistics const& set);

    QGroupBox* PPGB_0 = nullptr;
    QAbstractButton* Next_0 = nullptr;
    QAbstractButton* Prev_0 = nullptr;
    QAbstractButton* OKButton = nullptr;
    std::array<QToolButton*, kPanelCount> m_segments{};
    QButtonGroup* m_segmentGroup = nullptr;
    QWidget* m_panel = nullptr;
    QComboBox* m_dealsPopup = nullptr;
    QButtonGroup* m_displayGroup = nullptr;

    int m_currentPanel = -1;
    ePlayer m_player = NO_PLAYER;
    // The working copies: the part of the statistics the panel shown reads.
    CSetOfStatistics m_setCopy;
    CScoreTypeSetOfStatistics m_scoreTypeCopy;
    CDuplicateScoreTypeSetOfStatistics m_duplicateCopy;
    CRubberScoreTypeSetOfStatistics m_rubberCopy;
    CMatchpointScoreTypeSetOfStatistics m_matchpointCopy;
    // Shared by the Cross IMP and Butler IMP panels.
    CAnyIMPScoreTypeSetOfStatistics m_impCopy;
};
