/*
 * Asks a journalled operation for the builder of a tracking-point row and gives it to the row only
 * when the call was accepted and the object has the right class.
 */
#include "tools/CamUI_TrackingRowCreation.hxx"

#include "artisan/ToolBuilders.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Cutter.hxx"

namespace Velkor::CamUI {

bool InitCreateTrackingRow(Velkor::UICOMP* row, const char* iface, int operation, Velkor::TRACKPOINT* point,
                           Velkor::OM::tag_t tool)
{
    const Velkor::OM::tag_t pointTag = point ? OM_ask_object_tag(point) : 0;
    Velkor::OM::tag_t made = 0;
    if (RefusedAndReported(row, Journalled(iface)->Call(operation, {tool, pointTag, &made})))
        return false;
    Velkor::OM::Object* object = made ? OM_ask_object_of_tag(made) : nullptr;
    if (!IsA(object, Velkor::CamBuilder::TrackpointBuilderClassId))
        return false;
    auto* builder = static_cast<Velkor::CamBuilder::TrackpointBuilder*>(object);
    // The builder is set before init, as a row such as Trackpoint fetches it through GetBuilder to
    // fill its fields.
    row->SetBuilder(builder);
    row->init(builder);
    return true;
}

} // namespace Velkor::CamUI
