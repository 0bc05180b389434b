/*
 * Builds and serves the widgets of the cutting parameters dialog of a teach-mode profile move.
 * implement_init takes the clearance, stock, tolerance and corner parts from the move builder and
 * makes the widgets of an item when its id stands in the dialog's item list. CuttingComponents
 * maps an item id to its widgets; the count and the fetch both answer from that map and leave
 * other ids to Cstd. The picture of a focused field is found by climbing from the focused widget
 * to one this dialog owns. Widgets of absent items stay unset, so the picture and sensitivity code
 * tests them for null.
 */
#include "turning/CamUI_TeachmodeProfileCutting.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TeachmodeProfileBuilder.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

namespace {

// A clearance angle field bound to its property of the cutter clearance builder.
Velkor::UICOMP_double* TeachmodeCuttingAngle(const char* label, Velkor::CamBuilder::TurnValuesBuilder* clearance,
                                             const char* property)
{
    // The field opens with the value read from the builder's property and is then tied to the same
    // property name, so both uses must name one property.
    auto* field = Velkor::UICOMP_doubleFactory::Create(
        label, Velkor::CamBuilder::DoubleProperty(*clearance, property, 0.0), 0);
    field->set_parent_builder(clearance, property);
    return field;
}

// The factory gets the amount builder itself, so no property name is needed here as it is for the
// angles. Callers pass string literals as the label; the cast drops their const for the factory's
// signature, and the text must not be written to.
InheritableDouble* TeachmodeCuttingStock(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* amount)
{
    InheritableDouble* field = InheritableDoubleFactory::Create(const_cast<char*>(label), amount);
    field->set_cue("Specify Finish Stock parameters");
    return field;
}

// A panel's own picture of its focused field, "" while it has none.
const char* TeachmodeCuttingPanelImage(const CamCiBaseComp* panel)
{
    // The result is never null, so a panel ends the climb in AskImageForActiveChild even while it
    // has no picture to offer.
    return panel->GetActiveImage() ? panel->GetActiveImage() : "";
}

} // namespace

Velkor::CamBuilder::TeachmodeProfileMove* TeachmodeProfileCutting::GetProfileBuilder() const
{
    // The result can be null, and implement_init tests for that before it makes any widget.
    return ObjectAs<Velkor::CamBuilder::TeachmodeProfileMove>(GetBuilder(),
                                                              Velkor::CamBuilder::TeachmodeProfileMoveClassId);
}

// ---- initialisation -----------------------------------------------------------------------

// The widgets of the items the list holds, in the order 141, 133, 4037, 129, 130.
void TeachmodeProfileCutting::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TeachmodeProfileMove* builder = GetProfileBuilder();
    // Without a profile builder the method leaves before SetInitialized(true), so the dialog is
    // not marked as initialised and has no widgets of its own.
    if (!builder)
        return;
    if (IsItemPresent(ClearanceAnglesItem))
        CreateClearanceAngles(builder);
    if (IsItemPresent(FinishStockItem))
        CreateFinishStock(builder);
    if (IsItemPresent(TolerancesItem))
        set_m_tolInOut(InOutToleranceFactory::Create(builder->GetTolerances(), "turn_intol", "turn_outol"));
    if (IsItemPresent(CornerNormalItem))
        set_m_cornerNormal(TurnCornerControlFactory::Create(builder->GetCornerControlNormal()));
    if (IsItemPresent(CornerShallowItem))
        set_m_cornerShallow(TurnCornerControlFactory::Create(builder->GetCornerControlShallow()));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

void TeachmodeProfileCutting::CreateClearanceAngles(Velkor::CamBuilder::TeachmodeProfileMove* builder)
{
    Velkor::CamBuilder::TurnValuesBuilder* clearance = builder->GetCutterClearance();
    // A builder without clearance values leaves both angle fields unset, even though their item is
    // in the list.
    if (!clearance)
        return;
    set_m_firstCuttingEdgeClearanceAngle(TeachmodeCuttingAngle("First Cutting Edge", clearance, "first_cutting_edge"));
    set_m_lastCuttingEdgeClearanceAngle(TeachmodeCuttingAngle("Last Cutting Edge", clearance, "last_cutting_edge"));
}

