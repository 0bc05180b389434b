/*
 * Drives gouge checking on the editor builder's tool path and keeps the dialog's controls in step
 * with the outcome. implement_init prepares the builder, seeds the plane block from it, shows the
 * held values and then binds the fields. After that update routes each event, and the check,
 * stepping and moving run as numbered operations on the builder. Their results are read back from
 * the ToolPathEdit object, which holds the gouge list and the current gouge. The flag
 * m_gougesFound, together with a usable plane, decides whether gouges can be moved.
 */
#include "pathedit/CamUI_TpeGougeCheck.hxx"

#include <cmath>
#include <cstdio>
#include <string>

#include "blocks/Plane.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/ClearanceGeometry.hxx"
#include "navis/Navigation.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"
#include "pathedit/CamUI_ToolPathEditDialogData.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* GougeEditorInterface = "CAM.ToolPathEditorBuilder";
// These numbers select the operation in Call on the interface named above. Number 34 is called
// with the builder's tag and a second argument of 1, the others through CallGougeEditor with the
// tag alone.
constexpr int UseOperationPlaneOperation = 34;
constexpr int GougeCheckOperation = 37;
constexpr int SelectAllGougesOperation = 38;
constexpr int SelectPreviousGougeOperation = 39;
constexpr int SelectNextGougeOperation = 40;
constexpr int MoveGougesOperation = 41;
// Unjournalled "IPlane" (plane tag, out method): the method the plane was made by.
constexpr int GougePlaneMethodQuery = 2;
// A normal component of at most this size is none.
constexpr double GougeAxisTolerance = 1e-10;

// The position of each text is the value of the option, so the order must follow PlaneSource:
// "Specify" is 0 and "Use Operation" is 1.
const char* const GougePlaneSources[] = {"Specify", "Use Operation"};

// Writes out[] while still reading a[] and b[], so out must not be the same array as either input.
// That is why the caller below keeps alongX and alongY apart from the axes it computes.
void GougeCross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Runs one operation with the builder's tag as its only argument. The callers here drop the
// returned value and look at the ToolPathEdit object afterwards to see what changed.
int CallGougeEditor(Velkor::CamBuilder::ToolPathEditorBuilder* builder, int operation)
{
    return Journalled(GougeEditorInterface)->Call(operation, {OM_ask_object_tag(builder)});
}

} // namespace

void DisplayOperationClearancePlane(const double origin[3], const double normal[3])
{
    double xAxis[3] = {1.0, 0.0, 0.0};
    double yAxis[3] = {0.0, 1.0, 0.0};
    const double alongX[3] = {1.0, 0.0, 0.0};
    const double alongY[3] = {0.0, 1.0, 0.0};
    // When the normal has no X component, the X axis already lies in the plane and only the Y axis
    // has to be computed: the normal (0, 0.6, 0.8) gives (0, 0.8, -0.6).
    if (std::fabs(normal[0]) > GougeAxisTolerance)
        GougeCross(normal, alongY, xAxis);
    else
        GougeCross(normal, alongX, yAxis);
    const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
    const Velkor::OM::tag_t transform = XFORM_create_doubles(part, origin, xAxis, yAxis, 1.0);
    if (OM_ask_object_of_tag(transform)) {
        // The plane object serves just this one Display call and is deleted straight after it, so
        // nothing here keeps a pointer to it.
        Velkor::Cam::ClrgeomPlane* plane = Velkor::Cam::ClrgeomPlaneFactory::Create(part, transform);
        plane->Display();
        OM_delete_object(plane);
    }
    // The transform was needed only to place the plane, so it is handed to the update's delete
    // list instead of staying in the work part.
    UPDATE_log_entity_to_delete(transform);
}

