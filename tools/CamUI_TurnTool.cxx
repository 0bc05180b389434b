/*
 * Runs the dialog of an ISO-insert turning tool: it creates widgets bound to a turn tool builder,
 * keeps their choices consistent and converts between holder and orient angle. Tables indexed by
 * insert shape and holder style supply the offered styles, pictures, radius ID counts and angle
 * offsets. implement_init creates the widgets and then corrects their values; update reacts to
 * widget events and corrects the choices before it converts angles. The angle code reads the
 * builder while the choice and picture code reads the widgets, so a corrected widget value has to
 * reach the builder through its binding.
 */
#include "tools/CamUI_TurnTool.hxx"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "artisan/Inheritable.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "machina/Cutter.hxx"
#include "machina/TurningTools.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the turn tool.
namespace TurnItems {
constexpr int InsertShape = 8056;
constexpr int NoseAngle = 8058;
constexpr int NoseRadius = 8059;
constexpr int ButtonDiameter = 8060;
constexpr int HolderControlAngle = 8061;
constexpr int HolderControlWidth = 8062;
constexpr int Size = 8069;
constexpr int Thickness = 8070;
constexpr int ReliefAngle = 8071;
constexpr int Style = 8100;
} // namespace TurnItems

constexpr int TurnToolBuilderOperation = 45;

namespace InsertShapeIndex {
// Each index is the shape's row in InsertShapes and also its value in the shape menu, which is
// filled from that table. Moving a row there means changing the number here: Round is 12 because
// "R (Round)" is the thirteenth row.
constexpr int A = 0;
constexpr int B = 1;
constexpr int H = 6;
constexpr int K = 7;
constexpr int L = 8;
constexpr int O = 10;
constexpr int P = 11;
constexpr int Round = 12;
constexpr int Triangle = 14;
constexpr int UserDefined = 17;
} // namespace InsertShapeIndex

namespace HolderHands {
// The order is that of the options and bitmaps in CreateHolderStyleWidgets, and MirroredInsert
// compares the builder's hand with the same numbers.
constexpr int Left = 0;
constexpr int Neutral = 1;
constexpr int Right = 2;
} // namespace HolderHands

constexpr int CuttingEdgeMeasurement = 0;
// Position of "O (other)" in the relief code menu. SetReliefAngleValue computes nothing for it,
// and ShowInsertWidgets shows the angle field for typing.
constexpr int OtherReliefAngle = 9;
// Position of "User defined" in the thickness code menu; with it the thickness is typed instead of
// taken from the code.
constexpr int UserDefinedThickness = 13;
constexpr int UndersidePosition = 1;
constexpr int RoundShankType = 1;
constexpr int CorneredSubtype = 1;
constexpr int RoundSubtype = 2;
constexpr double TriangleNoseAngle = 60.0;
// Label texts hold at most 132 characters.
constexpr std::size_t TurnLabelSize = 133;

// The holder styles in menu order by their letters; "User Defined" is the last, 21.
constexpr std::string_view HolderStyleLetters = "ABCDEFGHIJKLMNPQRSTUV";
// The 21 letters plus "User Defined". The letter O is left out, so N is 13 and P is 14.
constexpr int HolderStyleCount = 22;
constexpr int UserDefinedStyle = 21;

// The holder styles that can hold an insert shape ('*' for "User Defined")
// and the style taken when the current one cannot.
struct HolderStyleRow {
    // One character per style, looked up through HolderStyleOf; a letter missing from
    // HolderStyleLetters would offer no menu entry.
    std::string_view offered;
    // Has to be one of the offered letters. Otherwise OfferStyles would set a style that fails its
    // own test and replace it again on the next pass.
    char replacement;
};

constexpr HolderStyleRow StandardStyles = {"ABCDEFGIJKNRST*", 'A'};
constexpr HolderStyleRow Diamond80Styles = {"ABCDEFGIJKLMNRST*", 'A'};
constexpr HolderStyleRow Diamond55Styles = {"ABCDEFGIJKNPQRST*", 'A'};
constexpr HolderStyleRow PolygonStyles = {"ABCDEFGHIJKRSTUV*", 'A'};
constexpr HolderStyleRow RectangleStyles = {"BCDEFGIJKRST*", 'B'};
constexpr HolderStyleRow RoundStyles = {"ACDEFGIJK*", 'A'};
constexpr HolderStyleRow SquareStyles = {"BCDEFGIJKNRST*", 'B'};
constexpr HolderStyleRow TriangleStyles = {"ABCDEFGIJKNRSTU*", 'A'};
constexpr HolderStyleRow TrigonStyles = {"ABCDEFGIJKLRST*", 'A'};

