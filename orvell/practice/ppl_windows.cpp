/*
 * Shows the dialogs for choosing, playing and editing stored bridge deals, and moves text and
 * numbers between their controls and the deal data. Create builds a dialog from its form and
 * initializes it before handing it out, and the caller then fills it through the Set methods and
 * reads the answers back through the Get and Copy ones. Buttons are tied to command codes; the
 * deal list and the footnotes dialog intercept one code each and leave the rest to NCommandDialog.
 * Text is cut or limited to the byte sizes a library file can hold.
 */
#include "orvell/practice/ppl_windows.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/text_byte_limit.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "ui_ppl_footnotes.h"
#include "ui_ppl_last_trick.h"
#include "ui_ppl_list_deals.h"
#include "ui_ppl_main.h"
#include "ui_ppl_start.h"
#include "ui_ppl_stop.h"

namespace {

// Builds a dialog from its form; null when a control is missing.
template <class Dialog, class Form>
Dialog* Build(Dialog* made) {
    // The unique_ptr frees the dialog if setupUi throws. The form object may die on return,
    // because the widgets it made belong to the dialog; after that they are reached by the names
    // given when registering.
    std::unique_ptr<Dialog> dialog(made);
    Form form;
    form.setupUi(dialog.get());
    return dialog.release();
}

// Going through c_str() ends the text at the first zero byte, even if the string holds more after
// it.
QString Utf8(std::string const& text) { return QString::fromUtf8(text.c_str()); }

// The title, description and footnotes of the record are kept as UTF-8, its
// commentary as Windows Latin-1, in fields of fixed byte sizes; the
// description's last byte ends its text.
constexpr int kDescriptionTextBytes = sDealRecord::kDescriptionBytes - 1;

}  // namespace

// ---------------------------------------------------------------- PPL Start and Stop

