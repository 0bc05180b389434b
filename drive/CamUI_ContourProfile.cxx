/*
 * Creates, shows and reacts to the widgets that edit where a contour-profile cut starts or ends.
 * Both ends run through the same functions; a CutEndRole supplies the labels, builder members and
 * drive-method data that differ. CreateCutEndWidgets and CreateGuideVector fill the widgets from
 * the builder and the drive method, ShowCutEnd sets their visibility, and UpdateCutEnd turns
 * events into changes. The extension option is written through the journal, while the guide
 * direction goes straight to the drive method. Reference points are picked in a modal call that
 * refreshes the builder afterwards.
 */
#include "drive/CamUI_ContourProfile.hxx"

#include <cmath>

#include "artisan/Inheritable.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Geometry.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::DmCmBuilder;

constexpr const char* ContourProfileInterface = "CAM.DmCmBuilder";

// What distinguishes the start panel from the end panel.
struct CutEndRole {
    const char* pointLabel;
    const char* noneChoice;
    const char* pointProperty;
    const char* axisProperty;
    int guideParameter; // the drive method's parameter that keeps the guide direction
    int extensionOperation;
    // The member pointers let one function body serve both ends: `(builder->*role.pointOption)()`
    // calls GetStartPointOption with StartRole and GetEndPointOption with EndRole.
    int (DmCmBuilder::*pointOption)() const;
    int (DmCmBuilder::*extension)() const;
    Velkor::CamBuilder::InheritableDoubleBuilder* (DmCmBuilder::*valueBuilder)();
    int (DmCmBuilder::*toolAxis)() const;
    void (DmCmBuilder::*setCutFace)(Velkor::OM::tag_t);
    void (DmCmBuilder::*setReference)(const DmCmBuilder::Reference&);
    void (*select)(Velkor::SCOPR*);
    char Velkor::DPMCM_start_end_data_s::*stored;
    double (Velkor::DPMCM_start_end_data_s::*vector)[3];
};

// The initialisers are positional and must follow the field order of CutEndRole. Neighbours such
// as pointOption and extension have the same type, so swapping them would still compile and read
// the wrong option.
const CutEndRole StartRole = {"Start Point Option",
                              "##121None",
                              "dm_cm_start_cut_radio",
                              "dm_cm_start_cut_tool_axis_guide_vector",
                              3028,
                              SetStartExtensionOperation,
                              &DmCmBuilder::GetStartPointOption,
                              &DmCmBuilder::GetStartExtOption,
                              &DmCmBuilder::GetStartExtDistSpecValueBuilder,
                              &DmCmBuilder::GetStartToolAxisOption,
                              &DmCmBuilder::SetStartCutFace,
                              &DmCmBuilder::SetStartReference,
                              &UI_SCOP_select_custom_start_pts,
                              &Velkor::DPMCM_start_end_data_s::startVectorStored,
                              &Velkor::DPMCM_start_end_data_s::startVector};

const CutEndRole EndRole = {"End Point Option",
                            "##120None",
                            "dm_cm_end_cut_radio",
                            "dm_cm_end_cut_tool_axis_guide_vector",
                            3029,
                            SetEndExtensionOperation,
                            &DmCmBuilder::GetEndPointOption,
                            &DmCmBuilder::GetEndExtOption,
                            &DmCmBuilder::GetEndExtDistSpecValueBuilder,
                            &DmCmBuilder::GetEndToolAxisOption,
                            &DmCmBuilder::SetEndCutFace,
                            &DmCmBuilder::SetEndReference,
                            &UI_SCOP_select_custom_end_pts,
                            &Velkor::DPMCM_start_end_data_s::endVectorStored,
                            &Velkor::DPMCM_start_end_data_s::endVector};

const CutEndRole& RoleOf(CutEnd end) { return end == CutEnd::Start ? StartRole : EndRole; }

// The values of these three enums are also positions in the choice lists of CreateCutEndWidgets,
// so both must change together. In "Extend", for example, position 2 is "Tool Diameter" and equals
// ToolDiameterExtension.
enum PointOption : int { UserDefinedPoint = 0, AutomaticPoint = 1 };
enum Extension : int { NoExtension = 0, DistanceExtension = 1, ToolDiameterExtension = 2 };
enum GuideOption : int { AutomaticAxis = 0, GuidedAxis = 1 };