// An ISO insert shape: its option, tool picture, radius IDs and holder styles.
struct InsertShapeEntry {
    const char* option;
    const char* picture;
    // The highest radius ID for the shape, handed on by DetermineMaximumRadiusIDNumber: 3 for the
    // triangle, 8 for the octagon, 1 for the round insert.
    int radiusIds;
    // OfferStyles dereferences this without a test, so a row needs it even for a hexagon, octagon
    // or pentagon, whose holder widgets are hidden.
    const HolderStyleRow* styles;
};

constexpr std::array<InsertShapeEntry, 18> InsertShapes = {{
    {"A (Parallelogram 85)", "turn_a_p85", 4, &StandardStyles},
    {"B (Parallelogram 82)", "turn_b_p82", 4, &StandardStyles},
    {"C (Diamond 80)", "turn_c_d80", 4, &Diamond80Styles},
    {"C (Diamond 100)", "turn_c_d100", 4, &StandardStyles},
    {"D (Diamond 55)", "turn_d_d55", 4, &Diamond55Styles},
    {"E (Diamond 75)", "turn_e_d75", 4, &StandardStyles},
    {"H (Hexagon 120)", "turn_h_h120", 6, &PolygonStyles},
    {"K (Parallelogram 55)", "turn_k_p55", 4, &StandardStyles},
    {"L (Rectangle)", "turn_l_r90", 4, &RectangleStyles},
    {"M (Diamond 86)", "turn_m_d86", 4, &StandardStyles},
    {"O (Octagon 135)", "turn_o_o135", 8, &PolygonStyles},
    {"P (Pentagon 108)", "turn_p_p108", 5, &PolygonStyles},
    {"R (Round)", "turn_r_round", 1, &RoundStyles},
    {"S (Square)", "turn_s_s90", 4, &SquareStyles},
    {"T (Triangle)", "turn_t_t60", 3, &TriangleStyles},
    {"V (Diamond 35)", "turn_v_d35", 4, &PolygonStyles},
    {"W (Trigon 80)", "turn_w_t80", 6, &TrigonStyles},
    {"X (User Defined)", "turn_x_user", 1, &StandardStyles},
}};

// An index outside the table, such as -1, falls back to the first row, so callers get a picture, a
// count and styles without a range test of their own.
const InsertShapeEntry& InsertShapeOf(int shape)
{
    return shape >= 0 && shape < static_cast<int>(InsertShapes.size()) ? InsertShapes[static_cast<std::size_t>(shape)]
                                                                       : InsertShapes[0];
}

// These shapes get the "cannot hold" picture and have their holder widgets hidden, whether or not
// a holder is in use.
bool HoldsNoHolder(int shape)
{
    return shape == InsertShapeIndex::H || shape == InsertShapeIndex::O || shape == InsertShapeIndex::P;
}

