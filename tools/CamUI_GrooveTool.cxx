/*
 * Runs the grooving tool's dialog: fields bound to the builder, pictures and visible dimensions
 * that follow the insert shape, and a holder angle kept in step with the orient angle.
 * implement_init makes the fields, and update then reacts to events, first refreshing what depends
 * on the shape, then converting angles, and passing control to the turning tool at the end. The
 * insert table drives the picture, the subtype and the visible dimensions, all indexed by the
 * shape's enum value. Holder style, hand and insert position together decide the size and the sign
 * of the angle offset.
 */
#include "tools/CamUI_GrooveTool.hxx"

#include <array>

#include "artisan/Inheritable.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the groove tool.
namespace GrooveItems {
// Each id here has its case in DialogComponents; an id without one would go to the shared holder
// components.
constexpr int InsertShape = 8056;
constexpr int MinFacingDiameter = 8066;
constexpr int MaxFacingDiameter = 8067;
constexpr int Thickness = 8068;
constexpr int InsertWidth = 8074;
constexpr int Radius = 8076;
constexpr int LeftRadius = 8077;
constexpr int RightRadius = 8078;
constexpr int SideAngle = 8079;
constexpr int TipAngle = 8080;
constexpr int NoseWidth = 8081;
constexpr int LeftAngle = 8082;
constexpr int RightAngle = 8083;
constexpr int InsertLength = 8084;
constexpr int Style = 8100;
constexpr int InsertExtension = 8105;
} // namespace GrooveItems

constexpr int GrooveToolBuilderOperation = 49;
// These three values are positions in the option lists: full nose radius is entry 1 of the insert
// shapes, and user defined is entry 3 of the holder styles.
constexpr int FullNoseRadiusShape = 1;
constexpr int GrooveUserDefinedStyle = 3;
constexpr int RoundShank = 1;

// What each insert shape gives the tool, and which dimensions it shows.
struct GrooveInsert {
    const char* option;
    const char* picture;
    // The subtype is not the row's index: full nose radius is row 1 with subtype 3, and ring type
    // joint is row 2 with subtype 2.
    int subtype;
    bool insertWidth;
    bool noseWidth;
    bool radius;
    bool sideRadii;
    bool sideAngles;
    bool sideAngle;
    bool tipAngle;
};

// The row order is the order of the options in the Insert Shape list, because implement_init
// copies the option names from here and GrooveInsertOf indexes by the chosen value. Moving a row
// changes what a stored shape value means.
constexpr std::array<GrooveInsert, 4> GrooveInserts = {{
    {"Standard", "groove_std_tool", 1, true, false, true, false, false, true, true},
    {"Full Nose Radius", "groove_fnr_tool", 3, true, false, false, false, false, true, false},
    {"Ring Type Joint", "groove_rtj_tool", 2, false, true, false, false, true, false, false},
    {"User Defined", "groove_ud_tool", 4, true, false, false, true, true, false, true},
}};

// A shape out of range counts as the standard insert.
const GrooveInsert& GrooveInsertOf(int shape)
{
    // Example: shape 2 gives the ring type joint row, while shape 4 or -1 gives row 0. The upper
    // limit 3 is the last index of the table and must grow with it.
    return shape >= 1 && shape <= 3 ? GrooveInserts[static_cast<std::size_t>(shape)] : GrooveInserts[0];
}

// Square and round shank pictures of each style (a style out of range: 0 degrees).
constexpr std::array<std::array<const char*, 2>, 4> GrooveHolderPictures = {{
    {"turn_groove_holder_0_sqr", "turn_groove_holder_0_rnd"},
    {"turn_groove_holder_45_sqr", "turn_groove_holder_45_rnd"},
    {"turn_groove_holder_90_sqr", "turn_groove_holder_90_rnd"},
    {"turn_groove_holder_user_defined_sqr", "turn_groove_holder_user_defined_rnd"},
}};

// User defined, style 3, has no entry, which is how StyleAngle comes to use the lock angle for it.
constexpr std::array<double, 3> StyleAngles = {0.0, 45.0, 90.0};

using GrooveBuilder = Velkor::CamBuilder::GrooveToolBuilder;

} // namespace

Velkor::CamBuilder::GrooveToolBuilder* GrooveTool::GetGrooveToolBuilder() const
{
    return ObjectAs<GrooveBuilder>(GetBuilder(), Velkor::CamBuilder::GrooveToolBuilderClassId);
}

bool GrooveTool::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, GrooveToolBuilderOperation,
                                            Velkor::CamBuilder::GrooveToolBuilderClassId);
}

