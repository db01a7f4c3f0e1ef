// The signals window driven as a person uses it, on the session's own pair
// profile: clicking rows, switching lead methods, the carding controls, a
// read-only window, and what OK and Cancel hand back.
#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include "engine/profiles/lead_convention.h"
#include "kit/screenshot.h"
#include "orvell/base/orvell_state.h"
#include "orvell/app/shell_test_support.h"
#include "orvell/profiles/new_profile_sheet.h"
#include "orvell/shell/orvell_file_utils.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/profiles/pair_profile_window.h"
#include "orvell/profiles/signal_view.h"
#include "orvell/profiles/signals_window.h"

namespace {

// The first letter lands in the highest byte, so "SigS" becomes 0x53696753. The array parameter
// takes exactly four letters and the terminator, so a code of another length doesn't compile. The
// cast to unsigned char keeps a letter above 127 from being sign-extended over the bytes already
// packed.
tFourCharCode Code(char const (&text)[5]) {
    tFourCharCode code = 0;
    for (int i = 0; i < 4; ++i) code = (code << 8) | static_cast<unsigned char>(text[i]);
    return code;
}

// Holds one signals window, the session profile it was given and a copy of that profile from
// before the window saw it. A test compares the caller's profile with the copy to learn whether an
// edit leaked out before OK. The window is declared last, so it is destroyed first, while the
// members it was opened on still exist.
class SignalsWindowTest : public ShellFixture {
protected:
    // The session's North-South profile in a new window.
    CSignalsWindow& Open(bool editable = true) {
        // Skipped when an application is already there, so a test can start it its own way first,
        // as the French one does, and can call Open more than once.
        if (!app) Initialized();
        profile = &CApplication::GetOrvellState()->m_pairProfiles[NORTH_SOUTH];
        // Taken by value before the window gets the pointer. A second Open in one test takes it
        // again from whatever the session holds by then.
        original = *profile;
        window.reset(CSignalsWindow::Create());
        EXPECT_NE(window, nullptr);
        window->SetProfile(profile, NORTH_SOUTH);
        window->SetEditable(editable);
        window->show();
        return *window;
    }
    // Tests number the tabs from 1 and the tab widget counts from 0, so ShowTab(4) selects index
    // 3.
    void ShowTab(int tab) { window->GetTabView()->setCurrentIndex(tab - 1); }
    // A click on card k of a row, in the middle of its letter.
    void ClickCard(tFourCharCode signature, int id, int card, Qt::KeyboardModifiers modifiers = {}) {
        CSignalView* row = window->GetRow(signature, id);
        ASSERT_NE(row, nullptr);
        // Letters are spaced out in the row, so card k lies between text offsets 2k - 1 and 2k:
        // card 1 between 1 and 2, card 3 between 5 and 6. The mean of the two is the middle of the
        // letter.
        qreal const x = (row->OffsetToX(2 * card - 1) + row->OffsetToX(2 * card)) / 2;
        QTest::mouseClick(row, Qt::LeftButton, modifiers, QPointF(x, row->LineCentre()).toPoint());
    }
    // Qt's click() does nothing on a disabled button, so a switch that is dimmed can't be applied
    // through this helper.
    void Click(tFourCharCode signature) { window->GetCheckBox(signature)->click(); }
    // The choice is the button's id in its group, not its position. The ids used in these tests
    // start at 1.
    void Choose(tFourCharCode group, int choice) { window->GetRadioGroup(group)->button(choice)->click(); }
    // Reads the window's working copy and not the caller's profile, so an edit can be checked
    // before OK has handed it back.
    sGeneralCaseEnumerationAgreements const& Agreements() const {
        return window->GetWorkingProfile().m_generalCaseEnumerationAgreements;
    }