// The style index of a letter ('*' for "User Defined").
int HolderStyleOf(char letter)
{
    // '*' is not among the letters, so it needs its own case before the search. A letter that is
    // not found gives -1.
    if (letter == '*')
        return UserDefinedStyle;
    const std::size_t at = HolderStyleLetters.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool StyleOffered(const HolderStyleRow& row, int style)
{
    // Compares style indices, not letters, so '*' covers index 21. A style outside the menu
    // matches no entry and counts as not offered.
    for (char letter : row.offered)
        if (HolderStyleOf(letter) == style)
            return true;
    return false;
}

// How a style relates the orient angle to the holder angle:
// OA = HA - NA + offset with the nose angle, OA = HA + offset without.
struct HolderAngleRelation {
    bool nose;
    double offset;
};

// The style index is the row, so the table has to follow HolderStyleLetters, including the missing
// O. With a holder angle of 90 and a nose angle of 80, B-style gives an orient angle of 90 - 80 +
// 15 = 25, while C-style ignores the nose and gives 90 - 90 = 0.
HolderAngleRelation HolderRelationOf(int style)
{
    static constexpr std::array<HolderAngleRelation, 21> lettered = {{
        {true, 0.0},     // A
        {true, 15.0},    // B
        {false, -90.0},  // C
        {true, 45.0},    // D
        {true, 30.0},    // E
        {false, -90.0},  // F
        {true, 0.0},     // G
        {true, 17.5},    // H
        {false, -75.0},  // I
        {true, -3.0},    // J
        {false, -105.0}, // K
        {true, -5.0},    // L
        {true, 40.0},    // M
        {true, 27.0},    // N
        {true, 27.5},    // P
        {false, -72.5},  // Q
        {true, 15.0},    // R
        {true, 45.0},    // S
        {false, -60.0},  // T
        {false, -87.0},  // U
        {true, 17.5},    // V
    }};
    if (style >= 0 && style < static_cast<int>(lettered.size()))
        return lettered[static_cast<std::size_t>(style)];
    // Reached by "User Defined" and by an index outside the menu. For the user-defined style
    // ConvertAngle ignores this relation and uses the lock angle.
    return {false, -90.0};
}

// A right hand on the topside and a left hand on the underside see the insert mirrored.
bool MirroredInsert(int hand, int position)
{
    // A neutral hand fits neither case, so it is not mirrored on either side.
    return (hand == HolderHands::Right && position != UndersidePosition) ||
           (hand == HolderHands::Left && position == UndersidePosition);
}

double NormalizedAngle(double angle) { return TURN_g2d_normalize_angle(angle, 360.0, 0.001); }

// Index 0 with a round shank gives "turn_std_holder_a_rnd"; "User Defined" with another shank type
// gives "turn_std_holder_ud_sqr".
std::string HolderPictureOf(int style, int shankType)
{
    // After this test and the user-defined case, the letter lookup is reached only with 0 to 20,
    // the range of HolderStyleLetters.
    if (style < 0 || style >= HolderStyleCount)
        return "turn_holder_cannot_hold_insert";
    const std::string letter =
        style == UserDefinedStyle
            ? "ud"
            : std::string(1, static_cast<char>(HolderStyleLetters[static_cast<std::size_t>(style)] + ('a' - 'A')));
    return "turn_std_holder_" + letter + (shankType == RoundShankType ? "_rnd" : "_sqr");
}

// The format has to take exactly one double. snprintf cuts a text that is too long and still
// terminates it, so a huge value in "%f" shows just its first 132 characters.
void ShowNumberIn(Velkor::UICOMP_label* label, const char* format, double value)
{
    char text[TurnLabelSize];
    std::snprintf(text, sizeof(text), format, value);
    label->set_label(text);
}

using TurnBuilder = Velkor::CamBuilder::TurnToolBuilder;

} // namespace

Velkor::CamBuilder::TurnToolBuilder* TurnTool::GetTurnToolBuilder() const
{
    // Asked for on each call instead of being kept in a member. The callers test the result for
    // null before they use it.
    return ObjectAs<TurnBuilder>(GetBuilder(), Velkor::CamBuilder::TurnToolBuilderClassId);
}

bool TurnTool::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, TurnToolBuilderOperation,
                                            Velkor::CamBuilder::TurnToolBuilderClassId);
}

// ---- init -----------------------------------------------------------------------

void TurnTool::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder, a cutter or the insert position widget the dialog stays uninitialized, as
    // this return comes before SetInitialized.
    TurnBuilder* builder = GetTurnToolBuilder();
    if (!builder || !GetCutter() || !m_insertPosition)
        return;
    // ApplyOfferedChoices does nothing until the shape, measurement, style and hand widgets all
    // exist, so the three creating steps come first.
    CreateInsertWidgets(builder);
    CreateCodeWidgets(builder);
    CreateHolderStyleWidgets(builder);
    // The pictures show the style the insert can take.
    ApplyOfferedChoices();
    // Sets the limit for the stored shape; a later change of shape passes its own limit on through
    // ChangeShape.
    builder->GetTrackingBuilder()->SetMaximumRadiusIDNumber(DetermineMaximumRadiusIDNumber());
    SetToolPixmap();
    SetHolderPixmap();
    SetInitialized(true);
}

