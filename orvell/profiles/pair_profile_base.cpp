/*
 * Lets the user view, change, save and delete the profiles of the two partnerships. A window edits
 * the session's profile in place through m_profile, so a change counts in memory at once, and the
 * flags m_modified and m_agreementsModified tell what has yet to reach the disk: the levels file
 * alone, or the profile file as well. The name in the options, the file list and m_selected
 * together say which file is in use; UpdateProfileList fills the list and UpdateDisplay then finds
 * the name in it, so they run in that order. Open windows know each other through one list, by
 * which a save takes over the others' unsaved marks and has them redrawn. Most user actions arrive
 * as commands in DoEventCommandProcess.
 */
#include "orvell/profiles/pair_profile_base.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_services.h"
#include "orvell/shell/main_window_base.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/profiles/level_settings_sheet.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/shell/orvell_file_utils.h"
#include "orvell/profiles/signals_window.h"

namespace {

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A profile file's name: its file name without ".ovp".
NString ProfileName(NFile const& file) { return NString(file.GetPath().stem().string()); }

// Texts of the profile windows' own messages.
constexpr int kCannotSaveNewProfile = 9460;
constexpr int kNotDuringAGame = 9461;

// The profile windows open, in the order they were made.
std::vector<CPairProfileBase*>& OpenWindows() {
    // Made on the first call, so it is there when the first window enters itself. The list doesn't
    // own the windows: the constructor adds a pointer and the destructor takes it out.
    static std::vector<CPairProfileBase*> windows;
    return windows;
}

// A partnership's session profile with the convention-card editor's changes
// made in it: what the editor changed since it was opened is taken, and all
// else keeps the session's value, which another profile window may have
// changed and not yet saved. Where both changed the card, the editor's card
// gets the other window's slots again through the card's rules (a slot the
// rules refuse keeps the editor's value). The levels and the double-dummy
// switch are always the partnership's own.
sPairProfile WithEditorsChanges(sPairProfile const& played, sPairProfile const& edited, sPairProfile const& opened) {
    sPairProfile merged = played;
    // Compares one field of edited with opened and copies it only when they differ. With opened 3,
    // edited 3 and played 5 the result stays 5; with edited 4 it becomes 4, whatever played holds.
    auto const take = [&](auto sPairProfile::*member) {
        if (!(edited.*member == opened.*member)) merged.*member = edited.*member;
    };
    take(&sPairProfile::m_aChosenUnbidOpeningLeadsAgainstNotrump);
    take(&sPairProfile::m_aChosenPdSuitOpeningLeadsAgainstNotrump);
    take(&sPairProfile::m_aChosenBothSuitOpeningLeadsAgainstNotrump);
    take(&sPairProfile::m_aChosenOppSuitOpeningLeadsAgainstNotrump);
    take(&sPairProfile::m_aChosenUnbidOpeningLeadsAgainstSuit);
    take(&sPairProfile::m_aChosenPdSuitOpeningLeadsAgainstSuit);
    take(&sPairProfile::m_aChosenBothSuitOpeningLeadsAgainstSuit);
    take(&sPairProfile::m_aSpecialOpeningLeads);
    take(&sPairProfile::m_aChosenUnbidLaterLeadsAgainstNotrump);
    take(&sPairProfile::m_aChosenUnbidLaterLeadsAgainstSuit);
    take(&sPairProfile::m_aSpecialLaterLeads);
    take(&sPairProfile::m_aThirdHandAgreements);
    take(&sPairProfile::m_aSuitPreferenceAgreements);
    take(&sPairProfile::m_aDiscardingAgreements);
    take(&sPairProfile::m_aGeneralCaseAgreements);
    take(&sPairProfile::m_generalCaseEnumerationAgreements);
    take(&sPairProfile::m_randomPlay);
    take(&sPairProfile::m_testSwitch);
    take(&sPairProfile::m_testKind);
    take(&sPairProfile::m_seatsKnown);
    take(&sPairProfile::m_traceFlowcharts);
    take(&sPairProfile::m_overcallingRiskiness);
    take(&sPairProfile::m_preemptingRiskiness);
    take(&sPairProfile::m_openingRiskiness);
    take(&sPairProfile::m_aOldSignalsAgainstSuit);
    take(&sPairProfile::m_aOldSignalsAgainstNT);
    take(&sPairProfile::m_aOldSignalsGeneral);
    take(&sPairProfile::m_refineAtLevelZero);
    // When the editor left the card alone, merged already has the session's card and the slot work
    // is skipped.
    CBiddingConventionCard const& base = opened.m_conventionCard;
    if (!(edited.m_conventionCard == base)) {
        CBiddingConventionCard card = edited.m_conventionCard;
        for (int slot = 0; slot < kConventionCardSlots; ++slot) {
            eBiddingConventionCardValue const theirs = played.m_conventionCard.mValue(slot);
            // A slot is carried over only when the session changed it and the editor did not. With
            // A when opened, B in the session and A in the editor, B is tried; with C in the
            // editor, C stays.
            if (theirs == base.mValue(slot) || edited.m_conventionCard.mValue(slot) != base.mValue(slot)) continue;
            // The slot is set on a trial copy, so a refusal, whether by a false result or an
            // exception, leaves card as the earlier slots made it.
            CBiddingConventionCard tried = card;
            try {
                if (tried.mSet(static_cast<eBiddingConventionCardSlot>(slot), theirs, false)) card = tried;
            } catch (char const*) {
                // The edited card's rules keep their own value.
            }
        }
        merged.m_conventionCard = card;
    }
    return merged;
}

}  // namespace

