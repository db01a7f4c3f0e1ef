// The deal library's windows: "PPL Start" (play, edit, enter or delete a
// deal), "List PPL Deals" (the deals of a library or PBN file by title),
// "PPL Main" (the library editor: the deal's title, description and
// commentary and the ways to edit its hands, auction, play, footnotes and
// last critical trick, or to save it), "PPL Footnotes" (three footnotes on
// calls), "PPL LastCTrick" (the trick up to which a replay follows the
// stored play) and "PPL Stop" (the modeless button back to the editor while
// a deal's hands, auction or play are entered at the table).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scoring/deal_record.h"
#include "engine/scoring/pbn_import.h"
#include "kit/window_controller.h"
#include "orvell/base/orvell_options.h"

class QAbstractButton;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

// Commands of the library's windows.
namespace PplCommands {
inline constexpr tFourCharCode kPlay = FourCharCode("Load");
inline constexpr tFourCharCode kEdit = FourCharCode("Edit");
inline constexpr tFourCharCode kEnter = FourCharCode("Entr");
inline constexpr tFourCharCode kDelete = FourCharCode("Dele");
inline constexpr tFourCharCode kLastTrick = FourCharCode("CrTk");
inline constexpr tFourCharCode kFootnotes = FourCharCode("Ftnt");
inline constexpr tFourCharCode kEnterBids = FourCharCode("EBds");
inline constexpr tFourCharCode kEditHands = FourCharCode("EHnd");
inline constexpr tFourCharCode kEnterPlay = FourCharCode("EPly");
inline constexpr tFourCharCode kBackToEditor = FourCharCode("PplS");
inline constexpr tFourCharCode kClearPlayed = FourCharCode("ClPD");
}  // namespace PplCommands

// "PPL Start": ends with 'Load', 'Edit', 'Entr', 'Dele' or 'not!'.
class CPplStart : public NCommandDialog {
public:
    static CPplStart* Create(QWidget* parent);

private:
    explicit CPplStart(QWidget* parent) : NCommandDialog(QStringLiteral("PPL Start"), parent) {}
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    QAbstractButton* m_buttons[5] = {};
};

// "PPL Stop": modeless; its button posts 'PplS' to the program. Nothing else
// leads back to the editor, so it stays until the program removes it: it
// asks for no close box, and Escape and a close from the desktop leave it up.
class CPplStop : public NCommandDialog {
public:
    static CPplStop* Create(QWidget* parent);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    explicit CPplStop(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    QAbstractButton* m_button = nullptr;
};

// "List PPL Deals".
class CPplListDeals : public NCommandDialog {
public:
    // The title follows the library stage: 4 to play, 3 to edit, 1 to delete.
    static CPplListDeals* Create(int pplStage, QWidget* parent);

    // Fills the list with the titles of the file (a PBN export file when its
    // name ends in "pbn", any case); false, with the reader's code, when the
    // file cannot be read. What the PBN reader says of a file it reads (a
    // comment never closed, after which no game is read) is shown under the list.
    bool SetDealLibraryFile(std::string const& path, int* result = nullptr);
    // What the PBN reader said of the file: why it cannot be read, where it
    // says more than that, or what of a file read is no game; empty otherwise.
    std::string const& GetReadReport() const { return m_readReport; }
    // A reader's reason as a sentence for the user.
    static QString uReasonText(std::string const& why);
    // The PBN file listed, read once for its titles and its games (null for a library file).
    std::shared_ptr<CPbnFile const> GetPbnFile() const { return m_pbnFile; }
    // The chosen deal (-1 none).
    int GetSelectedIndex() const;
    QListWidget* GetList() const { return DealList; }
    // Challenges: the deals of the set already played are marked, and the
    // marks can be cleared ('ClPD'), which leaves the list open.
    void SetChallengeMarks(COrvellOptions& options, NString const& setFile);
    QAbstractButton* GetResetButton() const { return m_resetButton; }
    int DoEventCommandProcess(NCommand const& command) override;

    static bool uIsPbnFile(std::string const& path);

private:
    explicit CPplListDeals(QWidget* parent) : NCommandDialog(QStringLiteral("List PPL Deals"), parent) {}
    void RegisterControls() override;
    void InitializeSelf() override;
    void mShowChallengeMarks();
    int m_stage = 0;
    COrvellOptions* m_challengeOptions = nullptr;
    NString m_challengeSet;
    QStringList m_titles;
    std::shared_ptr<CPbnFile const> m_pbnFile;
    std::string m_readReport;
    QLabel* ListTitle = nullptr;
    QLabel* ReadNotice = nullptr;
    QListWidget* DealList = nullptr;
    QLabel* PlayedLegend = nullptr;
    QAbstractButton* m_resetButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};

// "PPL Main": the library editor.
class CPplMain : public NCommandDialog {
public:
    static CPplMain* Create(QWidget* parent);

    void SetInfoFromDealRecord(sDealRecord const& record);
    // Only saving: the editing buttons are off (a deal played outside the library).
    void SetSaveOnly(bool saveOnly);
    void CopyInfoIntoDealRecord(sDealRecord& record) const;

    QLineEdit* GetTitleField() const { return TitleField; }
    QLineEdit* GetDescriptionField() const { return DescriptionField; }
    QPlainTextEdit* GetCommentaryField() const { return CommentaryField; }

private:
    explicit CPplMain(QWidget* parent) : NCommandDialog(QStringLiteral("PPL Main"), parent) {}
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    QLineEdit* TitleField = nullptr;
    QLineEdit* DescriptionField = nullptr;
    QPlainTextEdit* CommentaryField = nullptr;
    QLabel* ContractText = nullptr;
    QAbstractButton* m_editButtons[5] = {};
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};

// "PPL Footnotes": three footnotes, each a call number counted from 1 (0 for
// none) and a text; OK refuses a number past the calls of the auction.
class CFootnotes : public NCommandDialog {
public:
    static CFootnotes* Create(int numberOfCalls, QWidget* parent);

    // Preset from the record's footnotes (call indexes from 0).
    void SetFootnotes(std::vector<sIntAndString> const& footnotes);
    void UpdateFootnotes();
    // Back as the record keeps them: in order, those with a call number.
    std::vector<sIntAndString> GetFootnotes() const;
    int DoEventCommandProcess(NCommand const& command) override;

    QSpinBox* GetBidNumber(int i) const { return m_numbers[i]; }
    QLineEdit* GetText(int i) const { return m_texts[i]; }

private:
    CFootnotes(int numberOfCalls, QWidget* parent)
        : NCommandDialog(QStringLiteral("PPL Footnotes"), parent), m_numberOfCalls(numberOfCalls) {}
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    int m_numberOfCalls;
    QSpinBox* m_numbers[3] = {};
    QLineEdit* m_texts[3] = {};
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};

// "PPL LastCTrick".
class CLastCTrick : public NCommandDialog {
public:
    static CLastCTrick* Create(QWidget* parent);
    void SetLastCTrick(int trick);
    int GetLastCTrick() const;
    QSpinBox* GetBox() const { return LastTrick; }

private:
    explicit CLastCTrick(QWidget* parent) : NCommandDialog(QStringLiteral("PPL LastCTrick"), parent) {}
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    QSpinBox* LastTrick = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};
