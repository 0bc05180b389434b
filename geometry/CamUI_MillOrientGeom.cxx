/*
 * Adds transfer clearance, four avoidance points and a lower limit to the orientation group
 * dialog. implement_init makes the blocks from the builder's parts, and the component methods hand
 * them out by item code, passing foreign codes to OrientGeom. update writes a changed lower limit
 * or plane to the builder through journalled calls. The builder holds the valid option, so the
 * list is compared with it and reset from it.
 */
#include "geometry/CamUI_MillOrientGeom.hxx"

#include <array>

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/OrientGeomBuilders.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int AskLowerLimitOperation = 6;
constexpr int SetLowerLimitOperation = 7;
constexpr int StorePlaneOperation = 9;
// Kept out of AvoidanceRows because this item has two components, the option and its plane.
constexpr int LowerLimitItem = 4021;

// The transfer avoidance points: item, builder, label, picture word, go-home.
struct AvoidanceRow {
    int item;
    // A pointer to the builder's getter, which lets one loop in implement_init create all four
    // points.
    Velkor::CamBuilder::NcmAvoidancePointBuilder* (Velkor::CamBuilder::MillOrientGeomBuilder::*builder)();
    const char* label;
    const char* word;
    bool gohome;
};

} // namespace

Velkor::CamBuilder::MillOrientGeomBuilder* MillOrientGeom::GetMillOrientGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::MillOrientGeomBuilder>(this, GetBuilder(),
                                                                      Velkor::CamBuilder::MillOrientGeomBuilderClassId);
}

bool MillOrientGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::MillOrientGeomBuilderClassId);
}

namespace {
using MillOrientBuilder = Velkor::CamBuilder::MillOrientGeomBuilder;
// In the order of AvoidancePoints().
const AvoidanceRow AvoidanceRows[4] = {
    {4016, &MillOrientBuilder::GetTransferAvoidanceFromBuilder, "##04From Point", "from", false},
    {4017, &MillOrientBuilder::GetTransferAvoidanceStartBuilder, "Start Point", "start", false},
    {4018, &MillOrientBuilder::GetTransferAvoidanceReturnBuilder, "Return Point", "return", false},
    {4019, &MillOrientBuilder::GetTransferAvoidanceGohomeBuilder, "Go Home Point", "gohome", true},
};
} // namespace

void MillOrientGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MillOrientGeomBuilder* builder = GetMillOrientGeomBuilder();
    // Without a builder or parameter object no block is made and SetInitialized is not reached.
    if (!builder || !m_paramObject)
        return;
    set_m_transferClearance(NcmClearanceFactory::Create(builder->GetTransferClearanceBuilder(), true));
    NcmAvoidancePoint* points[4];
    for (int i = 0; i < 4; ++i) {
        const AvoidanceRow& row = AvoidanceRows[i];
        points[i] = NcmAvoidancePointFactory::Create((builder->*row.builder)(), row.label, row.word, row.gohome);
    }
    // The setters follow the row order, 0 to 3; a row moved in the table has to move here and in
    // AvoidancePoints too.
    set_m_transferAvoidanceFrom(points[0]);
    set_m_transferAvoidanceStart(points[1]);
    set_m_transferAvoidanceReturn(points[2]);
    set_m_transferAvoidanceGohome(points[3]);
    // The position in this array is the option's value: "Plane" stands at 1, which is
    // LowerLimitPlane.
    const char* const limits[] = {"##157None", "Plane"};
    set_m_lowerLimitMode(Velkor::UICOMP_enumFactory::Create("Lower Limit Option", 2, limits));
    m_lowerLimitMode->set_value(AskLowerLimit());
    set_m_plane(CamPlaneFactory::Create(builder->GetPlaneBuilder()));
    m_plane->set_title("Specify Plane");
    m_plane->SetStepStatus(1);
    // Hidden at first whatever the option is; SetVisibilities shows it once the option is Plane.
    m_plane->set_visibility(false);
    SetInitialized(true);
}

int MillOrientGeom::AskLowerLimit() const
{
    return AskJournalledInteger("CAM.MillOrientGeomBuilder", AskLowerLimitOperation, GetMillOrientGeomBuilder());
}

// MillComponents pairs this array with AvoidanceRows by index, so both need the same order. Item
// 4018, for instance, is found in row 2 and yields the return point.
std::array<NcmAvoidancePoint*, 4> MillOrientGeom::AvoidancePoints() const
{
    return {m_transferAvoidanceFrom, m_transferAvoidanceStart, m_transferAvoidanceReturn, m_transferAvoidanceGohome};
}

void MillOrientGeom::SetVisibilities()
{
    if (m_plane && m_lowerLimitMode)
        m_plane->set_visibility(m_lowerLimitMode->ask_value() == LowerLimitPlane);
    OrientGeom::SetVisibilities();
}

LayerComponents MillOrientGeom::MillComponents(int code) const
{
    if (code == 4020)
        return LayerComponents::Of({m_transferClearance});
    if (code == LowerLimitItem)
        return LayerComponents::Of({m_lowerLimitMode, m_plane});
    const std::array<NcmAvoidancePoint*, 4> points = AvoidancePoints();
    for (std::size_t index = 0; index < points.size(); ++index)
        if (AvoidanceRows[index].item == code)
            return LayerComponents::Of({points[index]});
    // The empty result is not marked as owned, which sends the callers on to OrientGeom.
    return {};
}

int MillOrientGeom::GetComponentCount(int code)
{
    const LayerComponents layer = MillComponents(code);
    return layer.own ? layer.Count() : OrientGeom::GetComponentCount(code);
}

void MillOrientGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(MillComponents(code), components, count))
        OrientGeom::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MillOrientGeom::update()
{
    // Runs at each update, whichever block changed, so that the plane block follows the option
    // list.
    SetVisibilities();
    Velkor::CamBuilder::MillOrientGeomBuilder* builder = GetMillOrientGeomBuilder();
    if (builder && m_lowerLimitMode && m_lowerLimitMode->ask_event()) {
        const int option = m_lowerLimitMode->ask_value();
        // Only a value that differs from the builder's is written. Going from 0 to Plane writes 1
        // and then moves the focus; choosing Plane again with 1 already held writes nothing but
        // still moves the focus. If the write fails, the list gets the held option back and the
        // focus step is skipped.
        if (option != AskLowerLimit() &&
            !WrittenOrShowingHeld(
                this,
                [&] {
                    return Journalled("CAM.MillOrientGeomBuilder")
                        ->Call(SetLowerLimitOperation, {OM_ask_object_tag(builder), option});
                },
                [&] { m_lowerLimitMode->set_value(AskLowerLimit()); }))
            return OrientGeom::update();
        if (option == LowerLimitPlane)
            UIFW_ask_uifw()->SetFocus(m_plane);
    } else if (builder && m_plane && m_plane->ask_event()) {
        // Reached only when the option list had no event in this update. A result other than 0 is
        // a refusal and is reported on the dialog.
        if (const int refused = Journalled("CAM.MillOrientGeomBuilder")
                                    ->Call(StorePlaneOperation, {OM_ask_object_tag(builder), m_plane->AskPlaneTag()}))
            ReportOnDialog(this, refused);
    }
    return OrientGeom::update();
}

} // namespace Velkor::CamUI