void TpeGougeCheck::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* dialogData = dynamic_cast<ToolPathEditDialogData*>(data);
    // Data of another type, or none, leaves both the navigation and the builder null. The dialog
    // is still laid out, but it returns before any field is bound, and update then ignores its
    // events.
    set_m_subopNavigation(dialogData ? dialogData->GetSubopNavigation() : nullptr);
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = dialogData ? dialogData->GetBuilder() : nullptr;
    SetBuilder(builder);
    // The editor's builder is the editor's: not ours to delete, also when
    // what follows raises and the host destroys this dialog half made.
    set_delete_builder_on_destroy(false);
    Velkor::OM::tag_t plane = 0;
    if (builder) {
        // Comes before the clearance plane is asked for and before any gouge operation can be
        // started from the dialog.
        builder->PrepareToolPathEdit();
        // Refused, the builder keeps its own plane, which is the one read and shown below.
        if (builder->HasOperationClearancePlane())
            static_cast<void>(
                Journalled(GougeEditorInterface)->Call(UseOperationPlaneOperation, {OM_ask_object_tag(builder), 1}));
        plane = builder->GetGchkClearancePlane();
    }
    // The init data is created once and reused, but its plane is set on every initialisation, also
    // to 0 when there is no builder or no plane.
    if (!m_planeInitData)
        set_m_planeInitData(Velkor::PlaneUI::InitDataFactory::Create(0));
    m_planeInitData->SetPlane(plane);
    // Method 1 is the default. The query below overwrites it through the pointer, and is made only
    // when there is a plane to ask about.
    int method = 1;
    if (plane != 0)
        // A plane the host cannot describe opens with the default method.
        static_cast<void>(
            JAM::ClassInitializer::GetUnjournalledInterface("IPlane")->Call(GougePlaneMethodQuery, {plane, &method}));
    // The block has to exist with its plane and method before the fields are bound, since
    // set_default_configuration lists it in the clearance group and HasClearancePlane reads its
    // tag.
    set_m_plane(Velkor::UICOMP_planeFactory::Create("Specify Plane", m_planeInitData, method, 2));
    m_plane->SetStepStatus(0);
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("SO", 1) == 1)
        ERROR_lprintf("SO plane tag of UICOMP_plane (CamUI_TpeGougeCheck) is %d\n",
                      static_cast<int>(m_plane->GetPlaneTag()));
    create_tree(nullptr, true);
    set_title("Gouge Check");
    m_gougesFound = false;
    if (!builder)
        return;
    // Shown before bound: opening writes nothing into the builder.
    m_holderCheck->set_value(builder->GetHolderCheck());
    m_planeSource->set_value(builder->GetGchkClearanceMethod());
    m_holderCheck->set_parent_builder(builder, "HolderCheck");
    m_planeSource->set_parent_builder(builder, "GougeCheckClearanceMethod");
    m_plane->set_parent_builder(builder, "GougeCheckClearancePlane");
    if (m_planeSource->ask_value() == Specify) {
        m_plane->set_visibility(true);
        m_displayOprPlane->set_visibility(false);
        if (!HasClearancePlane())
            m_moveToPlane->set_sensitivity(false);
    } else {
        m_plane->set_visibility(false);
        m_displayOprPlane->set_visibility(true);
    }
    // Without a plane on the operation there is no source to choose between, so the option is
    // hidden. The block or button shown above still follows the held value.
    if (!builder->HasOperationClearancePlane())
        m_planeSource->set_visibility(false);
    // This dialog has not run a check yet, so all three removal controls start insensitive,
    // whatever the plane. RunGougeCheck turns them on.
    m_selectAll->set_sensitivity(false);
    m_selectGroup->set_sensitivity(false);
    m_moveToPlane->set_sensitivity(false);
}