    // Points into the live session state, which lets a test change the caller's profile behind the
    // window's back and see what OK does then.
    sPairProfile* profile = nullptr;
    sPairProfile original;
    std::unique_ptr<CSignalsWindow> window;
};

TEST_F(SignalsWindowTest, OneRowPerHoldingOfTheNineLeadTablesMarkedWithTheProfilesChoices) {
    Open();
    EXPECT_EQ(window->GetRows().size(), static_cast<std::size_t>(CSignalsWindow::kRowCount));
    // The last row of each group exists and the next id names none.
    struct sGroup {
        // An id carries both the table and the entry. "SigS" 0 to 65 are the 66 entries of the
        // first table, and later tables start at a round hundred: "SiGN" 203 below is entry 3 of
        // its table, and "SigS" 302 is entry 2 of another.
        tFourCharCode signature;
        int last;
    } const groups[] = {{Code("SigS"), 65},  {Code("SigS"), 104}, {Code("SigS"), 204},
                        {Code("SigS"), 302}, {Code("SigN"), 91},  {Code("SiGN"), 27},
                        {Code("SiGN"), 109}, {Code("SiGN"), 206}, {Code("SiGN"), 303}};
    for (sGroup const& g : groups) {
        SCOPED_TRACE(g.last);
        EXPECT_NE(window->GetRow(g.signature, g.last), nullptr);
        // The id after the last must give null and not run on into a neighbouring table; each of
        // the nine groups is checked at that edge.
        EXPECT_EQ(window->GetRow(g.signature, g.last + 1), nullptr);
    }
    EXPECT_EQ(window->GetRow(Code("SiGN"), 450), nullptr);
    // Rows show their holding spaced out and mark the cards the profile leads.
    std::string text;
    kPdSuitOpeningLeadsAgainstNotrump[3].mConvToString(text);
    CSignalView* row = window->GetRow(Code("SiGN"), 203);
    // The row's text is the spaced-out holding with one more blank at its end, so the comparison
    // has to add it.
    EXPECT_EQ(row->GetText(), CSignalsWindow::mConvWithSpaces(QString::fromStdString(text), GUI_LANG_ENGLISH) + " ");
    ShowTab(3);
    CFixedLenVec13<bool> marks;
    // Turns the stored bit mask into thirteen flags, one for each possible card of a row, which is
    // the form in which a row reports its marks.
    sLeadConvention::mSelectedToBoolVec(marks, profile->m_aChosenPdSuitOpeningLeadsAgainstNotrump[3]);
    EXPECT_EQ(row->GetSelection(), marks);
}

// The entry index of the first row of the unbid-suit table against suits
// that leads its top card and has at least three cards before any "+".
int RowLeadingTheTopOfThreeCards(sPairProfile const& profile) {
    // Walks the 66 entries in order and takes the first that fits. The value 4096 is the bit of
    // the first card alone, so an entry with a second card chosen doesn't qualify. A plus sign
    // anywhere in the text rules the row out, which leaves only card letters to count, and three
    // of them give the click test cards 1, 2 and 3 to aim at.
    for (int i = 0; i < 66; ++i) {
        std::string text;
        kUnbidOpeningLeadsAgainstSuit[i].mConvToString(text);
        if (profile.m_aChosenUnbidOpeningLeadsAgainstSuit[i] == 4096 && text.find('+') == std::string::npos &&
            text.size() >= 3)
            return i;
    }
    // No row fits. The caller has to check for this before it uses the result as an index.
    return -1;
}

TEST_F(SignalsWindowTest, ClicksChooseACardAndControlClicksAddOrRemoveOne) {
    Open();
    int const i = RowLeadingTheTopOfThreeCards(*profile);
    ASSERT_GE(i, 0);
    // A reference into the working copy, so each read below sees the latest click without asking
    // the window again. The index also serves as the row's id, because this table's ids start at
    // 0.
    int const& entry = window->GetWorkingProfile().m_aChosenUnbidOpeningLeadsAgainstSuit[i];
    // Card k has the bit 4096 >> (k - 1): 4096, 2048 and 1024 for the first three. The steps build
    // on one another and can't be reordered: 2048, then 2048 | 1024 = 3072, then 1024 once card 2
    // is removed, still 1024 when the last card is clicked, and 4096 after the plain click on card
    // 1.
    struct sStep {
        int card;
        Qt::KeyboardModifiers modifiers;
        int entry;
    } const steps[] = {
        {2, {}, 2048},                                          // a plain click chooses that card alone
        {3, Qt::ControlModifier, 2048 | 1024},                  // Control adds an unchosen card
        {2, Qt::ControlModifier, 1024},                         // ... and removes a chosen one
        {3, Qt::ControlModifier, 1024},                         // ... but never the last one
        {1, Qt::ControlModifier | Qt::ShiftModifier, 4096},     // with another key it is a plain click
    };
    for (sStep const& step : steps) {
        SCOPED_TRACE(step.entry);
        ClickCard(Code("SigS"), i, step.card, step.modifiers);
        EXPECT_EQ(entry, step.entry);
        CFixedLenVec13<bool> marks;
        sLeadConvention::mSelectedToBoolVec(marks, step.entry);
        // The stored number and the marks on screen are checked separately, since a click has to
        // update both.
        EXPECT_EQ(window->GetRow(Code("SigS"), i)->GetSelection(), marks);
    }
    // The caller's profile is untouched until OK.
    EXPECT_EQ(*profile, original);
    // A row command that names no row changes nothing and keeps the window open.
    EXPECT_EQ(window->DoEventCommandProcess(NCommand{Code("SiGN"), true}), kCommandHandled);
    // Zero is what the window reports as long as no command has ended it.
    EXPECT_EQ(window->GetEndingCommand(), 0u);
}

TEST_F(SignalsWindowTest, ALeadMethodRewritesItsRowsAndItsSwitchShowsCheckedAndDimmed) {
    Open();
    // Built by calling the profile's own methods beside each click. The test therefore pins the
    // window to those methods and not to particular table values, and changes pile up in both in
    // the same order.
    sPairProfile expected = original;
    // Against suits: Journalist, then fourth best.
    for (tFourCharCode code : {Code("SJrn"), Code("SAS2")}) {
        if (code == Code("SJrn")) {
            expected.mTurnOnJournalistLeadsVsSuit();
        } else {
            expected.mTurnOnFourthBestLeadsVsSuit();
        }
        SCOPED_TRACE(code);
        // Checked first because clicking a dimmed switch would do nothing, and the comparison
        // below would then fail for a misleading reason.
        ASSERT_TRUE(window->GetCheckBox(code)->isEnabled());
        Click(code);
        EXPECT_EQ(window->GetWorkingProfile(), expected);
        EXPECT_TRUE(window->GetCheckBox(code)->isChecked());
        EXPECT_FALSE(window->GetCheckBox(code)->isEnabled());
        // Pairs a switch with the profile's question whether its method is on. All six are looked
        // at after each click, since rewriting the rows for one method can change the answer for
        // another. A switch whose method is on is checked and dimmed: it can apply the method but
        // not take it back.
        struct sTest {
            tFourCharCode code;
            bool (sPairProfile::*on)() const;
        } const tests[] = {{Code("SRsn"), &sPairProfile::mRusinowLeadsAreOnVsSuit},
                           {Code("SJrn"), &sPairProfile::mJournalistLeadsVsSuitAreOn},
                           {Code("SZTH"), &sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn},
                           {Code("SMUD"), &sPairProfile::mMUDLeadsVsSuitAreOn},
                           {Code("SAS1"), &sPairProfile::mThirdFifthLeadsVsSuitAreOn},
                           {Code("SAS2"), &sPairProfile::mFourthBestLeadsVsSuitAreOn}};
        for (sTest const& t : tests) {
            bool const on = (expected.*t.on)();
            EXPECT_EQ(window->GetCheckBox(t.code)->isChecked(), on) << t.code;
            EXPECT_EQ(window->GetCheckBox(t.code)->isEnabled(), !on) << t.code;
        }
    }
    // The rows of the tab show the new choices.
    for (int i = 0; i < 66; ++i) {
        CFixedLenVec13<bool> marks;
        sLeadConvention::mSelectedToBoolVec(marks, expected.m_aChosenUnbidOpeningLeadsAgainstSuit[i]);
        EXPECT_EQ(window->GetRow(Code("SigS"), i)->GetSelection(), marks) << i;
    }

    // Against notrump the switch stands on tabs 2 and 3; either copy applies it
    // and both show it.
    ShowTab(2);
    // The changes against suits are still in the expected profile, so comparing whole profiles
    // also shows that a notrump method leaves the suit tables alone.
    expected.mTurnOnJournalistLeadsVsNT();
    // Codes differ by case: "NJrn" is the copy on tab 2 and "nJrn" the one on tab 3.
    Click(Code("NJrn"));
    EXPECT_EQ(window->GetWorkingProfile(), expected);
    EXPECT_TRUE(window->GetCheckBox(Code("NJrn"))->isChecked());
    EXPECT_TRUE(window->GetCheckBox(Code("nJrn"))->isChecked());
    ShowTab(3);
    expected.mTurnOnMUDLeadsVsNT();
    Click(Code("nMUD"));
    EXPECT_EQ(window->GetWorkingProfile(), expected);
    // Compared with what the profile answers and not with a fixed true or false, so the test
    // doesn't assume that the methods exclude one another.
    EXPECT_EQ(window->GetCheckBox(Code("NMUD"))->isChecked(), expected.mMUDLeadsAreOnVsNT());
    EXPECT_EQ(window->GetCheckBox(Code("nJrn"))->isChecked(), expected.mJournalistLeadsAreOnVsNT());
    EXPECT_FALSE(window->GetCheckBox(Code("nMUD"))->isEnabled());
    EXPECT_EQ(*profile, original);
}

TEST_F(SignalsWindowTest, ALeadMethodThatFailsIsShownAndLeavesTheWorkingCopyAsItWas) {
    Open();
    // Puts an edit of the user's into the working copy first. A failed method has to go back to
    // that state, and not to the caller's profile, which lacks the edit.
    ClickCard(Code("SigS"), 0, 1);
    sPairProfile const before = window->GetWorkingProfile();
    // A method that rewrites a row and then finds a row missing from its table.
    CSignalsWindow::SetLeadMethodRunner([](sPairProfile& p, void (sPairProfile::*)()) {
        // Leaves a half-done rewrite behind before the throw. If the window let the method work
        // directly on its copy, this 1 would show up in the comparison below.
        p.m_aChosenUnbidOpeningLeadsAgainstSuit[0] = 1;
        throw "sPairProfile::mTurnOnMUDLeadsVsSuit()";
    });
    Click(Code("SMUD"));
    // Null brings back the normal way of running a method, as the last click of this test shows.
    // The runner is set for the class and not for one window, so it is put back before any
    // assertion can leave the test early.
    CSignalsWindow::SetLeadMethodRunner(nullptr);
    EXPECT_EQ(window->GetWorkingProfile(), before);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].request.explanation, "sPairProfile::mTurnOnMUDLeadsVsSuit()");
    // The box flipped by itself when it was clicked, so the window has to set it back to what the
    // unchanged copy says.
    EXPECT_EQ(window->GetCheckBox(Code("SMUD"))->isChecked(), before.mMUDLeadsVsSuitAreOn());
    EXPECT_EQ(window->GetEndingCommand(), 0u);
    // The window goes on working.
    sPairProfile expected = before;
    expected.mTurnOnMUDLeadsVsSuit();
    Click(Code("SMUD"));
    EXPECT_EQ(window->GetWorkingProfile(), expected);
}

