// The shared base of the profile windows (the pair-profile chooser and the
// simple profile window): it shows and edits one partnership's pair profile
// at a time, straight in the session's pair of profiles, and keeps the
// profile files in step. It offers the North-South / East-West switch, the
// list of profiles with New and Delete, the bidding system's name, the skill
// slider with the thinking time it buys, the detailed levels (the
// level-settings sheet), the play-signals button, the point-count popup, the
// double-dummy check box, and a convention list the derived window fills.
//
// The window may edit while no game is under way (or between the deals of a
// bridge match); otherwise it shows the profile read-only. Shipped profiles
// are never written: their levels go to the user's levels file of that name,
// and a change of their agreements is kept as a profile of the user's, under
// a name the user confirms. Every file that cannot be written or read is
// reported, and the options always name the profile really in use.
#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "engine/model/seats.h"
#include "engine/profiles/pair_profile.h"
#include "kit/msg_broadcaster.h"
#include "kit/nfile.h"
#include "kit/window_controller.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;

class CPairProfileBase : public QWidget, public NWindowController, public NMsgListener {
public:
    static constexpr tFourCharCode kShowNorthSouth = FourCharCode("PPNS");
    static constexpr tFourCharCode kShowEastWest = FourCharCode("PPEW");
    static constexpr tFourCharCode kChooseProfile = FourCharCode("Prof");
    static constexpr tFourCharCode kNewProfile = FourCharCode("NPrf");
    static constexpr tFourCharCode kDeleteProfile = FourCharCode("DPrf");
    static constexpr tFourCharCode kDoubleDummy = FourCharCode("DDcp");
    static constexpr tFourCharCode kPointCount = FourCharCode("PtCt");
    static constexpr tFourCharCode kDetailedLevels = FourCharCode("DSCB");
    static constexpr tFourCharCode kDetailedSettings = FourCharCode("DSSB");
    static constexpr tFourCharCode kPlaySignals = FourCharCode("Sigs");

    ~CPairProfileBase() override = 0;

    // Shows the session's profile of the partnership (saving a changed one first).
    virtual void SetVisibleProfile(ePartnership side);
    // The application's command for the window: shown over the main window
    // with the partnership's profile.
    int ShowProfileOf(int partnership);
    virtual void SetProfileEditable(bool editable);
    virtual void UpdateDisplay();

    int DoEventCommandProcess(NCommand const& command) override;
    // The session's word that the options are replaced: before, the window
    // saves what it changed; after, it shows the profile they name.
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override;

    ePartnership GetVisiblePartnership() const { return m_side; }
    sPairProfile* GetProfile() const { return m_profile; }
    bool IsModified() const { return m_modified; }
    bool IsProfileEditable() const { return m_editable; }
    bool GetWindowMayEdit() const { return m_windowMayEdit; }
    std::vector<NFile> const& GetProfileFiles() const { return m_profileFiles; }
    int GetSelectedIndex() const { return m_selected; }
    QComboBox* GetProfilePopup() const { return m_profilePopup; }
    QComboBox* GetPointCountPopup() const { return m_pointCountPopup; }
    QSlider* GetSkillSlider() const { return m_skillSlider; }
    QLabel* GetBidPlayTimeText() const { return m_bidPlayTimeText; }
    QLabel* GetBiddingSystemText() const { return m_biddingSystemText; }
    QCheckBox* GetDetailedLevelsBox() const { return m_detailedBox; }
    QCheckBox* GetDoubleDummyBox() const { return m_doubleDummyBox; }
    QAbstractButton* GetDetailedSettingsButton() const { return m_detailedButton; }
    QAbstractButton* GetPlaySignalsButton() const { return m_signalsButton; }
    QAbstractButton* GetNewButton() const { return m_newButton; }
    QAbstractButton* GetDeleteButton() const { return m_deleteButton; }
    QAbstractButton* GetPartnershipButton(ePartnership side) const;

    // The profile file at the selected place of the list (invalid when none).
    NFile GetSelectedFile() const;

