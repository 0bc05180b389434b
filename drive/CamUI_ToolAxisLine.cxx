/*
 * Ties a vector and a point to the "vector" and "point" attributes of the tool-axis builder and
 * picks the dialog's text by axis type. Afterwards update() copies the origin of a newly chosen
 * vector into the point, so that both describe one line.
 */
#include "drive/CamUI_ToolAxisLine.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void ToolAxisLine::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisBase* builder =
        KeepToolAxisBuilder(this, data, Velkor::CamBuilder::ToolAxisBaseClassId);
    if (!builder)
        return;
    set_m_focalDirection(CreateToolAxisVector("Specify Vector", builder->GetVector(), builder, "vector"));
    set_m_focalPoint(CreateToolAxisPoint("Point", builder->GetPoint(), builder, "point"));
    m_focalPoint->SetStepStatus(1);
    SetAxisDialogText(this, builder->GetAxisType(),
                      {{2, "Away from Line", "UI_CAM_AWAYLINETAXIS"}, {3, "Toward Line", "UI_CAM_TOWARDLINETAXIS"}},
                      nullptr);
    set_m_group(CreateToolAxisGroup({m_focalDirection, m_focalPoint}));
}

// The line passes through the point along the vector: a new vector brings its origin as the point.
Velkor::OM::UpdateResult ToolAxisLine::update()
{
    // The widgets are null when creation found no builder. Only an event on the vector moves the
    // point; any other event leaves it alone.
    if (!m_focalDirection || !m_focalPoint || !m_focalDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    double origin[3];
    m_focalDirection->ask_origin(origin);
    m_focalPoint->set_point(origin);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