TEST_F(SignalsWindowTest, CheckBoxesAndRadioGroupsSetTheirAgreements) {
    Open();
    ShowTab(4);
    bool const king = original.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus];
    // Reads the old value first and expects its opposite, so the test holds whichever way the
    // shipped profile has this agreement set.
    Click(Code("NlC0"));
    EXPECT_EQ(window->GetWorkingProfile().m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus],
              !king);
    // Here the choice ids start at 1 and the stored values at 0: choice 7 stores 6, and choice 1
    // below stores 0.
    Choose(Code("NlC8"), 7);
    EXPECT_EQ(Agreements().m_primaryDiscard, 6);
    Choose(Code("Nl41"), 1);
    EXPECT_EQ(Agreements().m_trumpParityWhenLeading, 0);
    ShowTab(6);
    bool const ruff = original.m_aSuitPreferenceAgreements[kSuitPreferenceLeadingSuitToLikelyPdRuff];
    Click(Code("Nl39"));
    EXPECT_EQ(window->GetWorkingProfile().m_aSuitPreferenceAgreements[kSuitPreferenceLeadingSuitToLikelyPdRuff], !ruff);

    // The groups of holdings: what a stored value shows and what a choice stores.
    struct sCase {
        // Each case stores a value, checks which choice it shows, clicks one and checks what is
        // stored then. A stored value need not be one that a choice writes: 3073 shows choice 4,
        // yet clicking choice 4 stores 8191. That case and the one from 256 to 0 click the choice
        // already shown, so a click has to write even when the selected button doesn't change.
        tFourCharCode group;
        int32_t sGeneralCaseEnumerationAgreements::*field;
        int32_t stored;
        int shown;
        int clicked;
        int32_t storedAfter;
    } const cases[] = {
        {Code("Nl15"), &sGeneralCaseEnumerationAgreements::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard,
         3073, 4, 3, 3072},
        {Code("Nl15"), &sGeneralCaseEnumerationAgreements::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard,
         3073, 4, 4, 8191},
        {Code("Nl14"), &sGeneralCaseEnumerationAgreements::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard,
         6144, 3, 2, 5120},
        {Code("Nl14"), &sGeneralCaseEnumerationAgreements::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard,
         7, 3, 1, 4096},
        {Code("Nl16"), &sGeneralCaseEnumerationAgreements::m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard,
         1280, 2, 3, 1536},
        {Code("Nl18"), &sGeneralCaseEnumerationAgreements::m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal,
         256, 5, 5, 0},
        {Code("Nl18"), &sGeneralCaseEnumerationAgreements::m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal,
         2048, 2, 4, 512},
        {Code("Nl17"), &sGeneralCaseEnumerationAgreements::m_secondHandRequireHonorFromTouchingHonors, 3, 4, 1, 0},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " then choice " + std::to_string(c.clicked));
        // The value goes into the caller's profile, and setting the profile again makes the window
        // take a new copy. That also drops the edit left over from the case before.
        profile->m_generalCaseEnumerationAgreements.*c.field = c.stored;
        window->SetProfile(profile, NORTH_SOUTH);
        // Selecting the tab that is already current signals no change in Qt, so the test leaves
        // tab 5 and comes back to have the page shown anew.
        ShowTab(1);
        ShowTab(5);
        EXPECT_EQ(window->GetRadioGroup(c.group)->checkedId(), c.shown);
        Choose(c.group, c.clicked);
        EXPECT_EQ(Agreements().*c.field, c.storedAfter);
    }
}

