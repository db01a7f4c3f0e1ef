/*
 * Drives the signals dialog from static tables: each row, check box and radio group has a table
 * entry giving its code, its tab and the part of the profile it stands for. RegisterControls and
 * BuildRows connect the widgets to those codes, and a click is looked up in the same tables to
 * change m_workingProfile. UpdateVisibleControls then refreshes the tab on screen from that copy,
 * so the copy, not the widgets, decides what is shown. BuildRows, UpdateRows and GetRow share the
 * order of kRowGroups to reach m_rows. Without a profile from SetProfile, both refresh and editing
 * do nothing.
 */
#include "orvell/profiles/signals_window.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/profiles/lead_convention.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "orvell/base/orvell_services.h"
#include "orvell/profiles/signal_view.h"
#include "ui_signals_window.h"

namespace {

// ---- The rows: one group per lead table, in the order of the row lists.

template <auto const& table>
sLeadConvention const& LeadOf(int index) {
    // The table is a template argument, so each table gets its own plain function. That lets
    // sRowGroup hold one pointer type for tables whose sizes, and so types, may differ.
    return table[index];
}
// The writable partner of LeadOf: it returns a reference into the profile it is given, so the same
// function serves both for showing a choice and for changing it.
template <auto member>
int& ChosenOf(sPairProfile& profile, int index) {
    return (profile.*member)[index];
}

// Ties a block of rows to its lead table and to the array of choices in the profile. Entry i of
// the table and entry i of the chosen array belong to the same row, so both must keep the same
// order.
struct sRowGroup {
    tFourCharCode signature;
    // Keeps the ids of groups with the same signature apart: 'SigS' rows start at 0, 100, 200 and
    // 300. A group that shares its signature must therefore stay within 100 rows.
    int hundreds;           // the hundreds of the rows' ids
    int tab;                // 1..3
    char const* container;  // the tab's row area in the form
    char const* title;
    int count;
    sLeadConvention const& (*lead)(int);
    int& (*chosen)(sPairProfile&, int);
};

// The count comes from the table's own type, so a table that grows brings its new rows along. The
// chosen argument is a bare member name, which the macro turns into a member pointer.
#define ORVELL_ROW_GROUP(signature, hundreds, tab, container, title, table, chosen)                             \
    sRowGroup {                                                                                               \
        FourCharCode(signature), hundreds, tab, container, title, std::remove_cvref_t<decltype(table)>::mSize(), \
            &LeadOf<table>, &ChosenOf<&sPairProfile::chosen>                                                  \
    }

// The order here is the order of m_rows. Groups with the same container must stay next to each
// other, because BuildRows starts a new layout whenever the container changes.
sRowGroup const kRowGroups[] = {
    ORVELL_ROW_GROUP("SigS", 0, 1, "SuitRows", "Unbid suit", kUnbidOpeningLeadsAgainstSuit,
                     m_aChosenUnbidOpeningLeadsAgainstSuit),
    ORVELL_ROW_GROUP("SigS", 100, 1, "SuitRows", "Partner's suit", kPdSuitOpeningLeadsAgainstSuit,
                     m_aChosenPdSuitOpeningLeadsAgainstSuit),
    ORVELL_ROW_GROUP("SigS", 200, 1, "SuitRows", "Suit bid by both sides", kBothSuitOpeningLeadsAgainstSuit,
                     m_aChosenBothSuitOpeningLeadsAgainstSuit),
    ORVELL_ROW_GROUP("SigS", 300, 1, "SuitRows", "Later leads", kUnbidLaterLeadsAgainstSuit,
                     m_aChosenUnbidLaterLeadsAgainstSuit),
    ORVELL_ROW_GROUP("SigN", 0, 2, "NTRows", "Opening lead in an unbid suit", kUnbidOpeningLeadsAgainstNotrump,
                     m_aChosenUnbidOpeningLeadsAgainstNotrump),
    ORVELL_ROW_GROUP("SiGN", 0, 3, "NTOtherRows", "Opponents' suit", kOppSuitOpeningLeadsAgainstNotrump,
                     m_aChosenOppSuitOpeningLeadsAgainstNotrump),
    ORVELL_ROW_GROUP("SiGN", 100, 3, "NTOtherRows", "Later leads", kUnbidLaterLeadsAgainstNotrump,
                     m_aChosenUnbidLaterLeadsAgainstNotrump),
    ORVELL_ROW_GROUP("SiGN", 200, 3, "NTOtherRows", "Partner's suit", kPdSuitOpeningLeadsAgainstNotrump,
                     m_aChosenPdSuitOpeningLeadsAgainstNotrump),
    ORVELL_ROW_GROUP("SiGN", 300, 3, "NTOtherRows", "Suit bid by both sides", kBothSuitOpeningLeadsAgainstNotrump,
                     m_aChosenBothSuitOpeningLeadsAgainstNotrump),
};
#undef ORVELL_ROW_GROUP

constexpr int kRowColumns = 6;
constexpr char kIdProperty[] = "signalRowId";

// The group and entry a row's signature and id name; false for none.
bool FindRow(tFourCharCode signature, int id, int& group, int& index) {
    // The lower bound matters because integer division rounds towards zero: id -5 would give
    // hundreds 0 and entry -5, which would pass the count test below.
    if (id < 0 || id >= 400) return false;
    for (int g = 0; g < static_cast<int>(std::size(kRowGroups)); ++g) {
        sRowGroup const& rows = kRowGroups[g];
        if (rows.signature != signature) continue;
        // 'SigN' has one group: its id is the entry.
        bool const single = signature == CSignalsWindow::kNotrumpRow;
        // For 'SigS' 104, 104 / 100 * 100 is 100, which picks the "Partner's suit" group, and 104
        // % 100 leaves entry 4.
        if (!single && id / 100 * 100 != rows.hundreds) continue;
        int const entry = single ? id : id % 100;
        // No later group can match, since a signature and its hundreds occur only once in the
        // table, so the search ends here.
        if (entry >= rows.count) return false;
        group = g;
        index = entry;
        return true;
    }
    return false;
}

// ---- The lead-method switches.

struct sSwitch {
    tFourCharCode code;
    int tab;  // 1, or 2 and 3 for the notrump methods shown on both
    // Tells whether the method is in force in a profile. The box shows this answer rather than a
    // stored flag, so it also follows changes made row by row.
    bool (sPairProfile::*test)() const;
    void (sPairProfile::*apply)();
    bool onlyWhenChecked;  // applied only when the box is checked after the click
};

// The notrump macro makes two entries from one code by joining string literals: "Jrn" becomes
// 'NJrn' on tab 2 and 'nJrn' on tab 3. Both use the same test and apply, so the two boxes cannot
// disagree once refreshed.
sSwitch const kSwitches[] = {
    {FourCharCode("SRsn"), 1, &sPairProfile::mRusinowLeadsAreOnVsSuit, &sPairProfile::mTurnOnRusinowLeadsVsSuit, false},
    {FourCharCode("SJrn"), 1, &sPairProfile::mJournalistLeadsVsSuitAreOn, &sPairProfile::mTurnOnJournalistLeadsVsSuit,
     false},
    {FourCharCode("SZTH"), 1, &sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn,
     &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit, false},
    {FourCharCode("SMUD"), 1, &sPairProfile::mMUDLeadsVsSuitAreOn, &sPairProfile::mTurnOnMUDLeadsVsSuit, false},
    {FourCharCode("SAS1"), 1, &sPairProfile::mThirdFifthLeadsVsSuitAreOn, &sPairProfile::mTurnOnThirdFifthLeadsVsSuit,
     true},
    {FourCharCode("SAS2"), 1, &sPairProfile::mFourthBestLeadsVsSuitAreOn, &sPairProfile::mTurnOnFourthBestLeadsVsSuit,
     true},
#define ORVELL_NT_SWITCH(code, test, apply)                                       \
    {FourCharCode("N" code), 2, &sPairProfile::test, &sPairProfile::apply, false}, \
        {FourCharCode("n" code), 3, &sPairProfile::test, &sPairProfile::apply, false}
    ORVELL_NT_SWITCH("Jrn", mJournalistLeadsAreOnVsNT, mTurnOnJournalistLeadsVsNT),
    ORVELL_NT_SWITCH("ZTH", mZeroOrTwoHigherLeadsAreOnVsNT, mTurnOnZeroOrTwoHigherLeadsVsNT),
    ORVELL_NT_SWITCH("MUD", mMUDLeadsAreOnVsNT, mTurnOnMUDLeadsVsNT),
    ORVELL_NT_SWITCH("AS1", mThirdFifthLeadsAreOnVsNT, mTurnOnThirdFifthLeadsVsNT),
    ORVELL_NT_SWITCH("AS2", mFourthBestLeadsAreOnVsNT, mTurnOnFourthBestLeadsVsNT),
    ORVELL_NT_SWITCH("AS3", mLowestLeadsAreOnVsNT, mTurnOnLowestLeadsVsNT),
#undef ORVELL_NT_SWITCH
};

// Also serves as the test of whether a code belongs to a switch at all: null sends
// DoEventCommandProcess on to the other kinds of control.
sSwitch const* FindSwitch(tFourCharCode code) {
    for (sSwitch const& s : kSwitches) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

// ---- The agreement check boxes.

template <auto member, int index>
bool& FlagOf(sPairProfile& profile) {
    // Member and index are both fixed at compile time, so agreement arrays of different types can
    // be reached through the single pointer type in sFlagBox.
    return (profile.*member)[index];
}

struct sFlagBox {
    tFourCharCode code;
    int tab;
    bool& (*flag)(sPairProfile&);
};

#define ORVELL_FLAG(code, tab, member, index) \
    sFlagBox { FourCharCode(code), tab, &FlagOf<&sPairProfile::member, index> }
// The codes must differ from those in kSwitches and kRadioGroups, since a command is matched by
// code alone and the check boxes of both kinds share one list.
sFlagBox const kFlagBoxes[] = {
    ORVELL_FLAG("NlC0", 4, m_aSpecialOpeningLeads, kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus),
    ORVELL_FLAG("NlC1", 4, m_aDiscardingAgreements, kDiscardingHighestEqualSpotCardToSignal),
    ORVELL_FLAG("NlC2", 4, m_aGeneralCaseAgreements, kGeneralCaseAllowDeceptiveSignals),
    ORVELL_FLAG("Nl20", 6, m_aSpecialOpeningLeads, kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch),
    ORVELL_FLAG("Nl21", 6, m_aSpecialOpeningLeads, kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries),
    ORVELL_FLAG("Nl22", 6, m_aSpecialLaterLeads, kSpecialLaterLeadAgainstSuitConsiderLowToCross),
    ORVELL_FLAG("Nl23", 6, m_aSpecialLaterLeads, kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9),
    ORVELL_FLAG("Nl24", 6, m_aSpecialLaterLeads, kSpecialLaterLeadAgainstNTTenFromOriginalQJ108),
    ORVELL_FLAG("Nl25", 6, m_aSpecialLaterLeads, kSpecialLaterLeadTenFromOriginalQJ10PdEncourage),
    ORVELL_FLAG("Nl26", 6, m_aThirdHandAgreements, kThirdHandAceThenKingFromAKBare),
    ORVELL_FLAG("Nl27", 6, m_aThirdHandAgreements, kThirdHandKingThenQueenFromKQBare),
    ORVELL_FLAG("Nl28", 6, m_aThirdHandAgreements, kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence),
    ORVELL_FLAG("Nl29", 6, m_aThirdHandAgreements, kThirdHandLowerThanWinnerHighestAmongHonorSequence),
    ORVELL_FLAG("Nl30", 6, m_aThirdHandAgreements, kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ),
    ORVELL_FLAG("Nl31", 6, m_aDiscardingAgreements, kDiscardingHighestFromFourHonorSequence),
    ORVELL_FLAG("Nl33", 6, m_aSuitPreferenceAgreements, kSuitPreferenceOpeningLeadWithLikelyRuff),
    ORVELL_FLAG("Nl34", 6, m_aSuitPreferenceAgreements, kSuitPreferenceWhenPartnerHasShownOut),
    ORVELL_FLAG("Nl35", 6, m_aSuitPreferenceAgreements, kSuitPreferenceWhenReturningPdDeducedSingletonLead),
    ORVELL_FLAG("Nl36", 6, m_aSuitPreferenceAgreements, kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK),
    ORVELL_FLAG("Nl37", 6, m_aSuitPreferenceAgreements, kSuitPreferenceClearingSuitAgainstNT),
    ORVELL_FLAG("Nl38", 6, m_aSuitPreferenceAgreements, kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore),
    ORVELL_FLAG("Nl39", 6, m_aSuitPreferenceAgreements, kSuitPreferenceLeadingSuitToLikelyPdRuff),
    ORVELL_FLAG("Nl40", 6, m_aSuitPreferenceAgreements, kSuitPreferenceMiddleCardWhenApplicableWithNoPreference),
};
#undef ORVELL_FLAG

sFlagBox const* FindFlagBox(tFourCharCode code) {
    for (sFlagBox const& box : kFlagBoxes) {
        if (box.code == code) return &box;
    }
    return nullptr;
}

// ---- The radio groups: a value plus one, or a holding from a short list.

struct sHoldingChoices {
    // Only the first count values are real. The unused places of the array are zero, and without
    // this limit a stored 0 would match one of them.
    int count;
    std::array<int32_t, 5> values;  // choice 1 first
    // Affects the display only: the stored value stays as it is until the user clicks a choice.
    int shownWhenNotListed;         // the choice a stored value not listed shows
    std::optional<int32_t> storedWhenNotListed;  // a choice past the list stores this (none: unchanged)
};

using A = sGeneralCaseEnumerationAgreements;

// Links a radio group to one integer field of the general agreements. ChoiceOf and StoreChoice use
// it to go from field to button and back.
struct sRadioInfo {
    tFourCharCode code;
    int tab;
    int32_t A::*field;
    sHoldingChoices const* holdings;  // null: choice = value + 1
};

// A stored value outside these three shows as choice 3. With nullopt, a choice numbered above 3
// would leave the field unchanged.
sHoldingChoices const kAceHoldings{3, {4096, 5120, 6144}, 3, std::nullopt};
sHoldingChoices const kKingHoldings{4, {2048, 2560, 3072, 8191}, 4, 8191};
sHoldingChoices const kQueenHoldings{4, {1024, 1280, 1536, 8191}, 4, 8191};
// Here 0 is a listed value, the fifth choice, and is also what a choice past the list stores.
sHoldingChoices const kCountRankHoldings{5, {4096, 2048, 1024, 512, 0}, 5, 0};

sRadioInfo const kRadioGroups[] = {
    {FourCharCode("NlC3"), 4, &A::m_primaryPartnersLead, nullptr},
    {FourCharCode("NlC4"), 4, &A::m_cardingPartnersLead, nullptr},
    {FourCharCode("NlC5"), 4, &A::m_cardingCountPartnersLead, nullptr},
    {FourCharCode("NlC6"), 4, &A::m_againstSuitSignalCountToOpponentLead, nullptr},
    {FourCharCode("NlC7"), 4, &A::m_trumpParityToOpponentLead, nullptr},
    {FourCharCode("NlC8"), 4, &A::m_primaryDiscard, nullptr},
    {FourCharCode("NlC9"), 4, &A::m_cardingCountDiscard, nullptr},
    {FourCharCode("Nl10"), 4, &A::m_trumpParityWhenRuffing, nullptr},
    {FourCharCode("Nl11"), 4, &A::m_smithSignalByLeader, nullptr},
    {FourCharCode("Nl12"), 4, &A::m_smithSignalByLeadersPartner, nullptr},
    {FourCharCode("Nl13"), 4, &A::m_againstNTSignalCountToOpponentLead, nullptr},
    {FourCharCode("Nl41"), 4, &A::m_trumpParityWhenLeading, nullptr},
    {FourCharCode("Nl14"), 5, &A::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard, &kAceHoldings},
    {FourCharCode("Nl15"), 5, &A::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, &kKingHoldings},
    {FourCharCode("Nl16"), 5, &A::m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard, &kQueenHoldings},
    {FourCharCode("Nl17"), 5, &A::m_secondHandRequireHonorFromTouchingHonors, nullptr},
    {FourCharCode("Nl18"), 5, &A::m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, &kCountRankHoldings},
    {FourCharCode("Nl19"), 5, &A::m_secondHandPlayFromTouchingHonors, nullptr},
};

sRadioInfo const* FindRadio(tFourCharCode code) {
    for (sRadioInfo const& r : kRadioGroups) {
        if (r.code == code) return &r;
    }
    return nullptr;
}

// Button ids start at 1, so a plain value 0 is choice 1. With kKingHoldings, 2560 is found at c =
// 1 and gives choice 2, while an unlisted 3000 gives choice 4. The plain case has no range check,
// so the result may name no button; UpdateVisibleControls deals with that.
int ChoiceOf(sRadioInfo const& info, int32_t value) {
    if (info.holdings == nullptr) return value + 1;
    for (int c = 0; c < info.holdings->count; ++c) {
        if (info.holdings->values[static_cast<std::size_t>(c)] == value) return c + 1;
    }
    return info.holdings->shownWhenNotListed;
}

// The inverse of ChoiceOf for listed choices: choice 2 of kKingHoldings stores 2560, and choice 2
// of a plain group stores 1. Showing and then storing an unlisted value does not give it back, so
// this is called only for a real click.
void StoreChoice(sRadioInfo const& info, int choice, int32_t& value) {
    if (info.holdings == nullptr) {
        value = choice - 1;
    } else if (choice >= 1 && choice <= info.holdings->count) {
        value = info.holdings->values[static_cast<std::size_t>(choice - 1)];
    } else if (info.holdings->storedWhenNotListed) {
        value = *info.holdings->storedWhenNotListed;
    }
}

// Reads the code from its highest byte down, one character per byte. The result must equal the
// object names in the form, as RegisterControls finds the controls by it.
QString SignatureText(tFourCharCode code) {
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8) text += QChar(static_cast<char>((code >> shift) & 0xFF));
    return text;
}

// QPointer becomes null by itself when the window is deleted, so no destructor code has to clear
// it.
QPointer<CSignalsWindow>& Instance() {
    static QPointer<CSignalsWindow> instance;
    return instance;
}

// One runner is shared by all windows and starts out empty, which ApplyLeadMethod takes to mean
// the profile's own method.
CSignalsWindow::tLeadMethodRunner& Runner() {
    static CSignalsWindow::tLeadMethodRunner runner;
    return runner;
}

}  // namespace

