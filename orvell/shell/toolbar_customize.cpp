/*
 * Shows the toolbar's items as a list with ticks and turns the ticked rows back into a
 * configuration. Each row carries the index of its entry in the default list, and that index
 * survives moves and dragging, so the result is read from the rows alone. The toolbar is not
 * touched here: the caller reads GetConfiguration after OK.
 */
#include "orvell/shell/toolbar_customize.h"

#include <memory>

#include <QAbstractButton>
#include <QListWidget>

#include "kit/localization.h"
#include "ui_toolbar_customize.h"

// The caller owns the sheet returned. Until the end it is held by a unique_ptr, so a failed
// Initialize destroys it.
CToolbarCustomize* CToolbarCustomize::Create(std::vector<HIToolbarItemInfo> defaults,
                                             std::vector<HIToolbarItemInfo> const& shown, QWidget* parent) {
    std::unique_ptr<CToolbarCustomize> dialog(new CToolbarCustomize(std::move(defaults), parent));
    Ui::ToolbarCustomize form;
    form.setupUi(dialog.get());
    if (!dialog->Initialize(dialog.get())) return nullptr;
    // After Initialize, because filling writes to m_list, which is null until the controls are
    // registered.
    dialog->mFill(shown);
    return dialog.release();
}

CToolbarCustomize::CToolbarCustomize(std::vector<HIToolbarItemInfo> defaults, QWidget* parent)
    : NCommandDialog(QStringLiteral("Customize Toolbar"), parent), m_defaults(std::move(defaults)) {}

void CToolbarCustomize::RegisterControls() {
    Register(m_list, "Itms0");
    RegisterDialogButton(m_up, "Up0", kUp);
    RegisterDialogButton(m_down, "Down0", kDown);
    RegisterDialogButton(m_defaultSet, "Dflt0", kDefaultSet);
    RegisterDialogButton(m_ok, "ok0", kCommandOK);
    RegisterDialogButton(m_cancel, "not0", kCommandCancel);
}

QString CToolbarCustomize::uItemName(HIToolbarItemInfo const& item) {
    if (item.command != 0) return NBundleString(item.labelKey);
    if (item.identifier == CToolbarDocument::kSeparator) return NBundleString(QStringLiteral("Separator"));
    if (item.identifier == CToolbarDocument::kSpace) return NBundleString(QStringLiteral("Space"));
    if (item.identifier == CToolbarDocument::kFlexibleSpace) return NBundleString(QStringLiteral("Flexible Space"));
    return NBundleString(QStringLiteral("Inset"));
}

// With Hint (default entry 4) and Back (entry 1) shown, the rows become 4 and 1, ticked, then 0,
// 2, 3, 5 and so on, unticked. Every default entry thus has exactly one row.
void CToolbarCustomize::mFill(std::vector<HIToolbarItemInfo> const& shown) {
    m_list->clear();
    std::vector<bool> used(m_defaults.size(), false);
    auto add = [this](std::size_t index, bool on) {
        auto* row = new QListWidgetItem(uItemName(m_defaults[index]), m_list);
        // The name cannot identify a row, since all separators share one; the index can.
        row->setData(Qt::UserRole, static_cast<int>(index));
        // A row that accepted drops could be overwritten by the row dragged onto it. Without that
        // flag, rows drop only between others.
        row->setFlags((row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
        row->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    // Each shown item takes the first default entry of its kind not yet taken.
    for (HIToolbarItemInfo const& item : shown) {
        for (std::size_t i = 0; i < m_defaults.size(); ++i) {
            if (!used[i] && m_defaults[i].identifier == item.identifier) {
                used[i] = true;
                add(i, true);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < m_defaults.size(); ++i) {
        if (!used[i]) add(i, false);
    }
    m_list->setCurrentRow(0);
}

std::vector<HIToolbarItemInfo> CToolbarCustomize::GetConfiguration() const {
    std::vector<HIToolbarItemInfo> items;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem const* item = m_list->item(row);
        if (item->checkState() == Qt::Checked) items.push_back(m_defaults[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())]);
    }
    return items;
}

void CToolbarCustomize::mMove(int by) {
    int const row = m_list->currentRow();
    int const to = row + by;
    // No current row gives -1; a move past either end does nothing.
    if (row < 0 || to < 0 || to >= m_list->count()) return;
    QListWidgetItem* item = m_list->takeItem(row);
    // The target counts rows after the removal: moving row 13 of 15 down inserts at 14 in a list
    // of 14, which appends it.
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

int CToolbarCustomize::DoEventCommandProcess(NCommand const& command) {
    switch (command.code) {
        case kUp: mMove(-1); return kCommandHandled;
        case kDown: mMove(1); return kCommandHandled;
        // Filling with the whole default list ticks every row and restores the default order, but
        // just in the sheet until OK.
        case kDefaultSet: mFill(m_defaults); return kCommandHandled;
        default: return NCommandDialog::DoEventCommandProcess(command);
    }
}
