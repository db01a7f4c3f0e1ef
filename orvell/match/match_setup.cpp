/*
 * Keeps one match options dialog, whose member values outlast each showing of its controls.
 * GetInstance builds the form, and Initialize must succeed before the dialog is published in
 * gMatchSetup. InitializeSelf carries the values into the controls, and an OK command carries them
 * back. Each radio choice travels as a button id counted from 0, so the order of the buttons in
 * the form gives the numbers their meaning.
 */
#include "orvell/match/match_setup.h"

#include <memory>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/scoring/bridge_match.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_match_setup.h"

namespace {
CMatchSetup* gMatchSetup = nullptr;
constexpr int kHumanPlayer = 2612;  // "Human Player"
constexpr tFourCharCode kCommandClose = FourCharCode("clos");
}  // namespace

CMatchSetup* CMatchSetup::GetExisting() { return gMatchSetup; }

CMatchSetup* CMatchSetup::GetInstance(QWidget* parent) {
    // A dialog that already exists comes back with its current values, and the parent passed in is
    // then ignored.
    if (gMatchSetup != nullptr) return gMatchSetup;
    // Held here until Initialize succeeds, so a failed dialog is deleted on return and gMatchSetup
    // stays null for another try.
    std::unique_ptr<CMatchSetup> dialog(new CMatchSetup(parent));
    Ui::MatchSetup form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    gMatchSetup = dialog.release();
    return gMatchSetup;
}

CMatchSetup::CMatchSetup(QWidget* parent) : NCommandDialog(QStringLiteral("Match Options"), parent) {}

CMatchSetup::~CMatchSetup() {
    // A dialog that failed to initialize was never published, hence the test.
    if (gMatchSetup == this) gMatchSetup = nullptr;
}

void CMatchSetup::RegisterControls() {
    Register(NameField, "Name0");
    // Must follow Register, since NameField is null before it. The limit counts bytes, so an
    // accented letter can use up two.
    LimitToUtf8Bytes(NameField, static_cast<int>(CBridgeMatch::kNameBytes));
    Register(NumberOfBoardsRG, "NBrd0");
    Register(MatchSeedRG, "Seed0");
    Register(ScoringMethodRG, "ScMe0");
    Register(BatchReplayCB, "Batc0");
    Register(LoadMatchCB, "LeMa0");
    RegisterDialogButton(OKButton, "ok0", kCommandOK);
    RegisterDialogButton(CancelButton, "not0", kCommandCancel);
}

QButtonGroup* CMatchSetup::mMakeGroup(QGroupBox* box) {
    auto* group = new QButtonGroup(this);
    int id = 0;
    for (QRadioButton* button : box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Explicit ids are needed because Qt would otherwise assign negative ones.
        group->addButton(button, id++);
    }
    return group;
}

void CMatchSetup::InitializeSelf() {
    LocalizeForm();
    m_boards = mMakeGroup(NumberOfBoardsRG);
    m_seed = mMakeGroup(MatchSeedRG);
    m_scoring = mMakeGroup(ScoringMethodRG);
    m_playerName = OrvellStringTable::GetString(kHumanPlayer).ToQString();
    // The default choice 2 checks the third button, which stands for 1 << 2 = 4 boards. button()
    // gives null for an id the group lacks, so the form needs a button for each default.
    m_boards->button(m_boardsChoice)->setChecked(true);
    m_seed->button(m_seedChoice)->setChecked(true);
    m_scoring->button(m_scoringChoice)->setChecked(true);
    BatchReplayCB->setChecked(m_batchReplay);
    LoadMatchCB->setChecked(m_loadMatch);
    QObject::connect(LoadMatchCB, &QCheckBox::toggled, this, [this] { ProcessCommand(kLoadMatchToggled); });
    // The default name, selected, so that typing replaces it.
    NameField->setText(m_playerName);
    NameField->selectAll();
    NameField->setFocus();
}

std::vector<QWidget*> CMatchSetup::mNewMatchControls() const {
    return {NumberOfBoardsRG, MatchSeedRG, ScoringMethodRG, BatchReplayCB};
}

int CMatchSetup::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kLoadMatchToggled) {
        // A saved match brings its own boards, first board, scoring and
        // replay setting; the name stays, for the player who joins it.
        for (QWidget* control : mNewMatchControls()) control->setEnabled(!LoadMatchCB->isChecked());
        // Returns before EndWithCommand, so the dialog stays open.
        return kCommandHandled;
    }
    if (command.code == kCommandOK) {
        // The groups are exclusive and start with a button checked, so checkedId() doesn't give
        // -1, which mNumberOfBoards() could not shift by.
        m_boardsChoice = m_boards->checkedId();
        m_seedChoice = m_seed->checkedId();
        m_scoringChoice = m_scoring->checkedId();
        m_playerName = NameField->text();
        m_batchReplay = BatchReplayCB->isChecked();
        m_loadMatch = LoadMatchCB->isChecked();
    }
    // Comes after the copying, so whoever waits for the end finds the new values.
    EndWithCommand(command.code);
    return kCommandHandled;
}

void CMatchSetup::reject() {
    // Ending with 'not!' comes here through the kit; the close box has no command yet.
    if (GetEndingCommand() == 0) {
        EndWithCommand(kCommandClose);
    } else {
        NCommandDialog::reject();
    }
}