CPairProfileBase::CPairProfileBase() {
    m_windowMayEdit = uMayEditNow();
    OpenWindows().push_back(this);
    if (COrvellState* const state = COrvellServices::GetOrvellState()) state->AddListener(this);
}

// Without this, OtherWindows would go on handing out a pointer to a destroyed window.
CPairProfileBase::~CPairProfileBase() { std::erase(OpenWindows(), this); }

// Changes are allowed without a session state, at session stage 0, and in a bridge match while the
// table is ready for any deal. The answer holds only for the moment, so m_windowMayEdit is a
// snapshot that ShowProfileOf renews.
bool CPairProfileBase::uMayEditNow() {
    COrvellState const* const state = COrvellServices::GetOrvellState();
    return state == nullptr || state->m_sessionStage == 0 ||
           (OrvellUtils::uInBridgeMatch(*state) && state->m_tableState == READY_FOR_ANY_DEAL);
}

std::vector<CPairProfileBase*> CPairProfileBase::OtherWindows() const {
    std::vector<CPairProfileBase*> others;
    for (CPairProfileBase* window : OpenWindows()) {
        if (window != this) others.push_back(window);
    }
    return others;
}

// Windows count as showing the same profile when their m_profile pointers are equal, that is when
// they show the same partnership. Two partnerships that play the same file have separate profiles
// in the session and don't count here.
bool CPairProfileBase::AnyModified() const {
    if (m_modified) return true;
    for (CPairProfileBase const* other : OtherWindows()) {
        if (other->m_profile != nullptr && other->m_profile == m_profile && other->m_modified) return true;
    }
    return false;
}

// Only the marks move, not the data: the other window points at the same profile, so its changes
// are already in *m_profile. From here on this window alone answers for saving them, and if the
// save fails the marks stay here.
void CPairProfileBase::TakeOverOthersChanges() {
    for (CPairProfileBase* other : OtherWindows()) {
        if (other->m_profile == nullptr || other->m_profile != m_profile || !other->m_modified) continue;
        m_modified = true;
        m_agreementsModified = m_agreementsModified || other->m_agreementsModified;
        other->ClearModified();
    }
}

// The list comes first, because UpdateDisplay looks for the name in use in it.
void CPairProfileBase::RefreshOtherWindows() {
    for (CPairProfileBase* other : OtherWindows()) {
        other->UpdateProfileList();
        other->UpdateDisplay();
    }
}

// An m_selected outside the list gives an empty NFile, so callers needn't check the range
// themselves.
NFile CPairProfileBase::GetSelectedFile() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_profileFiles.size())) return NFile();
    return m_profileFiles[static_cast<std::size_t>(m_selected)];
}

QString CPairProfileBase::uBiddingSystemName(CBiddingConventionCard const& card) {
    // FORUM_D has a text of its own outside the numbered run, and MOSCITO lies within the run's
    // range but takes its name from the bundle, as does a value outside the range.
    eBiddingConventionCardValue const system = card.mValue(BIDDING_SYSTEM);
    if (system == FORUM_D) return Text(2587);
    // The numbered texts name the systems from Standard American to SAYC.
    if (system >= STANDARD_AMERICAN && system <= SAYC && system != MOSCITO) return Text(7840 + system);
    return NBundleString(QStringLiteral("Moscito"));
}

void CPairProfileBase::RegisterControls() {
    Register(m_groupBox, "PairGroupBox");
    Register(m_northSouthButton, "NorthSouthButton");
    Register(m_eastWestButton, "EastWestButton");
    Register(m_biddingSystemText, "BiddingSystemText");
    Register(m_skillSlider, "SkillLevelSlider");
    Register(m_bidPlayTimeText, "BidPlayTimeText");
    Register(m_bidPlayTimeLabel, "BidPlayTimeLabel");
    Register(m_detailedBox, "DetailedSkillCB");
    Register(m_detailedButton, "DetailedSkillButton");
    Register(m_signalsButton, "PlaySignalsButton");
    Register(m_doubleDummyBox, "DoubleDummyCB");
    Register(m_pointCountPopup, "PointCountPopup");
    Register(m_profilePopup, "ProfilePopup");
    Register(m_newButton, "NewProfileButton");
    Register(m_deleteButton, "DeleteProfileButton");
}

