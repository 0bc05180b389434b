/*
 * Copies a dialog's height and width into a process-wide size and back; a dimension still at -1 is
 * not applied, so before any Store, Apply only updates the dialog.
 */
#include "framework/CamUI_RememberedDialogSize.hxx"

#include "forma/DialogSize.hxx"
#include "forma/ItemDialog.hxx"

namespace Velkor::CamUI {

void RememberedDialogSize::Store(MT_dialog_s* dialog)
{
    m_size->height = MT_ask_dialog_height(dialog);
    m_size->width = MT_ask_dialog_width(dialog);
}

void RememberedDialogSize::Apply(MT_dialog_s* dialog) const
{
    if (m_size->height != -1)
        MT_set_dialog_height(dialog, m_size->height);
    if (m_size->width != -1)
        mtSetDialogWidth(dialog, m_size->width);
    MT_update_dialog_data(dialog);
}

} // namespace Velkor::CamUI
