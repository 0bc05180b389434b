/*
 * Gives the stand-alone plane dialog its title, interpart selection and wave-link name, and cleans
 * up plane links on each update.
 */
#include "geometry/CamUI_CamPlaneDialog.hxx"

#include "geometry/CamUI_CamPlane.hxx"

namespace Velkor::CamUI {

void CamPlaneDialog::implement_init(OM::MethodicObject*)
{
    set_title("Plane");
    SetInterpartSelection(3);
    set_m_waveLinkName(ManufacturingPlaneLinkName);
}

void CamPlaneDialog::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP_plane_dialog::dialog_post_constructor(shown);
    if (LinkSelectionManager* links = ask_link_manager())
        links->ReleaseAllLinksNotReferencedByAFeature(0);
}

OM::UpdateResult CamPlaneDialog::update()
{
    // Links are cleaned before the base update runs; its result is dropped, and the event counts
    // as handled.
    CleanManufacturingPlaneLinks(this, m_waveLinkName, ask_plane_tag());
    UICOMP_plane_dialog::update();
    return OM::UpdateHandled;
}

} // namespace Velkor::CamUI