void CPairProfileBase::InitializeSelf() {
    LocalizeForm();
    // The partnership switch: two segments, one of them chosen.
    m_northSouthButton->setText(Text(8144));
    m_eastWestButton->setText(Text(8145));
    m_partnershipGroup = new QButtonGroup(this);
    // With an exclusive group, checking one segment unchecks the other, so SetVisibleProfile needs
    // to check only the new one.
    m_partnershipGroup->setExclusive(true);
    for (QAbstractButton* button : {m_northSouthButton, m_eastWestButton}) {
        button->setCheckable(true);
        m_partnershipGroup->addButton(button);
    }
    QObject::connect(m_northSouthButton, &QAbstractButton::clicked, this,
                     [this] { DoEventCommandProcess(NCommand{kShowNorthSouth, true}); });
    QObject::connect(m_eastWestButton, &QAbstractButton::clicked, this,
                     [this] { DoEventCommandProcess(NCommand{kShowEastWest, true}); });
    // Makes a handler that sends one command. The code is captured by value, since the handler is
    // called long after this function has returned; arguments of the signal, such as the popup's
    // index, are dropped and read from the control later.
    auto post = [this](tFourCharCode code) { return [this, code] { DoEventCommandProcess(NCommand{code, true}); }; };
    // activated comes only from a choice by the user, not from setCurrentIndex, so redrawing the
    // window doesn't choose a profile.
    QObject::connect(m_profilePopup, qOverload<int>(&QComboBox::activated), this, post(kChooseProfile));
    QObject::connect(m_pointCountPopup, qOverload<int>(&QComboBox::activated), this, post(kPointCount));
    QObject::connect(m_newButton, &QAbstractButton::clicked, this, post(kNewProfile));
    QObject::connect(m_deleteButton, &QAbstractButton::clicked, this, post(kDeleteProfile));
    QObject::connect(m_doubleDummyBox, &QAbstractButton::clicked, this, post(kDoubleDummy));
    QObject::connect(m_detailedBox, &QAbstractButton::clicked, this, post(kDetailedLevels));
    QObject::connect(m_detailedButton, &QAbstractButton::clicked, this, post(kDetailedSettings));
    // Unlike clicked, valueChanged is also sent when code moves the slider, which is why
    // UpdateDisplay blocks it. One move sets the bidding, the opening lead and all twelve tricks
    // to the same level, so the levels are uniform afterwards.
    QObject::connect(m_skillSlider, &QSlider::valueChanged, this, [this](int value) {
        if (m_profile == nullptr) return;
        // The slider's position is the level plus one: position 1 is level 0.
        int const level = value - 1;
        sPlayingLevel& levels = m_profile->m_playingLevel;
        levels.m_biddingLevel = level;
        levels.m_openingLeadLevel = level;
        for (int trick = 0; trick < 12; ++trick) levels.m_aTrickLevels[trick] = level;
        SetModified();
        SetBidPlayTime(level);
    });
    QObject::connect(m_signalsButton, &QAbstractButton::clicked, this, post(kPlaySignals));
}

QAbstractButton* CPairProfileBase::GetPartnershipButton(ePartnership side) const {
    return side == NORTH_SOUTH ? m_northSouthButton : m_eastWestButton;
}

// The name is kept in the options for each partnership, not in the window, so windows that show
// the same side agree on it. Without options it is a default NString.
NString CPairProfileBase::ShownName() const {
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    return options != nullptr ? options->GetPairProfileName(m_side) : NString();
}

void CPairProfileBase::SetShownName(NString const& name) {
    if (COrvellOptions* const options = COrvellServices::GetOrvellOptions()) options->SetPairProfileName(m_side, name);
}

// A side other than NORTH_SOUTH is taken as EAST_WEST, so m_side is a valid index into the
// session's profiles. Asking for the side already shown does nothing, not even a redraw.
void CPairProfileBase::SetVisibleProfile(ePartnership side) {
    if (side != NORTH_SOUTH) side = EAST_WEST;
    if (side == m_side && m_profile != nullptr) return;
    // Saving has to come before the switch, because SavePairProfile works on m_side, m_profile and
    // m_selected, which still belong to the old side here.
    if (m_modified) SavePairProfile();
    COrvellState* const state = COrvellServices::GetOrvellState();
    if (state == nullptr) return;
    m_side = side;
    // setChecked sends no clicked signal, so this doesn't call the command again.
    GetPartnershipButton(side)->setChecked(true);
    m_profile = &state->m_pairProfiles[side];
    UpdateDisplay();
    m_modified = false;
    m_agreementsModified = false;
}