    // Whether the profiles may be changed now: no game is under way, or a
    // bridge match waits between its deals.
    static bool uMayEditNow();
    // The convention-card editor's result: its agreements (the card, the
    // riskiness, the carding) written to the profile file it was opened on,
    // and played by every partnership that plays that profile, each keeping
    // its own levels and what another open window changed in it and has not
    // saved yet (the editor's changes are made in it). False, and said why,
    // when a game is under way or the file cannot be written; nothing is
    // changed then.
    // The point-counting method, which the levels files hold, is the
    // editor's where its card's rules changed it since opened, else the
    // partnership's own.
    static bool uSaveEditedAgreements(NFile const& file, sPairProfile const& edited, sPairProfile const& opened);

    // The name the bidding system of the card goes by.
    static QString uBiddingSystemName(CBiddingConventionCard const& card);
    // A change of the card through its rules, made on a copy: a change the
    // card refuses is shown with the card's own text and leaves the card as it was.
    static bool uChangeCard(CBiddingConventionCard& card, std::function<void(CBiddingConventionCard&)> const& change);

protected:
    CPairProfileBase();
    void RegisterControls() override;
    void InitializeSelf() override;
    // Closing saves what changed.
    void closeEvent(QCloseEvent* event) override;

    // Marks the profile changed: its levels file alone, or also its
    // agreements (the profile file).
    void SetModified(bool agreements = false);
    // Writes what changed; false (reported) when a file could not be written.
    bool SavePairProfile();
    // Reads the profile at the selected place of the list; a profile that
    // cannot be read is reported and the one in use stays, selected.
    bool LoadPairProfile();
    void UpdateProfileList();
    void DoNewProfile();
    void DoDeleteProfile();
    void DoDetailedSettings();
    // The signals window on the profile shown (read-only while a game is under
    // way); its OK saves what it changed.
    void DoPlaySignals();
    void SetBidPlayTime(int level);
    // A change of the convention card through its rules. A change the card
    // refuses is shown with the card's own text and changes nothing.
    bool ChangeCard(std::function<void(CBiddingConventionCard&)> const& change);
    // The derived window fills its convention list from the profile shown.
    virtual void PopulateConventions() = 0;

private:
    // The options' profile name of the partnership shown.
    NString ShownName() const;
    void SetShownName(NString const& name);
    // A changed shipped profile: saved as the user's own under a confirmed
    // name, or the change is undone. False when nothing could be saved.
    bool SaveAsOwnProfile();
    // The profile shown, saved as a new profile of the user's under the
    // name: its profile file and this partnership's levels file, or (said
    // why) neither of them.
    bool SaveNewProfile(NString const& name);
    bool SaveLevels(NFile const& profileFile, int failureText = 9422);
    void ShowSliderMode(bool slider);
    // The other profile windows open. Those that show the same partnership
    // share its session profile with this one: a save of it takes their
    // unsaved changes along (they are changes of the same profile), and
    // every window shows the profiles again once one of them changed.
    std::vector<CPairProfileBase*> OtherWindows() const;
    bool AnyModified() const;
    void TakeOverOthersChanges();
    void RefreshOtherWindows();
    void ClearModified() { m_modified = m_agreementsModified = false; }

    QGroupBox* m_groupBox = nullptr;
    QButtonGroup* m_partnershipGroup = nullptr;
    QAbstractButton* m_northSouthButton = nullptr;
    QAbstractButton* m_eastWestButton = nullptr;
    QLabel* m_biddingSystemText = nullptr;
    QSlider* m_skillSlider = nullptr;
    QLabel* m_bidPlayTimeText = nullptr;
    QLabel* m_bidPlayTimeLabel = nullptr;
    QCheckBox* m_detailedBox = nullptr;
    QAbstractButton* m_detailedButton = nullptr;
    QAbstractButton* m_signalsButton = nullptr;
    QCheckBox* m_doubleDummyBox = nullptr;
    QComboBox* m_pointCountPopup = nullptr;
    QComboBox* m_profilePopup = nullptr;
    QAbstractButton* m_newButton = nullptr;
    QAbstractButton* m_deleteButton = nullptr;

    ePartnership m_side = NORTH_SOUTH;
    sPairProfile* m_profile = nullptr;
    std::vector<NFile> m_profileFiles;
    int m_selected = 0;
    bool m_editable = false;
    bool m_modified = false;
    bool m_agreementsModified = false;
    bool m_windowMayEdit = false;
};
