/*
 * Runs the modal choice of two levels, one per partnership. uRun takes the single dialog, copies
 * the caller's levels into it, waits for a command and copies them back on OK. In between, a
 * slider signal changes the stored level and the time text beside it. The slider stands one above
 * the level, so each crossing between them adds or takes off 1.
 */
#include "orvell/table/levels_dialog.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "orvell/base/orvell_services.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/base/orvell_utils.h"
#include "ui_levels_dialog.h"

namespace {
CLevels* gLevels = nullptr;
}

CLevels* CLevels::GetInstance() { return gLevels != nullptr ? gLevels : Create(); }

CLevels* CLevels::Create() {
    std::unique_ptr<CLevels> dialog(new CLevels);
    Ui::Levels form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    // The pointer is set once Initialize has succeeded; a dialog that failed is deleted by the
    // unique_ptr and leaves gLevels null.
    gLevels = dialog.release();
    return gLevels;
}

CLevels::CLevels() : NCommandDialog(QStringLiteral("Levels")) {}

CLevels::~CLevels() {
    if (gLevels == this) gLevels = nullptr;
}

void CLevels::RegisterControls() {
    RegisterDialogButton(CancelButton, "CancelButton", kCommandCancel);
    RegisterDialogButton(OKButton, "OKButton", kCommandOK);
    Register(SkillLevelSliderNS, "SkillLevelSliderNS");
    Register(SkillLevelSliderEW, "SkillLevelSliderEW");
    Register(BidPlayTimeTextNS, "BidPlayTimeTextNS");
    Register(BidPlayTimeTextEW, "BidPlayTimeTextEW");
}

void CLevels::InitializeSelf() {
    LocalizeForm();
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        QSlider* const slider = GetSlider(side);
        // The signals are blocked so that placing the slider does not count as a move.
        QSignalBlocker const quiet(slider);
        slider->setValue(mGetLevel(side) + 1);
        // Dragging, the keys and clicks on the track all move the level.
        QObject::connect(slider, &QSlider::valueChanged, this, [this, side](int value) { DoSliderMoved(side, value); });
    }
}

void CLevels::DoSliderMoved(ePartnership side, int value) {
    (side == NORTH_SOUTH ? m_levelNS : m_levelEW) = value - 1;
    // A slider at 4 stores level 3 and shows the time for level 3.
    mSetBidPlayTime(value - 1, side);
}

void CLevels::mSetLevel(int level, ePartnership side) {
    if (side != NORTH_SOUTH) side = EAST_WEST;
    (side == NORTH_SOUTH ? m_levelNS : m_levelEW) = level;
    {
        // A level beyond the slider's range is kept as it is until the slider moves.
        QSignalBlocker const quiet(GetSlider(side));
        GetSlider(side)->setValue(level + 1);
    }
    mSetBidPlayTime(level, side);
}

int CLevels::mGetLevel(ePartnership side) const { return side == NORTH_SOUTH ? m_levelNS : m_levelEW; }

void CLevels::mSetBidPlayTime(int level, ePartnership side) {
    GetTimeText(side == NORTH_SOUTH ? NORTH_SOUTH : EAST_WEST)->setText(OrvellUtils::uBidPlayTimeText(level));
}

bool CLevels::uRun(int& levelNS, int& levelEW) {
    // The unique_ptr takes over the shared dialog, and its destructor clears gLevels, so the next
    // run builds a new one.
    std::unique_ptr<CLevels> dialog(GetInstance());
    if (!dialog) return false;
    COrvellServices* const app = COrvellServices::Get();
    CMainWindowBase* const main = app != nullptr ? app->GetMainWindow() : nullptr;
    dialog->adjustSize();
    dialog->CenterOn(main != nullptr ? main->GetWindow() : nullptr);
    dialog->mSetLevel(levelNS, NORTH_SOUTH);
    dialog->mSetLevel(levelEW, EAST_WEST);
    // Any other ending leaves the caller's two levels untouched.
    if (dialog->WaitForCommand() != kCommandOK) return false;
    levelNS = dialog->mGetLevel(NORTH_SOUTH);
    levelEW = dialog->mGetLevel(EAST_WEST);
    return true;
}
