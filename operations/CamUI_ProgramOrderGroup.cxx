/*
 * Finds the program group's builder in the collection of whichever application runs and answers
 * the layout's questions about the placeholder item, leaving the other items to the base dialog.
 */
#include "operations/CamUI_ProgramOrderGroup.hxx"

#include "artisan/ProgramHeadBuilders.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {}

void ProgramOrderGroup::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool ProgramOrderGroup::CreateBuilder()
{
    // The collection and the operation number change together, 5 for inspection and 64 for NC,
    // because each number is asked of its own collection.
    if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
        return CreateAnyBuilderFromCollection(*this, "CAM.InspectionGroupCollection", InspectionBuilderOperation);
    return CreateAnyBuilderFromCollection(*this, "CAM.NCGroupCollection", BuilderOperation);
}

// -4711 is claimed with no component: counting one there would hand the
// layout an entry that does not exist.
int ProgramOrderGroup::GetComponentCount(int code)
{
    // Count and list build the same placeholder layer, so both claim the same code; the base class
    // answers when the layer does not own it.
    const LayerComponents layer = LayerComponents::Placeholder(code, NoComponentItem);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void ProgramOrderGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, NoComponentItem), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
