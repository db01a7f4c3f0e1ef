// The toolbar's customizing sheet: the game window's fifteen toolbar items,
// each ticked when the toolbar shows it, in the order the toolbar shows them
// (dragged, or moved with Up and Down). Default Set puts back the default
// toolbar; OK keeps the choice, Cancel (or Escape) leaves the toolbar as it was.
#pragma once

#include <vector>

#include "kit/window_controller.h"
#include "orvell/shell/toolbar.h"

class QListWidget;

class CToolbarCustomize : public NCommandDialog {
public:
    static constexpr tFourCharCode kUp = FourCharCode("Up  ");
    static constexpr tFourCharCode kDown = FourCharCode("Down");
    static constexpr tFourCharCode kDefaultSet = FourCharCode("Dflt");

    // The items in their default order, and those the toolbar shows now; null when the form cannot be built.
    static CToolbarCustomize* Create(std::vector<HIToolbarItemInfo> defaults, std::vector<HIToolbarItemInfo> const& shown,
                                     QWidget* parent);

    // The ticked items, in the list's order.
    std::vector<HIToolbarItemInfo> GetConfiguration() const;
    QListWidget* GetList() const { return m_list; }
    // The name of an item for people ("Hint", "Separator", ...).
    static QString uItemName(HIToolbarItemInfo const& item);

    int DoEventCommandProcess(NCommand const& command) override;

private:
    CToolbarCustomize(std::vector<HIToolbarItemInfo> defaults, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
    // The list: the shown items first, ticked, then the others.
    void mFill(std::vector<HIToolbarItemInfo> const& shown);
    void mMove(int by);

    std::vector<HIToolbarItemInfo> m_defaults;
    QListWidget* m_list = nullptr;
    QAbstractButton* m_up = nullptr;
    QAbstractButton* m_down = nullptr;
    QAbstractButton* m_defaultSet = nullptr;
    QAbstractButton* m_ok = nullptr;
    QAbstractButton* m_cancel = nullptr;
};