TEST_F(SignalsWindowTest, AReadOnlyWindowShowsEverythingDimmedAndChangesNothing) {
    Open(false);
    EXPECT_TRUE(window->IsReadOnly());
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        EXPECT_EQ(window->GetTabView()->currentIndex(), tab - 1);
        EXPECT_FALSE(window->GetCancelButton()->isVisible());
        QWidget* page = window->GetTabView()->currentWidget();
        // The search goes through all levels of the page. Labels without an object name are passed
        // over; only the named ones are captions that have to dim with their controls.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Rows, switches, boxes, radio choices and the captions (the named labels).
            bool const dims = dynamic_cast<CSignalView*>(control) || dynamic_cast<QAbstractButton*>(control) ||
                              (dynamic_cast<QLabel*>(control) && !control->objectName().isEmpty());
            if (dims) {
                EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            }
        }
    }
    // Nothing a click or a command would do gets through.
    window->GetRow(Code("SigS"), 0)->Hit(2, Qt::ControlModifier);
    // The rows are hit directly and the commands below are handed to the window directly, because
    // Qt wouldn't deliver a mouse click to a disabled widget. This shows that the window itself
    // refuses the edit and doesn't depend on the dimming.
    window->GetRow(Code("SigN"), 5)->Hit(1, {});
    for (tFourCharCode code : {Code("SJrn"), Code("NJrn"), Code("NlC0"), Code("Nl20"), Code("NlC3"), Code("Nl15")})
        window->DoEventCommandProcess(NCommand{code, true});
    EXPECT_EQ(window->GetWorkingProfile(), original);
    // OK hands back the copy, unchanged.
    profile->m_randomPlay = !profile->m_randomPlay;
    // The caller's profile was changed after the window took its copy. OK is expected to undo that
    // change, which proves that a read-only window still writes its copy back.
    window->ProcessCommand(kCommandOK);
    EXPECT_EQ(*profile, original);
}

