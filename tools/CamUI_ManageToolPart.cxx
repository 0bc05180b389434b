/*
 * Edits the tool part settings of a ManageToolPartBuilder: whether the part is exported, its
 * mounting and tool tip junctions, and the bodies of the cutting portion. implement_init makes the
 * fields from the builder's values, so the builder must be set before it runs. update then sends a
 * changed field to the builder as a journalled operation and reports a refusal; the toggle and the
 * body selection also go back to what the builder holds. The export flag decides whether the
 * junction and cutting groups are seen.
 */
#include "tools/CamUI_ManageToolPart.hxx"

#include <iterator>
#include <vector>

#include "artisan/ToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Selection.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Cutter.hxx"
#include "machina/ToolDisplay.hxx"
#include "navis/DisplayRefresh.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PartJournal = "CAM.ManageToolPartBuilder";
enum PartOperation { ExportOperation = 2, MountingOperation = 4, ToolTipOperation = 6, CuttingOperation = 7 };
// What the tool-tip junction is written with (the host's kind of junction).
constexpr int ToolTipJunctionKind = 9;
// Solid bodies and faceted bodies may form the cutting portion.
constexpr Velkor::SEL_filter_triple_s CuttingBodyTypes[] = {{70, 0, 0}, {63, 0, 0}};
constexpr int CuttingScope = 3;
constexpr int JunctionUpdateOption = 2;

} // namespace

// Null for a builder of another class; the cast is reached only after the class check.
Velkor::CamBuilder::ManageToolPartBuilder* ManageToolPart::PartBuilder() const
{
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    return IsA(builder, Velkor::CamBuilder::ManageToolPartBuilderClassId)
               ? static_cast<Velkor::CamBuilder::ManageToolPartBuilder*>(builder)
               : nullptr;
}

// ---- init -------------------------------------------------------------------------

void ManageToolPart::implement_init(Velkor::OM::MethodicObject*)
{
    // The mounting junction field doubles as the sign that init has run, so a second init does not
    // make the fields again.
    if (m_mountingJunction)
        return;
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    // The code below uses the builder untested and so relies on ERROR_internal not coming back.
    if (!builder)
        ERROR_internal(__FILE__, __LINE__,
                       "Error initializing UI Component Manage Tool Part, builder object is NULL.");
    const bool exported = builder->GetExportToolPart();
    set_m_exportToolPartToggle(Velkor::UICOMP_toggleFactory::Create("Export Tool Part File", exported));
    // The junction and selection fields must exist before the groups below take them as children.
    CreateJunctions(builder);
    CreateCuttingGeometries(builder);

    Velkor::UICOMP* junctions[] = {m_mountingJunction, m_r1ToolTipJunction};
    set_m_junctionGroup(Velkor::UICOMP_groupFactory::Create("Junctions", 2, junctions));
    Velkor::UICOMP* cutting[] = {m_cuttingGeometries};
    set_m_cuttingGroup(Velkor::UICOMP_groupFactory::Create("Cutting Portion of Tool", 1, cutting));
    // Both groups start open and visible for an exported part, collapsed and hidden otherwise.
    for (Velkor::UICOMP_group* group : {m_junctionGroup, m_cuttingGroup}) {
        group->set_expanded(exported);
        group->set_visibility(exported);
    }
}

UI_XFORM_options_s JunctionTransformOptions()
{
    UI_XFORM_options_s options;
    // Must come before the assignments, which override single defaults of an otherwise initialised
    // structure.
    UI_XFORM_init_options(&options);
    options.allowInferred = false;
    options.dynamicOnly = true;
    return options;
}

void ManageToolPart::CreateJunctions(Velkor::CamBuilder::ManageToolPartBuilder* builder)
{
    UI_XFORM_options_s options = JunctionTransformOptions();
    // The same options serve both junction fields, so this holds for the tool tip as well.
    options.associative = false;
    set_m_mountingJunction(Velkor::UICOMP_coord_systemFactory::Create(
        "Specify Mounting", builder->GetMountingJunctionTag(), &options, JunctionUpdateOption));
    m_mountingJunction->SetText("Specify Mounting");
    set_m_r1ToolTipJunction(Velkor::UICOMP_coord_systemFactory::Create(
        "Specify R1 Tool Tip", builder->GetR1ToolTipJunctionTag(), &options, JunctionUpdateOption));
    // Only a turning tool's label names R1. The name given at creation stays the same for both
    // kinds of tool.
    m_r1ToolTipJunction->SetText(CUTTER_is_turning_tool(builder->GetTool()) ? "Specify R1 Tool Tip"
                                                                            : "Specify Tool Tip");
    m_r1ToolTipJunction->SetOption(false);
}

