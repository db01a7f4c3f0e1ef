// The first-run questionnaire: a short series of modal pages (bidding system,
// its level, notrump range and two-level openings where the system leaves a
// choice, the computer's playing strength, defensive discards) that turns the
// answers into a personal pair profile, "Custom " followed by the chosen
// shipped profile's name, saved in the user's "PairProfiles" folder and given
// to both partnerships with one playing level for both.
#pragma once

#include <QButtonGroup>
#include <QStackedWidget>

#include "kit/window_controller.h"
#include "orvell/base/orvell_options.h"

class CApplication;
class QAbstractButton;

// One page of the questionnaire ("QD_04" .. "QD_17"), built from the form
// "FirstRun": its radio group gives the answer, numbered from 1.
class CQDPage : public NCommandDialog {
public:
    static constexpr tFourCharCode kRadioCommand = FourCharCode("QDRd");

    // Null when the form has no such page.
    static CQDPage* Create(int page, eGuiLang language);
    ~CQDPage() override;

    int GetPage() const { return m_page; }
    int GetAnswer() const { return m_answer; }
    int GetAnswerCount() const;
    // Sets the answer and the radio group together (as a click would).
    void mSetRadio(int answer);

    int DoEventCommandProcess(NCommand const& command) override;

private:
    CQDPage(int page, eGuiLang language);
    void RegisterControls() override;
    void InitializeSelf() override;
    void RegisterQDRadioGroup();
    int RadioValue() const;

    int m_page;
    eGuiLang m_language;
    int m_answer = 1;
    QWidget* m_pageWidget = nullptr;
    QStackedWidget* m_pages = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QButtonGroup m_radioGroup;
};

namespace COrvellFirstRun {

inline constexpr int kClosingPageAdvanced = 8;  // the pair-profile chooser opens next
inline constexpr int kClosingPageBasic = 9;

// Runs the questionnaire to a closing page; returns that page (8 or 9), or 0
// when a page could not be shown.
int Run(CApplication& app);

}  // namespace COrvellFirstRun