TEST_F(SignalsWindowTest, OKCopiesTheWorkingCopyBackOnceAndCancelDropsIt) {
    // Cancel (and closing the window) after row edits and lead methods.
    for (tFourCharCode ending : {kCommandCancel, tFourCharCode(0)}) {
        // Each pass gets a new window on the same session profile, which the pass before must have
        // left as it was.
        Open();
        ClickCard(Code("SigS"), 1, 1);
        Click(Code("SRsn"));
        // Has to be set before WaitForCommand, which doesn't return until the dialog has ended;
        // the script is what ends it.
        boxes.SetDialogScript([ending](NModalDialog& dialog) {
            auto& shown = dynamic_cast<CSignalsWindow&>(dialog);
            // Zero stands for closing the window without a command: reject() is the way Qt takes
            // for Escape, and the wait then returns 0.
            if (ending == 0) {
                shown.reject();
            } else {
                shown.ProcessCommand(ending);
            }
        });
        EXPECT_EQ(window->WaitForCommand(), ending);
        EXPECT_EQ(*profile, original);
    }

    Open();
    ClickCard(Code("SigS"), 1, 1);
    Click(Code("SRsn"));
    ShowTab(4);
    Choose(Code("NlC4"), 3);
    sPairProfile const edited = window->GetWorkingProfile();
    // Without a real difference here, the comparison after OK would hold even if nothing had been
    // copied.
    ASSERT_NE(edited, original);
    boxes.SetDialogScript([](NModalDialog& dialog) { dynamic_cast<CSignalsWindow&>(dialog).ProcessCommand(kCommandOK); });
    EXPECT_EQ(window->WaitForCommand(), kCommandOK);
    EXPECT_EQ(*profile, edited);
    // A second OK (a late click) does not write over what the caller did since.
    profile->m_aChosenUnbidLaterLeadsAgainstSuit[0] = 4096;
    sPairProfile const callers = *profile;
    // The window has ended already, so this OK must leave the entry just set to 4096 alone.
    window->ProcessCommand(kCommandOK);
    EXPECT_EQ(*profile, callers);
}

