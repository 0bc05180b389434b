/*
 * Builds the thread tool's fields from its builder and keeps the picture, the subtype, the radius
 * ID limit and the nose fields in line with the chosen insert shape. All of these follow from
 * IsTrapezoidal(), which reads the shape field, so that field has to be made first. A change of
 * shape is handled in update() before the event goes on to TurningTool. DialogComponents hands the
 * fields out by item id.
 */
#include "tools/CamUI_ThreadTool.hxx"

#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the thread tool.
namespace ThreadItems {
constexpr int InsertShape = 8056;
constexpr int NoseRadius = 8059;
constexpr int Thickness = 8068;
constexpr int TipOffset = 8073;
constexpr int InsertWidth = 8075;
constexpr int NoseWidth = 8081;
constexpr int LeftAngle = 8082;
constexpr int RightAngle = 8083;
constexpr int InsertLength = 8084;
} // namespace ThreadItems

constexpr int ThreadToolBuilderOperation = 48;
// The value of the shape field for the second option in implement_init's list.
constexpr int TrapezoidalShape = 1;

// What each insert shape gives the tool.
struct ThreadInsert {
    const char* option;
    const char* picture;
    // Passed to SetToolSubtype when the shape is changed.
    int subtype;
    // The highest radius ID number the tracking builder may use with this shape.
    int radiusIds;
};

constexpr ThreadInsert StandardInsert = {"Standard", "thread_std_tool", 1, 1};
constexpr ThreadInsert TrapezoidalInsert = {"Trapezoidal", "thread_trap_tool", 4, 2};

using ThreadBuilder = Velkor::CamBuilder::ThreadToolBuilder;

} // namespace

Velkor::CamBuilder::ThreadToolBuilder* ThreadTool::GetThreadToolBuilder() const
{
    // Null when the builder is not of the thread tool class, which implement_init relies on to
    // stop early.
    return ObjectAs<ThreadBuilder>(GetBuilder(), Velkor::CamBuilder::ThreadToolBuilderClassId);
}

bool ThreadTool::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, ThreadToolBuilderOperation,
                                            Velkor::CamBuilder::ThreadToolBuilderClassId);
}

// False while the shape field does not exist, so the tool counts as standard until then.
bool ThreadTool::IsTrapezoidal() const { return m_insertShape && m_insertShape->ask_value() == TrapezoidalShape; }

void ThreadTool::implement_init(Velkor::OM::MethodicObject*)
{
    ThreadBuilder* builder = GetThreadToolBuilder();
    // A missing insert position stops the set-up too: no field is made and the tool is not marked
    // as initialized here.
    if (!builder || !m_insertPosition)
        return;
    // The order fixes the field's values: Trapezoidal must stay second to match TrapezoidalShape,
    // or the two shapes would change places in picture, limit and visible fields.
    const char* shapes[] = {StandardInsert.option, TrapezoidalInsert.option};
    set_m_insertShape(MakeBoundEnum("Insert Shape", 2, shapes, nullptr, builder, "insert_shape"));
    set_m_insertLength(MakeField("(IL) Insert Length", builder->GetInsertLengthBuilder()));
    set_m_insertWidth(MakeField("(IW) Insert Width", builder->GetInsertWidthBuilder()));
    set_m_leftAngle(MakeField("(LA) Left Angle", builder->GetLeftAngleBuilder()));
    set_m_rightAngle(MakeField("(RA) Right Angle", builder->GetRightAngleBuilder()));
    set_m_noseRadius(MakeField("(NR) Nose Radius", builder->GetNoseRadiusBuilder()));
    set_m_noseWidth(MakeField("(NW) Nose Width", builder->GetNoseWidthBuilder()));
    set_m_tipOffset(MakeField("(TO) Tip Offset", builder->GetTipOffsetBuilder()));
    set_m_thickness(MakeField("Thickness", builder->GetThicknessBuilder()));
    // Needs the shape field made above; called earlier it would give the standard limit of 1 even
    // for a trapezoidal insert.
    builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(DetermineMaximumRadiusIDNumber());
    SetToolPixmap();
    SetInitialized(true);
}

void ThreadTool::SetToolPixmap()
{
    if (GetPixmap() && m_insertShape)
        GetPixmap()->set_image(IsTrapezoidal() ? TrapezoidalInsert.picture : StandardInsert.picture);
}

int ThreadTool::DetermineMaximumRadiusIDNumber()
{
    return IsTrapezoidal() ? TrapezoidalInsert.radiusIds : StandardInsert.radiusIds;
}

void ThreadTool::SetVisibilities()
{
    // The nose fields are switched as a pair, so exactly one is visible: the radius for a standard
    // insert, the width for a trapezoidal one.
    if (m_insertShape && m_noseRadius && m_noseWidth) {
        m_noseRadius->set_visibility(!IsTrapezoidal());
        m_noseWidth->set_visibility(IsTrapezoidal());
    }
    TurningTool::SetVisibilities();
}

// ---- items ------------------------------------------------------------------------

LayerComponents ThreadTool::DialogComponents(int code)
{
    // An id maps to a single field, and one not listed here gives an empty LayerComponents. A new
    // field needs its id in this switch as well as its creation in implement_init.
    switch (code) {
    case ThreadItems::InsertShape:
        return LayerComponents::Of({m_insertShape});
    case ThreadItems::NoseRadius:
        return LayerComponents::Of({m_noseRadius});
    case ThreadItems::Thickness:
        return LayerComponents::Of({m_thickness});
    case ThreadItems::TipOffset:
        return LayerComponents::Of({m_tipOffset});
    case ThreadItems::InsertWidth:
        return LayerComponents::Of({m_insertWidth});
    case ThreadItems::NoseWidth:
        return LayerComponents::Of({m_noseWidth});
    case ThreadItems::LeftAngle:
        return LayerComponents::Of({m_leftAngle});
    case ThreadItems::RightAngle:
        return LayerComponents::Of({m_rightAngle});
    case ThreadItems::InsertLength:
        return LayerComponents::Of({m_insertLength});
    default:
        return {};
    }
}

// ---- events -------------------------------------------------------------------------

Velkor::OM::UpdateResult ThreadTool::update()
{
    if (m_insertShape && m_insertShape->ask_event()) {
        SetToolPixmap();
        // Choosing Trapezoidal gives the picture "thread_trap_tool", subtype 4 and a limit of 2;
        // going back to Standard gives "thread_std_tool", 1 and 1. implement_init sets the picture
        // and the limit but leaves the subtype alone.
        SetToolSubtype(IsTrapezoidal() ? TrapezoidalInsert.subtype : StandardInsert.subtype);
        LimitRadiusIds(DetermineMaximumRadiusIDNumber());
    }
    // Reached after a shape change as well, so the base class sees that event too.
    return TurningTool::update();
}

} // namespace Velkor::CamUI