void ManageToolPart::CreateCuttingGeometries(Velkor::CamBuilder::ManageToolPartBuilder* builder)
{
    set_m_cuttingGeometries(Velkor::UICOMP_selectionFactory::Create(true, "comp_select", "Select Object"));
    m_cuttingGeometries->set_label("Select Object");
    m_cuttingGeometries->SetStepStatus(1);
    // The count is taken from the array, so a further body type needs only a new entry there.
    Velkor::SEL_enable_filter_triples(m_cuttingGeometries->ask_filter(), static_cast<int>(std::size(CuttingBodyTypes)),
                                      CuttingBodyTypes, 0);
    m_cuttingGeometries->set_scope(CuttingScope);
    ShowBuilderCuttingGeometries(builder);
}

void ManageToolPart::ShowBuilderCuttingGeometries(Velkor::CamBuilder::ManageToolPartBuilder* builder)
{
    // Emptied first because this also runs after a refused write, when the field still shows the
    // user's selection.
    m_cuttingGeometries->remove_all();
    int count = 0;
    Velkor::OM::tag_t* objects = nullptr;
    builder->GetCuttingGeometries(&count, &objects);
    for (int i = 0; i < count; ++i)
        m_cuttingGeometries->insert(objects[i]);
    // The array from the builder is the caller's to free; its tags are in the field by now.
    SM_free(objects);
}

// ---- operations ---------------------------------------------------------------------

void ManageToolPart::SetExportToggleVisibility(bool visible)
{
    // Before init there is no toggle, and the call does nothing. The two group setters below
    // behave alike.
    if (m_exportToolPartToggle)
        m_exportToolPartToggle->set_visibility(visible);
}

void ManageToolPart::SetJunctionGroupVisibility(bool visible)
{
    // Changes visibility alone: whether the group is expanded was set at init and is not touched
    // here.
    if (m_junctionGroup)
        m_junctionGroup->set_visibility(visible);
}

void ManageToolPart::SetCuttingGroupVisibility(bool visible)
{
    if (m_cuttingGroup)
        m_cuttingGroup->set_visibility(visible);
}

void ManageToolPart::RegenerateMountingJunction()
{
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    // A zero tag means the builder has no such junction, so there is nothing to redraw.
    if (builder && builder->GetMountingJunctionTag())
        DSS_REGEN_regen_object(builder->GetMountingJunctionTag());
}

void ManageToolPart::RegenerateToolTipJunction()
{
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    if (builder && builder->GetR1ToolTipJunctionTag())
        DSS_REGEN_regen_object(builder->GetR1ToolTipJunctionTag());
}

void ManageToolPart::ForwardToBuilder(int value)
{
    // The value is handed on unchanged as the builder's junction display; without a builder it is
    // dropped.
    if (Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder())
        builder->SetJunctionDisplay(value);
}

Velkor::OM::tag_t ManageToolPart::GetToolTipJunction()
{
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    return builder ? builder->GetR1ToolTipJunctionTag() : 0;
}

int ManageToolPart::GetBuilderJunctionTag()
{
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    // Answers the kind of the tool tip junction, not its tag, which comes from GetToolTipJunction.
    // Zero also stands for a missing builder.
    return builder ? builder->GetToolTipJunctionKind() : 0;
}

bool ManageToolPart::ComputeTrackPointOffsetsFromJunctions(double* x, double* y)
{
    Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
    // Without a builder this answers false and leaves x and y as they were, so callers must look
    // at the answer before using them.
    return builder && builder->ComputeTrackPointOffsetsFromJunctions(x, y);
}

// ---- events -------------------------------------------------------------------------

