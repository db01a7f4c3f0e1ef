// Message boxes: every alert and question of the programs goes through one
// service, which the programs back with their windows and tests replace with
// a script. A message box is modal and belongs to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QString>

class QWidget;

#include "kit/four_char_code.h"

class QWidget;

// The kind of a message box: the low four bits choose the icon (2 caution,
// 3 stop, any other value the note icon), the next four the buttons
// (1 OK, 2 OK and Cancel, 3 Yes and No); one bit above them makes the second
// button (Cancel, No) the default, for a question whose Yes loses something.
using tMessageBoxType = int;
constexpr tMessageBoxType kMessageBoxIconCaution = 2;
constexpr tMessageBoxType kMessageBoxIconStop = 3;
constexpr tMessageBoxType kMessageBoxButtonsOK = 1 << 4;
constexpr tMessageBoxType kMessageBoxButtonsOKCancel = 2 << 4;
constexpr tMessageBoxType kMessageBoxButtonsYesNo = 3 << 4;
constexpr tMessageBoxType kMessageBoxDefaultSecond = 1 << 8;
constexpr tMessageBoxType kMessageBoxOK = kMessageBoxButtonsOK;  // 16: OK, note icon

// The button pressed: the first (OK, Yes) or the second (Cancel, No).
constexpr int kMessageBoxFirstButton = 1;
constexpr int kMessageBoxSecondButton = 2;

struct NMessageBoxRequest {
    QString text;
    QString explanation;  // the smaller text under the message; may be empty
    tMessageBoxType type = kMessageBoxOK;
    QWidget* parent = nullptr;  // the window the box belongs to and is centred on; null: the active window
};

// A file panel: save (with a suggested name) or open, for files of one type.
struct NFileDialogRequest {
    bool save = false;
    QString prompt;
    QString suggestedName;
    QString fileType;   // the type identifier
    QString extension;  // the extension of that type, without its dot
    QString typeName;   // the type's name for people, the label of the panel's filter
};

// A modal dialog as the service sees it: its window name, its own modal
// loop, and the way a command ends it.
class NModalDialog {
public:
    virtual ~NModalDialog() = default;
    virtual QString GetDialogName() const = 0;
    virtual void RunModalLoop() = 0;
    virtual void EndWithCommand(tFourCharCode code) = 0;
};

class NMessageBoxService {
public:
    virtual ~NMessageBoxService() = default;
    // Shows the box and waits for a button; returns the button pressed.
    virtual int Show(NMessageBoxRequest const& request) = 0;
    // Runs a modal dialog until a command ends it; by default its own loop.
    virtual void RunDialog(NModalDialog& dialog) { dialog.RunModalLoop(); }
    // The file chosen in a file panel; empty when the panel was dismissed.
    virtual QString ChooseFile(NFileDialogRequest const&) { return QString(); }
};

namespace NMessageBox {

// Installs the service (null: the default one, which writes the text to the
// error output and answers with the first button). Returns the previous one.
NMessageBoxService* SetService(NMessageBoxService* service);

// Shows a message box and returns the button pressed. Main thread only: on
// any other thread nothing is shown and 0 is returned.
int Show(NMessageBoxRequest const& request);
int Show(QString const& text, tMessageBoxType type = kMessageBoxOK, QString const& explanation = QString());
// The same, over the window it belongs to.
int ShowOver(QWidget* parent, QString const& text, tMessageBoxType type = kMessageBoxOK,
             QString const& explanation = QString());

// A message that needs no answer: shown now on the main thread; from any
// other thread posted to the main thread, which shows it.
void Notify(QString const& text, tMessageBoxType type = kMessageBoxOK, QString const& explanation = QString());

// Runs a modal dialog through the service (main thread only).
void RunDialog(NModalDialog& dialog);
// A file panel through the service (main thread only); empty when dismissed.
// A name chosen for saving ends in the type's extension: it is added when missing.
QString ChooseFile(NFileDialogRequest const& request);

}  // namespace NMessageBox

// A scripted service for tests: installed for its lifetime, it records every
// request with the thread that made it and answers from its script (the
// first button once the script runs out).
class NScriptedMessageBoxes : public NMessageBoxService {
public:
    struct Shown {
        NMessageBoxRequest request;
        std::thread::id thread;
    };

    NScriptedMessageBoxes();
    ~NScriptedMessageBoxes() override;
    NScriptedMessageBoxes(NScriptedMessageBoxes const&) = delete;
    NScriptedMessageBoxes& operator=(NScriptedMessageBoxes const&) = delete;

    int Show(NMessageBoxRequest const& request) override;
    // Records the dialog's name and hands it to the dialog script, which must
    // end it; without a script the dialog is ended with 'ok  '.
    void RunDialog(NModalDialog& dialog) override;

    void Answer(int button) { m_answers.push_back(button); }
    void SetDialogScript(std::function<void(NModalDialog&)> script) { m_dialogScript = std::move(script); }
    // File panels answer from this list in order (an empty path dismisses one;
    // dismissed once the list runs out).
    QString ChooseFile(NFileDialogRequest const& request) override;
    void AnswerFile(QString const& path) { m_files.push_back(path); }
    std::vector<NFileDialogRequest> const& GetFileRequests() const { return m_fileRequests; }
    // The names of the dialogs run, in order.
    std::vector<QString> const& GetDialogs() const { return m_dialogs; }
    std::vector<Shown> const& GetShown() const { return m_shown; }
    // The texts shown, in order.
    std::vector<QString> GetTexts() const;
    void Clear() { m_shown.clear(); }

private:
    NMessageBoxService* m_previous = nullptr;
    std::vector<int> m_answers;
    std::vector<Shown> m_shown;
    std::function<void(NModalDialog&)> m_dialogScript;
    std::vector<QString> m_dialogs;
    std::vector<QString> m_files;
    std::vector<NFileDialogRequest> m_fileRequests;
};