void TurnTool::CreateInsertWidgets(TurnBuilder* builder)
{
    // The menu texts come from InsertShapes itself, so a menu value can be used directly as a row
    // of the table.
    std::array<const char*, InsertShapes.size()> shapes{};
    for (std::size_t i = 0; i < InsertShapes.size(); ++i)
        shapes[i] = InsertShapes[i].option;
    set_m_insertShape(MakeBoundEnum("ISO Insert Shape", static_cast<int>(shapes.size()), shapes.data(), nullptr,
                                    builder, "insert_shape"));
    set_m_noseRadius(MakeField("(R) Nose Radius", builder->GetNoseRadiusBuilder()));
    set_m_noseAngle(MakeField("Nose Angle", builder->GetNoseAngleBuilder()));
    set_m_noseAngleLabel(Velkor::UICOMP_labelFactory::Create("Nose Angle", ""));
    set_m_noseAngleValueLabel(Velkor::UICOMP_labelFactory::Create("", ""));
    // The field and the two labels stand for the same angle. The dialog item receives the group,
    // and ShowInsertWidgets decides which members are seen.
    Velkor::UICOMP* noseAngle[] = {m_noseAngle, m_noseAngleLabel, m_noseAngleValueLabel};
    set_m_noseAngleGroup(Velkor::UICOMP_groupFactory::Create("", 3, noseAngle));
    m_noseAngleValueLabel->ask_dialog_layout().set_top_attachment(nullptr);
    m_noseAngleValueLabel->ask_dialog_layout().set_right_attachment(nullptr);
    if (builder->GetInsertShape() == InsertShapeIndex::Triangle)
        m_noseAngle->SetValue(TriangleNoseAngle);
    // Reads the shape menu and writes to the field and the value label, so all of them have to
    // exist by now.
    SetNoseAngleValue();
    // The order gives the values their meaning: 0 is the edge length, which stays available for
    // all shapes, and 1 and 2 are the circle measurements that OfferMeasurements can hide. The
    // labels in SetSizeLabel follow the same order.
    static constexpr const char* measurements[] = {"Cutting Edge", "Inscribed Circle (IC)", "ANSI (IC)"};
    set_m_sizeOption(MakeBoundEnum("Measurement", 3, measurements, nullptr, builder, "size_option"));
    set_m_size(MakeField("Length", builder->GetSizeBuilder()));
    SetSizeLabel();
    set_m_buttonDiameter(MakeField("(BD) Button Diameter", builder->GetButtonDiameterBuilder()));
    set_m_holderControlWidth(MakeField("(HW) Holder Control Width", builder->GetHolderControlWidthBuilder()));
    set_m_holderControlAngle(MakeField("(HA) Holder Control Angle", builder->GetHolderControlAngleBuilder()));
}

void TurnTool::CreateCodeWidgets(TurnBuilder* builder)
{
    static constexpr const char* reliefCodes[] = {"A (3)",  "B (5)",  "C (7)", "D (15)", "E (20)",
                                                  "F (25)", "G (30)", "N (0)", "P (11)", "O (other)"};
    set_m_reliefAngleType(MakeBoundEnum("##01Relief Angle", 10, reliefCodes, nullptr, builder, "relief_angle_type"));
    set_m_reliefAngle(MakeField("", builder->GetReliefAngleBuilder()));
    // Writes the angle of the stored code at once, so the menu and the field have to be created
    // before this call.
    SetReliefAngleValue();
    static constexpr const char* thicknessCodes[] = {"01", "T1", "02", "T2", "03", "T3", "04",
                                                     "05", "06", "07", "09", "11", "12", "User defined"};
    set_m_thicknessType(MakeBoundEnum("Thickness Code", 14, thicknessCodes, nullptr, builder, "thickness_type"));
    set_m_thicknessDistanceLabel(Velkor::UICOMP_labelFactory::Create("Thickness", ""));
    set_m_thicknessValueLabel(Velkor::UICOMP_labelFactory::Create("", ""));
    m_thicknessValueLabel->ask_dialog_layout().set_top_attachment(m_thicknessType);
    m_thicknessValueLabel->ask_dialog_layout().set_right_attachment(nullptr);
    // Shows the stored thickness without computing it from the code again; update() calls
    // SetThicknessValue for that when the code changes.
    ShowNumberIn(m_thicknessValueLabel, "%f", builder->GetThicknessBuilder()->GetValue());
    set_m_thickness(MakeField("Thickness", builder->GetThicknessBuilder()));
}

void TurnTool::CreateHolderStyleWidgets(TurnBuilder* builder)
{
    // choices holds pointers into these strings, so a string must not change after its c_str() is
    // taken, and the array has to live until the menu has been made. Index 14, for example,
    // becomes "P-Style".
    std::array<std::string, HolderStyleCount> styles;
    std::array<const char*, HolderStyleCount> choices{};
    for (int i = 0; i < HolderStyleCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        styles[at] = i == UserDefinedStyle ? "User Defined" : std::string(1, HolderStyleLetters[at]) + "-Style";
        choices[at] = styles[at].c_str();
    }
    set_m_holderStyle(MakeBoundEnum("Style", HolderStyleCount, choices.data(), nullptr, builder, "holder_style"));
    static constexpr const char* hands[] = {"##08Left", "##01Neutral", "##08Right"};
    static constexpr const char* handBitmaps[] = {"turn_holder_hand_left", "turn_holder_hand_neutral",
                                                  "turn_holder_hand_right"};
    // A stored hand beyond the three shows as it is, so that the neutral-only
    // styles, which move only a left or right hand, leave it the builder's.
    Velkor::UICOMP_enum* hand = Velkor::UICOMP_enumFactory::Create("Hand", 3, hands);
    hand->set_bitmaps(3, handBitmaps);
    BindShowingAnyHeld(hand, builder, "holder_hand");
    set_m_holderHand(hand);
}