// Gives 0, the standard insert, while the enum has not been made yet.
int GrooveTool::Shape() const { return m_insertShape ? m_insertShape->ask_value() : 0; }

void GrooveTool::implement_init(Velkor::OM::MethodicObject*)
{
    GrooveBuilder* builder = GetGrooveToolBuilder();
    // Without the builder or the insert position field nothing is made and the tool stays
    // uninitialized.
    if (!builder || !m_insertPosition)
        return;
    std::array<const char*, GrooveInserts.size()> shapes{};
    for (std::size_t i = 0; i < GrooveInserts.size(); ++i)
        shapes[i] = GrooveInserts[i].option;
    // The shape and style enums have to exist before the radius ID limit and the pictures further
    // down, which read their values.
    set_m_insertShape(MakeBoundEnum("Insert Shape", static_cast<int>(shapes.size()), shapes.data(), nullptr,
                                    builder, "insert_shape"));
    set_m_insertLength(MakeField("(IL) Insert Length", builder->GetInsertLengthBuilder()));
    set_m_insertWidth(MakeField("(IW) Insert Width", builder->GetInsertWidthBuilder()));
    set_m_radius(MakeField("(R) Radius", builder->GetRadiusBuilder()));
    set_m_leftRadius(MakeField("(LR) Left Radius", builder->GetLeftRadiusBuilder()));
    set_m_rightRadius(MakeField("(RR) Right Radius", builder->GetRightRadiusBuilder()));
    set_m_leftAngle(MakeField("(LA) Left Angle", builder->GetLeftAngleBuilder()));
    set_m_rightAngle(MakeField("(RA) Right Angle", builder->GetRightAngleBuilder()));
    set_m_sideAngle(MakeField("(SA) Side Angle", builder->GetSideAngleBuilder()));
    set_m_tipAngle(MakeField("(TA) Tip Angle", builder->GetTipAngleBuilder()));
    set_m_noseWidth(MakeField("(NW) Nose Width", builder->GetNoseWidthBuilder()));
    set_m_thickness(MakeField("Thickness", builder->GetThicknessBuilder()));
    static constexpr const char* styles[] = {"0 Degrees", "45 Degrees", "90 Degrees", "User Defined"};
    // The order of the styles matches StyleAngles and GrooveHolderPictures, which are indexed by
    // this value.
    set_m_holderStyle(MakeBoundEnum("Style", 4, styles, nullptr, builder, "holder_style"));
    static constexpr const char* hands[] = {"##06Left", "##06Right"};
    static constexpr const char* handBitmaps[] = {"turn_holder_hand_left", "turn_holder_hand_right"};
    // Left is 0 and right is 1, the values HolderLeads compares.
    set_m_holderHand(MakeBoundEnum("Hand", 2, hands, handBitmaps, builder, "holder_groove_hand"));
    set_m_holderInsertExtension(MakeField("(IE) Insert Extension", builder->GetHolderInsertExtensionBuilder()));
    // Sets the starting limit for the shape the builder holds; later shape changes go through
    // LimitRadiusIds in update.
    builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(DetermineMaximumRadiusIDNumber());
    SetToolPixmap();
    SetHolderPixmap();
    SetInitialized(true);
}

// ---- pictures and radius IDs ------------------------------------------------------------

void GrooveTool::SetToolPixmap()
{
    if (GetPixmap() && m_insertShape)
        GetPixmap()->set_image(GrooveInsertOf(Shape()).picture);
}

void GrooveTool::SetHolderPixmap()
{
    if (!m_holderPixmap || !m_holderStyle)
        return;
    const int style = m_holderStyle->ask_value();
    // Example: style 1 with a round shank gives turn_groove_holder_45_rnd, and style 7 falls back
    // to the pictures of style 0.
    const auto& pictures = GrooveHolderPictures[static_cast<std::size_t>(style >= 1 && style <= 3 ? style : 0)];
    // A missing shank type field counts as a square shank.
    const bool round = m_holderShankType && m_holderShankType->ask_value() == RoundShank;
    m_holderPixmap->set_image(pictures[round ? 1 : 0]);
}

// A full nose radius insert has a single radius to track, so it gets one ID; the other shapes get
// two, as does a tool whose shape field is not made yet.
int GrooveTool::DetermineMaximumRadiusIDNumber() { return Shape() == FullNoseRadiusShape ? 1 : 2; }

// ---- angles -----------------------------------------------------------------------------

