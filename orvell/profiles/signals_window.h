// The signals window: a modal dialog in which the user edits one
// partnership's carding agreements: which card the partners lead from each
// holding of the nine lead tables (one row per holding, 220 in all, on the
// first three tabs), the lead methods that set many of those choices at
// once, and the signalling agreements (tabs 4 to 6).
//
// It edits a working copy of the caller's profile; every control shows and
// changes that copy at once. OK copies it back over the caller's profile,
// once; Cancel or closing the window drops it. A read-only window shows the
// profile with every control dimmed and no Cancel button.
//
// Running order of the callers: GetInstance (or Create), SetProfile,
// SetEditable, CenterOn the caller's window, WaitForCommand ('ok  ' when the
// caller's profile holds the edited copy), then delete the window.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/model/seats.h"
#include "engine/profiles/pair_profile.h"
#include "kit/window_controller.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/printable.h"

class CSignalView;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QTabWidget;

class CSignalsWindow : public NCommandDialog, public CPrintable {
public:
    // The rows' commands: against suits, against notrump in an unbid suit,
    // the other leads against notrump.
    static constexpr tFourCharCode kSuitRow = FourCharCode("SigS");
    static constexpr tFourCharCode kNotrumpRow = FourCharCode("SigN");
    static constexpr tFourCharCode kOtherNotrumpRow = FourCharCode("SiGN");
    static constexpr tFourCharCode kTabs = FourCharCode("SgTV");
    static constexpr tFourCharCode kPrint = FourCharCode("prnt");
    static constexpr int kRowCount = 220;

    // The one signals window, created when there is none (null when its form
    // cannot be built); forgotten when that window is destroyed.
    static CSignalsWindow* GetInstance(QWidget* parent = nullptr);
    // A new window built from its form; null on failure.
    static CSignalsWindow* Create(QWidget* parent = nullptr);
    ~CSignalsWindow() override;

    // The running order of the profile windows: the window over the parent on
    // the profile and its side, editable or not, run until it ends. True when
    // it ended with OK and the profile now holds the edited copy (always the
    // same profile when the window could not edit). Null window: false.
    static bool uRun(sPairProfile& profile, ePartnership side, QWidget* parent, bool editable);
    // The convention-card editor's signals editor: always editable.
    static bool uEdit(sPairProfile& profile, ePartnership side, QWidget* parent) {
        return uRun(profile, side, parent, true);
    }

    // A holding as a row shows it: a space before each character, and the
    // rank letters of the interface language (French R D V X for K Q J T,
    // German B D Z for J Q T); A, H, x, + and the spots never change.
    static QString mConvWithSpaces(QString const& holding, eGuiLang language);

    // Takes a working copy of the profile (which is not owned) and shows it.
    void SetProfile(sPairProfile* profile, ePartnership side);
    // A window that may not edit shows everything dimmed and hides Cancel.
    void SetEditable(bool editable);

    // Shows the pane of the selected tab and brings it into line with the copy.
    void UpdateVisibleTab();
    // Brings the controls of the tab shown into line with the working copy.
    void UpdateVisibleControls();

    int DoEventCommandProcess(NCommand const& command) override;
    // A row's command: the row clicked is the command's control.
    int DoRowCommand(CSignalView& row, tFourCharCode signature);

    // Printing: the job is named after the side's profile; each page shows
    // the tab on screen.
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

    // The lead methods as the window applies them; tests may stand in another
    // (null restores the profile's own).
    using tLeadMethodRunner = std::function<void(sPairProfile&, void (sPairProfile::*)())>;
    static void SetLeadMethodRunner(tLeadMethodRunner runner);

    sPairProfile const& GetWorkingProfile() const { return m_workingProfile; }
    bool IsReadOnly() const { return m_readOnly; }
    ePartnership GetPartnership() const { return m_partnership; }
    // The row of a signature and id (as 'SigS' 104), or null.
    CSignalView* GetRow(tFourCharCode signature, int id) const;
    std::vector<CSignalView*> const& GetRows() const { return m_rows; }
    // The check box, lead-method switch or radio group of a signature.
    QCheckBox* GetCheckBox(tFourCharCode signature) const;
    QButtonGroup* GetRadioGroup(tFourCharCode signature) const;
    // The caption of a switch row ('SASt' 1, 'NASt' 1 or 2) or a radio group (id 1).
    QLabel* GetCaption(tFourCharCode signature, int id) const;
    QTabWidget* GetTabView() const { return m_tabView; }
    QAbstractButton* GetCancelButton() const { return m_cancelButton; }
    QAbstractButton* GetOKButton() const { return m_okButton; }

private:
    explicit CSignalsWindow(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // Builds the 220 rows from the row-group table into their tabs.
    void BuildRows();
    void UpdateRows(int tab);
    void UpdateSwitches(int tab);
    void ApplyLeadMethod(tFourCharCode code);

    struct sRadio {
        tFourCharCode signature = 0;
        QWidget* box = nullptr;
        QLabel* label = nullptr;
        QButtonGroup* group = nullptr;
    };

    QTabWidget* m_tabView = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_printButton = nullptr;
    // Every row in the order of the row-group table; each group's rows in id order.
    std::vector<CSignalView*> m_rows;
    std::vector<std::pair<tFourCharCode, QCheckBox*>> m_checkBoxes;  // switches and agreement boxes
    std::vector<sRadio> m_radios;
    std::array<QLabel*, 3> m_switchCaptions{};  // 'SASt' 1, 'NASt' 1, 'NASt' 2

    sPairProfile* m_profile = nullptr;
    sPairProfile m_workingProfile;
    ePartnership m_partnership = NORTH_SOUTH;
    bool m_readOnly = false;
    bool m_copiedBack = false;
};