int CPairProfileBase::ShowProfileOf(int partnership) {
    // Whether the profile may be changed is asked again each time the window
    // is called up: a game may have begun, or ended, since it was made.
    m_windowMayEdit = uMayEditNow();
    uShowOverMainWindow(*this);
    ePartnership const side = partnership == NORTH_SOUTH ? NORTH_SOUTH : EAST_WEST;
    // Asked before SetVisibleProfile, which sets m_side. For a side already shown that call
    // returns early, and the controls would not follow the m_windowMayEdit just renewed; the extra
    // UpdateDisplay sees to that.
    bool const shown = m_profile != nullptr && side == m_side;
    SetVisibleProfile(side);
    if (shown) UpdateDisplay();
    return kCommandHandled;
}

// Two conditions meet here: editable says whether the profile's file may be changed or deleted,
// m_windowMayEdit whether changes are allowed now. Choosing or making a profile needs only the
// second, deleting needs both.
void CPairProfileBase::SetProfileEditable(bool editable) {
    m_editable = editable;
    m_profilePopup->setEnabled(m_windowMayEdit);
    m_newButton->setEnabled(m_windowMayEdit);
    m_deleteButton->setEnabled(m_editable && m_windowMayEdit);
}

void CPairProfileBase::SetBidPlayTime(int level) { m_bidPlayTimeText->setText(OrvellUtils::uBidPlayTimeText(level)); }

// At most one of the slider and the details button is enabled: the slider for one level
// throughout, the button for levels set one by one. When the window may not edit, both are
// disabled, but the thinking time still shows in slider mode.
void CPairProfileBase::ShowSliderMode(bool slider) {
    m_skillSlider->setEnabled(slider && m_windowMayEdit);
    m_bidPlayTimeText->setVisible(slider);
    m_bidPlayTimeLabel->setVisible(slider);
    m_detailedButton->setEnabled(!slider && m_windowMayEdit);
}

// Draws everything from the session's profile and the name in the options, and brings m_selected
// back to the entry of that name. A name the list lacks leaves m_selected as it was, so callers
// that need a certain entry set it themselves.
void CPairProfileBase::UpdateDisplay() {
    if (m_profile == nullptr) return;
    m_biddingSystemText->setText(uBiddingSystemName(m_profile->m_conventionCard));
    NString const name = ShownName();
    bool found = false;
    for (std::size_t i = 0; i < m_profileFiles.size() && !found; ++i) {
        if (ProfileName(m_profileFiles[i]) != name) continue;
        found = true;
        // A file is closed to changes only when it is the very file its name finds and that name
        // is a shipped one.
        SetProfileEditable(m_profileFiles[i] != OrvellFileUtils::GetPairProfileFile(name, false) ||
                           !OrvellFileUtils::IsShippedPairProfile(name));
        m_selected = static_cast<int>(i);
        QSignalBlocker const quiet(m_profilePopup);
        m_profilePopup->setCurrentIndex(m_selected);
    }
    // The controls follow whether the window may edit now, also for a name the list lacks.
    if (!found) SetProfileEditable(m_editable);
    m_profilePopup->setEnabled(m_windowMayEdit);
    sPlayingLevel const& levels = m_profile->m_playingLevel;
    bool const uniform = levels.mGetAllSame();
    {
        QSignalBlocker const quiet(m_detailedBox);
        m_detailedBox->setChecked(!uniform);
    }
    ShowSliderMode(uniform);
    if (uniform) {
        // Without the blocker setValue would run the slider's handler, which writes the levels and
        // marks the profile as modified just because it was drawn.
        QSignalBlocker const quiet(m_skillSlider);
        m_skillSlider->setValue(levels.m_biddingLevel + 1);
        SetBidPlayTime(levels.m_biddingLevel);
    }
    m_detailedBox->setEnabled(m_windowMayEdit);
    m_doubleDummyBox->setEnabled(m_windowMayEdit);
    m_pointCountPopup->setEnabled(m_windowMayEdit);
    m_doubleDummyBox->setChecked(m_profile->m_doubleDummyCardplay);
    {
        QSignalBlocker const quiet(m_pointCountPopup);
        // The popup's items follow the order of the card's values from LONG_SUIT_POINT_COUNT,
        // which is item 0. The kPointCount command adds the same constant back, so the two must
        // stay in step.
        m_pointCountPopup->setCurrentIndex(m_profile->m_conventionCard.mValue(POINT_COUNTING_METHOD) - LONG_SUIT_POINT_COUNT);
    }
    PopulateConventions();
}

// The agreements mark is only ever added here: a change of level after a change of agreements
// leaves it set, so the next save still writes the profile file.
void CPairProfileBase::SetModified(bool agreements) {
    m_modified = true;
    if (agreements) m_agreementsModified = true;
}

