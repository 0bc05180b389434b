/*
 * Runs the projection-vector group and keeps the type choice, the builder and the visible fields
 * in step. A newly chosen type goes through SetJournalledType to the builder,
 * UpdateProjectionVector then lets the operation take it up, and a modal call runs the type's own
 * action, if it has one. SetCompSensitivity follows: it filters the offered types, lets FallBack
 * replace an unusable one and shows the matching fields. Point and vector are bound to the
 * builder, but the type is not, so a change of type has to be written explicitly.
 */
#include "drive/CamUI_ProjVecCi.hxx"

#include <cstdio>

#include "artisan/DriveGeometryBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/DriveProcessor.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_UserExitFailure.hxx"
#include "forma/Commands.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// The type's journalled setter: (builder tag, type).
constexpr const char* ProjVecInterface = "CAM.ProjVecCiBuilder";
constexpr int SetProjVecTypeOperation = 1;
// Compared with the drive-method type from two sources: the operation itself before the user exit
// runs, and the builder when the types are filtered.
constexpr int UserDefinedDriveMethod = 90;
// The answer when no dialog is opened; update also presets the record with it.
constexpr int ProjectionAnswerOk = -2;

// Per type: "Edit parameters" sensitive, the point shown, the vector shown.
struct ProjectionTypeFields {
    bool edit;
    bool point;
    bool vector;
};

// Indexed by ProjVecCi::Type, so the rows must keep the order of that enum. Row 2, AwayFromPoint,
// enables the edit button and shows the point but not the vector; row 1, ToolAxis, turns all three
// off.
constexpr ProjectionTypeFields ProjectionTypes[ProjVecCi::TypeCount] = {
    {true, false, true},   {false, false, false}, {true, true, false},   {true, true, false},
    {true, false, false},  {true, false, false},  {false, false, false}, {false, false, false},
    {false, false, false}, {true, false, false},
};

// What the framework's call-out hands the projection-vector callback.
struct ProjectionVectorRecord : Velkor::UIFW_modal_record {
    Velkor::PARAM* param = nullptr;
    int type = 0;
    Velkor::CamBuilder::ProjVecCiBuilder* builder = nullptr;
    const Velkor::UICOMP* panel = nullptr; // whose dialog shows a failed user exit
};

// Types above "Toward Point" act through the operation's processor: the
// line types open the line dialog, "User Defined" runs the user exit.
int ProjectionVectorAction(const Velkor::UICOMP* panel, Velkor::PARAM* param, int type,
                           Velkor::CamBuilder::ProjVecCiBuilder* builder)
{
    int answer = ProjectionAnswerOk;
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    Velkor::DPM* processor = operation ? SCOPR_ask_dpm(operation) : nullptr;
    // Types 0 to 3 need no further dialog, since their point or vector is edited in the panel
    // itself.
    if (!processor || type <= ProjVecCi::TowardPoint)
        return answer;
    if (type == ProjVecCi::AwayFromLine || type == ProjVecCi::TowardLine)
        return UIFW_create_command("Velkor::CamUI::ProjectVectorLine", builder, nullptr);
    // The user exit needs both the chosen type and the operation's own drive method to be
    // user-defined. NormalToDrive, TowardDrive and SwarfRuling also leave here, with nothing to
    // run.
    if (type != ProjVecCi::UserDefined || SCOPR_ask_dpm_type(operation) != UserDefinedDriveMethod)
        return answer;
    if (auto* userDefined = ObjectAs<Velkor::DPMUD>(processor, Velkor::DPMUDClassId)) {
        try {
            DPMUD_user_exit_proj_vec(userDefined, operation);
        } catch (const Velkor::Error::Exception& error) {
            // A host error from the user exit ends here as a report, so the modal call returns
            // normally and update goes on to refresh the fields.
            ReportUserExitFailure(panel, error, userDefined);
        }
    }
    return answer;
}

void RunProjectionVectorAction(Velkor::UIFW_modal_record* base)
{
    // The downcast holds because update passes this function together with a
    // ProjectionVectorRecord. Any other caller has to do the same.
    auto* record = static_cast<ProjectionVectorRecord*>(base);
    record->result = ProjectionVectorAction(record->panel, record->param, record->type, record->builder);
}

} // namespace

