/*
 * Builds the fields that the drilling tool dialogs share and answers the host's item codes with
 * them. A table ties each dialog class to the operation that makes its builder, to its picture and
 * to a flag for items of its own; CreateBuilder, InitDrillKind and DrillComponents look their row
 * up by the dialog's class id. An item code is tried against the kind's own items where there are
 * such, then against the drill fields, and last against MillingTool. The fields hang on the
 * builder, so a drill builder must stand before implement_init can make them.
 */
#include "tools/CamUI_DrillTool.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_DrillBackSpotfacingTool.hxx"
#include "tools/CamUI_DrillBoreTool.hxx"
#include "tools/CamUI_DrillBurnishingTool.hxx"
#include "tools/CamUI_DrillCenterBellTool.hxx"
#include "tools/CamUI_DrillCounterboreTool.hxx"
#include "tools/CamUI_DrillCtskTool.hxx"
#include "tools/CamUI_DrillReamerTool.hxx"
#include "tools/CamUI_DrillSpotdrillTool.hxx"
#include "tools/CamUI_DrillSpotfaceTool.hxx"
#include "tools/CamUI_DrillStdTool.hxx"
#include "tools/CamUI_DrillStepTool.hxx"
#include "tools/CamUI_DrillTapTool.hxx"
#include "tools/CamUI_DrillThreadMillTool.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {

namespace DrillItems {
constexpr int CornerRadius = 8014;
constexpr int PointAngle = 8015;
constexpr int XOffset = 8028;
constexpr int YZOffset = 8029;
constexpr int TipDiameter = 8037;
constexpr int TipLength = 8038;
constexpr int IncludedAngle = 8039;
constexpr int Designation = 8042;
constexpr int Pilot = 8043;
constexpr int TaperDiameterDistance = 8046;
constexpr int Pitch = 8047;
// The item of a kind without items of its own.
constexpr int NoOwnItem = -4711;
} // namespace DrillItems

// A drilling tool kind: the operation of "CAM.NCGroupCollection" that makes
// its builder, its picture, and whether it has items of its own.
struct DrillKind {
    const int* classId;
    int builderOperation;
    const char* picture;
    bool ownItems;
};

// The class ids are held by address and read only when KindOf compares them, so the table does not
// depend on their values at the time it is set up itself.
const DrillKind drillKinds[] = {
    {&DrillStdToolClassId, 44, "drillingtool_diagram", false},
    {&DrillCenterBellToolClassId, 52, "center3_drill_schema", true},
    {&DrillCounterboreToolClassId, 53, "counter_bor2_schema", false},
    {&DrillCtskToolClassId, 54, "counter_sink2_schema", false},
    {&DrillReamerToolClassId, 55, "machine_reamer2_schema", false},
    {&DrillSpotdrillToolClassId, 56, "spot2_drill_schema", false},
    {&DrillSpotfaceToolClassId, 57, "spot_face_schema.bmp", false},
    {&DrillStepToolClassId, 58, "step2_drill_schema", true},
    {&DrillTapToolClassId, 59, "tapping2_schema", true},
    {&DrillThreadMillToolClassId, 60, "thread2_mill_schema", true},
    {&DrillBurnishingToolClassId, 61, "drillingtool_diagram", false},
    {&DrillBackSpotfacingToolClassId, 62, "drillingtool_diagram", false},
    {&DrillBoreToolClassId, 63, "boring_tool", false},
};

// Compares the exact class id, so a class without a row, DrillTool itself among them, gets null,
// and each caller has to deal with that.
const DrillKind* KindOf(const Velkor::OM::Object* dialog)
{
    for (const DrillKind& kind : drillKinds)
        if (dialog->GetClassId() == *kind.classId)
            return &kind;
    return nullptr;
}

using DrillBuilder = Velkor::CamBuilder::DrillToolBuilder;
using DoubleBuilder = Velkor::CamBuilder::InheritableDoubleBuilder;