// ---- values and pictures --------------------------------------------------------------

void TurnTool::SetNoseAngleValue()
{
    // Writes an angle only for shapes that fix one. -1 stands for a missing shape menu, a round
    // insert has no nose, and a user-defined insert keeps the angle that was typed.
    TurnBuilder* builder = GetTurnToolBuilder();
    const int shape = m_insertShape ? m_insertShape->ask_value() : -1;
    if (!builder || shape < 0 || shape == InsertShapeIndex::Round || shape >= InsertShapeIndex::UserDefined)
        return;
    WriteComputedValue(builder->GetNoseAngleBuilder(), m_noseAngle, builder->GetNoseAngleOfShape(shape));
    // Shows what the builder holds after the write, not the computed number, so the label agrees
    // with the value the angle conversions read.
    ShowNumberIn(m_noseAngleValueLabel, "%5.1f", builder->GetNoseAngleBuilder()->GetValue());
}

void TurnTool::SetSizeLabel()
{
    if (!m_size || !m_sizeOption)
        return;
    static constexpr const char* labels[] = {"Length", "Diameter", "64ths"};
    const int measurement = m_sizeOption->ask_value();
    // Values other than 1 and 2 take "Length", which also keeps the index inside the array.
    m_size->SetLabel(measurement == 1 || measurement == 2 ? labels[measurement] : labels[0]);
}

void TurnTool::SetReliefAngleValue()
{
    TurnBuilder* builder = GetTurnToolBuilder();
    // A missing menu counts as "other", so the stored angle is not overwritten when the code is
    // unknown.
    const int code = m_reliefAngleType ? m_reliefAngleType->ask_value() : OtherReliefAngle;
    if (!builder || code == OtherReliefAngle)
        return;
    WriteComputedValue(builder->GetReliefAngleBuilder(), m_reliefAngle, builder->GetReliefAngleOfType(code));
}

void TurnTool::SetThicknessValue()
{
    TurnBuilder* builder = GetTurnToolBuilder();
    // As with the relief angle, a missing menu counts as user defined and leaves the stored
    // thickness alone.
    const int code = m_thicknessType ? m_thicknessType->ask_value() : UserDefinedThickness;
    if (!builder || code == UserDefinedThickness)
        return;
    WriteComputedValue(builder->GetThicknessBuilder(), m_thickness, builder->GetThicknessOfType(code));
    ShowNumberIn(m_thicknessValueLabel, "%f", builder->GetThicknessBuilder()->GetValue());
}

void TurnTool::SetToolPixmap()
{
    if (GetPixmap() && m_insertShape)
        GetPixmap()->set_image(InsertShapeOf(m_insertShape->ask_value()).picture);
}

void TurnTool::SetHolderPixmap()
{
    if (!m_holderPixmap || !m_insertShape || !m_holderStyle)
        return;
    const int shape = m_insertShape->ask_value();
    // Without a shank type widget 0 is taken, which HolderPictureOf shows as a square shank.
    const int shank = m_holderShankType ? m_holderShankType->ask_value() : 0;
    // The string from HolderPictureOf lives until the end of this statement, so its c_str() is
    // valid during the call but must not be moved into a variable that outlasts it.
    m_holderPixmap->set_image(HoldsNoHolder(shape) ? "turn_holder_cannot_hold_insert"
                                                   : HolderPictureOf(m_holderStyle->ask_value(), shank).c_str());
}

int TurnTool::DetermineMaximumRadiusIDNumber()
{
    // Without a shape menu the first row's count, 4, is returned.
    return m_insertShape ? InsertShapeOf(m_insertShape->ask_value()).radiusIds : InsertShapeOf(0).radiusIds;
}

UI_CUTTER_turn_holder_hand_options_t TurnTool::GetHolderHandOptions()
{
    const int style = m_holderStyle ? m_holderStyle->ask_value() : 0;
    const int shape = m_insertShape ? m_insertShape->ask_value() : 0;
    // H, M and P take a neutral holder with any insert, D only with a round one; D-style with a
    // square insert still offers left and right. A missing widget counts as index 0, which leaves
    // left and right open.
    const bool neutralOnly = style == HolderStyleOf('H') || style == HolderStyleOf('M') ||
                             style == HolderStyleOf('P') ||
                             (style == HolderStyleOf('D') && shape == InsertShapeIndex::Round);
    return neutralOnly ? UI_CUTTER_turn_holder_neutral : UI_CUTTER_turn_holder_left_right;
}