// Can't use Open, which sets a profile. The window is built and shown by hand and has no caller's
// profile to write to.
TEST_F(SignalsWindowTest, BeforeAProfileIsSetTabsOnlySwitchAndOKCopiesNothing) {
    Initialized();
    window.reset(CSignalsWindow::Create());
    ASSERT_NE(window, nullptr);
    window->show();
    bool const cancel = window->GetCancelButton()->isVisible();
    for (int tab : {2, 5, 1}) ShowTab(tab);
    window->GetRow(Code("SigS"), 0)->Hit(2, {});
    // The hit on the row left no trace: the working copy still equals a default-built profile.
    EXPECT_EQ(window->GetWorkingProfile(), sPairProfile());
    EXPECT_EQ(window->GetCancelButton()->isVisible(), cancel);
    EXPECT_EQ(window->ProcessCommand(kCommandOK), kCommandHandled);
    // With nothing to copy, OK still has to end the window, or the user couldn't leave it that
    // way.
    EXPECT_EQ(window->GetEndingCommand(), kCommandOK);
}

TEST_F(SignalsWindowTest, PrintingNamesTheJobAfterTheSidesProfile) {
    Open();
    QString const pdf = dir.path() + "/signals.pdf";
    // A file name ending in .pdf makes QPrinter write a PDF, so the test needs no printer.
    app->GetPrinter().setOutputFileName(pdf);
    ShowTab(2);
    EXPECT_EQ(window->ProcessCommand(CSignalsWindow::kPrint), kCommandHandled);
    QString const name = app->GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH).ToQString();
    EXPECT_EQ(app->GetPrinter().docName(), "Play Signals - " + name);
    // A rough lower bound that tells a drawn page from an empty or missing file, for which the
    // size would be 0.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The application must not hold on to the window once the job is done, as the window can be
    // destroyed at any time after.
    EXPECT_EQ(app->GetPrintable(), nullptr);
    EXPECT_EQ(window->GetEndingCommand(), 0u);
}

TEST_F(SignalsWindowTest, PicturesOfEveryTab) {
    Open();
    // Takes the larger value in each direction, so the picture is at least 1040 by 700: a hint of
    // 900 by 800 would give 1040 by 800.
    window->resize(window->sizeHint().expandedTo(QSize(1040, 700)));
    for (int tab = 1; tab <= 6; ++tab) {
        ShowTab(tab);
        EXPECT_FALSE(NScreenshot::Save(*window, QStringLiteral("signals_window_tab%1").arg(tab)).isEmpty());
    }
}