void TeachmodeProfileCutting::CreateFinishStock(Velkor::CamBuilder::TeachmodeProfileMove* builder)
{
    Velkor::CamBuilder::TurnStock* stock = builder->GetFinishStock();
    if (!stock)
        return;
    set_m_constantStock(TeachmodeCuttingStock("##29Constant", stock->GetConstantStock()));
    set_m_faceStock(TeachmodeCuttingStock("Face", stock->GetFaceStock()));
    set_m_radialStock(TeachmodeCuttingStock("Radial", stock->GetRadialStock()));
}

// ---- components ---------------------------------------------------------------------------

LayerComponents TeachmodeProfileCutting::CuttingComponents(int code) const
{
    // The count and the fetch both read this switch, which keeps them in step. A new item needs a
    // case here as well as its creation in implement_init.
    switch (code) {
    case ClearanceAnglesItem:
        return LayerComponents::Of({m_firstCuttingEdgeClearanceAngle, m_lastCuttingEdgeClearanceAngle});
    case FinishStockItem: return LayerComponents::Of({m_constantStock, m_faceStock, m_radialStock});
    case TolerancesItem: return LayerComponents::Of({m_tolInOut});
    case CornerNormalItem: return LayerComponents::Of({m_cornerNormal});
    case CornerShallowItem: return LayerComponents::Of({m_cornerShallow});
    default: return {};
    }
}

int TeachmodeProfileCutting::GetComponentCount(int code)
{
    // The test is on the layer owning the code, not on its count, so Cstd answers just for codes
    // that have no case above.
    const LayerComponents layer = CuttingComponents(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void TeachmodeProfileCutting::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(CuttingComponents(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

// ---- visibility and pictures --------------------------------------------------------------

void TeachmodeProfileCutting::SetItemSensitivity(int code)
{
    // The two corner panels are the items that manage their own sensitivity; other codes end here
    // without reaching the base.
    if (code != CornerNormalItem && code != CornerShallowItem)
        return;
    if (!IsItemPresent(code))
        return;
    if (TurnCornerControl* corner = code == CornerNormalItem ? m_cornerNormal : m_cornerShallow)
        corner->SetCompSensitivity();
}

const char* TeachmodeProfileCutting::OwnImage(const Velkor::OM::Object* child) const
{
    // These widgets have one fixed picture each. The null test in the loop keeps a widget that was
    // not created from matching a null child.
    const struct {
        const Velkor::OM::Object* widget;
        const char* image;
    } fixed[] = {
        {m_firstCuttingEdgeClearanceAngle, "turn_first_cutting_edge_clearance"},
        {m_lastCuttingEdgeClearanceAngle, "turn_last_cutting_edge_clearance"},
        {m_constantStock, "turn_stock_constant"},
        {m_faceStock, "turn_stock_face"},
        {m_radialStock, "turn_stock_radial"},
    };
    for (const auto& entry : fixed)
        if (entry.widget && child == entry.widget)
            return entry.image;
    // A panel holds several fields, so its picture depends on which one is active and is asked for
    // at the time of the call rather than listed in the table.
    for (const CamCiBaseComp* panel : {static_cast<const CamCiBaseComp*>(m_tolInOut),
                                       static_cast<const CamCiBaseComp*>(m_cornerNormal),
                                       static_cast<const CamCiBaseComp*>(m_cornerShallow)})
        if (panel && child == panel)
            return TeachmodeCuttingPanelImage(panel);
    return nullptr;
}

// A stock field hands on the focus of its own value widget: the picture is
// the one of the field that holds the focused widget.
const char* TeachmodeProfileCutting::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // For example, with the focus in the value widget inside the Face stock field, the first pass
    // finds no picture, the next reaches m_faceStock and returns "turn_stock_face". The climb
    // stops at this dialog. A child that is not a UICOMP skips the loop, and the base is asked
    // with the original child.
    auto* holder = dynamic_cast<Velkor::UICOMP*>(child);
    for (; holder && holder != this; holder = holder->ask_parent())
        if (const char* image = OwnImage(holder))
            return image;
    return Cstd::AskImageForActiveChild(child);
}

} // namespace Velkor::CamUI
