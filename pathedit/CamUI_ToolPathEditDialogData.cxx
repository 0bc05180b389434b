/*
 * Fills the dialog's data object by storing both pointers through their setters, exactly as given
 * and unchecked.
 */
#include "pathedit/CamUI_ToolPathEditDialogData.hxx"

namespace Velkor::CamUI {

void ToolPathEditDialogData::InitCreate(Velkor::CamBuilder::ToolPathEditorBuilder* builder,
                                        ISubopNavigation* navigation)
{
    set_m_builder(builder);
    set_m_subopNavigation(navigation);
}

} // namespace Velkor::CamUI
