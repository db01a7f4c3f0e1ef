// The specify-contract window: the user sets the contract of the deal
// without an auction (one of the 35 bids, the declarer, the doubling) and
// may choose the opening lead from the leader's cards. It opens with the
// contract the computer players reach when they bid the deal themselves,
// with rules only (their bidding levels set to 0 for the moment and given
// back afterwards, whatever happens); the deal is at its start again when
// the window shows. Two check boxes show or hide the hands at the table.
#pragma once

#include "engine/model/card.h"
#include "engine/model/fixed_len_vec.h"
#include "kit/window_controller.h"

class CTableWindow;
class COrvellState;
class QAbstractButton;
class QCheckBox;
class QComboBox;

class CSpecifyContractWindow : public NCommandDialog {
public:
    static constexpr tFourCharCode kCall = FourCharCode("Call");
    static constexpr tFourCharCode kDeclarer = FourCharCode("Decl");
    static constexpr tFourCharCode kDoubling = FourCharCode("Doub");
    static constexpr tFourCharCode kLead = FourCharCode("OLPb");
    static constexpr tFourCharCode kSpecifyLead = FourCharCode("SpOL");
    static constexpr tFourCharCode kShowNorthSouth = FourCharCode("NSVs");
    static constexpr tFourCharCode kShowEastWest = FourCharCode("EWVs");
    // No bid chosen.
    static constexpr int kNoCall = 133;

    // Null when the window cannot be built. Building it lets the computer
    // bid the deal (on the session's table) for its proposal. table: the
    // game window whose hands the check boxes show (may be null).
    static CSpecifyContractWindow* Create(COrvellState& session, CTableWindow* table, QWidget* parent);
    ~CSpecifyContractWindow() override;

    // Runs the window over the table; on OK sets its contract at the
    // session's table and, when asked, plays its opening lead. True when the
    // contract was set.
    static bool uSpecifyContract(COrvellState& session, CTableWindow* table, QWidget* parent);

    int DoEventCommandProcess(NCommand const& command) override;

    void ComputeContract();
    void UpdateOpeningLead();

    // The choices, read by the caller after OK.
    int m_contractCall = kNoCall;
    ePlayer m_declarer = SOUTH;
    int m_doubling = 0;
    sCard m_lead;
    bool m_specifyLead = false;
    bool m_showNorthSouth = false;
    bool m_showEastWest = false;
    CFixedLenVec13<sCard> m_leaderCards;

    QAbstractButton* GetCallButton(int call) const;
    QComboBox* GetDeclarerPopup() const { return DeclarerPopup; }
    QComboBox* GetDoublingPopup() const { return DoublingPopup; }
    QComboBox* GetLeadPopup() const { return LeadPopup; }
    QCheckBox* GetSpecifyLeadCheckbox() const { return SpecifyLeadCheckbox; }
    QCheckBox* GetShowNorthSouthCheckbox() const { return ShowNorthSouthCheckbox; }
    QCheckBox* GetShowEastWestCheckbox() const { return ShowEastWestCheckbox; }

private:
    CSpecifyContractWindow(COrvellState& session, CTableWindow* table, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // Exactly the button of the chosen bid is on.
    void mShowChosenCall();

    COrvellState& m_session;
    CTableWindow* m_table;
    QComboBox* DeclarerPopup = nullptr;
    QComboBox* DoublingPopup = nullptr;
    QComboBox* LeadPopup = nullptr;
    QCheckBox* SpecifyLeadCheckbox = nullptr;
    QCheckBox* ShowNorthSouthCheckbox = nullptr;
    QCheckBox* ShowEastWestCheckbox = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    // The bid whose button sent the last 'Call'.
    int m_clickedCall = kNoCall;
};
