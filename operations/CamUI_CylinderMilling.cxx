/*
 * Runs the cylinder milling dialog: implement_init creates widgets for the items present in the
 * operation, OwnComponents assigns them to item codes, and SetItemSensitivity shows those that
 * suit the current cut pattern. The pattern governs the selectors for blank diameter, helix
 * diameter and depth per revolution, and each selector governs its own pair of value fields.
 * Visibility is worked out from the builder's values, so they must be up to date when update
 * reacts to a change. CuttingDialog lists the cutting items in a sub-dialog of their own.
 */
#include "operations/CamUI_CylinderMilling.hxx"

#include <limits>

#include "artisan/HoleMillingBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_VerticalPosition.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_CuttingPages.hxx"
#include "operations/CamUI_HoleMillingParts.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a cylinder milling builder.
constexpr int CylinderMillingBuilderOperation = 29;
constexpr int CylinderAxialStepoverTypes = 0x4000242;
constexpr int CylinderRadialStepoverTypes = 0x42;
// 512 is 0x200, a bit that is set in the axial types above and clear in the radial ones. Only the
// axial stepover gets labels for it.
constexpr int CylinderPassesMethod = 512;
constexpr int CylinderFluteLengthMethod = 0x1000000;

// Makes a selector with two options, where `value` is the index: 0 for `first`, 1 for `second`.
// SetItemSensitivity compares the builder's values with these indexes, so swapping the labels at a
// call would show the wrong field.
Velkor::UICOMP_enum* CylinderChoice(const char* label, const char* first, const char* second,
                                    Velkor::CamBuilder::CylinderMillingBuilder* builder, const char* property,
                                    int value)
{
    const char* const choices[] = {first, second};
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, 2, choices);
    choice->set_value(value);
    choice->set_parent_builder(builder, property);
    return choice;
}

// As with CylinderChoice, the caller passes in the property's present value and the toggle is then
// bound to the property by name.
Velkor::UICOMP_toggle* CylinderToggle(const char* label, bool value, Velkor::CamBuilder::CylinderMillingBuilder* builder,
                                      const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, value);
    toggle->set_parent_builder(builder, property);
    return toggle;
}

InheritableToolDep* CylinderToolDep(const char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    // The cast is there because the factory takes a plain char pointer, while the labels passed in
    // are string literals, which must not be written to.
    return InheritableToolDepFactory::Create(const_cast<char*>(label), builder);
}

} // namespace

bool CylinderMilling::CreateBuilder() { return CreateBuilderFromCollection(CylinderMillingBuilderOperation); }

// Null when the dialog's builder is not a cylinder milling builder; implement_init and
// SetItemSensitivity both stop in that case.
Velkor::CamBuilder::CylinderMillingBuilder* CylinderMilling::GetCylinderBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::CylinderMillingBuilder>(GetBuilder(),
                                                                Velkor::CamBuilder::CylinderMillingBuilderClassId);
}