// ---- angles ---------------------------------------------------------------------------

bool TurnTool::ConvertsAngles(TurnBuilder* builder, int style) const
{
    return builder->GetHolderUse() && (style != UserDefinedStyle || builder->GetHolderLock());
}

// OA = HA - NA + offset (or HA + offset) one way, its inverse the other;
// a mirrored insert reflects the result about the input angle.
void TurnTool::ConvertAngle(bool toOrient)
{
    TurnBuilder* builder = GetTurnToolBuilder();
    if (!builder || !ConvertsAngles(builder, builder->GetHolderStyle()))
        return;
    Velkor::CamBuilder::InheritableDoubleBuilder* from =
        toOrient ? builder->GetHolderAngleBuilder() : builder->GetOrientAngleBuilder();
    const double input = from->GetValue();
    const double noseAngle = builder->GetNoseAngleBuilder()->GetValue();
    const int style = builder->GetHolderStyle();
    // One formula serves both directions. With B-style and a nose angle of 80, a holder angle of
    // 90 gives 90 + (15 - 80) = 25; the way back, with sign -1, gives 25 + 65 = 90.
    const double sign = toOrient ? 1.0 : -1.0;
    double result = input;
    // For a round insert the angle passes through unchanged: offset, lock angle and mirroring are
    // all skipped.
    if (builder->GetInsertShape() != InsertShapeIndex::Round) {
        const HolderAngleRelation relation = HolderRelationOf(style);
        // The lock angle takes the place of the table for a user-defined style: 65 turns a holder
        // angle of 90 into 25, and 25 back into 90.
        result = style == UserDefinedStyle ? input - sign * m_lockAngle
                                           : input + sign * (relation.offset - (relation.nose ? noseAngle : 0.0));
        // With holder angle 90 and nose angle 80, a plain result of 25 becomes 180 - 25 - 80 = 75.
        // Back from 75 the plain step gives 140, and 150 - 140 + 80 is 90 again. Without the sign
        // on the nose angle the two directions would not be inverse.
        if (MirroredInsert(builder->GetHolderHand(), builder->GetInsertPosition()))
            result = 2.0 * input - result - sign * noseAngle;
    }
    ShowConvertedAngle(toOrient, result);
}

void TurnTool::ConvertOrientAngle() { ConvertAngle(true); }

void TurnTool::ConvertHolderAngle() { ConvertAngle(false); }

// The angle between holder and insert that a user-defined style keeps.
void TurnTool::TakeLockAngle()
{
    TurnBuilder* builder = GetTurnToolBuilder();
    // With the holder off no new angle is taken and the previous lock angle stays.
    if (!builder || !builder->GetHolderUse())
        return;
    const double holderAngle = builder->GetHolderAngleBuilder()->GetValue();
    const double noseAngle = builder->GetNoseAngleBuilder()->GetValue();
    double orientAngle = builder->GetOrientAngleBuilder()->GetValue();
    // Undoes the mirroring before the difference is taken, because ConvertAngle mirrors again
    // after applying the lock angle. Holder 90, orient 75 and nose 80 give 180 - 75 - 80 = 25, and
    // so a lock angle of 65.
    if (MirroredInsert(builder->GetHolderHand(), builder->GetInsertPosition()))
        orientAngle = NormalizedAngle(2.0 * holderAngle - orientAngle - noseAngle);
    set_m_lockAngle(holderAngle - orientAngle);
}

// ---- visibility -------------------------------------------------------------------------

bool TurnTool::OfferStyles()
{
    const HolderStyleRow& row = *InsertShapeOf(m_insertShape->ask_value()).styles;
    for (int style = 0; style < HolderStyleCount; ++style)
        m_holderStyle->set_option_visibility(style, StyleOffered(row, style));
    if (StyleOffered(row, m_holderStyle->ask_value()))
        return false;
    // An A-style holder meeting a rectangular insert ends here: RectangleStyles lacks A, so the
    // style becomes B. Returning true tells ApplyOfferedChoices to redraw the holder picture.
    m_holderStyle->set_value(HolderStyleOf(row.replacement));
    return true;
}