double GrooveTool::StyleAngle(int style) const
{
    // Styles 0 to 2 give 0, 45 and 90 degrees; any other value, user defined included, gives the
    // lock angle.
    return style >= 0 && style < static_cast<int>(StyleAngles.size()) ? StyleAngles[static_cast<std::size_t>(style)]
                                                                       : m_lockAngle;
}

// True when hand and position are both 0 or both nonzero. Example: left hand 0 at position 0
// leads, right hand 1 at position 0 trails.
bool GrooveTool::HolderLeads(int hand, int position) { return (hand == 0) == (position == 0); }

// OA = HA - k where the holder leads, HA + k where it trails; the inverse the other way.
void GrooveTool::ConvertAngle(bool toOrient)
{
    GrooveBuilder* builder = GetGrooveToolBuilder();
    // Without a holder in use the two angles are independent.
    if (!builder || !builder->GetHolderUse())
        return;
    const int style = builder->GetHolderStyle();
    // A user-defined style ties the angles together only while the holder is locked; unlocked,
    // either can be edited without moving the other.
    if (style == GrooveUserDefinedStyle && !builder->GetHolderLock())
        return;
    const int hand = builder->GetHolderHand();
    const int position = builder->GetInsertPosition();
    // HolderLeads would treat any nonzero value as 1, so unexpected values are turned away before
    // the sign is chosen.
    if ((hand != 0 && hand != 1) || (position != 0 && position != 1))
        return;
    const double input = (toOrient ? builder->GetHolderAngleBuilder() : builder->GetOrientAngleBuilder())->GetValue();
    // The offset is subtracted when leading and going to the orient angle, or when trailing and
    // going to the holder angle. Example: leading at 45 degrees, a holder angle of 100 gives an
    // orient angle of 55, and converting 55 back adds 45 to give 100 again.
    const double toward = HolderLeads(hand, position) == toOrient ? -1.0 : 1.0;
    ShowConvertedAngle(toOrient, input + toward * StyleAngle(style));
}

void GrooveTool::ConvertOrientAngle() { ConvertAngle(true); }

void GrooveTool::ConvertHolderAngle() { ConvertAngle(false); }

void GrooveTool::TakeLockAngle()
{
    GrooveBuilder* builder = GetGrooveToolBuilder();
    if (!builder || !builder->GetHolderUse())
        return;
    const double holderAngle = builder->GetHolderAngleBuilder()->GetValue();
    const double orientAngle = builder->GetOrientAngleBuilder()->GetValue();
    // The difference is taken so that ConvertAngle reproduces the present pair. Example: a leading
    // holder at 120 with an orient angle of 90 stores 30; a trailing holder at 60 with the same
    // orient angle also stores 30.
    set_m_lockAngle(HolderLeads(builder->GetHolderHand(), builder->GetInsertPosition()) ? holderAngle - orientAngle
                                                                                         : orientAngle - holderAngle);
}

// ---- visibility -------------------------------------------------------------------------

void GrooveTool::SetVisibilities()
{
    GrooveBuilder* builder = GetGrooveToolBuilder();
    // The field pointers below are used without their own checks; implement_init makes them
    // together with these two enums.
    if (builder && m_insertShape && m_holderStyle) {
        const GrooveInsert& insert = GrooveInsertOf(Shape());
        m_insertWidth->set_visibility(insert.insertWidth);
        m_noseWidth->set_visibility(insert.noseWidth);
        m_radius->set_visibility(insert.radius);
        m_leftRadius->set_visibility(insert.sideRadii);
        m_rightRadius->set_visibility(insert.sideRadii);
        m_leftAngle->set_visibility(insert.sideAngles);
        m_rightAngle->set_visibility(insert.sideAngles);
        m_sideAngle->set_visibility(insert.sideAngle);
        m_tipAngle->set_visibility(insert.tipAngle);
        // A facing diameter limit is shown only while its toggle is on.
        if (m_minFacingDiameterToggle && m_minFacingDiameter)
            m_minFacingDiameter->set_visibility(m_minFacingDiameterToggle->ask_value());
        if (m_maxFacingDiameterToggle && m_maxFacingDiameter)
            m_maxFacingDiameter->set_visibility(m_maxFacingDiameterToggle->ask_value());
        const bool holderUse = builder->GetHolderUse();
        // These all appear or disappear with the holder. The array may contain null entries, which
        // the loop skips.
        Velkor::UICOMP* holderWidgets[] = {m_holderPixmap,     m_holderStyle,     m_holderHand,
                                           m_holderShankType,  m_holderLength,    m_holderWidth,
                                           m_holderShankWidth, m_holderShankLine, m_holderInsertExtension,
                                           m_holderDescription, m_holderLibref,   m_holderRetrieveBtn,
                                           m_holderExportBtn};
        for (Velkor::UICOMP* widget : holderWidgets)
            if (widget)
                widget->set_visibility(holderUse);
        // The lock means something only for the user-defined style, since the other styles have a
        // fixed angle.
        if (m_lockHolder)
            m_lockHolder->set_visibility(holderUse && m_holderStyle->ask_value() == GrooveUserDefinedStyle);
    }
    // The base class runs in every case, even when the groove fields do not exist yet.
    TurningTool::SetVisibilities();
}

