// The levels dialog: one playing level for each partnership on two sliders
// (slider value = level + 1), with the thinking time each level allows for
// a call or a card shown beside its slider. It only holds the two levels;
// the application's levels command passes them in and, on OK, writes them
// into the pair profiles.
#pragma once

#include "engine/model/seats.h"
#include "kit/window_controller.h"

class QLabel;
class QAbstractButton;
class QSlider;

class CLevels : public NCommandDialog {
public:
    // The dialog, built when there is none; null when the form cannot be built.
    static CLevels* GetInstance();
    ~CLevels() override;

    // North-South (0) or East-West (any other value): the level, its slider and its time text.
    void mSetLevel(int level, ePartnership side);
    int mGetLevel(ePartnership side) const;
    void mSetBidPlayTime(int level, ePartnership side);

    // The application's levels command: shows the dialog over the main window
    // with both levels; true with the chosen levels when it ended with OK.
    // The dialog is destroyed in every case.
    static bool uRun(int& levelNS, int& levelEW);

    QSlider* GetSlider(ePartnership side) const { return side == NORTH_SOUTH ? SkillLevelSliderNS : SkillLevelSliderEW; }
    QLabel* GetTimeText(ePartnership side) const { return side == NORTH_SOUTH ? BidPlayTimeTextNS : BidPlayTimeTextEW; }

private:
    CLevels();
    static CLevels* Create();
    void RegisterControls() override;
    void InitializeSelf() override;
    // A slider moved by the user: its side's level and text follow it.
    void DoSliderMoved(ePartnership side, int value);

    QAbstractButton* CancelButton = nullptr;
    QAbstractButton* OKButton = nullptr;
    QSlider* SkillLevelSliderNS = nullptr;
    QSlider* SkillLevelSliderEW = nullptr;
    QLabel* BidPlayTimeTextNS = nullptr;
    QLabel* BidPlayTimeTextEW = nullptr;
    int m_levelNS = 0;
    int m_levelEW = 0;
};