TEST_F(SignalsWindowTest, RowsSpellTheHoldingsInTheInterfaceLanguage) {
    // The language has to be given before InitializeSelf. Open then finds the application running
    // and doesn't initialize it a second time.
    App().InitializeProperties({QStringLiteral("fr")});
    ASSERT_EQ(App().InitializeSelf(), 0);
    Open();
    for (CSignalView* row : window->GetRows()) {
        // The permitted set has the French honour letters and no English K, Q, J or T, so a single
        // untranslated card fails the test and prints its row.
        for (QChar c : row->GetText()) EXPECT_TRUE(QStringLiteral(" AHRDVX98765432x+").contains(c)) << row->GetText().toStdString();
    }
    EXPECT_EQ(window->GetTabView()->tabText(0), "Entames contre couleur");
    EXPECT_EQ(window->windowTitle(), "Entames et signalisation");
    window->resize(QSize(1040, 700));
    for (int tab : {1, 4}) {
        ShowTab(tab);
        NScreenshot::Save(*window, QStringLiteral("signals_window_french_tab%1").arg(tab));
    }
}

// The signals window as the profile chooser opens it: on the profile shown,
// read-only while a game is under way, and its OK saves what it changed
// (a shipped profile's change as a profile of the user's).
class SignalsFromTheChooserTest : public ShellFixture {
protected:
    // Registers how the chooser is opened, because the tests reach it by posting a command and not
    // by creating it.
    SignalsFromTheChooserTest() {
        Initialized();
        App().SetWindowOpener(CApplication::kWindowPairProfileChooser, &CPairProfileChooser::uOpen);
    }
    // The chooser is a single shared instance that outlives the test body, so it is deleted here,
    // before the base fixture goes. Deleting null is harmless if a test has already removed it.
    ~SignalsFromTheChooserTest() override { delete CPairProfileChooser::GetExisting(); }
    // Posts the menu command and returns the instance that exists right afterwards, so the command
    // has to open the window before it returns.
    CPairProfileChooser& Chooser() {
        EXPECT_EQ(NWindowController::PostCommand(OrvellCommands::kPairProfileNS), kCommandHandled);
        return *CPairProfileChooser::GetExisting();
    }
    sPairProfile& Session() { return CApplication::GetOrvellState()->m_pairProfiles[NORTH_SOUTH]; }
    // The signals window, when it runs, gets the script; the name sheet takes its proposal.
    void Script(std::function<void(CSignalsWindow&)> script) {
        // The script is captured by value, as the dialog runs long after this call has returned.
        // Any dialog that is neither the signals window nor the name sheet is ended with OK so
        // that a modal wait can't hang the test.
        boxes.SetDialogScript([this, script](NModalDialog& dialog) {
            if (auto* shown = dynamic_cast<CSignalsWindow*>(&dialog)) {
                // Lets a test tell that the window really ran; otherwise the checks inside a
                // script that was never called would pass unnoticed.
                ++opened;
                script(*shown);
            } else if (auto* sheet = dynamic_cast<CNewProfileSheet*>(&dialog)) {
                sheet->ProcessCommand(kCommandOK);
            } else {
                dialog.EndWithCommand(kCommandOK);
            }
        });
    }
    int opened = 0;
};