// ---- items ------------------------------------------------------------------------

LayerComponents GrooveTool::DialogComponents(int code)
{
    switch (code) {
    case GrooveItems::InsertShape:
        return LayerComponents::Of({m_insertShape});
    case GrooveItems::MinFacingDiameter:
        // The toggle and its value share one item, so they are placed together.
        return LayerComponents::Of({m_minFacingDiameterToggle, m_minFacingDiameter});
    case GrooveItems::MaxFacingDiameter:
        return LayerComponents::Of({m_maxFacingDiameterToggle, m_maxFacingDiameter});
    case GrooveItems::Thickness:
        return LayerComponents::Of({m_thickness});
    case GrooveItems::InsertWidth:
        return LayerComponents::Of({m_insertWidth});
    case GrooveItems::Radius:
        return LayerComponents::Of({m_radius});
    case GrooveItems::LeftRadius:
        return LayerComponents::Of({m_leftRadius});
    case GrooveItems::RightRadius:
        return LayerComponents::Of({m_rightRadius});
    case GrooveItems::SideAngle:
        return LayerComponents::Of({m_sideAngle});
    case GrooveItems::TipAngle:
        return LayerComponents::Of({m_tipAngle});
    case GrooveItems::NoseWidth:
        return LayerComponents::Of({m_noseWidth});
    case GrooveItems::LeftAngle:
        return LayerComponents::Of({m_leftAngle});
    case GrooveItems::RightAngle:
        return LayerComponents::Of({m_rightAngle});
    case GrooveItems::InsertLength:
        return LayerComponents::Of({m_insertLength});
    case GrooveItems::Style:
        return LayerComponents::Of({m_holderStyle});
    case GrooveItems::InsertExtension:
        return LayerComponents::Of({m_holderInsertExtension});
    default:
        // Ids that are not the groove tool's own are looked up among the holder components.
        return HolderComponents(code);
    }
}

// ---- events -------------------------------------------------------------------------

Velkor::OM::UpdateResult GrooveTool::update()
{
    GrooveBuilder* builder = GetGrooveToolBuilder();
    // Before the groove fields exist, events belong to the base class alone.
    if (!builder || !m_insertShape)
        return TurningTool::update();
    if (m_insertShape->ask_event()) {
        SetToolPixmap();
        // Subtype and radius ID limit both follow from the shape, so a new shape updates them
        // together with the picture.
        SetToolSubtype(GrooveInsertOf(Shape()).subtype);
        LimitRadiusIds(DetermineMaximumRadiusIDNumber());
    }
    // The edited angle stays as entered and the other is recalculated: an orient angle edit moves
    // the holder angle, and a holder angle edit moves the orient angle.
    if ((m_insertPosition && m_insertPosition->ask_event()) || (m_orientAngle && m_orientAngle->ask_event()))
        ConvertHolderAngle();
    if (m_holderAngle && m_holderAngle->ask_event())
        ConvertOrientAngle();
    // Runs only when the holder is switched on. The holder angle is then derived from the orient
    // angle, which may have changed while there was no holder.
    if (m_useHolder && m_useHolder->ask_event() && builder->GetHolderUse())
        ConvertHolderAngle();
    // The lock angle is captured from the angles as they stand, so toggling the lock does not move
    // either of them.
    if (m_lockHolder && m_lockHolder->ask_event())
        TakeLockAngle();
    if (m_holderStyle->ask_event()) {
        ConvertHolderAngle();
        SetHolderPixmap();
    }
    // Changing hands keeps the orient angle and flips the sign of the offset. Example: at position
    // 0, 45 degrees and an orient angle of 90, the holder angle goes from 135 for the left hand to
    // 45 for the right.
    if (m_holderHand->ask_event())
        ConvertHolderAngle();
    if (m_holderShankType && m_holderShankType->ask_event())
        SetHolderPixmap();
    return TurningTool::update();
}

} // namespace Velkor::CamUI
