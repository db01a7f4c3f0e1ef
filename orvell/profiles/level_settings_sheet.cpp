/*
 * Lets a person set fourteen levels of a pair profile by slider or by preset, and writes them back
 * only on OK or Default. The sheet works on a copy, m_levels, with tricks 1 to 12 at positions 0
 * to 11, the bidding at 12 and the opening lead at 13. A second copy, m_ownLevels, keeps the
 * profile's or the sliders' levels, so that trying a preset does not lose them. Create builds the
 * sheet and SetProfile then fills it; without a profile nothing is written.
 */
#include "orvell/profiles/level_settings_sheet.h"

#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "kit/localization.h"
#include "orvell/base/orvell_utils.h"
#include "ui_level_settings_sheet.h"

namespace {

using tLevels = CProfileLevelSettingsSheet::tLevels;

// Items 2 to 7 of the preset popup. The faster presets give search only to
// the last tricks; only the slowest one gives the bidding and the lead any.
tLevels const immediateSettings(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
// The positions are tricks 1 to 12, then bidding and lead, so the three ones here are tricks 10 to
// 12.
tLevels const veryFastPlaySettings(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0);
tLevels const fastPlaySettings(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0);
tLevels const moderatePlaySettings(0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0);
tLevels const deliberatePlaySettings(10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0);
// By SetBidPlayTime, 20 shows as up to 60 seconds a trick, and 3 as up to 9 for bidding and lead.
tLevels const vDeliberatePlaySettings(20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 3, 3);

// Entry i names the slider for position i of the levels, and kTextNames follows the same order.
constexpr char const* kSliderNames[14] = {
    "Trick1Slider", "Trick2Slider", "Trick3Slider",  "Trick4Slider",  "Trick5Slider", "Trick6Slider",
    "Trick7Slider", "Trick8Slider", "Trick9Slider", "Trick10Slider", "Trick11Slider", "Trick12Slider",
    "BidSlider",    "OpeningLeadSlider"};
constexpr char const* kTextNames[14] = {"Trick1Text", "Trick2Text",  "Trick3Text",  "Trick4Text", "Trick5Text",
                                        "Trick6Text", "Trick7Text",  "Trick8Text",  "Trick9Text", "Trick10Text",
                                        "Trick11Text", "Trick12Text", "BidText", "OpeningLeadText"};

}  // namespace

tLevels const& CProfileLevelSettingsSheet::uPreset(int item) {
    switch (item) {
        case 3: return veryFastPlaySettings;
        case 4: return fastPlaySettings;
        case 5: return moderatePlaySettings;
        case 6: return deliberatePlaySettings;
        case 7: return vDeliberatePlaySettings;
        default: return immediateSettings;
    }
}

// The uniform test comes first and so wins a tie: with fourteen zeros and uniformLevel 0 the
// result is kUniformItem, not item 2. A negative uniformLevel means there is none.
int CProfileLevelSettingsSheet::uPresetItem(tLevels const& levels, int uniformLevel) {
    bool uniform = uniformLevel >= 0;
    for (int i = 0; i < 14 && uniform; ++i) uniform = levels[i] == uniformLevel;
    if (uniform) return kUniformItem;
    for (int item = 2; item <= 7; ++item) {
        if (levels == uPreset(item)) return item;
    }
    return kNoPresetItem;
}

tLevels CProfileLevelSettingsSheet::uLevelsOf(sPlayingLevel const& level) {
    tLevels levels;
    for (int trick = 0; trick < 12; ++trick) levels[trick] = level.m_aTrickLevels[trick];
    levels[12] = level.m_biddingLevel;
    levels[13] = level.m_openingLeadLevel;
    return levels;
}

// The pointer deletes the sheet if Initialize fails. setupUi runs first because it creates the
// widgets by name.
CProfileLevelSettingsSheet* CProfileLevelSettingsSheet::Create(QWidget* parent) {
    std::unique_ptr<CProfileLevelSettingsSheet> sheet(new CProfileLevelSettingsSheet(parent));
    Ui::LevelSettings form;
    form.setupUi(sheet.get());
    if (!sheet->Initialize(sheet.get())) return nullptr;
    return sheet.release();
}

CProfileLevelSettingsSheet::CProfileLevelSettingsSheet(QWidget* parent)
    : NCommandDialog(QStringLiteral("Level Settings"), parent),
      m_levels(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
      m_ownLevels(m_levels) {}

CProfileLevelSettingsSheet::~CProfileLevelSettingsSheet() = default;

void CProfileLevelSettingsSheet::RegisterControls() {
    for (int i = 0; i < 14; ++i) {
        Register(m_sliders[static_cast<std::size_t>(i)], kSliderNames[i]);
        Register(m_timeTexts[static_cast<std::size_t>(i)], kTextNames[i]);
    }
    Register(m_presetPopup, "PlaySettingsPopup");
    RegisterDialogButton(m_defaultButton, "DefaultButton", kDefaultCommand);
    RegisterDialogButton(m_okButton, "OKButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "CancelButton", kCommandCancel);
}

void CProfileLevelSettingsSheet::InitializeSelf() {
    LocalizeForm();
    for (int i = 0; i < 14; ++i) {
        QObject::connect(m_sliders[static_cast<std::size_t>(i)], &QSlider::valueChanged, this,
                         [this, i](int value) { DoSliderMoved(i, value); });
    }
    // The activated signal comes only from the person's choice, even of the item already shown,
    // and not from setCurrentIndex.
    QObject::connect(m_presetPopup, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { ProcessCommand(kPresetCommand); });
    UpdateSliders();
}

void CProfileLevelSettingsSheet::SetProfile(sPairProfile* profile) {
    m_profile = profile;
    if (profile == nullptr) return;
    m_levels = uLevelsOf(profile->m_playingLevel);
    m_ownLevels = m_levels;
    UpdateSliders();
    if (profile->m_playingLevel.mGetAllSame()) m_uniformLevel = profile->m_playingLevel.m_openingLeadLevel;
    ShowPresetItem();
}

void CProfileLevelSettingsSheet::SetPredefinedSettings(int item) {
    if (item == kUniformItem && m_uniformLevel >= 0) {
        for (int i = 0; i < 14; ++i) m_levels[i] = m_uniformLevel;
    } else if (item == kNoPresetItem) {
        // The person's own levels: those the profile had, or set on the sliders since.
        m_levels = m_ownLevels;
    } else {
        // Any item outside 3 to 7 that gets this far falls back to preset 2, with all levels 0.
        m_levels = uPreset(item >= 3 && item <= 7 ? item : 2);
    }
}

void CProfileLevelSettingsSheet::UpdateSliders() {
    for (int i = 0; i < 14; ++i) {
        // Unblocked, setValue would run DoSliderMoved, which would overwrite m_ownLevels with the
        // preset. The slider stands one above the level: level 0 is position 1.
        QSignalBlocker const quiet(m_sliders[static_cast<std::size_t>(i)]);
        m_sliders[static_cast<std::size_t>(i)]->setValue(m_levels[i] + 1);
        SetBidPlayTime(i);
    }
}

void CProfileLevelSettingsSheet::SetBidPlayTime(int position) {
    int const level = m_levels[position];
    // Level 0 still shows 1 second; from there it is three per level, so level 10 shows 30.
    int const seconds = level <= 0 ? 1 : 3 * level;
    m_timeTexts[static_cast<std::size_t>(position)]->setText(
        OrvellUtils::uFillFormat(NBundleString(QStringLiteral("up to %d sec")), {QString::number(seconds)}));
}

void CProfileLevelSettingsSheet::ShowPresetItem() {
    QSignalBlocker const quiet(m_presetPopup);
    // Items count from 1 and popup indexes from 0.
    m_presetPopup->setCurrentIndex(GetPredefinedSettingsIndex() - 1);
}

void CProfileLevelSettingsSheet::DoSliderMoved(int position, int value) {
    m_levels[position] = value - 1;
    // Takes all fourteen levels, so moving one slider after a preset makes that preset, with the
    // change, the person's own.
    m_ownLevels = m_levels;
    SetBidPlayTime(position);
    ShowPresetItem();
}

// The reverse of uLevelsOf; the two must agree on positions 12 and 13.
void CProfileLevelSettingsSheet::WriteLevels() {
    if (m_profile == nullptr) return;
    sPlayingLevel& level = m_profile->m_playingLevel;
    for (int trick = 0; trick < 12; ++trick) level.m_aTrickLevels[trick] = m_levels[trick];
    level.m_biddingLevel = m_levels[12];
    level.m_openingLeadLevel = m_levels[13];
}

int CProfileLevelSettingsSheet::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kPresetCommand) {
        // The popup keeps the item chosen until a slider moves.
        SetPredefinedSettings(m_presetPopup->currentIndex() + 1);
        UpdateSliders();
        return kCommandHandled;
    }
    if (command.code == kDefaultCommand) {
        // Gives every position the profile's uniform level if one is known, otherwise zeros.
        SetPredefinedSettings(kUniformItem);
        WriteLevels();
    } else if (command.code == kCommandOK) {
        WriteLevels();
    }
    // OK and Default have written their levels by now; Cancel arrives here with the profile
    // untouched.
    return NCommandDialog::DoEventCommandProcess(command);
}