// A drill field: where the dialog keeps it, its label (translated), its
// builder, and the item without which it is not made (0: always made).
struct DrillField {
    // Pointers to members let one loop make every field: the setter is called on the dialog, the
    // getter on its builder.
    void (DrillTool::*store)(InheritableDouble*);
    const char* label;
    DoubleBuilder* (DrillBuilder::*builder)();
    int neededItem;
};

} // namespace

// ---- init -----------------------------------------------------------------------

void DrillTool::implement_init(Velkor::OM::MethodicObject*)
{
    // The point angle is the first field stored, so a set one means the fields were made already
    // and a second call must not replace them. Without a drill builder or m_paramObject nothing is
    // made, and the dialog is not marked as initialized here.
    DrillBuilder* builder = GetDrillBuilder();
    if (m_tlPointAng || !builder || !m_paramObject)
        return;
    // The fields stand in two tables because the designation, a string rather than an inheritable
    // double, is made between the tip diameter and the taper diameter distance.
    static constexpr DrillField beforeDesignation[] = {
        {&DrillTool::set_m_tlPointAng, "(PA) Point Angle", &DrillBuilder::GetTLPointAngBuilder, 0},
        {&DrillTool::set_m_tlCor1Rad, "(CR) Corner Radius", &DrillBuilder::GetTLCor1RadBuilder, 0},
        {&DrillTool::set_m_tlXOffset, "X Offset", &DrillBuilder::GetTLXOffsetBuilder, 0},
        {&DrillTool::set_m_tlYZOffset, "Y/Z Offset", &DrillBuilder::GetTLYZOffsetBuilder, 0},
        {&DrillTool::set_m_tlPilotDia, "(PD) Pilot Diameter", &DrillBuilder::GetTLPilotDiaBuilder, DrillItems::Pilot},
        {&DrillTool::set_m_tlPilotLength, "(PL) Pilot Length", &DrillBuilder::GetTLPilotLengthBuilder,
         DrillItems::Pilot},
        {&DrillTool::set_m_tlTipLength, "(TL) Tip Length", &DrillBuilder::GetTLTipLengthBuilder, DrillItems::TipLength},
        {&DrillTool::set_m_tlIncludedAng, "(IA) Included Angle", &DrillBuilder::GetTLIncludedAngBuilder, 0},
        {&DrillTool::set_m_tlTipDiameter, "(TD)Tip Diameter", &DrillBuilder::GetTLTipDiameterBuilder, 0},
    };
    static constexpr DrillField afterDesignation[] = {
        {&DrillTool::set_m_tlTaperDiaDist, "(TDD) Taper Diameter Distance", &DrillBuilder::GetTLTaperDiaDistBuilder, 0},
        {&DrillTool::set_m_tlPitch, "(P) Pitch", &DrillBuilder::GetTLPitchBuilder, 0},
    };
    // A neededItem of 0 skips the presence test. The two pilot fields name item 8043: when the
    // dialog lacks that item, neither is made and both members keep their null.
    auto make = [this, builder](const DrillField& field) {
        if (!field.neededItem || IsItemPresent(field.neededItem))
            (this->*field.store)(KindField(field.label, (builder->*field.builder)()));
    };
    for (const DrillField& field : beforeDesignation)
        make(field);
    // The designation does not go through KindField: it takes its starting text from the builder
    // here and is tied to it by property name on the next line.
    set_m_tlDesignation(Velkor::UICOMP_stringFactory::Create(nat110("Designation"), builder->GetTLDesignation()));
    m_tlDesignation->set_parent_builder(builder, "tl_designation");
    for (const DrillField& field : afterDesignation)
        make(field);
    SetInitialized(true);
}

// The label is translated here, so callers pass the untranslated text. The cast is there because
// the factory takes a plain char*.
InheritableDouble* DrillTool::KindField(const char* label, DoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(nat110(label)), builder);
}

// GetKindBuilder casts this result with static_cast, which checks nothing, so the class test here
// is what stops a builder of another class from being used as the wrong type.
Velkor::JAX_BUILDER* DrillTool::BuilderOfClass(int classId) const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, classId) ? builder : nullptr;
}

