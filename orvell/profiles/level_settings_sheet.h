// The level-settings sheet: the fourteen playing levels of a pair profile
// one by one (tricks 1 to 12, the bidding, the opening lead), each on its
// slider (position = level + 1) with the thinking time it allows, and six
// presets from instant play to slow, careful play; "Levels of your own"
// returns to the person's own levels. OK writes the levels into
// the profile; Default writes the profile's own uniform level (or instant
// play when it had none); Cancel writes nothing.
#pragma once

#include <array>

#include "engine/model/fixed_len_vec.h"
#include "engine/profiles/pair_profile.h"
#include "kit/window_controller.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QSlider;

class CProfileLevelSettingsSheet : public NCommandDialog {
public:
    static constexpr tFourCharCode kDefaultCommand = FourCharCode("Dflt");
    static constexpr tFourCharCode kPresetCommand = FourCharCode("PSet");
    // Positions 0 to 11 the tricks, 12 the bidding, 13 the opening lead.
    using tLevels = CFixedLenVec14<int>;
    // The popup's items: 1 the profile's uniform level, 2 to 7 the presets,
    // 8 levels that match none of them.
    static constexpr int kUniformItem = 1;
    static constexpr int kNoPresetItem = 8;

    // The presets of items 2 to 7, from instant play to slow, careful play.
    static tLevels const& uPreset(int item);
    // The item that shows the levels: the uniform level first (when there is
    // one, that is when it is 0 or more), then the presets in order, else 8.
    static int uPresetItem(tLevels const& levels, int uniformLevel);
    static tLevels uLevelsOf(sPlayingLevel const& level);

    // A fresh sheet (null when its form cannot be built).
    static CProfileLevelSettingsSheet* Create(QWidget* parent = nullptr);
    ~CProfileLevelSettingsSheet() override;

    // Loads the profile's levels; they go back into it on OK or Default.
    void SetProfile(sPairProfile* profile);
    // Applies a popup item to the levels (as choosing it does).
    void SetPredefinedSettings(int item);
    int GetPredefinedSettingsIndex() const { return uPresetItem(m_levels, m_uniformLevel); }
    tLevels const& GetLevels() const { return m_levels; }
    QSlider* GetSlider(int position) const { return m_sliders[static_cast<std::size_t>(position)]; }
    QLabel* GetTimeText(int position) const { return m_timeTexts[static_cast<std::size_t>(position)]; }
    QComboBox* GetPresetPopup() const { return m_presetPopup; }

    int DoEventCommandProcess(NCommand const& command) override;

private:
    explicit CProfileLevelSettingsSheet(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void UpdateSliders();
    void SetBidPlayTime(int position);
    void ShowPresetItem();
    void DoSliderMoved(int position, int value);
    void WriteLevels();

    std::array<QSlider*, 14> m_sliders{};
    std::array<QLabel*, 14> m_timeTexts{};
    QComboBox* m_presetPopup = nullptr;
    QAbstractButton* m_defaultButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    tLevels m_levels;
    // The levels the profile came with, or last set on the sliders: what
    // "Levels of your own" gives back after a preset.
    tLevels m_ownLevels;
    sPairProfile* m_profile = nullptr;
    int m_uniformLevel = -1;
};