void ProjVecCi::InitCreate(Velkor::CamBuilder::ProjVecCiBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

Velkor::CamBuilder::ProjVecCiBuilder* ProjVecCi::ProjectionBuilder() const
{
    return static_cast<Velkor::CamBuilder::ProjVecCiBuilder*>(GetCompBuilder());
}

void ProjVecCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::ProjVecCiBuilder* builder = ProjectionBuilder();
    if (!builder)
        return;
    // The position of a label is the type number exchanged with the builder, so the list has to
    // follow the Type enum and have TypeCount entries.
    const char* const types[TypeCount] = {"Specify Vector",  "Tool Axis",   "Away from Point", "Toward Point",
                                          "Away from Line",  "Toward Line", "Normal to Drive", "Toward Drive",
                                          "Swarf Ruling",    "User Defined"};
    set_m_projVecEnum(Velkor::UICOMP_enumFactory::Create("Vector", TypeCount, types));
    // The enum gets its value once here and no binding, unlike the point and vector below. Later
    // writes go through SetJournalledType.
    m_projVecEnum->set_value(builder->GetType());
    set_m_projVecEditButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit parameters", "edit"));
    m_projVecEditButton->set_option(true);
    set_m_focalPoint(Velkor::UICOMP_pointFactory::Create("Specify Point", builder->GetPoint(), 2, false));
    m_focalPoint->set_scope(3);
    m_focalPoint->set_parent_builder(builder, "point");
    set_m_vector(Velkor::UICOMP_vectorFactory::Create("Specify Vector", builder->GetVector(), 2));
    m_vector->set_option(3);
    m_vector->set_parent_builder(builder, "vector");
    Velkor::UICOMP* members[] = {m_projVecEnum, m_projVecEditButton, m_focalPoint, m_vector};
    set_m_projVecGroup(Velkor::UICOMP_groupFactory::Create("Projection Vector", 4, members));
    m_projVecGroup->set_expanded(false);
    Velkor::UIFW_dialog_layout& choice = m_projVecEnum->ask_dialog_layout();
    choice.set_top_attachment(nullptr);
    choice.set_left_attachment(nullptr);
    choice.set_right_attachment(m_projVecEditButton);
    Velkor::UIFW_dialog_layout& button = m_projVecEditButton->ask_dialog_layout();
    button.set_top_attachment(nullptr);
    button.set_right_attachment(nullptr);
}

bool ProjVecCi::SetJournalledType(Velkor::CamBuilder::ProjVecCiBuilder* builder, int type)
{
    return WrittenOrShowingHeld(
        this,
        [&] { return Journalled(ProjVecInterface)->Call(SetProjVecTypeOperation, {OM_ask_object_tag(builder), type}); },
        [&] { m_projVecEnum->set_value(builder->GetType()); });
}

void ProjVecCi::UpdateProjectionVector(int previousType)
{
    Velkor::CamBuilder::ProjVecCiBuilder* builder = ProjectionBuilder();
    if (!builder || !m_projVecEnum)
        return;
    const int type = m_projVecEnum->ask_value();
    // True when ToolAxis is the new type or the one just left: 4 to 1 and 1 to 4 both update the
    // operation, 4 to 0 does not. The new type is read from the widget, so the widget must be set
    // before this method is called.
    if (type == ToolAxis || (type != previousType && previousType == ToolAxis))
        UI_SCOP__update_proj_vec(LegacyUiObject(builder->GetParamObject()));
}

bool ProjVecCi::IsTypeOffered(int type) const { return m_projVecEnum->ask_enum_visibility(type); }

// Only a surface-contour operation filters; a filtered type is shown again
// only by the swarf rule of surface area and streamline.
void ProjVecCi::FilterTypes(Velkor::CamBuilder::ProjVecCiBuilder* builder)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(builder->GetParamObject());
    if (!operation || builder->GetKeepAllTypes())
        return;
    const int driveMethod = builder->GetDriveMethodType();
    if (driveMethod == 30 || driveMethod == 35) {
        Velkor::DPM* processor = SCOPR_ask_dpm(operation);
        // Without a processor or its tool-axis data the visibility of SwarfRuling stays as it was.
        if (const TAXDS_data_s* toolAxis = processor ? DPMSA_ask_taxds(processor) : nullptr) {
            const bool swarf = toolAxis->type == 12;
            m_projVecEnum->set_option_visibility(SwarfRuling, swarf);
            // This moves the widget only. The builder still holds SwarfRuling, which FallBack then
            // finds hidden and replaces where automatic change is allowed.
            if (!swarf && m_projVecEnum->ask_value() == SwarfRuling)
                m_projVecEnum->set_value(ToolAxis);
        }
    } else {
        for (int type : {NormalToDrive, TowardDrive, SwarfRuling})
            m_projVecEnum->set_option_visibility(type, false);
        // Leaves at most SpecifyVector and, for a fixed tool axis, ToolAxis: types 2 to 8 are
        // hidden here and UserDefined by the last test below.
        if (driveMethod == 70) {
            for (int type = AwayFromPoint; type <= SwarfRuling; ++type)
                m_projVecEnum->set_option_visibility(type, false);
            if (!SCOPR_is_fixed_taxis(operation))
                m_projVecEnum->set_option_visibility(ToolAxis, false);
        }
    }
    if (driveMethod != UserDefinedDriveMethod)
        m_projVecEnum->set_option_visibility(UserDefined, false);
}