// Without a cylinder builder nothing is created and the dialog is not marked as initialized here.
// Members for items that are not present stay unset, which is why later code tests them or asks
// IsItemPresent first.
void CylinderMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::CylinderMillingBuilder* builder = GetCylinderBuilder();
    if (!builder)
        return;
    CreateStepovers(builder);
    if (IsItemPresent(CuttingItem))
        set_m_cutting(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    CreateCutParameterWidgets(builder);
    // Made whenever the operation has non-cutting moves: item 6 only places it.
    set_m_startFromCenter(CreateStartFromCenter(builder));
    CreatePatternWidgets(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Makes the two stepovers, each only if its item is present. The limits on the number of passes
// raise the minimum to 1 and keep a maximum the field already has: a field limited to 50 ends up
// with 1 to 50, one without limits with 1 to the largest int.
void CylinderMilling::CreateStepovers(Velkor::CamBuilder::CylinderMillingBuilder* builder)
{
    if (IsItemPresent(AxialStepoverItem)) {
        Stepover* axial = CreateHoleStepover(builder->GetAxialStepover(), CylinderAxialStepoverTypes,
                                             "Axial Stepover", builder, "axial_stepover");
        // The type is named by its method code, not by its position, so the labels do not depend
        // on the order of the types.
        axial->SetTypeLabel(CylinderPassesMethod, "Passes");
        const char* const passes[] = {"Number of Passes"};
        axial->SetTypeFieldLabels(CylinderPassesMethod, passes, 1);
        // At least one pass along the axis.
        if (Velkor::UICOMP_integer* number = axial->GetNumberComp())
            number->set_limits(1, number->has_limits() ? number->ask_maximum() : std::numeric_limits<int>::max());
        axial->SetTypeLabel(CylinderFluteLengthMethod, "%Flute Length");
        const char* const percent[] = {"Percent"};
        axial->SetTypeFieldLabels(CylinderFluteLengthMethod, percent, 1);
        set_m_axialStepover(axial);
    }
    if (IsItemPresent(RadialStepoverItem))
        set_m_radialStepover(CreateHoleStepover(builder->GetRadialStepover(), CylinderRadialStepoverTypes,
                                                "Radial Stepover", builder, "radial_stepover"));
}

void CylinderMilling::CreateCutParameterWidgets(Velkor::CamBuilder::CylinderMillingBuilder* builder)
{
    // If the cut parameters are absent or of another class, the cut direction, offsets, part stock
    // and tolerances are not created, while the pattern widgets still are.
    auto* cut = ObjectAs<Velkor::CamBuilder::CylinderMillingCutParameters>(
        builder->GetCutParameters(), Velkor::CamBuilder::CylinderMillingCutParametersClassId);
    if (!cut)
        return;
    if (IsItemPresent(CutDirectionItem))
        set_m_cutDirection(CreateHoleCutDirection(cut));
    // Cylinder milling offsets by distance alone.
    if (IsItemPresent(TopOffsetItem))
        set_m_topOffset(CreateHoleOffset("Top Offset", cut->GetTopOffset(), cut, "top_offset", true));
    if (IsItemPresent(BottomOffsetItem))
        set_m_bottomOffset(CreateHoleOffset("Bottom Offset", cut->GetBottomOffset(), cut, "bottom_offset", true));
    if (IsItemPresent(PartStockItem))
        set_m_partStock(InheritableDoubleFactory::Create(const_cast<char*>("Part Stock"), cut->GetPartStock()));
    if (IsItemPresent(TolerancesItem))
        set_m_tolInOut(InOutToleranceFactory::Create(cut->GetTolerances(), "cd_intol", "cd_outol"));
}

void CylinderMilling::CreatePatternWidgets(Velkor::CamBuilder::CylinderMillingBuilder* builder)
{
    // The builder's pattern value is used as the index, so the order of the names has to match the
    // pattern values, and the pictures must run parallel to the names.
    if (IsItemPresent(CutPatternItem)) {
        const char* const patterns[] = {"Spiral", "Helical", "Helical/Spiral"};
        const char* const pictures[] = {"cutpattern_spiral", "helical", "cutpattern_helical_spiral"};
        Velkor::UICOMP_enum* pattern = Velkor::UICOMP_enumFactory::Create("Cut Pattern", 3, patterns);
        pattern->set_bitmaps(3, pictures);
        pattern->SetShowShortcutsAllowed(true);
        pattern->set_value(builder->GetCutPattern());
        pattern->set_parent_builder(builder, "cut_pattern");
        set_m_cutPattern(pattern);
    }
    // The selector and its two fields are created together under one item. SetItemSensitivity
    // relies on this: once the item is present it uses all three without a null test. The same
    // holds for the two selectors that follow.
    if (IsItemPresent(BlankDiameterItem)) {
        set_m_blankDiameter(CylinderChoice("Blank Diameter", "Diameter", "Distance", builder, "blank_diameter",
                                           builder->GetBlankDiameter()));
        set_m_startDiameter(CylinderToolDep("Start Diameter", builder->GetStartDiameter()));
        set_m_blankDistance(CylinderToolDep("Blank Distance", builder->GetBlankDistance()));
    }
    if (IsItemPresent(DiameterForHelixItem)) {
        set_m_diameterForHelix(CylinderChoice("Diameter for Helix", "Helix Diameter", "Spiral Thickness", builder,
                                              "diameter_for_helix", builder->GetDiameterForHelix()));
        set_m_helixDiameter(CylinderToolDep("Diameter", builder->GetHelixDiameter()));
        set_m_spiralThickness(CylinderToolDep("Thickness", builder->GetSpiralThickness()));
    }
    if (IsItemPresent(DepthPerRevolutionItem)) {
        set_m_depthPerRevolution(CylinderChoice("Depth per Revolution", "Distance", "Ramp Angle", builder,
                                                "depth_per_revolution", builder->GetDepthPerRevolution()));
        set_m_axialDistance(CylinderToolDep("Pitch", builder->GetAxialDistance()));
        // The angle uses a different field type from the pitch, but both answer to the same
        // selector: option 0 belongs to the pitch, option 1 to the angle.
        set_m_rampAngle(InheritableDoubleFactory::Create(const_cast<char*>("Ramp Angle"), builder->GetRampAngle()));
    }
    if (IsItemPresent(OppositeDirectionItem))
        set_m_oppositeDirection(CylinderToggle("Enter from Opposite Direction", builder->GetOppositeDirection(),
                                               builder, "opposite_direction"));
    if (IsItemPresent(MinimumHelixDiameterItem))
        set_m_minimumHelixDiameter(CylinderToolDep("Minimum Helix Diameter", builder->GetMinimumHelixDiameter()));
    if (IsItemPresent(CleanupPassesItem))
        set_m_cleanupPasses(
            CylinderToggle("Add Cleanup Passes", builder->GetCleanupPasses(), builder, "cleanup_passes"));
}

// Gives the widgets that belong to an item code. A selector comes first, followed by its value
// fields, so the three are placed as one item.
LayerComponents CylinderMilling::OwnComponents(int code) const
{
    switch (code) {
    case AxialStepoverItem: return LayerComponents::Of({m_axialStepover});
    case RadialStepoverItem: return LayerComponents::Of({m_radialStepover});
    case CuttingItem: return LayerComponents::Of({m_cutting});
    case CutDirectionItem: return LayerComponents::Of({m_cutDirection});
    case TopOffsetItem: return LayerComponents::Of({m_topOffset});
    case BottomOffsetItem: return LayerComponents::Of({m_bottomOffset});
    case StartFromCenterItem: return LayerComponents::Of({m_startFromCenter});
    case CutPatternItem: return LayerComponents::Of({m_cutPattern});
    case BlankDiameterItem: return LayerComponents::Of({m_blankDiameter, m_startDiameter, m_blankDistance});
    case DiameterForHelixItem:
        return LayerComponents::Of({m_diameterForHelix, m_spiralThickness, m_helixDiameter});
    case DepthPerRevolutionItem: return LayerComponents::Of({m_depthPerRevolution, m_rampAngle, m_axialDistance});
    case OppositeDirectionItem: return LayerComponents::Of({m_oppositeDirection});
    case MinimumHelixDiameterItem: return LayerComponents::Of({m_minimumHelixDiameter});
    case CleanupPassesItem: return LayerComponents::Of({m_cleanupPasses});
    case PartStockItem: return LayerComponents::Of({m_partStock});
    case TolerancesItem: return LayerComponents::Of({m_tolInOut});
    // An empty layer tells GetComponentCount and GetComponents to pass the code on to the
    // operation base.
    default: return {};
    }
}

int CylinderMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    // Uses the same layer as GetComponents, so the count matches the components handed out for
    // that code.
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void CylinderMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

void CylinderMilling::SetDialogSensitivity()
{
    Operation::SetDialogSensitivity();
    CAM_items_list_s* list = GetItemList();
    // Applies the rule to each code in the operation's list. A null list ends the loop at once,
    // and codes without a rule here fall through to the empty default.
    for (int i = 0; list && i < list->count; ++i)
        SetItemSensitivity(list->items[i].code);
}

// The pattern decides the selectors; each selector then shows the field of
// its choice, and nothing while it is hidden itself.
void CylinderMilling::SetItemSensitivity(int code)
{
    // This test lets the pattern case call the selector cases without checking them: an item that
    // is not present returns here before its widgets are touched.
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    Velkor::CamBuilder::CylinderMillingBuilder* builder = GetCylinderBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Cylinder Milling builder does not exist!");
        return;
    }
    switch (code) {
    case CutPatternItem: {
        // Spiral shows the blank diameter and the axial stepover. Helical shows the blank diameter
        // and the depth per revolution. Helical/Spiral shows the helix diameter, the axial
        // stepover and the depth per revolution.
        const int pattern = builder->GetCutPattern();
        ShowIfPresent(m_diameterForHelix, pattern == HelicalSpiral);
        ShowIfPresent(m_blankDiameter, pattern != HelicalSpiral);
        ShowIfPresent(m_axialStepover, pattern == Spiral || pattern == HelicalSpiral);
        ShowIfPresent(m_depthPerRevolution, pattern != Spiral);
        // These calls must follow the four lines above, because each case reads the visibility of
        // its selector. Run earlier, they would show or hide the value fields by the previous
        // pattern.
        SetItemSensitivity(BlankDiameterItem);
        SetItemSensitivity(DiameterForHelixItem);
        SetItemSensitivity(DepthPerRevolutionItem);
        break;
    }
    case BlankDiameterItem: {
        // With the selector shown, 0 gives the start diameter and any other value the blank
        // distance. If Helical/Spiral has hidden the selector, both fields are hidden whatever the
        // value.
        const bool shown = m_blankDiameter->ask_visibility();
        const bool diameter = builder->GetBlankDiameter() == 0;
        m_startDiameter->set_visibility(diameter && shown);
        m_blankDistance->set_visibility(!diameter && shown);
        break;
    }
    case DiameterForHelixItem: {
        // Same scheme: value 0 shows the helix diameter, any other value the spiral thickness, and
        // a hidden selector hides both.
        const bool shown = m_diameterForHelix->ask_visibility();
        const bool helix = builder->GetDiameterForHelix() == 0;
        m_helixDiameter->set_visibility(helix && shown);
        m_spiralThickness->set_visibility(!helix && shown);
        break;
    }
    case DepthPerRevolutionItem: {
        const bool shown = m_depthPerRevolution->ask_visibility();
        // The test here is for 1, the second option, so the angle is the special case and any
        // other value shows the pitch.
        const bool ramp = builder->GetDepthPerRevolution() == 1;
        m_rampAngle->set_visibility(ramp && shown);
        m_axialDistance->set_visibility(!ramp && shown);
        break;
    }
    default: break;
    }
}

// Asks the shared hole milling pictures first and then handles the two widgets special to this
// dialog. Null means that it has no picture of its own. The child must not be null, since it would
// match a widget that was never created.
const char* CylinderMilling::OwnImage(Velkor::OM::Object* child) const
{
    if (const char* shared = HoleMillingImage(child, m_cutDirection, {m_topOffset, m_bottomOffset, m_tolInOut}, m_partStock))
        return shared;
    if (child == m_minimumHelixDiameter)
        return "cd_minimum_helix_diameter_tm";
    if (child == m_cleanupPasses)
        return m_cleanupPasses->ask_value() ? "cd_hm_cleanup_passes_on" : "cd_hm_cleanup_passes_off";
    return nullptr;
}

const char* CylinderMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child skips OwnImage and goes to the base, which keeps the cleanup branch there from
    // calling ask_value on a toggle that does not exist.
    const char* own = child ? OwnImage(child) : nullptr;
    return own ? own : Operation::AskImageForActiveChild(child);
}

