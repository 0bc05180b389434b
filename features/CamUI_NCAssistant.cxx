/*
 * Runs an analysis of picked faces from a dialog whose inputs sit on a builder, either handed in
 * or made by the current setup. on_apply() lets the base apply the inputs first and then starts
 * the analysis in a journalled call on the builder's tag. The chosen analysis type indexes a table
 * that decides which inputs are shown, and the focus follows what is visible. A process-wide flag
 * allows the faces of a lone visible body to be preselected once, and OK and Cancel raise it
 * again. A second flag, m_neednotDoAnalyzeGeometry, makes on_apply() skip the analysis.
 */
#include "features/CamUI_NCAssistant.hxx"

#include <cstring>
#include <vector>

#include "artisan/NCAssistantBuilder.hxx"
#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/Plane.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "contora/BoundaryDrive.hxx"
#include "frameset/Framework.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Tag.hxx"
#include "machina/Setup.hxx"
#include "vellum/Bodies.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::OM::tag_t;

constexpr const char* NCAssistantInterface = "CAM.NCAssistantBuilder";
constexpr int NCAssistantCreateBuilderOperation = 48;
constexpr int NCAssistantAnalyzeOperation = 1;
constexpr int NCAssistantInformationOperation = 2;

// Faces of solid bodies; the walk of the part's solid bodies.
constexpr int NCAssistantSolidType = 70;
constexpr int NCAssistantBodySubtype = 0;
constexpr Velkor::SEL_filter_triple_s NCAssistantFaceTriple = {70, 2, 20};
constexpr int NCAssistantSelectionScope = 3;
constexpr int NCAssistantSelectionMask = 148;
constexpr int NCAssistantSelectionUpdate = 1;
constexpr int NCAssistantVectorOption = 3;
constexpr unsigned NCAssistantVectorToolbarBits = 0x298;
constexpr int NCAssistantRegenerateKind = 5;

constexpr const char* NCAssistantNoDataMessage =
    "No analysis data available. Please reselect the geometry or/and check the Limits!";

// The titles, the icons and NCAssistantInputsByType are all indexed by the analysis type, so a new
// type needs an entry at the same place in each, and the count of 4 passed with the titles and
// icons must follow.
const char* const NCAssistantTypeTitles[] = {"##01Levels", "Corners", "Blends", "##01Draft"};
const char* const NCAssistantTypeIcons[] = {"levels_none", "blend3", "blend1", "draft"};

// Which inputs each analysis type uses.
struct NCAssistantTypeInputs {
    bool vector;
    bool plane;
    bool levelLimits;
    bool radiusLimits;
    bool angleLimits;
    bool distanceTolerance;
    bool angleTolerance;
    bool radiusTolerance;
};
// Each row follows the field order of the struct. Index 1, corners, shows the plane, the radius
// limits and the angle and radius tolerances, and hides the vector, the level and angle limits and
// the distance tolerance.
constexpr NCAssistantTypeInputs NCAssistantInputsByType[] = {
    {true, true, true, false, false, true, true, false},   // levels
    {false, true, false, true, false, false, true, true},  // corners
    {true, false, false, true, false, false, false, true}, // blends
    {true, false, false, false, true, false, true, false}, // draft
};

// Preselect the faces of a single visible body the next time a dialog is configured.
ProcessWide<bool> ncAssistantPreselect(true);

// Serves as the callback of m_information; the status of the journalled call is passed back
// unchanged.
int NCAssistantInformation(tag_t builder)
{
    return Journalled(NCAssistantInterface)->Call(NCAssistantInformationOperation, {builder});
}

} // namespace

bool NCAssistant::PreselectsNextTime() { return *ncAssistantPreselect; }

Velkor::CamBuilder::NCAssistantBuilder* NCAssistant::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::NCAssistantBuilder>(GetBuilder(),
                                                            Velkor::CamBuilder::NCAssistantBuilderClassId);
}

void NCAssistant::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* handed =
        ObjectAs<Velkor::CamBuilder::NCAssistantBuilder>(data, Velkor::CamBuilder::NCAssistantBuilderClassId);
    // A handed builder is used only if none is set yet, and it is left alive when the dialog is
    // destroyed. In the other cases, including data of another class, the dialog has one created.
    if (handed && !GetBuilder()) {
        set_delete_builder_on_destroy(false);
        SetBuilder(handed);
        create_tree(handed, true);
    } else {
        // The result can be ignored: after a failure no new builder was set, and create_tree()
        // learns from GetBuilder() whether there is one.
        CreateAssistantBuilder();
        create_tree(GetBuilder(), GetBuilder() != nullptr);
    }
    set_cue("Specify parameters");
}

