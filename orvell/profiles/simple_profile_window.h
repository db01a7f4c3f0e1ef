// The simple profile window ("Pair Profile Alt"): the short form of a
// partnership's pair profile. Beside what every profile window offers, it
// has the three riskiness sliders, the 1NT and 2NT opening ranges, and a
// check-list of the card's conventions (those on, then those that can be
// turned on). A convention that others require cannot be turned off: the
// window says so and it stays on. A change the card refuses is shown with
// the card's own text and changes nothing.
#pragma once

#include "orvell/profiles/pair_profile_base.h"

class QTreeWidget;
class QTreeWidgetItem;

class CSimpleProfileWindow : public CPairProfileBase {
public:
    static constexpr tFourCharCode kRange1NT = FourCharCode("R1NT");
    static constexpr tFourCharCode kRange2NT = FourCharCode("R2NT");

    // The one window, built on first use (null when its form cannot be
    // built); it is destroyed when it closes.
    static CSimpleProfileWindow* GetInstance();
    static CSimpleProfileWindow* GetExisting();
    // The application's simple-profile commands: the window, showing the partnership.
    static int uOpen(int partnership);
    ~CSimpleProfileWindow() override;

    void SetProfileEditable(bool editable) override;
    void UpdateDisplay() override;
    int DoEventCommandProcess(NCommand const& command) override;

    // The check-list row of a convention (its browser number), null when it has none.
    QTreeWidgetItem* GetConventionRow(int convention) const;
    QTreeWidget* GetConventionBrowser() const { return m_browser; }
    QSlider* GetRiskinessSlider(int which) const;  // 0 overcalling, 1 preempting, 2 opening
    QComboBox* GetRange1NTPopup() const { return m_range1NT; }
    QComboBox* GetRange2NTPopup() const { return m_range2NT; }
    QLabel* GetRange2NTLabel() const { return m_range2NTLabel; }

protected:
    void RegisterControls() override;
    void InitializeSelf() override;
    void PopulateConventions() override;

private:
    CSimpleProfileWindow();
    // A check box of the list clicked into its new state.
    void DoConventionChecked(QTreeWidgetItem* row);
    void ShowRange(QComboBox* popup, eBiddingConventionCardSlot slot, eBiddingConventionCardValue first, int count);

    QSlider* m_overcallSlider = nullptr;
    QSlider* m_preemptSlider = nullptr;
    QSlider* m_openingSlider = nullptr;
    QComboBox* m_range1NT = nullptr;
    QComboBox* m_range2NT = nullptr;
    QLabel* m_range2NTLabel = nullptr;
    QTreeWidget* m_browser = nullptr;
    bool m_filling = false;
};
