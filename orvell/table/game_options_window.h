// The game options window: the game preferences on seven tabs (deals,
// scoring, play, library and sounds, players, colours, display). Every
// control shows its preference and writes each change straight back to the
// preference store; the window follows the store's change notification, so
// a reset or a loaded options file shows at once. While a game is under way
// only the colours and display tabs can be used.
#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "kit/ncolor.h"
#include "kit/window_controller.h"

class NPreferences;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

// The desktop's colour panel for one colour picker, run through the dialog
// service ("Colors"); a script may set the colour and end it.
class CColorPanel : public NModalDialog {
public:
    CColorPanel(QColor color, QString title, QWidget* parent) : m_color(color), m_title(std::move(title)), m_parent(parent) {}
    QString GetDialogName() const override { return QStringLiteral("Colors"); }
    void RunModalLoop() override;
    void EndWithCommand(tFourCharCode code) override { m_chosen = code == kCommandOK; }
    void SetColor(QColor const& color) { m_color = color; }
    QColor GetColor() const { return m_color; }
    bool IsChosen() const { return m_chosen; }

private:
    QColor m_color;
    QString m_title;
    QWidget* m_parent;
    bool m_chosen = false;
};

class CGameOptionsWindow : public QWidget, public NWindowController {
public:
    // The tabs (counted from 0); during a game only these two stay enabled.
    static constexpr int kColorsTab = 5;
    static constexpr int kDisplayTab = 6;

    // The window, built on the application's preferences when there is none;
    // null when the form cannot be built. It is destroyed when closed.
    static CGameOptionsWindow* GetInstance();
    // The window when there is one, else null.
    static CGameOptionsWindow* GetExisting();
    // Built on a given store; gameUnderWay applies the tab rule of a game.
    static CGameOptionsWindow* Create(NPreferences& preferences, bool gameUnderWay);
    ~CGameOptionsWindow() override;

    // The application's window opener: 0 brings the window to the front, a
    // colour command also opens that colour's picker.
    static int uOpen(int command);

    // The controls' commands: each stores its control's value under its key.
    int DoEventCommandProcess(NCommand const& command) override;
    // The controls brought in line with the store: one key, or "*" for all.
    void DoPrefChanged(QString const& key);
    // For 'CCrd', 'CHil', 'CTbl', 'CTxt': the colours tab, then that colour's picker.
    void OpenColorPicker(tFourCharCode command);
    // The duplicate-replay boxes are for duplicate scoring only.
    void UpdateDuplicateSettings();
    // A colour picker's colour changed: stored under its key.
    void DoColorChanged(tFourCharCode picker, QColor const& color);
    // The delay slider moved (while dragged and when let go): stored under "Delay".
    void DoDelayMoved(int value);

    QTabWidget* GetTabbedView() const { return TabbedView; }
    QAbstractButton* GetPlayerTypeControl(int seat, int segment) const;
    QPushButton* GetColorPicker(tFourCharCode command) const;
    QColor GetPickerColor(tFourCharCode command) const;

private:
    CGameOptionsWindow(NPreferences& preferences, bool gameUnderWay);
    void RegisterControls() override;
    void InitializeSelf() override;
    void RegisterCheckBox(QCheckBox*& box, char const* name, tFourCharCode code, char const* key);
    void RegisterPopup(QComboBox*& popup, char const* name, tFourCharCode code, char const* key);
    void RegisterColorPicker(QPushButton*& picker, char const* name, tFourCharCode code, char const* key);
    // The two-segment Computer / Human control beside a seat's label.
    void CreatePlayerTypeControl(int seat);
    void ShowPickerColor(int index, QColor const& color);
    unsigned StoredInteger(char const* key) const;

    struct sBoundCheckBox {
        QCheckBox* box;
        tFourCharCode code;
        char const* key;
    };
    struct sBoundPopup {
        QComboBox* popup;
        tFourCharCode code;
        char const* key;
    };
    struct sBoundPicker {
        QPushButton* picker;
        tFourCharCode code;
        char const* key;
        QColor color;
    };

    NPreferences& m_preferences;
    bool m_gameUnderWay;
    QTabWidget* TabbedView = nullptr;
    QAbstractButton* ResetButton = nullptr;
    QComboBox* DealSourcePopup = nullptr;
    QComboBox* DealBestHandPopup = nullptr;
    QComboBox* DealerPopup = nullptr;
    QCheckBox* NewStyleDealNumbersCB = nullptr;
    QComboBox* GameTypePopup = nullptr;
    QCheckBox* DRInvisibleCB = nullptr;
    QCheckBox* DRImmediateCB = nullptr;
    QSlider* DelaySlider = nullptr;
    QCheckBox* AAutoplayQuickCB = nullptr;
    QCheckBox* ABidForContractCB = nullptr;
    QCheckBox* ADoNotDisplayArrowCB = nullptr;
    QCheckBox* ADoNotRotateHandsCB = nullptr;
    QCheckBox* AAutoplaySingletonsCB = nullptr;
    QComboBox* HintDisplayPopup = nullptr;
    QCheckBox* PauseAfterTrickCB = nullptr;
    QCheckBox* LibDealDisplayAuctionCB = nullptr;
    QCheckBox* LibDealDisplayPlayCB = nullptr;
    QCheckBox* LibDealDisplayAllHandsCB = nullptr;
    QCheckBox* SoundAnnounceHintsCB = nullptr;
    QCheckBox* SoundAnnouncePlayCB = nullptr;
    QCheckBox* SoundGreetingsCB = nullptr;
    std::array<QLabel*, 4> m_playerTypeLabels{};
    std::array<QLabel*, 4> m_playerPictures{};
    QPushButton* CardColorPicker = nullptr;
    QPushButton* TableColorPicker = nullptr;
    QPushButton* TextColorPicker = nullptr;
    QPushButton* HighlightColorPicker = nullptr;
    QButtonGroup* DisplayThinkingRG = nullptr;
    QCheckBox* ShowAlertsCB = nullptr;
    QCheckBox* ShowAnnouncementsCB = nullptr;
    // The created player-type controls, North to West: segment 1 Computer, 2 Human.
    std::array<QButtonGroup*, 4> m_playerTypes{};

    std::vector<sBoundCheckBox> m_checkBoxes;
    std::vector<sBoundPopup> m_popups;
    std::vector<sBoundPicker> m_pickers;
};