// The change runs on a copy that replaces the card only at the end. A change that sets several
// slots and is refused at the second therefore leaves the first unset too. The rules report a
// refusal by throwing a C string, which is shown to the user.
bool CPairProfileBase::uChangeCard(CBiddingConventionCard& card,
                                   std::function<void(CBiddingConventionCard&)> const& change) {
    CBiddingConventionCard changed = card;
    try {
        change(changed);
    } catch (char const* reason) {
        // The card's own rules refuse it: the card stays as it was.
        NMessageBox::Show(Text(9425), kMessageBoxOK | kMessageBoxIconCaution, QString::fromLatin1(reason));
        return false;
    }
    card = changed;
    return true;
}

// False means either that no profile is shown or that the card refused; only the refusal has shown
// a message.
bool CPairProfileBase::ChangeCard(std::function<void(CBiddingConventionCard&)> const& change) {
    return m_profile != nullptr && uChangeCard(m_profile->m_conventionCard, change);
}

// The levels file depends on the profile file and on m_side, so the two partnerships can play one
// profile at different levels. m_profile must be set. The marks are left alone, since the callers
// decide when all is saved.
bool CPairProfileBase::SaveLevels(NFile const& profileFile, int failureText) {
    QString error;
    NFile const levels = OrvellFileUtils::GetLevelsFile(profileFile, m_side, true);
    if (OrvellFileUtils::SavePairProfileLevels(levels, *m_profile, &error)) return true;
    NMessageBox::Show(Text(failureText).arg(ProfileName(profileFile).ToQString()), kMessageBoxOK | kMessageBoxIconCaution,
                      error);
    return false;
}

// There are three ways through: changed agreements of a profile that can't be edited go to a new
// profile, those of an editable one go to its profile file and then its levels file, and other
// changes go to the levels file alone. When a write fails the marks stay set, so a later save
// tries again.
bool CPairProfileBase::SavePairProfile() {
    if (m_profile == nullptr || m_selected < 0 || m_selected >= static_cast<int>(m_profileFiles.size())) return false;
    // What the other windows changed in this profile is saved with it.
    TakeOverOthersChanges();
    // This test follows the takeover, which may have just set m_agreementsModified for a change
    // made in another window.
    if (m_agreementsModified && !m_editable) return SaveAsOwnProfile();
    NFile const file = m_profileFiles[static_cast<std::size_t>(m_selected)];
    if (m_editable && m_agreementsModified) {
        QString error;
        if (!OrvellFileUtils::SavePairProfile(file, *m_profile, &error)) {
            NMessageBox::Show(Text(9422).arg(ProfileName(file).ToQString()), kMessageBoxOK | kMessageBoxIconCaution, error);
            return false;
        }
    }
    if (!SaveLevels(file)) return false;
    m_modified = false;
    m_agreementsModified = false;
    return true;
}

// Relies on SavePairProfile having checked m_profile and the range of m_selected. A false result
// has two meanings: with m_modified cleared the user gave up the change, with it still set the
// save failed. The kChooseProfile command tells them apart by that mark.
bool CPairProfileBase::SaveAsOwnProfile() {
    NString const shipped = ProfileName(m_profileFiles[static_cast<std::size_t>(m_selected)]);
    NMessageBox::Show(Text(9421).arg(shipped.ToQString()), kMessageBoxOK);
    NString name = shipped;
    if (!CNewProfileSheet::uRun(this, name)) {
        // No name: the change is undone, the shipped profile stays in use as it is.
        m_modified = false;
        // Both marks are cleared before the load, so the dropped change doesn't count as unsaved
        // even if reading the file fails.
        m_agreementsModified = false;
        LoadPairProfile();
        return false;
    }
    return SaveNewProfile(name);
}

// Writes the session's profile under the new name and makes it the one in use. Unsaved changes go
// into the new profile only; the file of the profile it was copied from is not written here.
bool CPairProfileBase::SaveNewProfile(NString const& name) {
    TakeOverOthersChanges();
    // The sheet hands back names its files can have; a path is never made of another.
    NFile const file = COrvellServices::Get() != nullptr && OrvellFileUtils::IsPairProfileName(name)
                           ? COrvellServices::Get()->GetUserPairProfilesDir().GetChild(name + NString(".ovp"))
                           : OrvellFileUtils::GetPairProfileFile(name, true);
    QString error;
    // The name is tested first, so nothing is written for a name that fails the test.
    if (!OrvellFileUtils::IsPairProfileName(name) || !OrvellFileUtils::SavePairProfile(file, *m_profile, &error)) {
        NMessageBox::Show(Text(kCannotSaveNewProfile).arg(name.ToQString()), kMessageBoxOK | kMessageBoxIconCaution, error);
        return false;
    }
    if (!SaveLevels(file, kCannotSaveNewProfile)) {
        // Without its levels the profile is not made: its profile file goes again.
        std::error_code ec;
        // The form with an error_code doesn't throw, so a failed removal still ends in a plain
        // false; SaveLevels has already shown the message.
        std::filesystem::remove(file.GetPath(), ec);
        return false;
    }
    m_modified = false;
    m_agreementsModified = false;
    // The name is set and the list read again before the redraw, because UpdateDisplay selects the
    // new profile by finding this name among the files.
    SetShownName(name);
    UpdateProfileList();
    UpdateDisplay();
    RefreshOtherWindows();
    return true;
}

