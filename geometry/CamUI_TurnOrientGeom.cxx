/*
 * Runs the turning MCS group dialog and moves the work coordinate system when the MCS, the lathe
 * work plane or the mapping changes. implement_init makes the plane list first, because the
 * mapping block is created from the plane that list shows. Later, update passes changes to
 * ApplyWorkCoordinateSystem, which reads the builder rather than the widgets, and then hands over
 * to OrientGeom.
 */
#include "geometry/CamUI_TurnOrientGeom.hxx"

#include "artisan/OrientGeomBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "geometry/CamUI_TurnOrientWcs.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int AskLatheWorkPlane = 1;
}

Velkor::CamBuilder::TurnOrientGeomBuilder* TurnOrientGeom::GetTurnOrientGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::TurnOrientGeomBuilder>(this, GetBuilder(),
                                                                      Velkor::CamBuilder::TurnOrientGeomBuilderClassId);
}

bool TurnOrientGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::TurnOrientGeomBuilderClassId);
}

void TurnOrientGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnOrientGeomBuilder* builder = GetTurnOrientGeomBuilder();
    if (!builder)
        return;
    const char* const planes[] = {"XM-YM", "ZM-XM"};
    set_m_scsTypeOption(Velkor::UICOMP_enumFactory::Create("Specify Plane", 2, planes));
    m_scsTypeOption->set_style_option(0);
    // Starts at the first entry, so the list has a valid choice even if the call below fails. Only
    // a return of 0 counts as an answer.
    int planeType = 0;
    const bool answered = Journalled("CAM.TurnOrientGeomBuilder")
                              ->Call(AskLatheWorkPlane, {OM_ask_object_tag(builder), &planeType}) == 0;
    m_scsTypeOption->set_value(planeType);
    // Unanswered, the list shows the plane its builder holds, and the mapping follows it.
    if (answered)
        m_scsTypeOption->set_parent_builder(builder, "lathe_work_plane_type");
    else
        BindShowingHeld(m_scsTypeOption, builder, "lathe_work_plane_type");
    set_m_turnOrientWcs(TurnOrientWcsFactory::Create(builder->GetTurnOrientWcs(), m_scsTypeOption->ask_value()));
    SetInitialized(true);
}

// Codes 0 and 1 are taken here ahead of OrientGeom. The empty result for other codes sends both
// callers to the base class.
LayerComponents TurnOrientGeom::TurnComponents(int code) const
{
    switch (code) {
    case PlaneItem: return LayerComponents::Of({m_scsTypeOption});
    case WcsItem: return LayerComponents::Of({m_turnOrientWcs});
    default: return {};
    }
}

int TurnOrientGeom::GetComponentCount(int code)
{
    const LayerComponents layer = TurnComponents(code);
    return layer.own ? layer.Count() : OrientGeom::GetComponentCount(code);
}

void TurnOrientGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(TurnComponents(code), components, count))
        OrientGeom::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult TurnOrientGeom::update()
{
    Velkor::UICOMP_coord_system* mcs = GetMcsWidget();
    const bool mcsChanged = mcs && mcs->ask_event();
    const bool mappingChanged = (m_turnOrientWcs && m_turnOrientWcs->ask_event()) ||
                                (m_scsTypeOption && m_scsTypeOption->ask_event());
    // An MCS change brings the MCS and RCS up to date before the work coordinate system is
    // derived. A plane or mapping change needs only that last step.
    if (mcsChanged) {
        UpdateMcs();
        UpdateRcs();
    }
    if (mcsChanged || mappingChanged)
        ApplyWorkCoordinateSystem();
    return OrientGeom::update();
}

// The mapping choices follow the plane, and the work coordinate system follows both.
void TurnOrientGeom::ApplyWorkCoordinateSystem()
{
    Velkor::CamBuilder::TurnOrientGeomBuilder* builder = GetTurnOrientGeomBuilder();
    if (!builder || !m_turnOrientWcs)
        return;
    // The choices are set from the plane in the builder, the same source the origin and axes below
    // are computed from, so the lists and the applied system describe one state.
    m_turnOrientWcs->SetWcsMappingOptions(builder->GetLatheWorkPlaneType());
    double origin[3];
    double axes[9];
    builder->AskWcsOriginAndOrientation(origin, axes);
    WCS_set_origin_and_orientation(origin, axes);
    base_WCS_Origin();
}

} // namespace Velkor::CamUI