CPplStart* CPplStart::Create(QWidget* parent) {
    // Until release() the dialog is owned here, so a failed Initialize destroys it and the caller
    // gets null. The other Create methods follow the same pattern, and their callers must test for
    // null too.
    std::unique_ptr<CPplStart> dialog(Build<CPplStart, Ui::PplStart>(new CPplStart(parent)));
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CPplStart::RegisterControls() {
    using namespace PplCommands;
    RegisterDialogButton(m_buttons[0], "loadButton", kPlay);
    RegisterDialogButton(m_buttons[1], "editButton", kEdit);
    RegisterDialogButton(m_buttons[2], "enterButton", kEnter);
    RegisterDialogButton(m_buttons[3], "deleteButton", kDelete);
    RegisterDialogButton(m_buttons[4], "cancelButton", kCommandCancel);
}

CPplStop* CPplStop::Create(QWidget* parent) {
    std::unique_ptr<CPplStop> dialog(Build<CPplStop, Ui::PplStop>(new CPplStop(parent)));
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CPplStop::RegisterControls() { RegisterCommandButton(m_button, "stopButton", PplCommands::kBackToEditor); }

// Non-modal, so the rest of the program keeps taking input while this window is up.
// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint brings back just the
// title, which leaves no close button.
CPplStop::CPplStop(QWidget* parent) : NCommandDialog(QStringLiteral("PPL Stop"), parent) {
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// A close can still arrive without a close button, for example from a window manager's keyboard
// shortcut. Qt marks such an event as spontaneous, while one caused by calling close() in the
// program is not.
void CPplStop::closeEvent(QCloseEvent* event) {
    // The program's own close (the session ending, quitting) goes through; the desktop's does not.
    if (event->spontaneous()) {
        event->ignore();
    } else {
        event->accept();
    }
}

// ---------------------------------------------------------------- the list of deals

CPplListDeals* CPplListDeals::Create(int pplStage, QWidget* parent) {
    std::unique_ptr<CPplListDeals> dialog(Build<CPplListDeals, Ui::PplListDeals>(new CPplListDeals(parent)));
    // Must be set before Initialize, because InitializeSelf picks the window title from it.
    dialog->m_stage = pplStage;
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CPplListDeals::RegisterControls() {
    Register(ListTitle, "ListTitle");
    Register(DealList, "DealList");
    Register(ReadNotice, "ReadNotice");
    Register(PlayedLegend, "PlayedLegend");
    RegisterDialogButton(m_resetButton, "resetButton", PplCommands::kClearPlayed);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

void CPplListDeals::InitializeSelf() {
    LocalizeForm();
    // Stages 4, 3 and 1 have their own titles; every other value, 2 included, gets string 2591.
    int const title = m_stage == 4 ? 2588 : m_stage == 3 ? 2589 : m_stage == 1 ? 2590 : 2591;
    ListTitle->setText(OrvellStringTable::GetString(title).ToQString());
    setWindowTitle(ListTitle->text());
    ReadNotice->hide();
    // The played marks belong to challenges.
    PlayedLegend->hide();
    m_resetButton->hide();
    // A double-click takes the same command path as the OK button.
    QObject::connect(DealList, &QListWidget::itemDoubleClicked, this, [this] { ProcessCommand(kCommandOK); });
}

// Looks at the last three characters in any letter case, so "deals.PBN" matches. The length test
// has to come first: size() is unsigned, and subtracting 3 from a shorter path would wrap around.
bool CPplListDeals::uIsPbnFile(std::string const& path) {
    return path.size() >= 3 && QString::fromStdString(path.substr(path.size() - 3)).compare(QStringLiteral("pbn"), Qt::CaseInsensitive) == 0;
}

// Turns a bare reason into a sentence: "no deals found" becomes "No deals found." Empty text
// returns early, since there is no first character to raise.
QString CPplListDeals::uReasonText(std::string const& why) {
    QString text = QString::fromStdString(why);
    if (text.isEmpty()) return text;
    text[0] = text[0].toUpper();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

// Replaces the list with the deals of one file, PBN or library. The outcome is written to result,
// if given, on failure as well as success.
bool CPplListDeals::SetDealLibraryFile(std::string const& path, int* result) {
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    int read = DEAL_RECORD_OK;
    // Dropped before reading, so that after a failure or a library file no earlier PBN file or
    // report lingers.
    m_pbnFile.reset();
    m_readReport.clear();
    if (uIsPbnFile(path)) {
        auto file = std::make_shared<CPbnFile>();
        // A failed open leaves in m_readReport whatever mOpen put there; a successful one
        // overwrites it with the file's notice.
        if (file->mOpen(path, m_readReport)) {
            names = file->mNames();
            m_readReport = file->mNotice();
            m_pbnFile = std::move(file);
        } else {
            read = DEAL_RECORD_CANNOT_OPEN;
        }
    } else {
        read = sDealRecord::mVectorOfTitlesFromPPLFile(path, names, descriptions);
    }
    if (result != nullptr) *result = read;
    ReadNotice->setText(uReasonText(m_readReport));
    // The notice appears only beside a list that was read. After a failure its text is set but
    // stays hidden.
    ReadNotice->setVisible(read == DEAL_RECORD_OK && !m_readReport.empty());
    // Cleared ahead of the failure return, so a file that can't be read leaves an empty list and
    // not the previous file's deals.
    DealList->clear();
    m_titles.clear();
    if (read != DEAL_RECORD_OK) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        QString text = Utf8(names[i]);
        // Untitled deals are numbered from one: index 0 shows as "Deal 1".
        if (text.isEmpty()) text = NBundleString(QStringLiteral("Deal %1")).replace(QStringLiteral("%1"), QString::number(i + 1));
        // The PBN branch fills no descriptions, so the index is checked before use.
        if (i < descriptions.size() && !descriptions[i].empty()) text += QStringLiteral(" - ") + Utf8(descriptions[i]);
        // The plain text is kept apart from the list item, which may later carry a played mark.
        m_titles.append(text);
        DealList->addItem(text);
    }
    mShowChallengeMarks();
    if (DealList->count() > 0) DealList->setCurrentRow(0);
    return true;
}

// Works before or after SetDealLibraryFile, as both redraw the marks. Only the address of options
// is kept, so the object must stay alive as long as this dialog may use it.
void CPplListDeals::SetChallengeMarks(COrvellOptions& options, NString const& setFile) {
    m_challengeOptions = &options;
    m_challengeSet = setFile;
    PlayedLegend->show();
    m_resetButton->show();
    mShowChallengeMarks();
}

// Each item is rebuilt from its plain title, so repeated calls neither pile up asterisks nor leave
// stale ones after a reset. Without challenge options the list stays unmarked.
void CPplListDeals::mShowChallengeMarks() {
    if (m_challengeOptions == nullptr) return;
    for (int i = 0; i < DealList->count() && i < m_titles.size(); ++i) {
        bool const played = m_challengeOptions->GetChallengeDealPlayed(m_challengeSet, i);
        DealList->item(i)->setText((played ? QStringLiteral("* ") : QString()) + m_titles[i]);
    }
}

int CPplListDeals::DoEventCommandProcess(NCommand const& command) {
    if (command.code == PplCommands::kClearPlayed) {
        if (m_challengeOptions != nullptr) m_challengeOptions->SetChallengeDealsUnPlayed(m_challengeSet);
        mShowChallengeMarks();
        return kCommandHandled;
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// Gives -1 when no row is current, as with an empty list, so check it before using it as an index.
int CPplListDeals::GetSelectedIndex() const { return DealList->currentRow(); }

// ---------------------------------------------------------------- the library editor

CPplMain* CPplMain::Create(QWidget* parent) {
    std::unique_ptr<CPplMain> dialog(Build<CPplMain, Ui::PplMain>(new CPplMain(parent)));
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CPplMain::RegisterControls() {
    using namespace PplCommands;
    Register(TitleField, "TitleField");
    Register(DescriptionField, "DescriptionField");
    Register(CommentaryField, "CommentaryField");
    Register(ContractText, "ContractText");
    // The fields hold what the library file keeps of them.
    LimitToUtf8Bytes(TitleField, sDealRecord::kNameBytes);
    LimitToUtf8Bytes(DescriptionField, kDescriptionTextBytes);
    LimitToWindowsLatin1Bytes(CommentaryField, sDealRecord::kCommentaryBytes);
    RegisterDialogButton(m_editButtons[0], "handsButton", kEditHands);
    RegisterDialogButton(m_editButtons[1], "bidsButton", kEnterBids);
    RegisterDialogButton(m_editButtons[2], "playButton", kEnterPlay);
    RegisterDialogButton(m_editButtons[3], "footnotesButton", kFootnotes);
    RegisterDialogButton(m_editButtons[4], "lastTrickButton", kLastTrick);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

void CPplMain::SetInfoFromDealRecord(sDealRecord const& record) {
    // Shown as a library file keeps them.
    TitleField->setText(CutToUtf8Bytes(Utf8(record.m_dealName), sDealRecord::kNameBytes));
    DescriptionField->setText(CutToUtf8Bytes(Utf8(record.m_description), kDescriptionTextBytes));
    // Decoded from Latin-1 first, then cut by its size in that encoding, where UTF-8 sizes would
    // not apply.
    CommentaryField->setPlainText(CutToWindowsLatin1Bytes(FromWindowsLatin1(record.m_commentary), sDealRecord::kCommentaryBytes));
    QString contract = NBundleString(QStringLiteral("No contract yet"));
    // The contract is spelled out only when there is a real bid and a declarer within the four
    // seats; otherwise the default text stands.
    if (record.m_contract != 0 && record.m_contract != INVALID_BID && record.m_declarer <= WEST) {
        contract = OrvellUtils::ContractToString(record.m_contract, record.m_declarer, record.m_doubling, DOUBLING_WORDS, false)
                       .ToQString();
    }
    // m_currentTrick counts finished tricks of four cards: 3 of them plus 2 cards on the table
    // give 14 cards played.
    ContractText->setText(contract + QStringLiteral("   ") +
                          NBundleString(QStringLiteral("%1 calls, %2 cards played"))
                              .replace(QStringLiteral("%1"), QString::number(record.m_numberOfCalls))
                              .replace(QStringLiteral("%2"),
                                       QString::number(record.m_currentTrick * 4 + record.m_cardsInCurrentTrick)));
}

// Greys out just the buttons that lead to further editing; the text fields, OK and Cancel are left
// as they are.
void CPplMain::SetSaveOnly(bool saveOnly) {
    for (QAbstractButton* button : m_editButtons) button->setEnabled(!saveOnly);
}

// Writes back the three texts and nothing else, so the record's contract, calls and play stay
// untouched. The commentary returns to Latin-1, the other two to UTF-8.
void CPplMain::CopyInfoIntoDealRecord(sDealRecord& record) const {
    record.m_dealName = TitleField->text().toStdString();
    record.m_description = DescriptionField->text().toStdString();
    record.m_commentary = ToWindowsLatin1(CommentaryField->toPlainText());
}

// ---------------------------------------------------------------- footnotes

CFootnotes* CFootnotes::Create(int numberOfCalls, QWidget* parent) {
    std::unique_ptr<CFootnotes> dialog(Build<CFootnotes, Ui::PplFootnotes>(new CFootnotes(numberOfCalls, parent)));
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CFootnotes::RegisterControls() {
    Register(m_numbers[0], "F1BidN");
    Register(m_numbers[1], "F2BidN");
    Register(m_numbers[2], "F3BidN");
    Register(m_texts[0], "F1Text");
    Register(m_texts[1], "F2Text");
    Register(m_texts[2], "F3Text");
    for (QLineEdit* text : m_texts) LimitToUtf8Bytes(text, sDealRecord::kFootnoteBytes);
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

// Calls are stored counting from zero but shown from one, leaving 0 to mean no footnote: a stored
// 4 shows as 5. Slots without an entry are reset to 0 and empty text.
void CFootnotes::SetFootnotes(std::vector<sIntAndString> const& footnotes) {
    for (int i = 0; i < 3; ++i) {
        bool const present = i < static_cast<int>(footnotes.size());
        m_numbers[i]->setValue(present ? footnotes[static_cast<std::size_t>(i)].m_int + 1 : 0);
        m_texts[i]->setText(
            present ? CutToUtf8Bytes(Utf8(footnotes[static_cast<std::size_t>(i)].m_string), sDealRecord::kFootnoteBytes) : QString());
    }
}

// Lowering the maximum also pulls down a larger value already in the box: with 7 calls, a 9
// becomes 7. A negative count is treated as 0.
void CFootnotes::UpdateFootnotes() {
    for (QSpinBox* number : m_numbers) number->setMaximum(std::max(0, m_numberOfCalls));
}

// Undoes the shift of SetFootnotes, so a shown 5 is returned as 4. Slots at 0 are skipped even if
// they hold text, and the rest close up in slot order: using the first and third gives two
// entries.
std::vector<sIntAndString> CFootnotes::GetFootnotes() const {
    std::vector<sIntAndString> footnotes;
    for (int i = 0; i < 3; ++i) {
        if (m_numbers[i]->value() != 0) footnotes.push_back({m_numbers[i]->value() - 1, m_texts[i]->text().toStdString()});
    }
    return footnotes;
}

int CFootnotes::DoEventCommandProcess(NCommand const& command) {
    if (command.code == kCommandOK) {
        // A footnote past the auction would make the stored deal unreadable.
        for (QSpinBox* number : m_numbers) {
            // The shown number counts from one, so a value equal to the number of calls is valid
            // and names the last call. Returning here keeps OK from reaching the base class.
            if (number->value() > m_numberOfCalls) {
                NMessageBox::Show(NBundleString(QStringLiteral("A footnote names a call the auction does not have.")),
                                  kMessageBoxOK);
                return kCommandHandled;
            }
        }
    }
    return NCommandDialog::DoEventCommandProcess(command);
}

// ---------------------------------------------------------------- last critical trick

CLastCTrick* CLastCTrick::Create(QWidget* parent) {
    std::unique_ptr<CLastCTrick> dialog(Build<CLastCTrick, Ui::PplLastCTrick>(new CLastCTrick(parent)));
    if (!dialog->Initialize(dialog.get())) return nullptr;
    return dialog.release();
}

void CLastCTrick::RegisterControls() {
    Register(LastTrick, "LastTrick");
    RegisterDialogButton(m_okButton, "okButton", kCommandOK);
    RegisterDialogButton(m_cancelButton, "cancelButton", kCommandCancel);
}

// The trick number goes in and out unchanged, without the shift by one used for footnote calls.
void CLastCTrick::SetLastCTrick(int trick) { LastTrick->setValue(trick); }

int CLastCTrick::GetLastCTrick() const { return LastTrick->value(); }