void TurnTool::OfferHands()
{
    // Depends on the value of the style menu, so OfferStyles has to run first; a replaced style
    // can change which hands are allowed.
    const bool neutralOnly = GetHolderHandOptions() == UI_CUTTER_turn_holder_neutral;
    m_holderHand->set_option_visibility(HolderHands::Left, !neutralOnly);
    m_holderHand->set_option_visibility(HolderHands::Neutral, neutralOnly);
    m_holderHand->set_option_visibility(HolderHands::Right, !neutralOnly);
    // Only a left or right hand moves: a stored code beyond the three stays the builder's.
    const int hand = m_holderHand->ask_value();
    if (neutralOnly && (hand == HolderHands::Left || hand == HolderHands::Right))
        m_holderHand->set_value(HolderHands::Neutral);
    else if (!neutralOnly && hand == HolderHands::Neutral)
        m_holderHand->set_value(HolderHands::Left);
}

void TurnTool::OfferMeasurements()
{
    const int shape = m_insertShape->ask_value();
    // The parallelograms and the rectangle are measured by their cutting edge alone.
    const bool edgeOnly = shape == InsertShapeIndex::A || shape == InsertShapeIndex::B ||
                          shape == InsertShapeIndex::K || shape == InsertShapeIndex::L;
    for (int measurement : {1, 2})
        m_sizeOption->set_option_visibility(measurement, !edgeOnly);
    if (!edgeOnly || m_sizeOption->ask_value() == CuttingEdgeMeasurement)
        return;
    // The measurement in force has just been hidden, so it goes back to the cutting edge. The
    // label is set again because the field may still read "Diameter" or "64ths".
    m_sizeOption->set_value(CuttingEdgeMeasurement);
    SetSizeLabel();
}

void TurnTool::ApplyOfferedChoices()
{
    // Called from implement_init, update and SetVisibilities. Repeating it with the same shape
    // replaces nothing, since the first pass leaves allowed values behind.
    if (!m_insertShape || !m_holderStyle || !m_holderHand || !m_sizeOption)
        return;
    if (OfferStyles())
        SetHolderPixmap();
    OfferHands();
    OfferMeasurements();
}

void TurnTool::ShowInsertWidgets(int shape)
{
    const bool round = shape == InsertShapeIndex::Round;
    const bool userDefined = shape == InsertShapeIndex::UserDefined;
    m_noseRadius->set_visibility(!round);
    // Only a user-defined insert has a nose angle to type. The other cornered shapes show it as a
    // pair of labels, and a round insert shows neither.
    m_noseAngle->set_visibility(!round && userDefined);
    m_noseAngleLabel->set_visibility(!round && !userDefined);
    m_noseAngleValueLabel->set_visibility(!round && !userDefined);
    m_sizeOption->set_visibility(!round);
    m_size->set_visibility(!round);
    // These three describe a round insert and appear where the nose radius and size are hidden.
    for (Velkor::UICOMP* control :
         {static_cast<Velkor::UICOMP*>(m_buttonDiameter), static_cast<Velkor::UICOMP*>(m_holderControlWidth),
          static_cast<Velkor::UICOMP*>(m_holderControlAngle)})
        control->set_visibility(round);
    m_reliefAngle->set_visibility(m_reliefAngleType->ask_value() == OtherReliefAngle);
    const bool freeThickness = m_thicknessType->ask_value() == UserDefinedThickness;
    m_thicknessDistanceLabel->set_visibility(!freeThickness);
    m_thicknessValueLabel->set_visibility(!freeThickness);
    if (m_thickness)
        m_thickness->set_visibility(freeThickness);
}

void TurnTool::ShowHolderWidgets(int shape, bool holderUse)
{
    const bool holdable = !HoldsNoHolder(shape);
    const bool shown = holdable && holderUse;
    // A hexagon, octagon or pentagon keeps the picture even with the holder off, since it then
    // says that the insert cannot be held. For other shapes the picture goes with the holder.
    m_holderPixmap->set_visibility(!holdable || holderUse);
    Velkor::UICOMP* holderWidgets[] = {m_holderStyle,  m_holderHand,        m_holderShankType, m_holderLength,
                                       m_holderWidth,  m_holderShankWidth,  m_holderShankLine, m_holderDescription,
                                       m_holderLibref, m_holderRetrieveBtn, m_holderExportBtn};
    for (Velkor::UICOMP* widget : holderWidgets)
        if (widget)
            widget->set_visibility(shown);
    // The lock matters only for a user-defined style, the one case in which ConvertsAngles asks
    // for it.
    m_lockHolder->set_visibility(shown && m_holderStyle->ask_value() == UserDefinedStyle);
}