// The values an extension starts from when it was of another kind before.
constexpr double DefaultDistance = 0.5;
constexpr double DefaultPercent = 50.0;
// The regions the drive method counts at most.
constexpr int MostWallRegions = 99;
constexpr int ReferencePointMode = 1;

// The "Select Reference Point" call-out: the record the framework hands back.
struct ReferencePointCall : Velkor::UIFW_modal_record {
    int mode = ReferencePointMode;
    DmCmBuilder* builder = nullptr;
    const CutEndRole* role = nullptr;
};

// The host's selection runs on the operation, which holds what the builder
// has pending; the builder then takes up what the selection wrote.
void RunReferencePointSelection(Velkor::UIFW_modal_record* record)
{
    // The cast is valid only for a ReferencePointCall, so this function must not be run with any
    // other kind of record.
    auto* call = static_cast<ReferencePointCall*>(record);
    DmCmBuilder* builder = call->builder;
    // The action is a local of the whole function, so it is still alive while the builder
    // refreshes below.
    LegacyAction action(builder->GetOperationBuilder());
    // The selection needs an active contour-profile drive method and a user-defined point. When
    // either is lacking, the selection is skipped, but the refresh and the result still follow.
    if (ContourProfileProcessor(builder) && call->mode == ReferencePointMode &&
        (builder->*call->role->pointOption)() == UserDefinedPoint)
        call->role->select(ActiveContourProfile(builder));
    builder->Refresh();
    call->result = -2;
}

// An extension of the first wall region only: the user hears of the others.
void TellOfWallRegions(Velkor::DPMCM* processor)
{
    DropUncodedHostError([processor] {
        // The wall list may be absent or empty until the geometry lists are built. It is asked for
        // again after building, because the first pointer may have been null.
        const Velkor::DPMCM_wall_list_s* walls = DPMCM_ask_pure_wall_list(processor);
        if (!walls || walls->regions.empty()) {
            DPMCM_build_geom_lists(processor);
            walls = DPMCM_ask_pure_wall_list(processor);
        }
        // The count is limited to 99, which is ample here, as only the difference between one
        // region and several matters.
        if (!walls || DPMCM_ask_wall_regions(walls, MostWallRegions) < 2)
            return;
        const char* line =
            "Multiple Wall Regions have been encountered.\nBeginning extension will only be applied to the first region.";
        const char buttons[2] = {1, 0};
        mtInformationDialog("Multiple Wall Regions", &line, 1, 0, buttons);
    });
}

// "Extend": the new kind of extension, with the value it starts from.
void ChangeExtension(const CutEndRole& role, DmCmBuilder* builder, const CutEndWidgets& widgets)
{
    const int chosen = widgets.extend->ask_value();
    // This must be read before the write. Afterwards the builder would answer with the new kind,
    // and there would be no telling whether its value was a distance or a percentage.
    const int previous = (builder->*role.extension)();
    // After a refused write the choice shows the held extension again, and the value field and its
    // builder stay as they were.
    if (!WriteContourProfile(widgets.extend, builder, role.extensionOperation, chosen,
                             [&] { widgets.extend->set_value((builder->*role.extension)()); }))
        return;
    // Choosing no extension only hides the value. The number in the value builder is left alone,
    // but choosing a kind later starts from that kind's default, because the previous kind is then
    // NoExtension.
    if (chosen == NoExtension) {
        widgets.value->set_visibility(false);
        return;
    }
    widgets.value->set_visibility(true);
    Velkor::CamBuilder::InheritableDoubleBuilder* valueBuilder = (builder->*role.valueBuilder)();
    // The held number is kept only if the kind stays the same, since a distance makes no sense as
    // a percentage. Going from a distance of 2.0 to "Tool Diameter" gives 50.0, and going back to
    // "Specify" gives 0.5, not 50.0 or 2.0.
    const double current = valueBuilder->GetValue();
    const double distance = previous == DistanceExtension ? current : DefaultDistance;
    const double percent = previous == ToolDiameterExtension ? current : DefaultPercent;
    const double value = chosen == DistanceExtension ? distance : percent;
    widgets.value->SetValue(value);
    valueBuilder->SetValue(value);
    widgets.value->SetLabel(chosen == ToolDiameterExtension ? "Percent" : "Distance");
    // Both defaults exceed this limit, so only a held value of practically zero, kept because the
    // kind did not change, goes without the message about wall regions.
    if (std::fabs(value) > 1e-10)
        if (Velkor::DPMCM* processor = ContourProfileProcessor(builder))
            TellOfWallRegions(processor);
}

} // namespace