TEST_F(SignalsFromTheChooserTest, OKSavesTheChangedLeadsAndCancelOrAGameUnderWayChangesNothing) {
    CPairProfileChooser& chooser = Chooser();
    ASSERT_TRUE(chooser.GetPlaySignalsButton()->isEnabled());
    NString const shipped = CApplication::GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH);
    // The name the sheet is expected to propose, which the script accepts unchanged. The test
    // finds the saved file by it.
    NString const own(shipped.GetUTF8() + " copy");
    sPairProfile const before = Session();

    // Cancel after a lead method: nothing changes, nothing is written.
    Script([](CSignalsWindow& window) {
        EXPECT_FALSE(window.IsReadOnly());
        window.GetCheckBox(FourCharCode("SRsn"))->click();
        window.GetCancelButton()->click();
    });
    QTest::mouseClick(chooser.GetPlaySignalsButton(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Session(), before);
    EXPECT_FALSE(OrvellFileUtils::GetPairProfileFile(own, true).Exists());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<CSignalsWindow*>(window), nullptr) << "the window is gone";
    }

    // A game under way: the window only shows the profile.
    COrvellState& state = *CApplication::GetOrvellState();
    state.m_sessionStage = 1;
    // The chooser is deleted and opened again so that a new one is built with the game under way,
    // and once more below after the stage is back at 0.
    delete CPairProfileChooser::GetExisting();
    CPairProfileChooser& during = Chooser();
    Script([](CSignalsWindow& window) {
        EXPECT_TRUE(window.IsReadOnly());
        EXPECT_FALSE(window.GetCancelButton()->isVisible());
        EXPECT_FALSE(window.GetCheckBox(FourCharCode("SRsn"))->isEnabled());
        window.GetOKButton()->click();
    });
    QTest::mouseClick(during.GetPlaySignalsButton(), Qt::LeftButton);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Session(), before);
    // A read-only OK has nothing to save, so no message may come up either.
    EXPECT_TRUE(boxes.GetShown().empty());
    state.m_sessionStage = 0;
    delete CPairProfileChooser::GetExisting();

    // OK after a plain click and a lead method: the shipped profile's change is
    // kept as the user's own, which the session then plays.
    CPairProfileChooser& again = Chooser();
    sPairProfile expected = before;
    // Follows the script's order, the method first and then the click. The other way round, the
    // method could rewrite the row that was clicked.
    expected.mTurnOnRusinowLeadsVsSuit();
    // Row 302 is entry 2 of its table, and its card 2, between offsets 3 and 4, has the bit 2048.
    expected.m_aChosenUnbidLaterLeadsAgainstSuit[2] = 2048;
    Script([](CSignalsWindow& window) {
        window.GetCheckBox(FourCharCode("SRsn"))->click();
        CSignalView* row = window.GetRow(FourCharCode("SigS"), 302);
        qreal const x = (row->OffsetToX(3) + row->OffsetToX(4)) / 2;
        QTest::mouseClick(row, Qt::LeftButton, {}, QPointF(x, row->LineCentre()).toPoint());
        window.GetOKButton()->click();
    });
    QTest::mouseClick(again.GetPlaySignalsButton(), Qt::LeftButton);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(CApplication::GetOrvellOptions()->GetPairProfileName(NORTH_SOUTH), own);
    // Read back from the file, so the checks cover what was written and not only what the session
    // holds in memory.
    sPairProfile saved;
    ASSERT_TRUE(OrvellFileUtils::LoadPairProfile(OrvellFileUtils::GetPairProfileFile(own, true), NORTH_SOUTH, &saved));
    EXPECT_EQ(saved.m_aChosenUnbidLaterLeadsAgainstSuit, expected.m_aChosenUnbidLaterLeadsAgainstSuit);
    EXPECT_EQ(saved.m_aChosenUnbidOpeningLeadsAgainstSuit, expected.m_aChosenUnbidOpeningLeadsAgainstSuit);
    EXPECT_EQ(saved.mRusinowLeadsAreOnVsSuit(), expected.mRusinowLeadsAreOnVsSuit());
    EXPECT_EQ(Session().m_aChosenUnbidLaterLeadsAgainstSuit, expected.m_aChosenUnbidLaterLeadsAgainstSuit);
}

// The convention-card editor's signals button: the window on the edited
// profile, always editable; OK marks the editor changed, Cancel does not.
TEST_F(SignalsFromTheChooserTest, TheCardEditorsSignalsButtonEditsItsProfile) {
    CPairProfileWindow::SetSignalsEditor(&CSignalsWindow::uEdit);
    CPairProfileWindow* editor = CPairProfileWindow::GetInstance();
    ASSERT_NE(editor, nullptr);
    sPairProfile const profile = Session();
    // The profile comes from North-South but is handed over as East-West, so the script's check of
    // the partnership shows that the editor passes its own side on.
    editor->SetProfile(&profile, EAST_WEST);
    editor->show();
    auto* button = editor->findChild<QAbstractButton*>(QStringLiteral("PlaySignalsButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    // Cancel has to come first: after OK the editor stays modified, and the expected false could
    // no longer be seen.
    for (tFourCharCode ending : {kCommandCancel, kCommandOK}) {
        SCOPED_TRACE(ending);
        Script([ending](CSignalsWindow& window) {
            EXPECT_FALSE(window.IsReadOnly());
            EXPECT_EQ(window.GetPartnership(), EAST_WEST);
            window.GetCheckBox(FourCharCode("SMUD"))->click();
            window.ProcessCommand(ending);
        });
        button->click();
        EXPECT_EQ(editor->IsModified(), ending == kCommandOK);
        EXPECT_EQ(editor->GetEditedProfile().mMUDLeadsVsSuitAreOn(), ending == kCommandOK);
    }
    delete editor;
    // The hook is static and would otherwise stay set for the tests that follow.
    CPairProfileWindow::SetSignalsEditor(nullptr);
}

}  // namespace