bool NCAssistant::CreateAssistantBuilder()
{
    // The setup makes the builder, so without a current setup this gives up quietly; a refused
    // call is reported on the dialog instead.
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    if (!setup)
        return false;
    tag_t builderTag = 0;
    const int refused =
        Journalled("CAM.CAMSetup")->Call(NCAssistantCreateBuilderOperation, {OM_ask_object_tag(setup), &builderTag});
    if (RefusedAndReported(this, refused))
        return false;
    // The call yields only a tag. It is turned into a pointer and checked for its class before
    // SetBuilder() sees it.
    auto* builder = ObjectAs<Velkor::CamBuilder::NCAssistantBuilder>(TAG_ask_pointer_of_tag(builderTag),
                                                                     Velkor::CamBuilder::NCAssistantBuilderClassId);
    if (!builder)
        return false;
    SetBuilder(builder);
    return true;
}

void NCAssistant::set_default_configuration()
{
    // Stands as the sign that the widget tree was built: past this test the other widgets are used
    // without tests of their own, so they must exist whenever this one does.
    if (!m_facesToAnalyze)
        return;
    Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
    set_title("NC Assistant");
    FillGroups();
    ConfigureFaceSelection();
    // Without a builder the dialog shows its inputs but offers nothing to run.
    if (builder)
        m_information->SetBuilderCallback(builder, &NCAssistantInformation);
    else
        for (Velkor::UICOMP* action :
             {static_cast<Velkor::UICOMP*>(m_saveFaceColorsOnExit), static_cast<Velkor::UICOMP*>(m_information),
              static_cast<Velkor::UICOMP*>(m_analyzeGeometry)})
            action->set_sensitivity(false);
    ConfigureTitles(builder);
    if (Velkor::UIFW_options* options = ask_ui_options()) {
        options->SetDockPolicy(true);
        options->SetFavoriteMenuDisabled(true);
    }
    // Comes after ConfigureFaceSelection(), so that the filter and the multiple selection are in
    // place when faces are inserted.
    if (builder)
        PreselectSingleBody();
    m_referenceVector->SetStepStatus(1);
    m_referencePlane->SetStepStatus(1);
    m_referenceVector->set_option(NCAssistantVectorOption);
    // Starts out false so that Apply analyses; on_okay() raises it when the face colors are not to
    // be saved.
    set_m_neednotDoAnalyzeGeometry(false);
}

void NCAssistant::FillGroups()
{
    Velkor::UICOMP* geometry[] = {m_facesToAnalyze};
    Velkor::UICOMP* type[] = {m_analysisType};
    Velkor::UICOMP* vector[] = {m_referenceVector};
    Velkor::UICOMP* plane[] = {m_referencePlane};
    Velkor::UICOMP* limits[] = {m_minimumLevel,  m_maximumLevel, m_minimumRadius,
                                m_maximumRadius, m_minimumAngle, m_maximumAngle};
    Velkor::UICOMP* tolerances[] = {m_distanceTolerance, m_radiusTolerance, m_angleTolerance};
    Velkor::UICOMP* results[] = {m_saveFaceColorsOnExit, m_information};
    Velkor::UICOMP* actions[] = {m_analyzeGeometry};
    // The counts are written by hand and must equal the array lengths, such as 6 for the limits
    // and 3 for the tolerances; a field added to an array needs its count raised too.
    m_groupGeometry->set_members(1, geometry);
    m_groupType->set_members(1, type);
    m_groupVector->set_members(1, vector);
    m_groupPlane->set_members(1, plane);
    m_groupLimits->set_members(6, limits);
    m_groupTolerances->set_members(3, tolerances);
    m_groupResults->set_members(2, results);
    m_groupAction->set_members(1, actions);
}

void NCAssistant::ConfigureFaceSelection()
{
    // Faces are switched off as a whole before the one triple is switched on, which narrows the
    // filter to that triple.
    SEL_enable_all_faces(m_facesToAnalyze->ask_filter(), false);
    Velkor::SEL_enable_filter_triples(m_facesToAnalyze->ask_filter(), 1, &NCAssistantFaceTriple, 0);
    m_facesToAnalyze->set_scope(NCAssistantSelectionScope);
    m_facesToAnalyze->set_many(true);
    Velkor::SEL_set_mask(m_facesToAnalyze, NCAssistantSelectionMask);
    m_facesToAnalyze->SetUpdateOption(NCAssistantSelectionUpdate);
    m_facesToAnalyze->set_sensitivity(true);
    m_facesToAnalyze->set_label_string("Select Faces");
    Velkor::UI::FW::SetStringProperty(m_facesToAnalyze, "LabelString", "Select Faces");
}