Velkor::CamBuilder::DmCmBuilder* ContourProfileBuilder(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    return ObjectAs<DmCmBuilder>(builder, Velkor::CamBuilder::DmCmBuilderClassId);
}

Velkor::SCOPR* ActiveContourProfile(Velkor::CamBuilder::DmCmBuilder* builder)
{
    if (!builder || builder->GetDriveMethodType() != ContourProfileDriveMethod)
        return nullptr;
    return SurfaceContourOperation(builder->GetParamObject());
}

// Building on ActiveContourProfile means that a null builder or another drive method gives null
// before any operation is asked for its drive-method object.
Velkor::DPMCM* ContourProfileProcessor(Velkor::CamBuilder::DmCmBuilder* builder)
{
    Velkor::SCOPR* operation = ActiveContourProfile(builder);
    return operation ? ObjectAs<Velkor::DPMCM>(SCOPR_ask_dpm(operation), Velkor::DPMCMClassId) : nullptr;
}

namespace {

// Shared by both public overloads. Those keep int and bool apart, so an option travels as a number
// and a flag as a truth value in the argument of the journalled call.
bool WriteContourProfileValue(const Velkor::UICOMP* panel, DmCmBuilder* builder, int operation,
                              Velkor::JAM::Argument value, const std::function<void()>& showHeld)
{
    return WrittenOrShowingHeld(
        panel, [&] { return Journalled(ContourProfileInterface)->Call(operation, {OM_ask_object_tag(builder), value}); },
        showHeld);
}

} // namespace

bool WriteContourProfile(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmCmBuilder* builder, int operation,
                         int value, const std::function<void()>& showHeld)
{
    return WriteContourProfileValue(panel, builder, operation, value, showHeld);
}

bool WriteContourProfile(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmCmBuilder* builder, int operation,
                         bool flag, const std::function<void()>& showHeld)
{
    return WriteContourProfileValue(panel, builder, operation, flag, showHeld);
}

// The `vector` member stays null in the result, because the caller adds it separately through
// CreateGuideVector. ShowCutEnd and UpdateCutEnd therefore test it on its own, whereas a non-null
// `pointOption` stands for all the other widgets.
CutEndWidgets CreateCutEndWidgets(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder)
{
    const CutEndRole& role = RoleOf(end);
    CutEndWidgets widgets;
    const char* const points[] = {"User Defined", "Automatic"};
    widgets.pointOption = Velkor::UICOMP_enumFactory::Create(role.pointLabel, 2, points);
    widgets.pointOption->set_value((builder->*role.pointOption)());
    widgets.pointOption->set_parent_builder(builder, role.pointProperty);
    widgets.select = Velkor::UICOMP_buttonFactory::ActionIcon("Select Reference Point", "topointdialog");
    const char* const extensions[] = {role.noneChoice, "Specify", "Tool Diameter"};
    widgets.extend = Velkor::UICOMP_enumFactory::Create("Extend", 3, extensions);
    const int extension = (builder->*role.extension)();
    widgets.extend->set_value(extension);
    // With no extension the label reads "Distance"; ChangeExtension sets the matching label once a
    // kind is chosen. The cast is there because the label is passed as a non-const pointer.
    char* label = const_cast<char*>(extension == ToolDiameterExtension ? "Percent" : "Distance");
    widgets.value = InheritableDoubleFactory::Create(label, (builder->*role.valueBuilder)());
    const char* const axes[] = {"Automatic", "Guided"};
    widgets.toolAxis = Velkor::UICOMP_enumFactory::Create("Tool Axis", 2, axes);
    widgets.toolAxis->set_value((builder->*role.toolAxis)());
    widgets.toolAxis->set_parent_builder(builder, role.axisProperty);
    return widgets;
}