void ProjVecCi::ShowTypeFields()
{
    const bool processor = DriveMethodObject(ProjectionBuilder()->GetParamObject()) != nullptr;
    const int type = m_projVecEnum->ask_value();
    // A type outside 0 to 9 must not index the table; it gets a row with everything off.
    const ProjectionTypeFields fields =
        type >= 0 && type < TypeCount ? ProjectionTypes[type] : ProjectionTypeFields{false, false, false};
    // Without a drive-method object the button is insensitive and both fields are hidden, whatever
    // the type's row says.
    m_projVecEditButton->set_sensitivity(processor && fields.edit);
    m_focalPoint->set_visibility(processor && fields.point);
    m_vector->set_visibility(processor && fields.vector);
}

void ProjVecCi::FallBack(Velkor::CamBuilder::ProjVecCiBuilder* builder)
{
    const int current = builder->GetType();
    // A type number outside the enum does not count as hidden, which also keeps IsTypeOffered from
    // being asked about an option that does not exist.
    const bool hidden = current >= 0 && current < TypeCount && !IsTypeOffered(current);
    const int axis = builder->GetAxisCode();
    // Axis codes 4 and 10 call for the fallback even when the current type is still offered.
    // Without the builder's permission nothing changes in either case.
    if (!(hidden || axis == 4 || axis == 10) || !builder->GetAllowAutoChange())
        return;
    int type = ToolAxis;
    // ToolAxis is preferred; if it is hidden, the lowest offered number wins. With drive method 70
    // and a tool axis that is not fixed, that is 0, SpecifyVector, if it is offered.
    if (!IsTypeOffered(ToolAxis))
        for (int candidate = 0; candidate < TypeCount; ++candidate)
            if (IsTypeOffered(candidate)) {
                type = candidate;
                break;
            }
    // Still hidden at this point means that no type is offered, so the builder keeps the one it
    // has.
    if (!IsTypeOffered(type))
        return;
    if (!SetJournalledType(builder, type))
        return;
    // Comes before UpdateProjectionVector, which reads the type from the widget.
    m_projVecEnum->set_value(type);
    UpdateProjectionVector(builder->GetType());
    if (type == ToolAxis)
        UIFW_ask_uifw()->ShowWarning(nat110("The Project Vector type is changed to Tool Axis."));
}

// The fields follow the type finally chosen, also when the fallback chose it.
void ProjVecCi::SetCompSensitivity()
{
    Velkor::CamBuilder::ProjVecCiBuilder* builder = ProjectionBuilder();
    if (!builder || !m_projVecEnum)
        return;
    // Filtering has to come first, because FallBack judges the builder's type by the visibility
    // set here.
    FilterTypes(builder);
    ShowTypeFields();
    FallBack(builder);
    ShowTypeFields();
}

Velkor::OM::UpdateResult ProjVecCi::update()
{
    Velkor::CamBuilder::ProjVecCiBuilder* builder = ProjectionBuilder();
    if (!builder || !m_projVecEnum)
        return Velkor::OM::UpdateNotHandled;
    const bool typeChanged = m_projVecEnum->ask_event() != 0;
    const bool editPressed = m_projVecEditButton->ask_event() != 0;
    if (!typeChanged && !editPressed)
        return Velkor::OM::UpdateNotHandled;
    // Read before the write below, which replaces the builder's type; afterwards it could no
    // longer be seen that ToolAxis was left.
    const int previousType = builder->GetType();
    const int type = m_projVecEnum->ask_value();
    // Pressing the edit button alone skips the write and goes straight to the action. Choosing
    // TowardLine writes 5 and opens the line dialog; pressing the button later opens it again for
    // the same type.
    if (typeChanged) {
        // Refused, there is no new type to edit.
        if (!SetJournalledType(builder, type)) {
            SetCompSensitivity();
            return Velkor::OM::UpdateHandled;
        }
        UpdateProjectionVector(previousType);
    }
    ProjectionVectorRecord record;
    record.result = ProjectionAnswerOk;
    record.param = builder->GetParamObject();
    record.type = type;
    record.builder = builder;
    record.panel = this;
    // The record lives on this stack frame, so the modal call must be done with it before update
    // returns.
    UIFW_ask_uifw()->RunModally(&RunProjectionVectorAction, &record);
    SetCompSensitivity();
    // Focus is set after SetCompSensitivity so that the field has been shown first, and only for a
    // new type, not for the edit button.
    if (typeChanged) {
        if (type == SpecifyVector)
            UIFW_ask_uifw()->SetFocus(m_vector);
        else if (type == AwayFromPoint || type == TowardPoint)
            UIFW_ask_uifw()->SetFocus(m_focalPoint);
    }
    return Velkor::OM::UpdateHandled;
}

// Has to agree with ask_dialog_items, which fills in a single item, the group.
int ProjVecCi::ask_num_dialog_items() { return OneDialogItem(); }

void ProjVecCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_projVecGroup); }

} // namespace Velkor::CamUI
