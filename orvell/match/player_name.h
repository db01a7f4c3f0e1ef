// The player-name dialog: asks for the name of the next person to play (a
// bridge match replayed by another person, a tournament started). It only
// collects the name; the caller does the rest.
#pragma once

#include <cstddef>

#include <QString>

#include "kit/window_controller.h"

class QLineEdit;

class CPlayerName : public NCommandDialog {
public:
    // The one dialog, made on first use; null when its form cannot be built.
    static CPlayerName* GetInstance(QWidget* parent = nullptr);
    static CPlayerName* GetExisting();
    ~CPlayerName() override;

    // Asks for a name over the window: the dialog is shown centred on it and
    // destroyed afterwards. True, with the name, when it ended with OK; false
    // when it was cancelled or closed.
    // The name box holds what the match file keeps of a player's name.
    static bool uAskPlayerName(QWidget* over, QString& name);
    // The same for a tournament: the box holds what its save file keeps.
    static bool uAskTournamentPlayerName(QWidget* over, QString& name);

    // 'ok  ' takes the typed name and ends the dialog; 'not!' ends it; every
    // other command leaves it open.
    int DoEventCommandProcess(NCommand const& command) override;
    // The close box and the Escape key end it with 'clos'.
    void reject() override;

    // The name confirmed with OK (empty before).
    QString GetPlayerName() const { return m_playerName; }
    QLineEdit* GetNameField() const { return NameField; }

private:
    explicit CPlayerName(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    QLineEdit* NameField = nullptr;
    QAbstractButton* OKButton = nullptr;
    QAbstractButton* CancelButton = nullptr;
    QString m_playerName;

    static bool uAsk(QWidget* over, QString& name, std::size_t maxBytes);
};