void TpeGougeCheck::set_default_configuration()
{
    UICOMP::set_default_configuration();
    m_checkGroup->set_label("Gouge Check");
    Velkor::UICOMP* check[] = {m_holderCheck, m_gougeCheck};
    m_checkGroup->set_members(2, check);
    m_holderCheck->set_label("Check Tool and Holder");
    m_gougeCheck->set_label("Gouge Check");
    m_gougeCheck->set_icon("gouge_check");
    m_clearanceGroup->set_label("##26Clearance");
    Velkor::UICOMP* clearance[] = {m_planeSource, m_plane, m_displayOprPlane};
    m_clearanceGroup->set_members(3, clearance);
    m_planeSource->set_label("Clearance Plane");
    m_planeSource->set_choices(2, GougePlaneSources);
    m_displayOprPlane->set_label("Display");
    m_displayOprPlane->set_icon("flashlight");
    m_displayOprPlane->SetTooltipText("Display Clearance Plane");
    m_removalGroup->set_label("Gouge Removal");
    Velkor::UICOMP* removal[] = {m_selectAll, m_selectGroup, m_moveToPlane};
    m_removalGroup->set_members(3, removal);
    m_selectAll->set_label("Select all Gouges");
    m_selectAll->set_icon("toolpath_select_all_gouges");
    Velkor::UI::FW::SetLogicalProperty(m_selectGroup, "Group", false);
    // The members are listed with "next" first, but the attachments below decide the placing:
    // "previous" is tied on its right to "next", so it stands to the left and its label "Select
    // Gouge" leads the pair.
    Velkor::UICOMP* stepping[] = {m_selectNext, m_selectPrev};
    m_selectGroup->set_members(2, stepping);
    m_selectNext->set_label("");
    m_selectNext->set_icon("vcr_play");
    m_selectNext->SetTooltipText("Select next Gouge");
    Velkor::UIFW_dialog_layout& next = m_selectNext->ask_dialog_layout();
    next.set_top_attachment(nullptr);
    next.set_right_attachment(nullptr);
    m_selectPrev->set_label("Select Gouge");
    m_selectPrev->set_icon("vcr_play_backwards");
    m_selectPrev->SetTooltipText("Select previous Gouge");
    Velkor::UIFW_dialog_layout& previous = m_selectPrev->ask_dialog_layout();
    previous.set_top_attachment(nullptr);
    previous.set_left_attachment(nullptr);
    previous.set_right_attachment(m_selectNext);
    m_moveToPlane->set_label("Move to Clearance Plane");
    m_moveToPlane->set_icon("toolpath_move_gouges");
}

// Gives null when no builder is set or it is of another type. update tests for that once;
// RunGougeCheck, MoveGougesToPlane and DisplayGouges use the result untested, so call them only
// after such a test.
Velkor::CamBuilder::ToolPathEditorBuilder* TpeGougeCheck::EditorBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolPathEditorBuilder*>(GetBuilder());
}

// Asks the plane block, not the builder, so it tells whether a plane is specified in the dialog.
// The operation's own plane does not count here.
bool TpeGougeCheck::HasClearancePlane() const { return m_plane && m_plane->ask_plane_tag() != 0; }

Velkor::OM::UpdateResult TpeGougeCheck::update()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    if (!builder)
        return Velkor::OM::UpdateHandled;
    // The branches form one chain, so a single event is treated per call and the first match wins.
    if (m_planeSource->ask_event()) {
        if (m_planeSource->ask_value() == UseOperation) {
            m_plane->set_visibility(false);
            m_displayOprPlane->set_visibility(true);
            // The operation's plane needs no picking, so found gouges are enough to allow the
            // move.
            if (m_gougesFound)
                m_moveToPlane->set_sensitivity(true);
        } else {
            m_plane->set_visibility(true);
            UIFW_ask_uifw()->SetFocus(m_plane);
            m_displayOprPlane->set_visibility(false);
            // This only switches off. If a plane is specified and gouges were found, the button
            // keeps the state it had: going from "Use Operation" back to "Specify" with a plane
            // leaves it on, without one turns it off.
            if (!HasClearancePlane() || !m_gougesFound)
                m_moveToPlane->set_sensitivity(false);
        }
    } else if (m_plane->ask_event()) {
        if (m_gougesFound)
            m_moveToPlane->set_sensitivity(true);
    } else if (m_displayOprPlane->ask_event()) {
        double origin[3];
        double normal[3];
        builder->AskOprClrPlane(origin, normal);
        DisplayOperationClearancePlane(origin, normal);
    } else if (m_gougeCheck->ask_event()) {
        RunGougeCheck();
    } else if (m_selectAll->ask_event()) {
        // Selecting changes the current gouge held by the ToolPathEdit object, so the drawing has
        // to follow the call, here and in the two stepping branches.
        CallGougeEditor(builder, SelectAllGougesOperation);
        DisplayGouges();
    } else if (m_selectNext->ask_event()) {
        CallGougeEditor(builder, SelectNextGougeOperation);
        DisplayGouges();
    } else if (m_selectPrev->ask_event()) {
        CallGougeEditor(builder, SelectPreviousGougeOperation);
        DisplayGouges();
    } else if (m_moveToPlane->ask_event()) {
        MoveGougesToPlane();
    } else {
        // Reached by fields without a branch of their own, such as the holder check, which is
        // bound to the builder.
        return Velkor::OM::UpdateNotHandled;
    }
    return Velkor::OM::UpdateHandled;
}

