// The new-profile-name sheet: proposes a free name for a copy of the profile
// shown ("X copy", "X copy 1", ...; the user's profiles only), lets the user
// edit it, and keeps OK disabled, with a warning, while the typed name is
// that of an existing profile (shipped or the user's) or is a name its files
// cannot have (empty, a profile or levels file name over 255 bytes, a "/" or
// ".." in it). OK hands the name back.
#pragma once

#include "kit/nstring.h"
#include "kit/window_controller.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

class CNewProfileSheet : public NCommandDialog {
public:
    // A fresh sheet (null when its form cannot be built).
    static CNewProfileSheet* Create(QWidget* parent = nullptr);
    ~CNewProfileSheet() override;

    // Takes the current profile's name and puts the proposal in its place and
    // in the field (selected). On OK the name holds the accepted name.
    void SetProfileNameRef(NString& name);
    // Shows the sheet over the window; true with the accepted name in name.
    static bool uRun(QWidget* parent, NString& name);

    QLineEdit* GetNameField() const { return m_nameField; }
    QLabel* GetWarning() const { return m_warning; }
    QLabel* GetBadNameWarning() const { return m_badName; }
    QAbstractButton* GetOKButton() const { return m_okButton; }

    int DoEventCommandProcess(NCommand const& command) override;

private:
    explicit CNewProfileSheet(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // The typed-name check, on every change of the field.
    void DoTextDidChange();

    QLineEdit* m_nameField = nullptr;
    QLabel* m_warning = nullptr;
    QLabel* m_badName = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    NString* m_profileName = nullptr;
};