DrillBuilder* DrillTool::GetDrillBuilder() const
{
    return GetKindBuilder<DrillBuilder>(Velkor::CamBuilder::DrillToolBuilderClassId);
}

// A class without a row in the table fails just as a missing builder does. A dialog without a
// picture widget still succeeds.
bool DrillTool::InitDrillKind()
{
    const DrillKind* kind = KindOf(this);
    if (!GetDrillBuilder() || !kind)
        return false;
    if (Velkor::UICOMP_label* picture = GetPixmap())
        picture->set_image(kind->picture);
    return true;
}

bool DrillTool::CreateBuilder()
{
    // A thread mill dialog, for example, finds its row and makes its builder with operation 60; a
    // class without a row is left to MillingTool.
    const DrillKind* kind = KindOf(this);
    return kind ? CreateToolBuilder(kind->builderOperation) : MillingTool::CreateBuilder();
}

// The builder is not asked for its value here, so the caller must pass in `held` the value the
// builder has, or a refused write would put a wrong choice back on show.
bool DrillTool::WriteKindChoice(const char* interfaceName, int operation, Velkor::UICOMP_enum* choice, int held)
{
    return WrittenOrShowingHeld(
        this,
        [&] { return Journalled(interfaceName)->Call(operation, {OM_ask_object_tag(GetBuilder()), choice->ask_value()}); },
        [&] { choice->set_value(held); });
}

// ---- items ------------------------------------------------------------------------

LayerComponents DrillTool::DrillComponents(int code)
{
    // The two empty answers differ: {} leaves the code to the next class down, while None() claims
    // the code and answers it with no widgets.
    switch (code) {
    case DrillItems::CornerRadius: return LayerComponents::Of({m_tlCor1Rad});
    case DrillItems::PointAngle: return LayerComponents::Of({m_tlPointAng});
    case DrillItems::XOffset: return LayerComponents::Of({m_tlXOffset});
    case DrillItems::YZOffset: return LayerComponents::Of({m_tlYZOffset});
    case DrillItems::TipDiameter: return LayerComponents::Of({m_tlTipDiameter});
    case DrillItems::TipLength: return LayerComponents::Of({m_tlTipLength});
    case DrillItems::IncludedAngle: return LayerComponents::Of({m_tlIncludedAng});
    case DrillItems::Designation: return LayerComponents::Of({m_tlDesignation});
    case DrillItems::Pilot: return LayerComponents::Of({m_tlPilotDia, m_tlPilotLength});
    case DrillItems::TaperDiameterDistance: return LayerComponents::Of({m_tlTaperDiaDist});
    case DrillItems::Pitch: return LayerComponents::Of({m_tlPitch});
    case DrillItems::NoOwnItem: {
        // The kinds without items of their own answer it with nothing.
        const DrillKind* kind = KindOf(this);
        // A reamer has ownItems false and so claims -4711 with no widgets; a step drill has it
        // true, and the code passes on to MillingTool.
        if (!kind || kind->ownItems)
            return {};
        return LayerComponents::None();
    }
    default: return {};
    }
}

int DrillTool::GetComponentCount(int code)
{
    // The own flag decides, not the count: a claimed code with no widgets must answer its own
    // count and not fall through to MillingTool. GetComponents works from the same DrillComponents
    // answer, which keeps count and widgets in agreement.
    const LayerComponents layer = DrillComponents(code);
    return layer.own ? layer.Count() : MillingTool::GetComponentCount(code);
}

void DrillTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(DrillComponents(code), components, count))
        MillingTool::GetComponents(code, itemIndex, components, count);
}

// The call below names DrillTool on purpose: an unqualified one would dispatch to the kind's
// override, which could lead straight back here without end.
int DrillTool::KindComponentCount(int code, const std::vector<ItemPlacement>& items)
{
    const LayerComponents layer = Placed(items, code);
    return layer.own ? layer.Count() : DrillTool::GetComponentCount(code);
}

void DrillTool::KindComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count,
                               const std::vector<ItemPlacement>& items)
{
    if (!AnswerLayer(Placed(items, code), components, count))
        DrillTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