void NCAssistant::ConfigureTitles(Velkor::CamBuilder::NCAssistantBuilder* builder)
{
    struct Titled {
        Velkor::UICOMP* component;
        const char* title;
    };
    const Titled titles[] = {
        {m_groupGeometry, "Faces to Analyze"},
        {m_groupType, "Analysis Type"},
        {m_analysisType, "Analysis Type"},
        {m_groupVector, "Reference Vector"},
        {m_groupPlane, "Reference Plane"},
        {m_referencePlane, "Specify Plane"},
        {m_groupLimits, "##04Limits"},
        {m_minimumLevel, "Minimum Level"},
        {m_maximumLevel, "Maximum Level"},
        {m_minimumRadius, "Minimum Radius"},
        {m_maximumRadius, "Maximum Radius"},
        {m_minimumAngle, "Minimum Angle"},
        {m_maximumAngle, "Maximum Angle"},
        {m_groupTolerances, "Tolerances"},
        {m_distanceTolerance, "Distance"},
        {m_angleTolerance, "Angle"},
        {m_radiusTolerance, "Radius"},
        {m_groupResults, "Results"},
        {m_saveFaceColorsOnExit, "Save Face Colors on Exit"},
        {m_information, "Information"},
        {m_groupAction, "Actions"},
        {m_analyzeGeometry, "Analyze Geometry"},
    };
    for (const Titled& titled : titles)
        Velkor::UI::FW::SetStringProperty(titled.component, "Title", titled.title);
    m_information->set_icon("information");
    m_analyzeGeometry->set_icon("analyze_nc_assistant");

    Velkor::UI::FW::SetStringsProperty(m_analysisType, "Titles_1", 4, NCAssistantTypeTitles);
    // Made on the builder, the menu already shows its type: shown again, it
    // would be written back as the dialog opens.
    if (const int type = builder ? builder->GetAnalysisType() : Levels; m_analysisType->ask_value() != type)
        m_analysisType->set_value(type);
    Velkor::UI::FW::SetStringsProperty(m_analysisType, "Icons", 4, NCAssistantTypeIcons);
    Velkor::UI::FW::SetStringProperty(m_referenceVector, "LabelString", "Specify Vector");
    m_referenceVector->set_label("Specify Vector");
    // Without a builder the menu has fallen back to Levels, and there is nothing to bind the color
    // option to.
    if (!builder)
        return;
    if (MACH__checking_level > 0 && !dynamic_cast<Velkor::OM::MethodicObject*>(builder))
        ERROR_assertion_failed(__FILE__, __LINE__, "builder is a methodic object");
    BindShowingHeld(m_saveFaceColorsOnExit, builder, "save_face_colors");
}

// The host moves only a user's picks into the builder: faces filled in here
// are handed over here.
void NCAssistant::PreselectSingleBody()
{
    if (!*ncAssistantPreselect)
        return;
    std::vector<tag_t> bodies;
    AskVisibleBodies(bodies);
    // Exactly one visible body is needed. With 0 or 2 the choice is left to the user, and the flag
    // stays up for the next dialog.
    if (bodies.size() != 1)
        return;
    int count = 0;
    tag_t* faces = nullptr;
    AskBodyFaces(bodies.front(), &count, &faces);
    // Copied before the array is freed, so the loop below works on its own memory. A null array
    // gives length 0 whatever the count says, and so an empty vector.
    const std::vector<tag_t> picked(faces, faces + (faces ? count : 0));
    SM_free(faces);
    for (tag_t face : picked)
        m_facesToAnalyze->insert(face);
    *ncAssistantPreselect = false;
}

void NCAssistant::AskVisibleBodies(std::vector<tag_t>& bodies)
{
    const tag_t part = CONTEXT_ask_work_part();
    tag_t body = 0;
    // The walk starts from 0, each call moves body on to the next one, and 0 marks the end.
    // Because the last body is the cursor, it must not be changed in between; blanked bodies are
    // passed over but still carry the walk on.
    for (ES_cycle_entities_by_subtype(part, NCAssistantSolidType, NCAssistantBodySubtype, &body); body != 0;
         ES_cycle_entities_by_subtype(part, NCAssistantSolidType, NCAssistantBodySubtype, &body))
        if (!ES_is_blanked(body))
            bodies.push_back(body);
}

