/*
 * Leads a person through modal pages and turns the answers into a saved pair profile for both
 * partnerships. Run builds a CFlow, whose loop shows one CQDPage at a time, stores the answer
 * under the page number in m_answers and picks the next page from it. ChooseBase loads a shipped
 * profile into the live North-South profile, later answers edit that same object, and Finish saves
 * it and loads the result for both sides. Card settings therefore have to come after ChooseBase on
 * each route.
 */
#include "orvell/app/first_run.h"

#include <array>
#include <memory>

#include <QAbstractButton>
#include <QRadioButton>

#include "engine/profiles/convention_card_enums.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/app/application.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_first_run.h"
#include "orvell/shell/orvell_file_utils.h"

// On success the caller owns the dialog; when Initialize fails, the unique_ptr destroys it. The Ui
// object holds only pointers to widgets that belong to the dialog, so it can go straight after
// setupUi, and RegisterControls finds the widgets again by name.
CQDPage* CQDPage::Create(int page, eGuiLang language) {
    std::unique_ptr<CQDPage> dialog(new CQDPage(page, language));
    auto* ui = new Ui::FirstRun;
    ui->setupUi(dialog.get());
    delete ui;
    if (!dialog->Initialize(dialog.get())) {
        return nullptr;
    }
    return dialog.release();
}

// The dialog name is also the name by which RegisterQDRadioGroup finds the page's widget.
// Two-digit padding matters: page 4 gives "QD_04", page 14 gives "QD_14".
CQDPage::CQDPage(int page, eGuiLang language)
    : NCommandDialog(QStringLiteral("QD_%1").arg(page, 2, 10, QLatin1Char('0'))), m_page(page), m_language(language) {}

CQDPage::~CQDPage() = default;

void CQDPage::RegisterControls() {
    Register(m_pages, "pages");
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterQDRadioGroup();
}

void CQDPage::RegisterQDRadioGroup() {
    // The page's widget of the form; its radio buttons, in order, are the answers 1, 2, ...
    QWidget* page = nullptr;
    QByteArray const name = GetDialogName().toLatin1();
    Register(page, name.constData());
    m_pageWidget = page;
    if (page == nullptr) return;
    int id = 1;
    // Ids follow the order of the buttons within the page, so reordering them in the form changes
    // what each answer means to CFlow::Run. They start at 1 because RadioValue takes 0 and below
    // as nothing checked.
    for (QRadioButton* button : page->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        m_radioGroup.addButton(button, id++);
    }
    // idClicked fires on a person's click but not on setChecked, which is why mSetRadio stores
    // m_answer itself.
    QObject::connect(&m_radioGroup, &QButtonGroup::idClicked, this, [this](int) { ProcessCommand(kRadioCommand); });
}

void CQDPage::InitializeSelf() {
    m_pages->setCurrentWidget(m_pageWidget);
    setWindowTitle(QStringLiteral("Bridge Orvell"));
    // The first page opens on the system of the interface language: 6 for French, 7 for German,
    // otherwise 1. Page 14 opens on 3 (16-18), and the other pages keep the initial 1.
    if (m_page == 4) {
        m_answer = m_language == GUI_LANG_FRENCH ? 6 : m_language == GUI_LANG_GERMAN ? 7 : 1;
    } else if (m_page == 14) {
        m_answer = 3;
    }
    if (QAbstractButton* button = m_radioGroup.button(m_answer)) button->setChecked(true);
}

int CQDPage::GetAnswerCount() const { return static_cast<int>(m_radioGroup.buttons().size()); }

// checkedId() is -1 when no button is checked; the last stored answer then stands.
int CQDPage::RadioValue() const {
    int const id = m_radioGroup.checkedId();
    return id > 0 ? id : m_answer;
}

void CQDPage::mSetRadio(int answer) {
    m_answer = answer;
    if (QAbstractButton* button = m_radioGroup.button(answer)) button->setChecked(true);
}