void ManageToolPart::WriteJunction(Velkor::UICOMP_coord_system* field, int operation)
{
    const Velkor::OM::tag_t junction = field->ask_csys_tag();
    // Both operations take the builder's tag and the junction; the tool tip operation takes the
    // junction kind as a third argument.
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(GetCompBuilder()), junction};
    if (operation == ToolTipOperation)
        arguments.emplace_back(ToolTipJunctionKind);
    // A refused junction is not the builder's: nothing to redraw.
    if (int refused = Journalled(PartJournal)->Call(operation, arguments)) {
        ReportOnDialog(this, refused);
        return;
    }
    DSS_REGEN_regen_object(junction);
}

void ManageToolPart::WriteCuttingGeometries()
{
    std::vector<Velkor::OM::tag_t> objects;
    for (const Velkor::SEL_object_s& selected : m_cuttingGeometries->ask_selection_list())
        objects.push_back(selected.tag);
    // The whole selection is sent each time, not the difference, so an emptied field sends a count
    // of 0. The pointer leads into the local vector, which has to live until the call returns.
    const int refused = Journalled(PartJournal)
                            ->Call(CuttingOperation, {OM_ask_object_tag(GetCompBuilder()),
                                                      static_cast<int>(objects.size()), objects.data()});
    if (!refused)
        return;
    ReportOnDialog(this, refused);
    // Drops the refused selection and shows the bodies the builder still holds.
    if (Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder())
        ShowBuilderCuttingGeometries(builder);
}

Velkor::OM::UpdateResult ManageToolPart::update()
{
    bool handled = false;
    if (m_exportToolPartToggle && m_exportToolPartToggle->ask_event()) {
        // The second lambda changes this variable by reference. If the user turns export on and
        // the builder refuses and still holds false, it becomes false again, the toggle is reset
        // and both groups are hidden below.
        bool exported = m_exportToolPartToggle->ask_value();
        // Refused or raised, the toggle and the groups follow what the builder holds.
        WrittenOrShowingHeld(
            this,
            [&] { return Journalled(PartJournal)->Call(ExportOperation, {OM_ask_object_tag(GetCompBuilder()), exported}); },
            [&] {
                Velkor::CamBuilder::ManageToolPartBuilder* builder = PartBuilder();
                exported = builder && builder->GetExportToolPart();
                m_exportToolPartToggle->set_value(exported);
            });
        SetJunctionGroupVisibility(exported);
        SetCuttingGroupVisibility(exported);
        handled = true;
    }
    // The export branch falls through to here, while each branch from here on returns, so one call
    // serves at most one of these three fields.
    if (m_mountingJunction && m_mountingJunction->ask_event()) {
        WriteJunction(m_mountingJunction, MountingOperation);
        return Velkor::OM::UpdateHandled;
    }
    if (m_r1ToolTipJunction && m_r1ToolTipJunction->ask_event()) {
        WriteJunction(m_r1ToolTipJunction, ToolTipOperation);
        return Velkor::OM::UpdateHandled;
    }
    if (m_cuttingGeometries && m_cuttingGeometries->ask_event()) {
        WriteCuttingGeometries();
        return Velkor::OM::UpdateHandled;
    }
    // The base class gets the event only when no field here had one.
    return handled ? Velkor::OM::UpdateHandled : CamCiBaseComp::update();
}

// A body picked inside an assembly component stands for the component's part.
bool ManageToolPart::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    const bool junction = field && (field == m_mountingJunction || field == m_r1ToolTipJunction);
    // The junction fields are left out, so their candidates go to the base filter unchanged. For
    // other fields the candidate is replaced in place, and the base filter judges the part
    // occurrence instead of the body.
    if (!junction && candidate && OCC_is_occurrence(*candidate) && !OCC_is_part_occurrence(*candidate)) {
        *candidate = OCC_ask_part_occurrence(*candidate);
        SEL_snap_filter(*candidate);
    }
    return CamCiBaseComp::filter(field, candidate);
}

// Must match the number of entries filled in ask_dialog_items.
int ManageToolPart::ask_num_dialog_items() { return 3; }

void ManageToolPart::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    // The order here is the order of the dialog items, and `items` needs room for three.
    Velkor::UICOMP* shown[] = {m_exportToolPartToggle, m_junctionGroup, m_cuttingGroup};
    for (int i = 0; i < 3; ++i)
        FillSingleChildItem(&items[i], shown[i]);
}

} // namespace Velkor::CamUI