// ---- Construction

CSignalsWindow* CSignalsWindow::GetInstance(QWidget* parent) {
    // The parent counts only when a window is created; an existing window is returned as it is. A
    // failed Create leaves the pointer null, so the next call tries again.
    if (Instance().isNull()) Instance() = Create(parent);
    return Instance().data();
}

CSignalsWindow* CSignalsWindow::Create(QWidget* parent) {
    std::unique_ptr<CSignalsWindow> window(new CSignalsWindow(parent));
    Ui::NewSignals form;
    // The form's widgets must exist before Initialize, because the controls are looked up by
    // object name. The form object itself can go at the end of this function, since the widgets
    // belong to the window.
    form.setupUi(window.get());
    // On failure the unique_ptr deletes the half-built window; only a complete one is released to
    // the caller.
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

CSignalsWindow::CSignalsWindow(QWidget* parent) : NCommandDialog(QStringLiteral("New Signals"), parent) {}

CSignalsWindow::~CSignalsWindow() = default;

bool CSignalsWindow::uRun(sPairProfile& profile, ePartnership side, QWidget* parent, bool editable) {
    // Takes ownership of the shared window, so it is deleted on every way out and the next run
    // builds a new one with no state left over.
    std::unique_ptr<CSignalsWindow> window(GetInstance(parent));
    if (!window) return false;
    // The profile goes in before the window runs. Its pointer is kept and written through on OK,
    // so the profile must live until the run ends.
    window->SetProfile(&profile, side);
    window->SetEditable(editable);
    window->CenterOn(parent);
    return window->WaitForCommand() == kCommandOK;
}

void CSignalsWindow::SetLeadMethodRunner(tLeadMethodRunner runner) { Runner() = std::move(runner); }

void CSignalsWindow::RegisterControls() {
    Register(m_tabView, "SgTV");
    RegisterDialogButton(m_cancelButton, "CancelButton", kCommandCancel);
    RegisterDialogButton(m_okButton, "OKButton", kCommandOK);
    RegisterDialogButton(m_printButton, "PrintButton", kPrint);
    auto bindBox = [this](tFourCharCode code) {
        QCheckBox* box = nullptr;
        // The Latin-1 bytes are a temporary that lives until the end of this statement, long
        // enough for the call but not for keeping the pointer.
        Register(box, SignatureText(code).toLatin1().constData());
        if (box == nullptr) return;
        m_checkBoxes.emplace_back(code, box);
        // The clicked signal comes from the user's action and not from setChecked, so a refresh
        // that sets the boxes does not send commands back. The code is captured by value because
        // the lambda outlives this call.
        QObject::connect(box, &QCheckBox::clicked, this, [this, code] { ProcessCommand(code); });
    };
    for (sSwitch const& s : kSwitches) bindBox(s.code);
    for (sFlagBox const& f : kFlagBoxes) bindBox(f.code);
    Register(m_switchCaptions[0], "SASt1");
    Register(m_switchCaptions[1], "NASt1");
    Register(m_switchCaptions[2], "NASt2");
    for (sRadioInfo const& info : kRadioGroups) {
        sRadio radio;
        radio.signature = info.code;
        QString const name = SignatureText(info.code);
        Register(radio.box, name.toLatin1().constData());
        Register(radio.label, (name + QStringLiteral("Label")).toLatin1().constData());
        if (radio.box == nullptr) continue;
        // The box is the group's parent and deletes it, so sRadio only borrows the pointer.
        radio.group = new QButtonGroup(radio.box);
        // Buttons are named with the code, an underscore and a number, as in NlC3_1, NlC3_2. The
        // first missing number ends the search, so a gap in the form's numbering would drop the
        // buttons after it.
        for (int choice = 1;; ++choice) {
            auto* button = radio.box->findChild<QRadioButton*>(name + QLatin1Char('_') + QString::number(choice));
            if (button == nullptr) break;
            radio.group->addButton(button, choice);
        }
        tFourCharCode const code = info.code;
        QObject::connect(radio.group, &QButtonGroup::idClicked, this, [this, code](int) { ProcessCommand(code); });
        m_radios.push_back(radio);
    }
}

void CSignalsWindow::InitializeSelf() {
    LocalizeForm();
    BuildRows();
    // Connected after the rows are built, because the command leads to a refresh that walks
    // m_rows.
    QObject::connect(m_tabView, &QTabWidget::currentChanged, this, [this] { ProcessCommand(kTabs); });
    UpdateVisibleTab();
}

// The character at position i lands at position 2 * i + 1, whatever the language: "KQx" gives " K
// Q x" in English, " R D x" in French and " K D x" in German. An empty holding gives a single
// space.
QString CSignalsWindow::mConvWithSpaces(QString const& holding, eGuiLang language) {
    QString result(QLatin1Char(' '));
    for (qsizetype i = 0; i < holding.size(); ++i) {
        QChar c = holding[i];
        if (language == GUI_LANG_FRENCH) {
            switch (c.unicode()) {
                case 'K': c = QLatin1Char('R'); break;
                case 'Q': c = QLatin1Char('D'); break;
                case 'J': c = QLatin1Char('V'); break;
                case 'T': c = QLatin1Char('X'); break;
                default: break;
            }
        } else if (language == GUI_LANG_GERMAN) {
            switch (c.unicode()) {
                case 'J': c = QLatin1Char('B'); break;
                case 'Q': c = QLatin1Char('D'); break;
                case 'T': c = QLatin1Char('Z'); break;
                default: break;
            }
        }
        result += c;
        if (i + 1 < holding.size()) result += QLatin1Char(' ');
    }
    return result;
}

// Goes through kRowGroups once, appending to m_rows as it builds. The lead text is fixed here; the
// marks come later from UpdateRows.
void CSignalsWindow::BuildRows() {
    COrvellServices const* app = COrvellServices::Get();
    eGuiLang const language = app != nullptr ? app->GetLanguage() : GUI_LANG_ENGLISH;
    m_rows.reserve(kRowCount);
    QWidget* container = nullptr;
    QVBoxLayout* column = nullptr;
    for (sRowGroup const& group : kRowGroups) {
        auto* area = m_tabView->findChild<QWidget*>(QString::fromLatin1(group.container));
        // "SuitRows" takes four groups in one column. The layout is made only for the first of
        // them, since a widget can have just one top-level layout.
        if (area != container) {
            container = area;
            column = new QVBoxLayout(container);
        }
        auto* title = new QLabel(NBundleString(QString::fromLatin1(group.title)), container);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        column->addWidget(title);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(2);
        for (int i = 0; i < group.count; ++i) {
            auto* row = new CSignalView(container);
            // The id is kept as a property so that DoRowCommand can find the entry again through
            // FindRow. Row 4 of the "Partner's suit" group against suits gets id 104 and the name
            // SigS_104.
            int const id = group.signature == kNotrumpRow ? i : group.hundreds + i;
            row->setObjectName(SignatureText(group.signature) + QLatin1Char('_') + QString::number(id));
            row->setProperty(kIdProperty, id);
            std::string text;
            group.lead(i).mConvToString(text);
            row->SetTextValue(mConvWithSpaces(QString::fromStdString(text), language));
            tFourCharCode const signature = group.signature;
            // Rows call DoRowCommand directly, because a bare command code would not tell which
            // row was clicked.
            row->SetCommandHandler([this, signature](CSignalView& clicked) { DoRowCommand(clicked, signature); });
            grid->addWidget(row, i / kRowColumns, i % kRowColumns);
            m_rows.push_back(row);
        }
        // The empty column after the last one takes the spare width, which keeps the rows together
        // at the left.
        grid->setColumnStretch(kRowColumns, 1);
        column->addLayout(grid);
        column->addSpacing(6);
    }
    // Done after all groups are in, since a stretch added earlier would sit between two groups of
    // the same column. The name test matches the three row areas of the table.
    for (QVBoxLayout* layout : m_tabView->findChildren<QVBoxLayout*>()) {
        if (layout->parentWidget() != nullptr &&
            layout->parentWidget()->objectName().endsWith(QStringLiteral("Rows"))) {
            layout->addStretch(1);
        }
    }
}

// ---- The profile and the refresh

void CSignalsWindow::SetProfile(sPairProfile* profile, ePartnership side) {
    m_partnership = side;
    m_profile = profile;
    // A new profile may be written back once more, even if the window has already copied an
    // earlier one.
    m_copiedBack = false;
    // With a null profile the old working copy stays, but nothing shows or edits it until a
    // profile is set.
    if (profile != nullptr) m_workingProfile = *profile;
    UpdateVisibleControls();
}

void CSignalsWindow::SetEditable(bool editable) {
    m_readOnly = !editable;
    UpdateVisibleControls();
}

void CSignalsWindow::UpdateVisibleTab() {
    // The tab view shows the selected pane itself.
    UpdateVisibleControls();
}

// Refreshes one tab only. The others may be out of date until they are selected, when the kTabs
// command brings them here.
void CSignalsWindow::UpdateVisibleControls() {
    if (m_profile == nullptr) return;
    int const tab = m_tabView->currentIndex() + 1;
    // currentIndex is -1 when there is no page, which makes tab 0 and ends the refresh.
    if (tab < 1 || tab > 6) return;
    UpdateRows(tab);
    UpdateSwitches(tab);
    for (auto const& [code, box] : m_checkBoxes) {
        sFlagBox const* flag = FindFlagBox(code);
        // m_checkBoxes also holds the lead-method switches. They have no flag entry and are
        // skipped here, as UpdateSwitches handles them.
        if (flag == nullptr || flag->tab != tab) continue;
        box->setChecked(flag->flag(m_workingProfile));
        box->setEnabled(!m_readOnly);
    }
    for (sRadio const& radio : m_radios) {
        sRadioInfo const& info = *FindRadio(radio.signature);
        if (info.tab != tab) continue;
        int const choice = ChoiceOf(info, m_workingProfile.m_generalCaseEnumerationAgreements.*info.field);
        QAbstractButton* button = radio.group->button(choice);
        if (button != nullptr) {
            button->setChecked(true);
        } else if (QAbstractButton* checked = radio.group->checkedButton()) {
            // A value past the choices shows none of them.
            radio.group->setExclusive(false);
            // An exclusive button group refuses to leave no button checked, so exclusivity is
            // lifted just for this call.
            checked->setChecked(false);
            radio.group->setExclusive(true);
        }
        radio.box->setEnabled(!m_readOnly);
        radio.label->setEnabled(!m_readOnly);
    }
    m_cancelButton->setVisible(!m_readOnly);
}

void CSignalsWindow::UpdateRows(int tab) {
    auto row = m_rows.begin();
    for (sRowGroup const& group : kRowGroups) {
        // The row iterator advances for groups on other tabs too. Skipping a whole group without
        // moving it would pair later entries with the wrong rows.
        for (int i = 0; i < group.count; ++i, ++row) {
            if (group.tab != tab) continue;
            CFixedLenVec13<bool> marks;
            sLeadConvention::mSelectedToBoolVec(marks, group.chosen(m_workingProfile, i));
            (*row)->setEnabled(!m_readOnly);
            (*row)->SetCurrentValue(marks);
            (*row)->update();
        }
    }
}

void CSignalsWindow::UpdateSwitches(int tab) {
    // Tabs 4 to 6 have no switches, and the caption array has just three places, indexed by tab -
    // 1.
    if (tab > 3) return;
    for (sSwitch const& s : kSwitches) {
        // The notrump switches stand on tabs 2 and 3: both copies follow either tab.
        bool const shown = tab == 1 ? s.tab == 1 : s.tab != 1;
        if (!shown) continue;
        bool const on = (m_workingProfile.*s.test)();
        QCheckBox* box = GetCheckBox(s.code);
        box->setChecked(on);
        // A method in force cannot be clicked off. Its box becomes available again when the lead
        // choices change so that its test no longer holds.
        box->setEnabled(!on && !m_readOnly);
    }
    QLabel* caption = m_switchCaptions[static_cast<std::size_t>(tab - 1)];
    caption->setEnabled(!m_readOnly);
}

// ---- Commands

int CSignalsWindow::DoRowCommand(CSignalView& row, tFourCharCode signature) {
    int group = 0, index = 0;
    bool const editing = m_profile != nullptr && !m_readOnly;
    if (editing && FindRow(signature, row.property(kIdProperty).toInt(), group, index)) {
        int& entry = kRowGroups[group].chosen(m_workingProfile, index);
        int const k = row.GetCurrentValue() - 1;
        // Cards are numbered from 1 at the high bit: value 1 gives 1 << 12 = 4096, value 3 gives
        // 1024 and value 13 gives 1.
        int const mask = 1 << (12 - k);
        if (!row.GetCommandClick()) {
            // A plain click replaces the whole choice with one card. From 4096, a command-click on
            // card 3 gives 5120 and a second one returns to 4096; a command-click on card 1 then
            // changes nothing.
            entry = mask;
        } else if (entry != mask) {
            // Command-click adds or removes one card, but never the last one chosen.
            entry ^= mask;
        }
    }
    UpdateVisibleControls();
    return kCommandHandled;
}

void CSignalsWindow::ApplyLeadMethod(tFourCharCode code) {
    // The dereference relies on the caller having found the code in kSwitches first.
    sSwitch const& s = *FindSwitch(code);
    // For the two suit switches marked this way, a click that leaves the box unchecked does
    // nothing here; the refresh that follows sets the box from the profile again.
    if (s.onlyWhenChecked && !GetCheckBox(code)->isChecked()) return;
    // The whole profile is copied, because a method may change many entries before it throws.
    sPairProfile const before = m_workingProfile;
    QString failure;
    try {
        if (Runner()) {
            Runner()(m_workingProfile, s.apply);
        } else {
            (m_workingProfile.*s.apply)();
        }
    } catch (char const* text) {
        failure = QString::fromUtf8(text);
    } catch (std::exception const& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Tests for null rather than empty, so a failure whose message is an empty text is still
    // undone and reported.
    if (!failure.isNull()) {
        // A method that fails half-way leaves the lead choices as they were.
        m_workingProfile = before;
        NMessageBox::Show(NBundleString(QStringLiteral("The lead method could not be applied. The leads are as they were.")),
                          kMessageBoxIconCaution | kMessageBoxButtonsOK, failure);
    }
}

// Each kind of control is matched in turn, and edits reach the working copy only while editing is
// allowed. The refresh runs either way, which returns a box or button clicked in a read-only
// window to its stored state.
int CSignalsWindow::DoEventCommandProcess(NCommand const& command) {
    tFourCharCode const code = command.code;
    bool const editing = m_profile != nullptr && !m_readOnly;
    if (code == kSuitRow || code == kNotrumpRow || code == kOtherNotrumpRow) {
        // A row's command without its row names no entry.
        UpdateVisibleControls();
        return kCommandHandled;
    }
    if (FindSwitch(code) != nullptr) {
        if (editing) ApplyLeadMethod(code);
        UpdateVisibleControls();
        return kCommandHandled;
    }
    if (sFlagBox const* flag = FindFlagBox(code)) {
        if (editing) flag->flag(m_workingProfile) = GetCheckBox(code)->isChecked();
        UpdateVisibleControls();
        return kCommandHandled;
    }
    if (sRadioInfo const* info = FindRadio(code)) {
        QButtonGroup* group = GetRadioGroup(code);
        // checkedId is -1 when no button is checked, and real choices start at 1.
        if (editing && group->checkedId() > 0) {
            StoreChoice(*info, group->checkedId(), m_workingProfile.m_generalCaseEnumerationAgreements.*info->field);
        }
        UpdateVisibleControls();
        return kCommandHandled;
    }
    if (code == kTabs) {
        UpdateVisibleTab();
        return kCommandHandled;
    }
    if (code == kPrint) {
        if (COrvellServices* app = COrvellServices::Get()) {
            // This window stands in as the printable only while CommandPrint runs; the previous
            // one is put back so that later print commands go where they went before.
            CPrintable* const previous = app->GetPrintable();
            app->SetPrintable(this);
            app->CommandPrint();
            app->SetPrintable(previous);
        }
        return kCommandHandled;
    }
    // The copy is made before the base class handles OK, so the caller's profile is up to date
    // when the dialog ends. A repeated OK does not write again. There is no return here: OK and
    // Cancel both go on to the base class.
    if (code == kCommandOK && m_profile != nullptr && !m_copiedBack) {
        *m_profile = m_workingProfile;
        m_copiedBack = true;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// ---- Printing

int CSignalsWindow::UpdatePrintDialog(PrintDialogKind, QPrinter& printer) {
    QString name;
    if (COrvellOptions const* options = COrvellServices::GetOrvellOptions()) {
        name = options->GetPairProfileName(m_partnership).ToQString();
    }
    // The text is translated before the name goes in, so a translation can place %@ where its word
    // order needs it. Without options the name is empty.
    printer.setDocName(NBundleString(QStringLiteral("Play Signals - %@")).replace(QStringLiteral("%@"), name));
    return 0;
}

int CSignalsWindow::PrintSelf(QPainter& painter, QPrinter& printer, int) {
    QWidget* page = m_tabView->currentWidget();
    if (page == nullptr) return 0;
    QRectF const area = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the proportions and fits the whole tab: a tab of 800 by 600 on an
    // area of 2400 by 3000 gives min(3, 5) = 3 and prints at 2400 by 1800.
    qreal const scale = std::min(area.width() / page->width(), area.height() / page->height());
    painter.save();
    painter.scale(scale, scale);
    page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
    return 0;
}

// ---- Accessors

CSignalView* CSignalsWindow::GetRow(tFourCharCode signature, int id) const {
    int group = 0, index = 0;
    if (!FindRow(signature, id, group, index)) return nullptr;
    std::size_t at = 0;
    // Adds up the rows of the groups before this one, matching the order in which BuildRows filled
    // m_rows. 'SigS' 104 is the first group's count plus 4.
    for (int g = 0; g < group; ++g) at += static_cast<std::size_t>(kRowGroups[g].count);
    return m_rows[at + static_cast<std::size_t>(index)];
}

QCheckBox* CSignalsWindow::GetCheckBox(tFourCharCode signature) const {
    for (auto const& [code, box] : m_checkBoxes) {
        if (code == signature) return box;
    }
    return nullptr;
}

QButtonGroup* CSignalsWindow::GetRadioGroup(tFourCharCode signature) const {
    for (sRadio const& radio : m_radios) {
        if (radio.signature == signature) return radio.group;
    }
    return nullptr;
}

QLabel* CSignalsWindow::GetCaption(tFourCharCode signature, int id) const {
    if (signature == FourCharCode("SASt") && id == 1) return m_switchCaptions[0];
    // The id serves directly as the index, since place 0 holds the 'SASt' caption and the two
    // 'NASt' captions follow at 1 and 2.
    if (signature == FourCharCode("NASt") && (id == 1 || id == 2)) return m_switchCaptions[static_cast<std::size_t>(id)];
    for (sRadio const& radio : m_radios) {
        if (radio.signature == signature && id == 1) return radio.label;
    }
    return nullptr;
}