Velkor::OM::UpdateResult CylinderMilling::update()
{
    // Handles the buttons and the geometry widgets, apart from the value changes tested below.
    ReactToHoleMillingButtons(*this, m_nonCutting, m_cutting, m_parentSelectGeometry, m_paramGeometry);
    if (m_cutDirection && m_cutDirection->ask_event())
        UpdateImage(m_cutDirection);
    // A new pattern reruns the whole chain of selectors and fields, whereas a change in one
    // selector needs only its own pair refreshed.
    if (m_cutPattern && m_cutPattern->ask_event())
        SetItemSensitivity(CutPatternItem);
    if (m_blankDiameter && m_blankDiameter->ask_event())
        SetItemSensitivity(BlankDiameterItem);
    if (m_diameterForHelix && m_diameterForHelix->ask_event())
        SetItemSensitivity(DiameterForHelixItem);
    if (m_depthPerRevolution && m_depthPerRevolution->ask_event())
        SetItemSensitivity(DepthPerRevolutionItem);
    // The picture has an on and an off form, so it is asked for again when the toggle changes.
    if (m_cleanupPasses && m_cleanupPasses->ask_event())
        UpdateImage(m_cleanupPasses);
    // The base runs after the dialog's own reactions and its result is returned, even when one of
    // the widgets above has changed.
    return Operation::update();
}

int CylinderMilling::CuttingDialog()
{
    ItemListWriter list;
    // `pages` keeps a reference to `list` and writes straight into it, so the list is declared
    // first and has to outlive it.
    CuttingPages pages(list);
    pages.OpenPage("Strategy");
    pages.Group("Cutting", {CutDirectionItem, MinimumHelixDiameterItem});
    pages.Group("Cleanup Passes", {CleanupPassesItem});
    // Opened and closed by hand because Group makes only ordinary groups, not collapsed ones.
    pages.OpenCollapsedGroup("Extend Path");
    pages.Add({TopOffsetItem, BottomOffsetItem});
    pages.CloseGroup();
    pages.ClosePage();
    pages.OpenPage("Stock");
    pages.Group("##73Stock", {PartStockItem});
    pages.Group("Tolerance", {TolerancesItem});
    pages.ClosePage();
    // The list is run only after the last page is closed, so each begin code already has its end
    // code.
    return list.RunSubDialog(*this, "Cylinder Milling Cutting dialog pool", "Cutting Parameters",
                             "Specify Cutting Parameters", "UI_CAM_CMOP_CUTTING");
}

} // namespace Velkor::CamUI
