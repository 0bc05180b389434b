/*
 * Shows the position and direction of a machine head as six coordinate fields in two groups,
 * beside a legend picture. CreateBuilder supplies the builder from which implement_init reads the
 * starting values; without one no widgets are made. A single item code hands out all three groups,
 * and other codes go to Param. There is no event handling here, because each coordinate field is
 * bound to its builder property by name.
 */
#include "operations/CamUI_MachineHeadGroup.hxx"

#include "artisan/ProgramHeadBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// One coordinate field, starting at what the builder holds.
Velkor::UICOMP_double* MachineHeadCoordinate(Velkor::CamBuilder::MachineHeadGroupBuilder* builder, const char* label,
                                             const char* property)
{
    // The same property name reads the starting value and binds the field, so what is shown and
    // what is edited are one coordinate, such as "x_distance_builder" for X.
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, builder->GetCoordinate(property), 0);
    field->set_parent_builder(builder, property);
    return field;
}

} // namespace

void MachineHeadGroup::implement_init(Velkor::OM::MethodicObject*)
{
    // The builder is the one the group collection made for the head group.
    auto* builder = static_cast<Velkor::CamBuilder::MachineHeadGroupBuilder*>(GetBuilder());
    // Leaving here skips MarkInitialized too, so a dialog without a builder is not marked as
    // ready.
    if (!builder)
        return;
    set_m_pixmap(Velkor::UICOMP_labelFactory::Create("", "rightanglehead.bmp"));
    m_pixmap->SetHQBitmap(false);
    m_pixmap->ask_dialog_layout().center();
    Velkor::UICOMP* picture[] = {m_pixmap};
    set_m_pictureGroup(Velkor::UICOMP_groupFactory::Create(nat110("Legend"), 1, picture));

    set_m_xDistance(MachineHeadCoordinate(builder, "X", "x_distance_builder"));
    set_m_yDistance(MachineHeadCoordinate(builder, "Y", "y_distance_builder"));
    set_m_zDistance(MachineHeadCoordinate(builder, "Z", "z_distance_builder"));
    // The array copies the pointers, so the three fields must exist before this line. The count
    // given to the group must match the array's length.
    Velkor::UICOMP* distance[] = {m_xDistance, m_yDistance, m_zDistance};
    set_m_distanceGroup(Velkor::UICOMP_groupFactory::Create(nat110("Distance from Spindle Gauge Point"), 3, distance));

    set_m_iDirection(MachineHeadCoordinate(builder, "I", "i_direction_builder"));
    set_m_jDirection(MachineHeadCoordinate(builder, "J", "j_direction_builder"));
    set_m_kDirection(MachineHeadCoordinate(builder, "K", "k_direction_builder"));
    // I, J and K follow the same pattern as X, Y and Z, each with its own property.
    Velkor::UICOMP* direction[] = {m_iDirection, m_jDirection, m_kDirection};
    set_m_directionGroup(Velkor::UICOMP_groupFactory::Create(nat110("Direction from Spindle Axis"), 3, direction));
    MarkInitialized(*this);
}

bool MachineHeadGroup::CreateBuilder()
{
    // The operation number decides which builder comes back. It has to yield a head group builder,
    // because implement_init casts the result to that class.
    return CreateAnyBuilderFromCollection(*this, "CAM.NCGroupCollection", BuilderOperation);
}

LayerComponents MachineHeadGroup::HeadComponents(int code) const
{
    // The groups are listed as picture, distance, direction. Any other code gives an empty layer,
    // which both methods below take as a sign to ask Param.
    return code == HeadItem ? LayerComponents::Of({m_pictureGroup, m_distanceGroup, m_directionGroup})
                            : LayerComponents{};
}

int MachineHeadGroup::GetComponentCount(int code)
{
    const LayerComponents layer = HeadComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void MachineHeadGroup::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // This makes the same choice between own and inherited items as GetComponentCount, so the
    // count and the list agree for a given code.
    if (!AnswerLayer(HeadComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