// Saves what a convention-card editor changed and brings it into the session. The file gets the
// edited profile whole, while a partnership that plays the file gets only the fields that differ
// between opened and edited, so its own levels and unsaved changes survive.
bool CPairProfileBase::uSaveEditedAgreements(NFile const& file, sPairProfile const& edited, sPairProfile const& opened) {
    NString const name = ProfileName(file);
    if (!uMayEditNow()) {
        // The profile being played does not change in the middle of a game.
        NMessageBox::Show(Text(kNotDuringAGame), kMessageBoxOK | kMessageBoxIconCaution);
        return false;
    }
    QString error;
    // A shipped profile file is never written.
    bool const shipped = file == NFileUtilities::FindResource("PairProfiles", name, "ovp");
    if (shipped || !OrvellFileUtils::SavePairProfile(file, edited, &error)) {
        NMessageBox::Show(Text(9422).arg(name.ToQString()), kMessageBoxOK | kMessageBoxIconCaution, error);
        return false;
    }
    COrvellOptions const* const options = COrvellServices::GetOrvellOptions();
    COrvellState* const state = COrvellServices::GetOrvellState();
    bool saved = true;
    // Both partnerships are tried, since both may play this file. A failure for one makes the
    // result false but doesn't keep the other from being updated.
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        // A partnership plays the file when its profile's name finds that very file.
        if (options == nullptr || state == nullptr || options->GetPairProfileName(side) != name ||
            OrvellFileUtils::GetPairProfileFile(name, false) != file) {
            continue;
        }
        sPairProfile& played = state->m_pairProfiles[side];
        // Merged separately for each side, because each may have its own levels and its own
        // unsaved changes.
        sPairProfile const merged = WithEditorsChanges(played, edited, opened);
        // The levels file holds the point-counting method.
        if (!OrvellFileUtils::SavePairProfileLevels(OrvellFileUtils::GetLevelsFile(file, side, true), merged, &error)) {
            NMessageBox::Show(Text(9422).arg(name.ToQString()), kMessageBoxOK | kMessageBoxIconCaution, error);
            saved = false;
            continue;
        }
        // The session takes the merged profile only after its levels are written, so a failed
        // write leaves this partnership playing what it played before.
        played = merged;
    }
    // All open windows are redrawn, even after a failed levels file, since the profile file has
    // been written and one side may have changed.
    for (CPairProfileBase* window : OpenWindows()) {
        window->UpdateProfileList();
        window->UpdateDisplay();
    }
    return saved;
}

// Reads the file at m_selected into the session's profile for m_side. Callers move m_selected
// first and then call this, so unsaved changes must have been saved or given up by then.
bool CPairProfileBase::LoadPairProfile() {
    if (m_profile == nullptr || m_selected < 0 || m_selected >= static_cast<int>(m_profileFiles.size())) return false;
    NFile const file = m_profileFiles[static_cast<std::size_t>(m_selected)];
    QString error;
    // On failure the name in the options is still the old one, so UpdateDisplay moves the popup
    // and m_selected back from the entry that could not be read.
    if (!OrvellFileUtils::LoadPairProfile(file, m_side, m_profile, &error)) {
        NMessageBox::Show(Text(9423).arg(ProfileName(file).ToQString(), ShownName().ToQString()),
                          kMessageBoxOK | kMessageBoxIconCaution, error);
        UpdateDisplay();  // back on the profile in use
        return false;
    }
    m_modified = false;
    m_agreementsModified = false;
    // Has to come before UpdateDisplay, which would otherwise find the old name and move the
    // selection back to it.
    SetShownName(ProfileName(file));
    UpdateDisplay();
    RefreshOtherWindows();
    return true;
}

// The popup gets its items in the order of m_profileFiles, so an index in one is an index in the
// other. m_selected isn't adjusted and may point at another file once the list has changed; a call
// of UpdateDisplay puts it right.
void CPairProfileBase::UpdateProfileList() {
    m_profileFiles = OrvellFileUtils::GetPairProfileList();
    QSignalBlocker const quiet(m_profilePopup);
    m_profilePopup->clear();
    for (NFile const& file : m_profileFiles) m_profilePopup->addItem(ProfileName(file).ToQString());
}

void CPairProfileBase::DoNewProfile() {
    if (m_profile == nullptr || !m_windowMayEdit) return;
    // A copy, because the sheet replaces it with the proposal at once; on Cancel the name in the
    // options is untouched.
    NString name = ShownName();
    if (CNewProfileSheet::uRun(this, name)) SaveNewProfile(name);
}