void TpeGougeCheck::RunGougeCheck()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    CallGougeEditor(builder, GougeCheckOperation);
    Velkor::Cam::ToolPathEdit* edit = builder->GetToolPathEdit();
    // A null list means that the check produced no gouges, either because there are none or
    // because it was aborted; IsAborted tells these two apart for the status line.
    if (std::vector<Velkor::Cam::ToolPathGouge>* gouges = edit->GetGougeList()) {
        m_gougesFound = true;
        m_selectAll->set_sensitivity(true);
        m_selectGroup->set_sensitivity(true);
        if (m_planeSource->ask_value() == UseOperation || HasClearancePlane())
            m_moveToPlane->set_sensitivity(true);
        char status[64];
        std::snprintf(status, sizeof status, nat110("%d gouges found"), static_cast<int>(gouges->size()));
        mtStatusAreaImmediate(status);
        // With no current gouge, DisplayGouges draws the whole list, so a new check starts without
        // one singled out.
        edit->SetCurrentGougeNode(nullptr);
    } else {
        mtStatusAreaImmediate(edit->IsAborted() ? "Gouge Check Aborted" : "No gouges found");
    }
    if (m_subopNavigation)
        m_subopNavigation->EmptySelection();
}

// Moves the gouging motions, then brings display and navigation tree up to date before looking at
// what is left. The controls go off only when no gouge remains; otherwise they stay on so the rest
// can still be treated.
void TpeGougeCheck::MoveGougesToPlane()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    CallGougeEditor(builder, MoveGougesOperation);
    DSS_refresh_display();
    if (m_subopNavigation)
        m_subopNavigation->RebuildTree();
    Velkor::Cam::ToolPathEdit* edit = builder->GetToolPathEdit();
    std::vector<Velkor::Cam::ToolPathGouge>* gouges = edit->GetGougeList();
    if (!gouges || gouges->empty()) {
        m_gougesFound = false;
        m_selectAll->set_sensitivity(false);
        m_selectGroup->set_sensitivity(false);
        m_moveToPlane->set_sensitivity(false);
    }
    // A gouge that was current before the move must not stay singled out afterwards.
    edit->SetCurrentGougeNode(nullptr);
}

void TpeGougeCheck::DisplayGouges()
{
    Velkor::CamBuilder::ToolPathEditorBuilder* builder = EditorBuilder();
    DSS_REFRSH_refresh_display();
    Velkor::Cam::ToolPathEdit* edit = builder->GetToolPathEdit();
    const int colour = CCD_ask_ged_clz_lct_col();
    // A current gouge is drawn alone, which is what makes stepping visible. Without one the loop
    // below draws every gouge in the list, or nothing if there is no list.
    if (Velkor::Cam::ToolPathGouge* current = edit->GetCurrentGougeNode()) {
        GEDITGCK__display_gouge(edit->GetOperation(), current, colour);
        return;
    }
    if (std::vector<Velkor::Cam::ToolPathGouge>* gouges = edit->GetGougeList())
        for (Velkor::Cam::ToolPathGouge& gouge : *gouges)
            GEDITGCK__display_gouge(edit->GetOperation(), &gouge, colour);
}

// Apply starts no editor operation: checking and moving already ran from update when their buttons
// were pressed. It only clears the navigation's selection and reports 0.
int TpeGougeCheck::on_apply()
{
    if (m_subopNavigation)
        m_subopNavigation->EmptySelection();
    return 0;
}

const char* TpeGougeCheck::ask_help_context() { return "UI_CAM_EDITPATHGOUGE"; }

} // namespace Velkor::CamUI