void NCAssistant::AskBodyFaces(tag_t body, int* count, tag_t** faces)
{
    const tag_t reference = BREF_ask_bref_of_eidbody(body);
    // Leaves before the outputs are touched, so the caller must have set them beforehand;
    // PreselectSingleBody() starts with 0 and null.
    if (reference == 0)
        return;
    // The old array is freed before its pointer is overwritten, so *faces must be initialised on
    // entry. The new array belongs to the caller, who releases it with SM_free.
    SM_free(*faces);
    *faces = nullptr;
    *count = 0;
    static_cast<void>(PX_body_ask_faces_sm(reference, count, faces));
}

void NCAssistant::set_data_from_customer_default()
{
    if (m_referenceVector)
        Velkor::UI::FW::SetBitsProperty(m_referenceVector, "ToolbarToggleMask", NCAssistantVectorToolbarBits);
}

void NCAssistant::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Set before the base runs, so that the base already meets the inputs that fit the initial
    // type.
    UpdateTypeVisibility();
    UICOMP::dialog_post_constructor(shown);
}

void NCAssistant::UpdateTypeVisibility()
{
    if (!m_analysisType)
        return;
    const int type = m_analysisType->ask_value();
    // Guards the table index: with a value outside Levels to Draft, the visibility of the inputs
    // stays as it was.
    if (type >= Levels && type <= Draft) {
        const NCAssistantTypeInputs& inputs = NCAssistantInputsByType[type];
        m_groupVector->set_visibility(inputs.vector);
        m_groupPlane->set_visibility(inputs.plane);
        m_minimumLevel->set_visibility(inputs.levelLimits);
        m_maximumLevel->set_visibility(inputs.levelLimits);
        m_minimumRadius->set_visibility(inputs.radiusLimits);
        m_maximumRadius->set_visibility(inputs.radiusLimits);
        m_minimumAngle->set_visibility(inputs.angleLimits);
        m_maximumAngle->set_visibility(inputs.angleLimits);
        m_distanceTolerance->set_visibility(inputs.distanceTolerance);
        m_angleTolerance->set_visibility(inputs.angleTolerance);
        m_radiusTolerance->set_visibility(inputs.radiusTolerance);
    }
    // Depends on the builder's results and not on the type, so it is brought up to date even when
    // the type is out of range.
    Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
    m_information->set_sensitivity(builder && builder->HasAnalysisResults());
}

// Finds a field by the exact, case-sensitive name of its property: "minimum_radius" gives
// m_minimumRadius. A null or unknown name gives null, so callers must test the result. The table
// is built on each call and therefore holds the current widget pointers.
Velkor::UICOMP_double* NCAssistant::LimitField(const char* property) const
{
    const struct {
        const char* property;
        Velkor::UICOMP_double* field;
    } fields[] = {
        {"minimum_level", m_minimumLevel},           {"maximum_level", m_maximumLevel},
        {"minimum_radius", m_minimumRadius},         {"maximum_radius", m_maximumRadius},
        {"minimum_angle", m_minimumAngle},           {"maximum_angle", m_maximumAngle},
        {"distance_tolerance", m_distanceTolerance}, {"angle_tolerance", m_angleTolerance},
        {"radius_tolerance", m_radiusTolerance},
    };
    for (const auto& entry : fields)
        if (property && std::strcmp(property, entry.property) == 0)
            return entry.field;
    return nullptr;
}