// Deletes the profile's files, moves this partnership to a neighbour in the list and, if the other
// partnership played the same profile, moves that one too.
void CPairProfileBase::DoDeleteProfile() {
    if (!m_editable || !m_windowMayEdit) return;
    NString const name = ShownName();
    QString const question = Text(7811).replace(QStringLiteral("%s"), QStringLiteral("\"%1\"").arg(name.ToQString()));
    if (NMessageBox::Show(question, kMessageBoxButtonsOKCancel | kMessageBoxIconStop) != kMessageBoxFirstButton) return;
    NFile const file = OrvellFileUtils::GetPairProfileFile(name, true);
    std::error_code ec;
    // Both sides' levels files go, whichever side is shown. Their errors are passed over, since a
    // side may have no levels file; only the profile file decides whether the deletion failed.
    for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
        std::filesystem::remove(OrvellFileUtils::GetLevelsFile(file, side, true).GetPath(), ec);
    }
    // remove also returns false for a file that wasn't there, so Exists is asked as well: a file
    // already gone counts as deleted.
    if (!std::filesystem::remove(file.GetPath(), ec) && file.Exists()) {
        NMessageBox::Show(Text(9424).arg(name.ToQString()), kMessageBoxOK | kMessageBoxIconCaution,
                          QString::fromStdString(ec.message()));
        return;
    }
    // The entry before the deleted one is chosen: after deleting entry 3 it is entry 2, and after
    // deleting entry 0 it is the new entry 0.
    int const deleted = m_selected;
    UpdateProfileList();
    m_selected = std::max(0, deleted - 1);
    // Cleared before anything is loaded, so that no later save writes the deleted profile again.
    m_modified = false;
    m_agreementsModified = false;
    // Changes of the deleted profile in the other windows go with it.
    ePartnership const other = m_side == NORTH_SOUTH ? EAST_WEST : NORTH_SOUTH;
    COrvellOptions* const options = COrvellServices::GetOrvellOptions();
    // Asked now, while the other side's name in the options is still untouched. It is compared
    // with the copy in name, because LoadPairProfile changes what ShownName returns.
    bool const otherPlaysIt = options != nullptr && options->GetPairProfileName(other) == name;
    for (CPairProfileBase* window : OtherWindows()) {
        // Windows on this side shared the deleted profile. Windows on the other side lose their
        // marks only if that side played it too; otherwise their changes belong to a profile that
        // still exists.
        if (window->m_side == m_side || otherPlaysIt) window->ClearModified();
    }
    if (!LoadPairProfile()) {
        // The deleted profile is gone: the first of the list takes its place.
        m_selected = 0;
        LoadPairProfile();
    }
    // The other partnership moves off the deleted profile too, and plays what it is told.
    COrvellState* const state = COrvellServices::GetOrvellState();
    if (otherPlaysIt && state != nullptr) {
        // ShownName is by now the profile loaded for this side. The other side takes that name and
        // a copy of the profile, and the load is then made for its own side because levels files
        // are kept by partnership.
        options->SetPairProfileName(other, ShownName());
        state->m_pairProfiles[other] = *m_profile;
        OrvellFileUtils::LoadPairProfile(ShownName(), other, &state->m_pairProfiles[other]);
    }
    UpdateDisplay();
    RefreshOtherWindows();
}

// The sheet puts its levels into *m_profile itself on OK and Default, so what remains here is to
// write them to disk. After a cancel the profile is unchanged and no file is written.
void CPairProfileBase::DoDetailedSettings() {
    if (m_profile == nullptr) return;
    std::unique_ptr<CProfileLevelSettingsSheet> sheet(CProfileLevelSettingsSheet::Create(this));
    if (!sheet) return;
    sheet->SetProfile(m_profile);
    tFourCharCode const result = sheet->WaitForCommand();
    if (result == kCommandOK || result == CProfileLevelSettingsSheet::kDefaultCommand) {
        // The levels are written at once, to the user's levels file of the profile.
        SaveLevels(OrvellFileUtils::GetPairProfileFile(ShownName(), true));
    }
    // Also needed after a cancel or Default: if the levels are uniform, the box the user ticked to
    // get here is unticked and the slider comes back.
    UpdateDisplay();
}

void CPairProfileBase::DoPlaySignals() {
    if (m_profile == nullptr) return;
    // The signals window edits a copy; the profile changes only on its OK.
    sPairProfile const before = *m_profile;
    // An OK that changed nothing is not saved. Marking it would be costly for a shipped profile,
    // as changed agreements there make SavePairProfile ask for a new name.
    if (CSignalsWindow::uRun(*m_profile, m_side, this, m_windowMayEdit) && m_windowMayEdit && !(*m_profile == before)) {
        SetModified(true);
        SavePairProfile();
    }
    UpdateDisplay();
}