Velkor::UICOMP_vector* CreateGuideVector(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder)
{
    const CutEndRole& role = RoleOf(end);
    Velkor::OM::tag_t direction = 0;
    if (Velkor::DPMCM* processor = ContourProfileProcessor(builder)) {
        // The direction kept as a parameter comes first. Only without one is the vector in the
        // start and end data used, and without that too the widget is created with a null tag.
        direction = DPM_ask_tag_parameter(processor, role.guideParameter);
        // The record is zeroed so that the stored mark reads as unset when the query below is
        // skipped or fills nothing in.
        Velkor::DPMCM_start_end_data_s data{};
        if (!direction)
            DPMCM_ask_start_end_data(processor, &data);
        if (!direction && data.*role.stored) {
            const double origin[3] = {0.0, 0.0, 0.0};
            // The new direction is only handed to the widget. It becomes the drive method's
            // parameter when the vector fires and UpdateCutEnd stores its tag.
            direction = DIRR_create_doubles(OM_ask_object_tag(processor), 0, origin, data.*role.vector);
        }
    }
    return Velkor::UICOMP_vectorFactory::Create("Specify Vector", direction, 2);
}

void ShowCutEnd(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder, const CutEndWidgets& widgets)
{
    if (!builder || !widgets.pointOption)
        return;
    const CutEndRole& role = RoleOf(end);
    // Each visibility below depends on this, so with another drive method active the whole group
    // disappears, whatever its options say.
    const bool active = ActiveContourProfile(builder) != nullptr;
    widgets.pointOption->set_visibility(active);
    widgets.extend->set_visibility(active);
    widgets.toolAxis->set_visibility(active);
    widgets.select->set_visibility(active && (builder->*role.pointOption)() == UserDefinedPoint);
    widgets.value->set_visibility(active && (builder->*role.extension)() != NoExtension);
    // Only choosing "Guided" moves the focus to the vector: every refresh of
    // the dialog comes here, and would take the focus from the user.
    if (widgets.vector)
        widgets.vector->set_visibility(active && (builder->*role.toolAxis)() == GuidedAxis);
}

// The events are tested one after another without an early return, so several can be served in a
// single call. The dialog is refreshed once at the end if anything fired.
Velkor::OM::UpdateResult UpdateCutEnd(CutEnd end, SCDriveMethodCi* panel, const CutEndWidgets& widgets)
{
    DmCmBuilder* builder = ContourProfileBuilder(panel);
    if (!builder || !widgets.pointOption)
        return Velkor::OM::UpdateNotHandled;
    const CutEndRole& role = RoleOf(end);
    Velkor::DPMCM* processor = ContourProfileProcessor(builder);
    bool handled = false;
    bool guided = false;
    if (widgets.pointOption->ask_event()) {
        handled = true;
        const bool userDefined = (builder->*role.pointOption)() == UserDefinedPoint;
        widgets.select->set_visibility(userDefined);
        // Leaving the user-defined point clears the cut face with a null tag and the reference
        // with an empty record, so that no earlier pick remains behind the automatic choice.
        if (!userDefined) {
            (builder->*role.setCutFace)(0);
            (builder->*role.setReference)(DmCmBuilder::Reference{});
        }
    }
    if (widgets.extend->ask_event()) {
        handled = true;
        ChangeExtension(role, builder, widgets);
    }
    if (widgets.toolAxis->ask_event()) {
        handled = true;
        guided = widgets.toolAxis->ask_value() == GuidedAxis;
        if (widgets.vector)
            widgets.vector->set_visibility(guided);
    }
    if (widgets.vector && widgets.vector->ask_event()) {
        handled = true;
        // Without a direction or an active drive method nothing is stored, yet the event still
        // counts as handled.
        if (const Velkor::OM::tag_t direction = widgets.vector->ask_direction_tag(); direction && processor)
            DPM_set_tag_parameter(processor, role.guideParameter, direction);
    }
    if (widgets.select->ask_event()) {
        handled = true;
        // The record lives on this stack frame, so the selection has to be finished when
        // RunModally returns.
        ReferencePointCall call;
        call.input = builder;
        call.builder = builder;
        call.role = &role;
        UIFW_ask_uifw()->RunModally(&RunReferencePointSelection, &call);
    }
    if (handled && panel->ask_parent())
        panel->UpdateDialog();
    // The focus moves after the refresh, when the vector's visibility is settled. `guided` is set
    // only if "Tool Axis" fired with "Guided" in this call, so other events leave the focus alone.
    if (guided && widgets.vector)
        UIFW_ask_uifw()->SetFocus(widgets.vector);
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