int CQDPage::DoEventCommandProcess(NCommand const& command) {
    // A click only stores the choice and goes no further. OK reads the group once more and then
    // still has to reach the base class. Pages without radio buttons skip that reading and keep
    // their initial answer.
    if (command.code == kRadioCommand) {
        m_answer = RadioValue();
        return kCommandHandled;
    }
    if (command.code == kCommandOK && GetAnswerCount() > 0) {
        m_answer = RadioValue();
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

namespace COrvellFirstRun {

namespace {

// Carries the state of a single run. Answers and flags are not reset, so each run needs a new
// object.
class CFlow {
public:
    // Options and state are dereferenced here, so COrvellFirstRun::Run checks them for null first.
    // The old names are taken before ChooseBase can change them, and Finish puts them back if
    // saving fails. The -1 for page 17 lies outside 1 to 3, so page 5 adds no strong twos unless
    // page 17 was answered.
    explicit CFlow(CApplication& app) : m_app(app), m_options(*app.GetOrvellOptions()), m_state(*app.GetOrvellState()) {
        m_answers.fill(0);
        m_answers[14] = 2;
        m_answers[17] = -1;
        m_oldNames = {m_options.GetPairProfileName(NORTH_SOUTH), m_options.GetPairProfileName(EAST_WEST)};
    }

    int Run();

private:
    sPairProfile& NS() { return m_state.m_pairProfiles[NORTH_SOUTH]; }
    // Shows a page and returns its answer; 0 when the page could not be built.
    int Show(int page, int preset = 0);
    void ChooseBase(QString const& name);
    void Set(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value);
    void NotrumpSetting();
    void SetLevels(int level);
    bool Finish();

    CApplication& m_app;
    COrvellOptions& m_options;
    COrvellState& m_state;
    std::array<int, 19> m_answers{};
    QString m_workingName;
    // Pages 15 and 16 set these two flags, but page 5 applies them, because the base profile is
    // not known until its level is chosen.
    bool m_weakTwos = false;
    bool m_benjamin = false;
    // Whether the notrump page was answered; a system that never asks keeps the
    // range of its base profile (Precision's 1NT must stay below its 1C).
    bool m_notrumpAsked = false;
    std::array<NString, 2> m_oldNames;
};

// Each call builds a new dialog, so a page visited twice opens on its initial answer again. A
// preset of 0 leaves that initial answer alone. A page without radio buttons counts as answered
// with 1, which keeps 0 free to mean failure.
int CFlow::Show(int page, int preset) {
    std::unique_ptr<CQDPage> dialog(CQDPage::Create(page, m_options.GetLanguage()));
    if (!dialog) return 0;
    if (preset != 0) dialog->mSetRadio(preset);
    dialog->WaitForCommand();
    int const answer = dialog->GetAnswerCount() > 0 ? dialog->GetAnswer() : 1;
    m_answers[static_cast<std::size_t>(page)] = answer;
    return answer;
}

void CFlow::ChooseBase(QString const& name) {
    m_workingName = name;
    NString const localised(NBundleString(name));
    NString const inUse = m_options.GetPairProfileName(NORTH_SOUTH);
    m_options.SetPairProfileName(NORTH_SOUTH, localised);
    QString error;
    if (!OrvellFileUtils::LoadPairProfile(m_options.GetPairProfileName(NORTH_SOUTH), NORTH_SOUTH, &NS(), &error)) {
        // The answers go on from the profile in use, which the options name again; the person is told.
        m_options.SetPairProfileName(NORTH_SOUTH, inUse);
        NMessageBox::Show(OrvellStringTable::GetString(9400).ToQString().arg(localised.ToQString(), inUse.ToQString()),
                          kMessageBoxOK | kMessageBoxIconCaution, error);
    }
}

void CFlow::Set(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value) {
    // A setting the card refuses leaves the card as it was.
    try {
        NS().m_conventionCard.mSet(slot, value, false);
    } catch (char const*) {
    }
}

void CFlow::NotrumpSetting() {
    if (!m_notrumpAsked) return;
    int const range = m_answers[14];
    Set(ONE_NT_OPENING_RANGE, range == 1 ? ONE_NT_12_14 : range == 2 ? ONE_NT_15_17 : ONE_NT_16_18);
}

void CFlow::SetLevels(int level) {
    sPlayingLevel& levels = NS().m_playingLevel;
    levels.m_biddingLevel = level;
    levels.m_openingLeadLevel = level;
    for (int trick = 0; trick < 12; ++trick) levels.m_aTrickLevels[trick] = level;
}

int CFlow::Run() {
    int page = 4;
    for (;;) {
        int next = 0;
        switch (page) {
            case 4: {
                int const answer = Show(4);
                if (answer == 0) return 0;
                // Answer 1 goes on to ask about two-level openings, 2 and 5 need only a level, and
                // 4, 6 and 7 ask for the notrump range first. Answer 3 has a single profile, so it
                // goes straight to the playing strength.
                if (answer == 1) next = 10;
                else if (answer == 2 || answer == 5) next = 5;
                else if (answer == 4 || answer == 6 || answer == 7) next = 14;
                else {
                    ChooseBase(QStringLiteral("Goren"));
                    next = 6;
                }
                break;
            }
            case 5: {
                int const answer = Show(5);
                if (answer == 0) return 0;
                // Indexed by the answer to page 4; answers 1 and 3 never lead to this page. Answer
                // 6 there and 2 here give "La Majeure Cinq - Intermediate", the name the profile
                // is looked up by.
                static std::array<char const*, 8> const systems{
                    "", "", "Two Over One - ", "", "Acol (Standard English) - ", "Precision - ", "La Majeure Cinq - ",
                    "Forum D - "};
                int const system = m_answers[4];
                QString const prefix = system >= 0 && system < 8 ? QString::fromLatin1(systems[system]) : QString();
                QString const level = answer == 1 ? QStringLiteral("Basic")
                                      : answer == 2 ? QStringLiteral("Intermediate")
                                                    : QStringLiteral("Advanced");
                ChooseBase(prefix + level);
                // These settings change the card ChooseBase has just loaded, so they cannot move
                // above it. The routes into this page let at most one of weak, Benjamin and strong
                // twos apply.
                if (m_weakTwos) Set(TWO_LEVEL_OPENINGS, WEAK_TWOS);
                if (m_benjamin) Set(TWO_LEVEL_OPENINGS, BENJAMIN);
                // Every answer of page 17 but "back" comes with strong twos (the multi
                // conventions need them).
                int const strong = m_answers[17];
                if (strong >= 1 && strong <= 3) Set(TWO_LEVEL_OPENINGS, STRONG_TWOS);
                if (strong == 1) Set(ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI);
                if (strong == 2) Set(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI);
                if (strong == 3) Set(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN);
                NotrumpSetting();
                next = 6;
                break;
            }
            case 6: {
                int const answer = Show(6);
                if (answer == 0) return 0;
                // The four answers become levels 0, 1, 5 and 10, and SetLevels gives the chosen
                // one to bidding, opening lead and the trick entries alike.
                SetLevels(answer == 1 ? 0 : answer == 2 ? 1 : answer == 3 ? 5 : 10);
                // Systems 2 and 5 get the discard page at any level, the others only after
                // Advanced on page 5. Routes that skip page 5 still have 0 there and close on page
                // 9, even when page 12 chose "SAYC - Advanced".
                if (m_answers[4] == 2 || m_answers[4] == 5 || m_answers[5] == 3) next = 7;
                else if (m_answers[5] == 2) next = 8;
                else next = 9;
                break;
            }
            case 7: {
                int const answer = Show(7);
                if (answer == 0) return 0;
                if (answer == 2) {
                    // These go into the old signal table; Finish derives the new signals from it
                    // before saving.
                    NS().m_aOldSignalsGeneral[7] = 1;  // GENERAL_COUNT_DISCARD
                    NS().m_aOldSignalsGeneral[6] = 1;  // GENERAL_ATTITUDE_DISCARD
                }
                next = 8;
                break;
            }
            case 8:
            case 9:
                if (Show(page) == 0) return 0;
                // The page number is returned even when saving fails: it tells which closing page
                // was reached, and Finish reports the failure itself.
                Finish();
                return page;
            case 10: {
                int const answer = Show(10);
                if (answer == 0) return 0;
                next = answer == 1 ? 11 : 13;
                break;
            }
            case 11: {
                int const answer = Show(11);
                if (answer == 0) return 0;
                if (answer == 1 || answer == 2) {
                    ChooseBase(QStringLiteral("Std Am with Weak Two Bids"));
                    if (answer == 2) Set(JACOBY_TRANSFERS, IS_ON);
                    next = 6;
                } else {
                    next = 12;
                }
                break;
            }
            case 12: {
                int const answer = Show(12);
                if (answer == 0) return 0;
                ChooseBase(answer == 1 ? QStringLiteral("SAYC - Basic")
                           : answer == 2 ? QStringLiteral("SAYC - Intermediate")
                                         : QStringLiteral("SAYC - Advanced"));
                next = 6;
                break;
            }
            case 13: {
                int const answer = Show(13);
                if (answer == 0) return 0;
                ChooseBase(QStringLiteral("Std Am with Strong Two Bids"));
                // This route has its own notrump question and skips page 14, so the range is set
                // directly and m_notrumpAsked stays false.
                Set(ONE_NT_OPENING_RANGE, answer == 1 ? ONE_NT_16_18 : ONE_NT_15_17);
                next = 6;
                break;
            }
            case 14: {
                // Acol opens on answer 1 (12-14); for the other systems the 0 keeps the page's own
                // 3 (16-18).
                if (Show(14, m_answers[4] == 4 ? 1 : 0) == 0) return 0;
                m_notrumpAsked = true;
                next = m_answers[4] == 4 ? 16 : 15;
                break;
            }
            case 15: {
                int const answer = Show(15);
                if (answer == 0) return 0;
                if (answer == 1) {
                    // Answer 1 bypasses page 5, so the Basic profile is loaded here and the range
                    // from page 14 is applied on top of it.
                    ChooseBase(m_answers[4] == 6 ? QStringLiteral("La Majeure Cinq - Basic")
                                                 : QStringLiteral("Forum D - Basic"));
                    NotrumpSetting();
                    next = 6;
                } else {
                    (answer == 2 ? m_weakTwos : m_benjamin) = true;
                    next = 5;
                }
                break;
            }
            case 16: {
                int const answer = Show(16);
                if (answer == 0) return 0;
                if (answer == 1) {
                    ChooseBase(QStringLiteral("Acol (Standard English) - Basic"));
                    NotrumpSetting();
                    next = 6;
                } else if (answer == 2 || answer == 3) {
                    (answer == 2 ? m_weakTwos : m_benjamin) = true;
                    next = 5;
                } else {
                    next = 17;
                }
                break;
            }
            case 17: {
                int const answer = Show(17);
                if (answer == 0) return 0;
                // Going back leaves 4 in m_answers[17]. Page 5 acts only on 1 to 3, so weak twos
                // chosen on the second visit to page 16 are not overruled.
                next = answer == 4 ? 16 : 5;
                break;
            }
            default: return 0;
        }
        page = next;
    }
}

bool CFlow::Finish() {
    // The conversion has to precede saving so that the discards chosen on page 7 reach the file.
    // If it throws, saving goes on regardless.
    try {
        NS().mSetNewSignalsBasedOnOldSignals();
    } catch (char const*) {
    }
    NString customName = OrvellStringTable::GetString(9308) + NString(NBundleString(m_workingName));
    NFile profileFile = m_app.GetUserPairProfilesDir().GetChild(customName + NString(".ovp"));
    if (profileFile.Exists()) {
        // A profile of that name is replaced only with the person's yes; otherwise the
        // answers go to a new name and the profile stays as it is.
        NString const copy = OrvellFileUtils::ProposeNewProfileName(customName);
        QString const question = OrvellStringTable::GetString(7969).ToQString().replace(
            QStringLiteral("%s"), QStringLiteral("\"%1\"").arg(customName.ToQString()));
        if (NMessageBox::Show(question, kMessageBoxButtonsYesNo | kMessageBoxIconCaution,
                              OrvellStringTable::GetString(9401).ToQString().arg(copy.ToQString())) !=
            kMessageBoxFirstButton) {
            customName = copy;
            profileFile = m_app.GetUserPairProfilesDir().GetChild(customName + NString(".ovp"));
        }
    }
    QString error;
    bool saved = NFileUtilities::IsPlainFileName(customName) &&
                 OrvellFileUtils::SavePairProfile(profileFile, NS(), &error);
    if (saved) {
        NFile const userFile = OrvellFileUtils::GetPairProfileFile(customName, true);
        // Each side has its own levels file, though both get the same levels. After a failure the
        // && skips the remaining save, so the error text is not overwritten.
        for (ePartnership side : {NORTH_SOUTH, EAST_WEST}) {
            NFile const levels = OrvellFileUtils::GetLevelsFile(userFile, side, true);
            saved = saved && OrvellFileUtils::SavePairProfileLevels(levels, NS(), &error);
        }
    }
    if (!saved) {
        // The options keep the profiles they named: the custom one could not be stored.
        m_options.SetPairProfileName(NORTH_SOUTH, m_oldNames[0]);
        m_options.SetPairProfileName(EAST_WEST, m_oldNames[1]);
        NMessageBox::Show(OrvellStringTable::GetString(9393).ToQString().arg(customName.ToQString()),
                          kMessageBoxOK | kMessageBoxIconCaution, error);
        return false;
    }
    // Up to this point only North-South holds the answers. Naming the new profile for both sides
    // and loading it into both slots gives East-West the same agreements.
    m_options.SetPairProfileName(NORTH_SOUTH, customName);
    m_options.SetPairProfileName(EAST_WEST, customName);
    OrvellFileUtils::LoadPairProfile(customName, NORTH_SOUTH, &m_state.m_pairProfiles[NORTH_SOUTH]);
    OrvellFileUtils::LoadPairProfile(customName, EAST_WEST, &m_state.m_pairProfiles[EAST_WEST]);
    return true;
}

}  // namespace

int Run(CApplication& app) {
    if (app.GetOrvellOptions() == nullptr || app.GetOrvellState() == nullptr) return 0;
    CFlow flow(app);
    return flow.Run();
}

}  // namespace COrvellFirstRun