// Takes the commands of the window's controls, which have already changed on the screen when it
// runs. A branch therefore either takes the control's new state into the profile or redraws to put
// the control back.
int CPairProfileBase::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kShowNorthSouth: SetVisibleProfile(NORTH_SOUTH); return kCommandHandled;
        case kShowEastWest: SetVisibleProfile(EAST_WEST); return kCommandHandled;
        case kChooseProfile: {
            int const chosen = m_profilePopup->currentIndex();
            // Choosing the entry already shown does nothing, so it doesn't throw away changes by
            // reading the file again.
            if (chosen < 0 || chosen >= static_cast<int>(m_profileFiles.size()) || chosen == m_selected) {
                return kCommandHandled;
            }
            // The changes of the profile shown, made here or in another window
            // that shows it, are saved first (a shipped one's as the user's
            // own, which adds it to the list).
            NFile const wanted = m_profileFiles[static_cast<std::size_t>(chosen)];
            // The choice is stopped only when a save was needed, failed and left m_modified set.
            // If the user gave no name for a changed shipped profile, the marks are cleared and
            // the choice goes on.
            if (AnyModified() && !SavePairProfile() && m_modified) {
                UpdateDisplay();  // not saved: the profile stays shown
                return kCommandHandled;
            }
            // Looked up by file, because saving a shipped profile as the user's own reads the list
            // again. If the new profile lands before the wanted one, an entry chosen at 4 is now
            // at 5.
            auto const at = std::find(m_profileFiles.begin(), m_profileFiles.end(), wanted);
            if (at == m_profileFiles.end()) {
                UpdateDisplay();
                return kCommandHandled;
            }
            m_selected = static_cast<int>(at - m_profileFiles.begin());
            LoadPairProfile();
            return kCommandHandled;
        }
        case kNewProfile: DoNewProfile(); return kCommandHandled;
        case kDeleteProfile: DoDeleteProfile(); return kCommandHandled;
        case kDoubleDummy:
            if (m_profile != nullptr) m_profile->m_doubleDummyCardplay = m_doubleDummyBox->isChecked();
            // Marked without agreements, so only the levels file is written for it, and a shipped
            // profile needs no new name.
            SetModified();
            return kCommandHandled;
        case kPointCount: {
            auto const method = static_cast<eBiddingConventionCardValue>(LONG_SUIT_POINT_COUNT + m_pointCountPopup->currentIndex());
            // Marked without agreements although it is a slot of the card, because the levels file
            // holds the point-counting method.
            if (ChangeCard([method](CBiddingConventionCard& card) { card.mSet(POINT_COUNTING_METHOD, method, false); })) {
                SetModified();
            }
            // After a refusal this puts the popup back on the method the card still has.
            UpdateDisplay();
            return kCommandHandled;
        }
        case kDetailedLevels:
            if (!m_detailedBox->isChecked()) {
                // Back to one level for everything; the levels stay until the slider moves.
                ShowSliderMode(true);
            } else {
                ShowSliderMode(false);
                // Ticking the box opens the sheet only while the levels are all the same. If they
                // already differ, as when the box was unticked and ticked again without moving the
                // slider, the button is merely enabled.
                if (m_profile != nullptr && m_profile->m_playingLevel.mGetAllSame()) DoDetailedSettings();
            }
            return kCommandHandled;
        case kDetailedSettings: DoDetailedSettings(); return kCommandHandled;
        case kPlaySignals: DoPlaySignals(); return kCommandHandled;
        default: return kEventNotHandled;
    }
}

// Handles the session's messages about replacing the options. Before the replacement, data may
// point to a bool, and setting it to true asks for the old options to be kept; this happens only
// when a save failed and changes remain. Changes the user gave up by cancelling the new name don't
// hold it back.
void CPairProfileBase::DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t data) {
    if (m_profile == nullptr) return;
    if (message == kMsgOptionsToBeReplaced) {
        // Saved as a choice of another profile saves them; changes that stay unsaved keep the options.
        if (m_modified && !SavePairProfile() && m_modified && data != 0) *reinterpret_cast<bool*>(data) = true;
    } else if (message == kMsgOptionsReplaced) {
        // The session's profile of the partnership was read anew: nothing of it is unsaved.
        ClearModified();
        // The replacement may have brought other profile names, so list and display are both
        // renewed, in the order UpdateDisplay needs.
        UpdateProfileList();
        UpdateDisplay();
    }
}

void CPairProfileBase::closeEvent(QCloseEvent* event) {
    // Saved while the controls and m_profile are still in use, as the save may show messages or
    // the name sheet over this window. The close goes on whatever the save returns.
    if (m_modified) SavePairProfile();
    QWidget::closeEvent(event);
}
