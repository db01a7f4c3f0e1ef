// The pair-profile chooser ("Pair Profile Top"): the profile window in which
// the user picks either partnership's pair profile and reads what it plays,
// as rows of text in ten categories, and prints it. Its Edit button asks the
// application for the convention-card editor of the partnership shown (the
// application's edit-card command); the editor saves its result to the
// profile it was opened on, and the chooser shows it again.
#pragma once

#include <QPointer>

#include "orvell/base/printable.h"
#include "orvell/profiles/pair_profile_base.h"

class QAction;
class QTreeWidget;

class CPairProfileChooser : public CPairProfileBase, public CPrintable {
public:
    static constexpr tFourCharCode kEditProfile = FourCharCode("EPrf");

    // The one chooser, built on first use (null when its form cannot be built);
    // it is destroyed when it closes.
    static CPairProfileChooser* GetInstance();
    static CPairProfileChooser* GetExisting();
    // The application's pair-profile commands: the chooser, showing the partnership.
    static int uOpen(int partnership);
    ~CPairProfileChooser() override;

    // A window to show again when the chooser closes.
    void SetParent(QWidget* window) { m_parentWindow = window; }

    QTreeWidget* GetConventionBrowser() const { return m_browser; }
    QAbstractButton* GetEditButton() const { return m_editButton; }

    int DoEventCommandProcess(NCommand const& command) override;
    // Printing is titled "Print Profile..." while the chooser is up.
    eCommandStatus GetCommandStatus(NCommand const& command, NCommandState& state) override;
    QAction* GetPrintAction() const { return m_printAction; }
    void SetProfileEditable(bool editable) override;
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

protected:
    void RegisterControls() override;
    void InitializeSelf() override;
    void PopulateConventions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    CPairProfileChooser();
    QString PrintedName() const;

    QTreeWidget* m_browser = nullptr;
    QAbstractButton* m_editButton = nullptr;
    QAction* m_printAction = nullptr;
    QPointer<QWidget> m_parentWindow;
};
