// The statistics dialog: for each seat, whether the program keeps statistics
// of the deals played, a button that shows the seat's statistics and one that
// clears them after asking. The statistics and their files belong to the
// session state; the dialog only switches them and hands a seat to the
// statistics window. Commands it does not handle go on to the program.
#pragma once

#include <QWidget>

#include <array>
#include "engine/model/seats.h"
#include "kit/msg_broadcaster.h"
#include "kit/window_controller.h"

class QAbstractButton;
class QCheckBox;

class CStatisticsMainDlg : public QWidget, public NWindowController, public NMsgListener {
public:
    static constexpr tFourCharCode kKeep = FourCharCode("Keep");
    static constexpr tFourCharCode kShow = FourCharCode("open");
    static constexpr tFourCharCode kClear = FourCharCode("clea");

    // The dialog, built when there is none; null when the form cannot be built.
    // It is destroyed when closed.
    static CStatisticsMainDlg* GetInstance();
    static CStatisticsMainDlg* GetExisting();
    ~CStatisticsMainDlg() override;

    // The application's window opener: builds the dialog, centres it on the
    // game window and brings it to the front.
    static int uOpen(int argument);

    // 'Keep', 'open' and 'clea' for the seat of the control that sent them
    // (m_commandSeat); 'clos' closes the dialog; any other command is not
    // handled here, so that it goes on to the program.
    int DoEventCommandProcess(NCommand const& command) override;
    // A control of the dialog sent its command: handled here, or passed on.
    int DoControlCommand(tFourCharCode code, ePlayer seat);
    // Options loaded or reset: the check boxes show the seats they keep statistics for.
    void DoMessage(NMsgBroadcaster& sender, tFourCharCode message, std::intptr_t data) override;

    QCheckBox* GetKeepBox(ePlayer seat) const { return m_keep[seat]; }
    QAbstractButton* GetShowButton(ePlayer seat) const { return m_show[seat]; }
    QAbstractButton* GetClearButton(ePlayer seat) const { return m_clear[seat]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CStatisticsMainDlg() = default;
    void RegisterControls() override;
    void InitializeSelf() override;
    void EnableSeatButtons(ePlayer seat, bool on);
    // Each seat's check box and buttons from the options.
    void ShowKeptSeats();
    // The keyboard's print, quit and close commands while the dialog is in front.
    void AddCommandShortcut(int standardKey, tFourCharCode code);

    std::array<QCheckBox*, 4> m_keep{};
    std::array<QAbstractButton*, 4> m_show{};
    std::array<QAbstractButton*, 4> m_clear{};
    ePlayer m_commandSeat = NORTH;
};
