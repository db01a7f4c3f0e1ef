// The convention-card editor ("Pair Profile Cont"): one partnership's card
// on twelve pages of check boxes, radio groups and popups, each bound to one
// slot of the card, with the profile's three riskiness values and the play
// signals. It edits a copy of the profile the pair-profile chooser hands it
// and, when the user saves on closing, writes it to the profile file it was
// opened on, whatever the chooser shows by then; the partnerships that play
// that profile then play the saved card. Changes are never dropped without
// a question: not on closing, and not when another card is to be edited.
// While a game is under way it does not open.
//
// Every change goes through the card's own rules, and after each change the
// page is drawn again from the card, so that the values the rules force,
// the slots they lock and the values still open are what the user sees. A
// change the card refuses is shown with the card's text and the control
// returns to what the card holds. The Precision page opens only for the
// Precision system.
#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "engine/model/seats.h"
#include "engine/profiles/pair_profile.h"
#include "kit/nfile.h"
#include "kit/window_controller.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QSlider;
class QStackedWidget;

class CPairProfileWindow : public QWidget, public NWindowController {
public:
    static constexpr tFourCharCode kNext = FourCharCode("Next");
    static constexpr tFourCharCode kPrev = FourCharCode("Prev");
    static constexpr tFourCharCode kBiddingSystem = FourCharCode("BSys");
    static constexpr tFourCharCode kPlaySignals = FourCharCode("Sigs");

    // The signals editor, run as a dialog on the profile (true when the user
    // confirmed its changes). The signals window installs it; until then the
    // play-signals button is disabled.
    using tSignalsEditor = std::function<bool(sPairProfile& profile, ePartnership side, QWidget* parent)>;
    static void SetSignalsEditor(tSignalsEditor editor);

    // The one editor, built on first use (null when its form cannot be
    // built); it is destroyed when it closes.
    static CPairProfileWindow* GetInstance();
    static CPairProfileWindow* GetExisting();
    // The application's edit-card command: the chooser's profile of the
    // partnership in the editor, which takes the chooser's place. An editor
    // with changes to another card asks first what becomes of them.
    static int uOpen(int partnership);
    ~CPairProfileWindow() override;

    // A copy of the profile to edit, and the file it is saved to; the page on
    // view is drawn from it.
    void SetProfile(sPairProfile const* profile, ePartnership side, NFile const& file = NFile());
    sPairProfile const& GetEditedProfile() const { return m_profile; }
    ePartnership GetPartnership() const { return m_side; }
    NFile const& GetProfileFile() const { return m_file; }
    bool IsModified() const { return m_modified; }

    int DoEventCommandProcess(NCommand const& command) override;

    // The page on view (0 to 11) and the page popup's buttons.
    int GetPanel() const { return m_panel; }
    QComboBox* GetPagePopup() const { return m_popup; }
    QAbstractButton* GetNextButton() const { return m_nextButton; }
    QAbstractButton* GetPrevButton() const { return m_prevButton; }
    // A page's widget (named as the page) and a control of a page by its name.
    QWidget* GetPage(int panel) const;
    QWidget* GetControl(int panel, char const* name) const;
    // A radio group's buttons, in the order of its values.
    std::vector<QAbstractButton*> GetRadioButtons(int panel, char const* name) const;

protected:
    void RegisterControls() override;
    void InitializeSelf() override;
    // Closing with changes asks to save them, and asks again before dropping them.
    void closeEvent(QCloseEvent* event) override;

private:
    struct sBuiltControl;
    CPairProfileWindow();

    void BuildPages();
    void ShowPanel(int panel);
    // The page on view drawn from the card, and the window's page buttons.
    void DrawPanel();
    void DrawControl(sBuiltControl const& built);
    // A control of the page on view changed by the user.
    void ChangeSlot(sBuiltControl const& built);
    bool IsPrecision() const;
    void SetModified() { m_modified = true; setWindowModified(true); }
    // Writes the edited profile to its file; false (said why) when it could not be.
    bool Save();
    // Before the changes are let go: asked the question, the person saves
    // them or confirms they are dropped (true), or keeps the window with
    // them (false).
    bool SettleChanges(QString const& question);
    bool ConfirmDrop();
    // The chooser in front again.
    void ShowChooser();

    QComboBox* m_popup = nullptr;
    QAbstractButton* m_nextButton = nullptr;
    QAbstractButton* m_prevButton = nullptr;
    QStackedWidget* m_stack = nullptr;

    sPairProfile m_profile;
    // The profile as it was opened, and the file it came from.
    sPairProfile m_opened;
    NFile m_file;
    ePartnership m_side = NORTH_SOUTH;
    bool m_profileSet = false;
    bool m_modified = false;
    bool m_drawing = false;
    bool m_closing = false;
    int m_panel = 0;
    // The controls of each page, in the order of the page's table.
    std::vector<std::vector<sBuiltControl>> m_controls;
};