Velkor::OM::UpdateResult NCAssistant::update()
{
    if (!m_facesToAnalyze)
        return UICOMP::update();
    bool changed = false;
    bool reshow = false;
    // One event is handled per call, the first found in this order. A change of faces needs no new
    // visibility, while a change of type or an analysis sets reshow.
    if (m_facesToAnalyze->ask_event()) {
        changed = true;
    } else if (m_analysisType->ask_event()) {
        refresh_dialog();
        DSS_REGEN_regenerate_display(NCAssistantRegenerateKind, nullptr);
        changed = reshow = true;
    } else if (m_analyzeGeometry->ask_event()) {
        // The button goes through the framework's apply for this dialog; the analysis itself is
        // started in on_apply().
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->PerformApply(this);
        DSS_REGEN_regenerate_display(NCAssistantRegenerateKind, nullptr);
        changed = reshow = true;
    } else if (m_information->ask_event()) {
        Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
        // Handles only the case without results, by an error message. With results nothing is done
        // here, as the information call belongs to the callback set in
        // set_default_configuration().
        if (!builder || !builder->HasAnalysisResults()) {
            UIFW_ask_uifw()->ShowError(NCAssistantNoDataMessage);
            changed = true;
        }
    }
    // The base runs whichever event was found, and its answer is merged in, so a change on either
    // side counts as handled.
    if (UICOMP::update() == Velkor::OM::UpdateHandled)
        changed = true;
    // The visibility must come first, since the focus is chosen by which group is visible. After a
    // switch from levels to corners the vector group is hidden, and the focus goes to the plane.
    if (reshow) {
        UpdateTypeVisibility();
        FocusReferenceInput();
    }
    return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void NCAssistant::FocusReferenceInput()
{
    // The vector wins when both groups are visible, as they are for levels.
    if (m_groupVector->ask_visibility())
        UIFW_ask_uifw()->SetFocus(m_referenceVector);
    else if (m_groupPlane->ask_visibility())
        UIFW_ask_uifw()->SetFocus(m_referencePlane);
}

bool NCAssistant::okay()
{
    if (!UICOMP::okay() || !Builder() || !m_facesToAnalyze)
        return false;
    // Besides answering, okay() keeps the actions in step with the selection: both need at least
    // one face.
    const bool faces = m_facesToAnalyze->ask_count() > 0;
    m_saveFaceColorsOnExit->set_sensitivity(faces);
    m_analyzeGeometry->set_sensitivity(faces);
    // Only switched off here. Picking faces does not switch it on again, because that also takes
    // results, which UpdateTypeVisibility() checks.
    if (!faces)
        m_information->set_sensitivity(false);
    return faces;
}

int NCAssistant::on_apply()
{
    Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
    // The tag is taken before the base apply, and the analysis goes by it, so nothing after that
    // call relies on the builder pointer.
    const tag_t builderTag = builder ? OM_ask_object_tag(builder) : tag_t{0};
    const int applied = UICOMP::on_apply();
    // An apply the host refused committed nothing to analyse.
    if (applied != 0 || m_neednotDoAnalyzeGeometry || builderTag == 0)
        return applied;
    const int analysed = Journalled(NCAssistantInterface)->Call(NCAssistantAnalyzeOperation, {builderTag});
    // At this point applied is 0, so an accepted analysis returns 0 and a refused one returns its
    // own status once it is reported.
    return AcceptedOrReported(this, analysed) ? applied : analysed;
}

int NCAssistant::on_okay()
{
    Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
    // Read before the base OK, so that the cleanup afterwards needs only the tag and not the
    // builder.
    const tag_t plane = builder ? builder->GetReferencePlane() : tag_t{0};
    *ncAssistantPreselect = true;
    // Must be set before the base OK, as on_apply() reads the flag. With the color option off, the
    // inputs can still be applied but the analysis is skipped.
    if (m_saveFaceColorsOnExit && !m_saveFaceColorsOnExit->ask_value())
        set_m_neednotDoAnalyzeGeometry(true);
    const int result = UICOMP::on_okay();
    // The dialog stays open: its next Apply or "Analyze Geometry" analyses again.
    if (result != 0)
        set_m_neednotDoAnalyzeGeometry(false);
    ClearReferenceDisplay(plane);
    return result;
}

void NCAssistant::on_cancel()
{
    Velkor::CamBuilder::NCAssistantBuilder* builder = Builder();
    const tag_t plane = builder ? builder->GetReferencePlane() : tag_t{0};
    *ncAssistantPreselect = true;
    // Runs before the base cancel, while the dialog still stands; on_okay() clears only after its
    // base call, because it needs the result first.
    ClearReferenceDisplay(plane);
    UICOMP::on_cancel();
}

void NCAssistant::ClearReferenceDisplay(tag_t plane)
{
    DSS_ATTN_clear_all();
    // The plane may be gone by now, so its tag is tested for life before it is used; 0 means that
    // there was no plane.
    if (plane != 0 && RM_ask_alive_state(plane))
        DSS_HILT_unhighlight_object(plane);
}

Velkor::UICOMP* NCAssistant::ask_default_focus()
{
    if (!m_facesToAnalyze)
        return nullptr;
    // Faces come first, since okay() fails without them. Once some are picked, the order is that
    // of FocusReferenceInput(): draft gives the vector, corners the plane, and null is returned if
    // neither group is visible.
    if (m_facesToAnalyze->ask_count() == 0)
        return m_facesToAnalyze;
    if (m_groupVector->ask_visibility())
        return m_referenceVector;
    if (m_groupPlane->ask_visibility())
        return m_referencePlane;
    return nullptr;
}

} // namespace Velkor::CamUI