void TurnTool::SetVisibilities()
{
    TurnBuilder* builder = GetTurnToolBuilder();
    if (builder && m_insertShape && m_holderStyle) {
        const int shape = m_insertShape->ask_value();
        ShowInsertWidgets(shape);
        // Has to come before ShowHolderWidgets, which reads the style to decide on the lock widget
        // and must see a replaced one.
        ApplyOfferedChoices();
        ShowHolderWidgets(shape, builder->GetHolderUse());
    }
    // Runs even when the builder or a widget is missing, so the base class still sets its own
    // visibilities.
    TurningTool::SetVisibilities();
}

// ---- items ------------------------------------------------------------------------

LayerComponents TurnTool::DialogComponents(int code)
{
    using namespace TurnItems;
    // An item lists all its variants, such as the thickness labels and the thickness field;
    // visibility, not this mapping, picks the ones shown. Ids not handled here go to
    // HolderComponents.
    switch (code) {
    case InsertShape:
        return LayerComponents::Of({m_insertShape});
    case NoseAngle:
        return LayerComponents::Of({m_noseAngleGroup});
    case NoseRadius:
        return LayerComponents::Of({m_noseRadius});
    case ButtonDiameter:
        return LayerComponents::Of({m_buttonDiameter});
    case HolderControlAngle:
        return LayerComponents::Of({m_holderControlAngle});
    case HolderControlWidth:
        return LayerComponents::Of({m_holderControlWidth});
    case Size:
        return LayerComponents::Of({m_sizeOption, m_size});
    case TurnItems::Thickness:
        return LayerComponents::Of({m_thicknessType, m_thicknessDistanceLabel, m_thicknessValueLabel, m_thickness});
    case ReliefAngle:
        return LayerComponents::Of({m_reliefAngleType, m_reliefAngle});
    case Style:
        return LayerComponents::Of({m_holderStyle});
    default:
        return HolderComponents(code);
    }
}

// ---- events -------------------------------------------------------------------------

void TurnTool::ChangeShape()
{
    SetToolPixmap();
    SetHolderPixmap();
    // Has to come before ConvertHolderAngle, which reads the nose angle from the builder. With
    // B-style and an orient angle of 25, a new nose angle of 55 gives a holder angle of 65, where
    // the old 80 would still give 90.
    SetNoseAngleValue();
    ConvertHolderAngle();
    SetToolSubtype(m_insertShape->ask_value() == InsertShapeIndex::Round ? RoundSubtype : CorneredSubtype);
    LimitRadiusIds(DetermineMaximumRadiusIDNumber());
}

// The style, hand and measurement the new values allow are set first, so
// that the angles are converted with what the builder will keep.
Velkor::OM::UpdateResult TurnTool::update()
{
    TurnBuilder* builder = GetTurnToolBuilder();
    if (!builder || !m_insertShape)
        return TurningTool::update();
    ApplyOfferedChoices();
    if (m_insertShape->ask_event())
        ChangeShape();
    // A change to any of these keeps the orient angle and moves the holder angle to match.
    for (Velkor::UICOMP* angleSource :
         {static_cast<Velkor::UICOMP*>(m_insertPosition), static_cast<Velkor::UICOMP*>(m_orientAngle),
          static_cast<Velkor::UICOMP*>(m_noseAngle)})
        if (angleSource && angleSource->ask_event())
            ConvertHolderAngle();
    if (m_sizeOption->ask_event())
        SetSizeLabel();
    if (m_reliefAngleType->ask_event())
        SetReliefAngleValue();
    if (m_thicknessType->ask_event())
        SetThicknessValue();
    // The one event here that converts the other way: an edited holder angle determines the orient
    // angle.
    if (m_holderAngle && m_holderAngle->ask_event())
        ConvertOrientAngle();
    // Converts only when the holder is switched on. While it is off ConvertAngle does nothing, so
    // the holder angle may no longer match the orient angle.
    if (m_useHolder && m_useHolder->ask_event() && builder->GetHolderUse())
        ConvertHolderAngle();
    if (m_holderStyle->ask_event()) {
        SetHolderPixmap();
        ConvertHolderAngle();
    }
    // Takes the difference from the angles the builder holds at this moment; ConvertAngle then
    // keeps it for a user-defined style.
    if (m_lockHolder && m_lockHolder->ask_event())
        TakeLockAngle();
    if (m_holderHand->ask_event())
        ConvertHolderAngle();
    if (m_holderShankType && m_holderShankType->ask_event())
        SetHolderPixmap();
    return TurningTool::update();
}

} // namespace Velkor::CamUI
