/*
 * Drives a dialog that searches chosen geometry for machining features and lists what it finds.
 * implement_init creates a builder through journalled calls and takes the recognizer from it;
 * update then passes a widget's event to its handler. Settings reach the builder at two moments:
 * the setting toggles and the direction as they change, but the recognition type, type names,
 * search method and picked geometry not until FindFeatures runs. Found features are held twice, as
 * the full list and as the list of those with a row, and refilling and deleting must change both
 * together. The heap containers live from implement_init until a successful OK, a Cancel or
 * implement_destroy, whichever comes first.
 */
#include "features/CamUI_FeatureRecognition.hxx"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>

#include "artisan/SurfaceRegionsBuilder.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/FindFeaturesHost.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "featscan/Recognition.hxx"
#include "featscan/Recognizer.hxx"
#include "features/CamUI_ManualFeature.hxx"
#include "frameset/Command.hxx"
#include "frameset/Framework.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Bodies.hxx"
#include "machina/Geometry.hxx"
#include "machina/Setup.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Bodies.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* FindFeaturesInterface = "CAM.FeatureRecognitionBuilder";
// Operation numbers count per interface: this one goes to CAM.CAMSetup, the next one to
// BuilderInterface, and those of the enum to FindFeaturesInterface. So the 2 that destroys a
// builder and the 2 that sets the recognition type do not clash.
constexpr int CreateFindFeaturesBuilderOperation = 25;
constexpr int DestroyFindFeaturesBuilderOperation = 2;
enum FindFeaturesOperation {
    RecognizerSetRecognitionTypeOperation = 2,
    RecognizerSetGeometryOperation = 5,
    RecognizerSetSearchMethodOperation = 9,
    RecognizerSetDirectionOperation = 11,
    RecognizerSetUseFeatureNameOperation = 15,
    RecognizerSetAssignColourOperation = 17,
    RecognizerSetAddCadAttributesOperation = 19,
    RecognizerSetMapFeaturesOperation = 21,
    RecognizerRunRecognitionOperation = 22,
    RecognizerAskMappingOperation = 24,
    RecognizerSetFeatureTypesOperation = 27,
    RecognizerDeleteFeatureOperation = 33,
    RecognizerSetRepeatOperation = 39,
};
// What the warning answers when the user takes its first button ("&Yes").
constexpr int FindFeaturesRepeatAnswer = -2;
// The terminator is included, so a status text holds at most 132 characters; snprintf cuts off the
// rest.
constexpr std::size_t FindFeaturesStatusSize = 133;
constexpr int FindFeaturesBodyType = 70;
constexpr const char* FindFeaturesCollectorInterface = "ScCollector";
constexpr int FindFeaturesCollectorInterpartOperation = 10;

// The position of a title is the value the box reports, and set_default_configuration passes the
// count 5 by hand. A new title needs that count changed and, unless it behaves like manual
// recognition, a row in RecognitionTypeLooks.
const char* const RecognitionTypeTitles[] = {"Feature Identification", "Parametric Recognition",
                                             "Legacy Hole Recognition", "Legacy Face and Pocket Recognition",
                                             "Manual Recognition"};
const char* const SearchMethodTitles[] = {"Workpiece", "All Geometry", "Specify"};

// What each recognition type shows: texts are translated when applied.
struct RecognitionTypeLook {
    const char* typesTitle;
    const char* findLabel;
    const char* foundTitle;
    const char* teachLabel;
    bool useNameAsType;
    bool limitArea;
    bool defineFloor;
};

// Indexed by the value of the recognition type box, so the rows must keep the order of
// RecognitionTypeTitles. There are four rows for five titles: manual recognition has none, and
// ApplyRecognitionType reads the table only for the other types.
const RecognitionTypeLook RecognitionTypeLooks[] = {
    {"Features to Identify", "Identify Features", "Identified Features", "", true, true, false},
    {"Features to Recognize", "Find Features", "Recognized Features", "Teach Feature", false, true, false},
    {"Features to Recognize", "Find Features", "Recognized Features", "Teach Feature", false, true, false},
    {"Features to Recognize", "Find Features", "Recognized Features", "", false, false, true},
};

// The first three triples are those of RecognitionFilters; identification accepts five more.
// SetGeometryFilters chooses between the two lists.
const std::vector<SEL_filter_triple_s> IdentificationFilters = {{70, 0, 35}, {70, 0, 36}, {70, 2, 20}, {70, 3, 1},
                                                                {2, 0, 0},   {5, 0, 0},   {5, 1, 0},   {6, 2, 0}};
const std::vector<SEL_filter_triple_s> RecognitionFilters = {{70, 0, 35}, {70, 0, 36}, {70, 2, 20}};

// Empty until RecognitionSecondaryColour is first called; that call asks the preference and keeps
// the answer, so a later change of the preference is not picked up here. The inner optional tells
// "not asked yet" from any colour number, 0 included.
ProcessWide<std::optional<int>> recognitionSecondaryColour{std::optional<int>()};

// Returns the call's code, where 0 means accepted. The callers differ in what they do with another
// code: WriteRecognitionSetting raises it, the toggles and the direction report it and go back to
// the held value, and RunRecognition reads it as an error, a warning or a question.
int CallFindFeatures(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Journalled(FindFeaturesInterface)->Call(operation, std::move(arguments));
}

// A setting the builder refuses would leave recognition running on a value
// the dialog does not show: the refusal ends the step as a host error does.
void WriteRecognitionSetting(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    // The decoded text is passed as an argument of "%s" and not as the format, so a percent sign
    // in it is printed as it stands.
    if (const int refused = CallFindFeatures(operation, std::move(arguments)))
        ERROR_raise(__FILE__, __LINE__, refused, "%s", ERROR_decode(refused));
}

// The format is translated before it is filled in, so a translation must keep exactly one %d. In
// English, "%d objects selected" with 12 shows "12 objects selected".
void RecognitionStatus(const char* format, int count)
{
    char text[FindFeaturesStatusSize];
    std::snprintf(text, sizeof text, nat110(format), count);
    mtStatusArea(text);
}

// An error of a step that set an undo mark: a host error as it stands, any
// other exception as the host's severe error.
Velkor::Error::Exception RecognitionHostError(const std::exception& error)
{
    // Returned by value, so the error outlives the catch block of the caller, which raises it
    // after its clean-up.
    if (const auto* hostError = dynamic_cast<const Velkor::Error::Exception*>(&error))
        return *hostError;
    Velkor::Error::Exception converted = Velkor::Error::Severe::Convert(error);
    converted.AddLocation(__FILE__, __LINE__);
    return converted;
}

int RecognitionSecondaryColour()
{
    if (!*recognitionSecondaryColour)
        *recognitionSecondaryColour = PMAN_ask_int("VQ_SecondarySelectionColor");
    return **recognitionSecondaryColour;
}

} // namespace

// ---- life cycle -----------------------------------------------------------------

void FeatureRecognition::implement_init(Velkor::OM::MethodicObject* data)
{
    mtStatusArea("Building Find Features Dialog");
    set_m_tlApp(nullptr);
    set_m_ftrRecognizer(nullptr);
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    const Velkor::OM::tag_t setupTag = setup ? OM_ask_object_tag(setup) : Velkor::OM::tag_t{0};
    // The assertion runs only at a checking level above 0. At level 0 a missing setup goes on to
    // the create call as tag 0, and a nonzero code from that call raises the error below.
    if (setupTag == 0 && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "setup_tag != NULL_TAG");
    Velkor::OM::tag_t builderTag = 0;
    const int failed = Journalled("CAM.CAMSetup")->Call(CreateFindFeaturesBuilderOperation, {setupTag, 0, &builderTag});
    if (failed != 0)
        ERROR_raise(__FILE__, __LINE__, failed, "Create FeatureRecognitionBuilder failed");
    // Allocated only once the builder exists: if the create call fails, the raise above leaves no
    // containers behind.
    AllocateContainers();
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(OM_ask_object_of_tag(builderTag));
    SetBuilder(builder);
    create_tree(builder, false);
    if (m_lstManualFeatures && Builder())
        m_lstManualFeatures->set_ja_list(Builder()->GetLstManualFeatures());
    FillFeatureTypeTree(AskRecognitionType());
    // Sends all three toggles whatever they show, so that m_heldToggles records what the builder
    // really accepted. set_data_from_customer_default later sends just those that the preferences
    // changed.
    SendSettingToggles(false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetHideApply(true);
    // The recognizer belongs with the builder and can be null, for instance when there is no
    // builder; the code below therefore tests Recognizer() before using it.
    Velkor::Cam::FeatureRecognizer* recognizer = Builder() ? Builder()->GetRecognizer() : nullptr;
    set_m_ftrRecognizer(recognizer);
    if (recognizer)
        recognizer->Initialize();
    // Comes last because it inserts bodies into the geometry block, which has to exist by then.
    PresetFromNavigator(data);
}

void FeatureRecognition::implement_destroy()
{
    // A dialog that ends without OK or Cancel (its opening raised) still frees its lists.
    FreeContainers();
    Velkor::JAX_BUILDER* builder = GetBuilder();
    if (!builder)
        return;
    // The tag is read while the pointer is still held, and the pointer is dropped before the
    // destroy call, so Builder() gives null instead of a builder that is going away. A second call
    // of this method stops at the null test above.
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    SetBuilder(nullptr);
    static_cast<void>(Journalled(BuilderInterface)->Call(DestroyFindFeaturesBuilderOperation, {builderTag}));
}

void FeatureRecognition::AllocateContainers()
{
    // The containers are heap objects behind plain pointer members. A container added here also
    // needs its delete and its null in FreeContainers.
    set_m_vecParametricFeatureTypes(new NameList());
    set_m_vecLegacyFeatureTypes(new NameList());
    set_m_vecMappedFeatureTypes(new NameList());
    set_m_mapCheckedFeatureTypes(new CheckedTypes());
    set_m_vecFoundFeatures(new std::vector<Velkor::OM::tag_t>());
    set_m_vecManualFeatures(new std::vector<Velkor::OM::tag_t>());
    // 4 is the position of "Manual Recognition" and lies outside the range whose checked types
    // ApplyRecognitionType remembers. Its first run therefore stores nothing, as no type has shown
    // its tree yet.
    set_m_lastRecognitionType(4);
    m_holdsContainers = true;
    m_foundRowFeatures.clear();
}

void FeatureRecognition::FreeContainers()
{
    // Both ReleaseDialogData and implement_destroy come here, so after OK or Cancel the second
    // call finds the flag off and deletes nothing twice.
    if (!m_holdsContainers)
        return;
    m_holdsContainers = false;
    delete ParametricTypes();
    delete LegacyTypes();
    delete MappedTypes();
    delete RememberedCheckedTypes();
    // The member carries no element type, so the cast back to the vector is what makes delete run
    // the right destructor.
    delete static_cast<std::vector<Velkor::OM::tag_t>*>(m_vecFoundFeatures);
    delete ManualFeatures();
    // Nulled so that methods which run afterwards see that the lists are gone: FoundFeatures() and
    // RememberedCheckedTypes() are tested for null before they are used.
    set_m_vecParametricFeatureTypes(nullptr);
    set_m_vecLegacyFeatureTypes(nullptr);
    set_m_vecMappedFeatureTypes(nullptr);
    set_m_mapCheckedFeatureTypes(nullptr);
    set_m_vecFoundFeatures(nullptr);
    set_m_vecManualFeatures(nullptr);
    m_foundRowFeatures.clear();
}

// Fills the geometry block from what is selected in the navigator. A selected part gives its own
// bodies, a selected occurrence gives its bodies and those of its visible children, and other
// objects are passed over. If the dialog was not opened from a navigator, or nothing is selected
// there, the preset flag stays as it was and the search method preference applies.
void FeatureRecognition::PresetFromNavigator(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::Nav::NavigatorClassId) || !m_selGeometryToSearch)
        return;
    const std::vector<Velkor::OM::Object*> selected = static_cast<Velkor::Nav::Navigator*>(data)->AskSelectedObjects();
    if (selected.empty())
        return;
    // Read by set_data_from_customer_default, which then starts on SearchSpecify. With either of
    // the other methods ApplySearchMethod would empty the block and lose the bodies inserted
    // below.
    m_geometryPreset = true;
    for (Velkor::OM::Object* object : selected) {
        if (IsA(object, Velkor::PART_partClassId)) {
            auto* part = static_cast<Velkor::PART_part*>(object);
            const Velkor::OM::tag_t occurrence = part->AskOccurrence();
            if (occurrence == 0 || OCC_ask_root_of_occ_part(occurrence) != 0)
                continue;
            // The bodies of the part the user picked, whichever part is the work part.
            const Velkor::OM::tag_t partTag = OM_ask_object_tag(part);
            // The cycle call reads the last tag from body and writes the next one into it, so body
            // has to start at 0, must not be changed inside the loop, and ends the loop when it is
            // 0 again.
            Velkor::OM::tag_t body = 0;
            for (ES_cycle_entities_by_subtype(partTag, FindFeaturesBodyType, 0, &body); body;
                 ES_cycle_entities_by_subtype(partTag, FindFeaturesBodyType, 0, &body))
                m_selGeometryToSearch->insert(body);
        } else if (IsA(object, Velkor::OCC_part_occurrenceClassId)) {
            auto* occurrence = static_cast<Velkor::OCC_part_occurrence*>(object);
            // The picked occurrence goes in without a visibility test, since the user named it;
            // only its children are tested. The loop does not go down to the children of those
            // children.
            std::vector<Velkor::OM::tag_t> occurrences{OM_ask_object_tag(occurrence)};
            for (Velkor::OM::tag_t child : occurrence->AskChildren())
                if (ASSY_is_geom_visible(child))
                    occurrences.push_back(child);
            for (Velkor::OM::tag_t each : occurrences) {
                // Declared inside the loop so that each occurrence starts with an empty list and
                // no body of the one before is looked at again.
                std::vector<Velkor::OM::tag_t> bodies;
                OCC_set_for_type(each, FindFeaturesBodyType, &bodies);
                // The set is asked for by type alone, so the subtype 0 that the part branch hands
                // to its cycle call is tested here. Bodies that are not loaded or whose sleep
                // state is not 0 are left out as well.
                for (Velkor::OM::tag_t body : bodies)
                    if (RM_ask_entity_subtype(body) == 0 && TAG_ask_tag_loaded(body) && RM_ask_sleep_state(body) == 0)
                        m_selGeometryToSearch->insert(body);
            }
        }
    }
}

void FeatureRecognition::set_default_configuration()
{
    Velkor::UICOMP::set_default_configuration();
    set_title("Find Features");
    // Everything below uses the groups without a further null test. If one of them is missing the
    // dialog keeps its title and gets no layout, labels or filters.
    if (!m_grpType || !m_grpGeometryToSearch || !m_grpFeatureTypes || !m_grpMachAccessDirection || !m_grpLimitArea ||
        !m_grpDefineFloor || !m_grpFeatureSettings || !m_grpFoundFeatures || !m_grpManualFeatures)
        return;
    // The count passed to each set_members call repeats the length of the array above it by hand,
    // so a member added to an array needs its count raised too.
    Velkor::UICOMP* typeMembers[] = {m_cmbRecognitionType};
    m_grpType->set_members(1, typeMembers);
    Velkor::UICOMP* geometryMembers[] = {m_cmbFindGeometryFrom, m_selGeometryToSearch};
    m_grpGeometryToSearch->set_members(2, geometryMembers);
    Velkor::UICOMP* typesMembers[] = {m_chkUseFeatureNameAsType, m_chkMapFeatures, m_tlFeatureTypes, m_btnTeachFeature};
    m_grpFeatureTypes->set_members(4, typesMembers);
    Velkor::UICOMP* directionMembers[] = {m_vecDirection};
    m_grpMachAccessDirection->set_members(1, directionMembers);
    Velkor::UICOMP* limitMembers[] = {m_limitFaces};
    m_grpLimitArea->set_members(1, limitMembers);
    Velkor::UICOMP* floorMembers[] = {m_floorFaces};
    m_grpDefineFloor->set_members(1, floorMembers);
    Velkor::UICOMP* settingsMembers[] = {m_chkAssignColorAttr, m_chkAddCadAttr};
    m_grpFeatureSettings->set_members(2, settingsMembers);
    Velkor::UICOMP* foundMembers[] = {m_lsbFoundFeatures, m_btnFindFeatures};
    m_grpFoundFeatures->set_members(2, foundMembers);
    Velkor::UICOMP* manualMembers[] = {m_lstManualFeatures};
    m_grpManualFeatures->set_members(1, manualMembers);

    SetGeometryFilters();
    PSCM_reset_selection_filter();
    for (Velkor::UICOMP_selection* selection :
         {static_cast<Velkor::UICOMP_selection*>(m_selGeometryToSearch),
          static_cast<Velkor::UICOMP_selection*>(m_limitFaces), static_cast<Velkor::UICOMP_selection*>(m_floorFaces)})
        if (selection)
            selection->set_scope(3);
    if (m_vecDirection)
        m_vecDirection->set_option(3);

    m_grpType->set_label("##77Type");
    // Its own title stays hidden; the group's names it.
    m_cmbRecognitionType->set_label("##77Type");
    m_cmbRecognitionType->set_titles(5, RecognitionTypeTitles);
    Velkor::UI::FW::SetLogicalProperty(m_cmbRecognitionType, "TitleVisibility", false);
    m_grpGeometryToSearch->set_label("Geometry to Search");
    if (m_selGeometryToSearch) {
        m_selGeometryToSearch->set_many(true);
        m_selGeometryToSearch->set_snap_mask(8184);
        m_selGeometryToSearch->SetShowInactiveString(false);
        m_selGeometryToSearch->SetShowSecondary(true, true);
        m_selGeometryToSearch->set_label_string("Select Geometry");
        m_selGeometryToSearch->set_label("Select Geometry");
    }
    if (m_cmbFindGeometryFrom) {
        m_cmbFindGeometryFrom->set_titles(3, SearchMethodTitles);
        m_cmbFindGeometryFrom->set_label("Search Method");
    }
    m_grpFeatureTypes->set_label("Features to Recognize");
    m_grpMachAccessDirection->set_label("Machining Access Direction");
    if (m_vecDirection)
        m_vecDirection->SetStepStatus(1);
    m_grpLimitArea->set_label("Limit Search Area");
    m_grpDefineFloor->set_label("Define Floor");
    for (Velkor::UICOMP_face_select* faces : {m_limitFaces, m_floorFaces}) {
        if (!faces)
            continue;
        faces->set_snap_mask(8184);
        faces->set_label_string("Select Face ");
        faces->set_label("Select Face ");
        faces->SetStepStatus(1);
        Velkor::UI::FW::SetIntegerProperty(faces, "EntityType", 16);
        Velkor::UI::FW::SetIntegerProperty(faces, "FaceMethodMask", 127);
    }
    if (m_floorFaces)
        m_floorFaces->set_selection_icon("select_floor_face");
    // The panel's unit supplies the filter: it asks the block's owner, this dialog.
    for (Velkor::UICOMP_face_select* faces : {m_limitFaces, m_floorFaces})
        if (faces) {
            faces->SetInferInterpartSCSelection(true);
            faces->set_collector_filter_cb(&ManualFeature::FilterFaceOfOwner, faces);
        }
    const std::pair<Velkor::UICOMP_toggle*, const char*> toggles[] = {
        {m_chkUseFeatureNameAsType, "Use Feature Name as Type"},
        {m_chkAssignColorAttr, "Assign Color Attribute"},
        {m_chkAddCadAttr, "Add Modeling Feature Attributes"},
        {m_chkMapFeatures, "Map Features"},
    };
    for (const auto& [toggle, title] : toggles)
        if (toggle)
            toggle->set_label(title);
    m_grpFeatureSettings->set_label("Feature Settings");
    m_grpFoundFeatures->set_label("Recognized Features");
    m_grpManualFeatures->set_label("Recognized Features");
    SetUpManualFeaturesList();
    if (m_btnFindFeatures) {
        m_btnFindFeatures->set_icon("recognize_features");
        m_btnFindFeatures->SetTooltipText("Find Features");
        Velkor::UI::FW::SetIntegerProperty(m_btnFindFeatures, "StepStatus", 0);
    }
    // Passing this makes the dialog the list's delete callback, so a press of the delete button
    // arrives in OnDelete.
    if (m_lsbFoundFeatures)
        m_lsbFoundFeatures->ShowDeleteButton(true, this);
}

void FeatureRecognition::set_data_from_customer_default()
{
    Velkor::UICOMP::set_data_from_customer_default();
    for (Velkor::UICOMP* block :
         {static_cast<Velkor::UICOMP*>(m_selGeometryToSearch), static_cast<Velkor::UICOMP*>(m_vecDirection),
          static_cast<Velkor::UICOMP*>(m_limitFaces), static_cast<Velkor::UICOMP*>(m_floorFaces)})
        if (block)
            Velkor::UI::FW::SetIntegerProperty(block, "ToolbarToggleMask", 664);
    for (Velkor::UICOMP_group* group :
         {m_grpMachAccessDirection, m_grpLimitArea, m_grpDefineFloor, m_grpFeatureSettings})
        if (group)
            Velkor::UI::FW::SetLogicalProperty(group, "Expanded", false);
    for (Velkor::UICOMP_face_select* faces : {m_limitFaces, m_floorFaces})
        if (faces)
            Velkor::UI::FW::SetIntegerProperty(faces, "FaceMethod", 4);
    // Setting the value only changes what the box shows. dialog_post_constructor is what acts on
    // it, through ApplyRecognitionType and ApplySearchMethod.
    if (m_cmbRecognitionType)
        m_cmbRecognitionType->set_value(CP_ask_ftr_recognition_type());
    // The navigator's selection is what the user asked to search: the
    // preference would replace it by the workpiece or the whole part.
    if (m_cmbFindGeometryFrom)
        m_cmbFindGeometryFrom->set_value(m_geometryPreset ? SearchSpecify : CP_ask_ftr_search_bodies_type());
    // Four toggles take a preference, but SettingToggle knows only three of them: "Use Feature
    // Name as Type" is not sent when it changes, and reaches the builder when FindFeatures runs.
    const std::pair<Velkor::UICOMP_toggle*, int> toggles[] = {
        {m_chkUseFeatureNameAsType, CP_ask_ftr_use_feature_name_as_type()},
        {m_chkAssignColorAttr, CP_ask_ftr_assign_color_attribute()},
        {m_chkAddCadAttr, CCD_ask_ftr_add_cad_attributes()},
        {m_chkMapFeatures, CP_ask_ftr_map_features()},
    };
    for (const auto& [toggle, value] : toggles)
        if (toggle)
            toggle->set_value(value != 0);
    if (m_lstManualFeatures)
        Velkor::UI::FW::SetLogicalProperty(m_lstManualFeatures, "ListExpanded", true);
    // The preferences changed what the toggles show since the builder was told.
    SendSettingToggles(true);
}

// At opening a toggle the builder refused once is not sent again: it shows
// what the builder holds, and the refusal is reported once.
void FeatureRecognition::SendSettingToggles(bool changedOnly)
{
    for (std::size_t i = 0; i < std::size(m_heldToggles); ++i) {
        Velkor::UICOMP_toggle* toggle = SettingToggle(i);
        if (!toggle)
            continue;
        // With changedOnly set there are three outcomes. A toggle refused earlier goes back to the
        // held value; one that equals the held value is left alone; any other is sent. For
        // example, held off with the preference on and no earlier refusal is sent, and the held
        // value becomes on if the builder takes it. Without changedOnly a toggle is sent even when
        // it equals the held value.
        if (changedOnly && m_refusedToggles[i])
            toggle->set_value(m_heldToggles[i]);
        else if (!changedOnly || toggle->ask_value() != m_heldToggles[i])
            m_refusedToggles[i] = !SendSettingToggle(i);
    }
}

Velkor::UICOMP_toggle* FeatureRecognition::SettingToggle(std::size_t index) const
{
    // The order is shared with the operations array in SendSettingToggle, with m_heldToggles and
    // m_refusedToggles, and with the index constants that update passes. Changing it in one place
    // alone would send one toggle's value under another's operation.
    Velkor::UICOMP_toggle* const toggles[] = {m_chkAssignColorAttr, m_chkAddCadAttr, m_chkMapFeatures};
    return index < std::size(toggles) ? toggles[index] : nullptr;
}

// The toggle's value to the builder. A refused value is reported and the
// toggle shows again what the builder holds (off while it was told nothing).
bool FeatureRecognition::SendSettingToggle(std::size_t index)
{
    constexpr int operations[] = {RecognizerSetAssignColourOperation, RecognizerSetAddCadAttributesOperation,
                                  RecognizerSetMapFeaturesOperation};
    Velkor::UICOMP_toggle* toggle = SettingToggle(index);
    const Velkor::OM::tag_t builderTag = Builder() ? OM_ask_object_tag(Builder()) : Velkor::OM::tag_t{0};
    // With no toggle or no builder nothing was refused, so the answer is true. The held value is
    // not touched either, and a later pass still sees a difference and sends it.
    if (!toggle || !builderTag)
        return true;
    const bool value = toggle->ask_value();
    if (RefusedAndReported(this, CallFindFeatures(operations[index], {builderTag, value}))) {
        toggle->set_value(m_heldToggles[index]);
        return false;
    }
    // Recorded only after the builder took the value, because this is what a later refusal goes
    // back to. If on is held and the user's off is refused, the toggle shows on again.
    m_heldToggles[index] = value;
    return true;
}

void FeatureRecognition::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CreateFeatureTypeTreeApp();
    // An error while the type lists load is kept and not passed on at once, so that the map toggle
    // below still gets its sensitivity before the error is raised.
    std::optional<Velkor::Error::Exception> held;
    int mapping = 0;
    try {
        if (Recognizer()) {
            LoadFeatureTypeLists();
            Velkor::OM::tag_t builderTag = Builder() ? OM_ask_object_tag(Builder()) : Velkor::OM::tag_t{0};
            // Asked through the unjournalled interface, unlike the settings, because a question
            // changes nothing that a replayed journal would have to repeat. If the question fails,
            // mapping counts as unavailable.
            if (Velkor::JAM::ClassInitializer::GetUnjournalledInterface(FindFeaturesInterface)
                    ->Call(RecognizerAskMappingOperation, {builderTag, &mapping}) != 0)
                mapping = 0;
            if (mapping)
                Recognizer()->GetMappingFeatureTypes(*MappedTypes());
        }
    } catch (const std::exception& error) {
        held = RecognitionHostError(error);
    }
    if (m_chkMapFeatures)
        m_chkMapFeatures->set_sensitivity(mapping != 0);
    if (held)
        throw *held;
    Velkor::UICOMP::dialog_post_constructor(shown);
    // The boxes got their values without an event, so update has not acted on them; both steps are
    // run by hand here. The type lists must already be loaded, since the first step sets up the
    // feature type tree.
    ApplyRecognitionType();
    ApplySearchMethod();
    if (AskRecognitionType() == ParametricRecognition) {
        CollapseFeatureTypeNodes();
        RestoreExpandedNodes();
    }
    // Takes away the text that implement_init put up, and with it whatever ApplySearchMethod wrote
    // during this opening.
    mtClearStatusArea();
}

// ---- widgets ------------------------------------------------------------------

int FeatureRecognition::AskRecognitionType() const
{
    return m_cmbRecognitionType ? m_cmbRecognitionType->ask_value() : FeatureIdentification;
}

int FeatureRecognition::AskSearchMethod() const
{
    return m_cmbFindGeometryFrom ? m_cmbFindGeometryFrom->ask_value() : SearchWorkpiece;
}

Velkor::CamBuilder::FeatureRecognitionBuilder* FeatureRecognition::Builder() const
{
    // Gives null both when there is no builder and when the builder is of another class. The
    // callers turn that null into tag 0 or skip their step.
    return dynamic_cast<Velkor::CamBuilder::FeatureRecognitionBuilder*>(GetBuilder());
}

const std::vector<Velkor::OM::tag_t>* FeatureRecognition::FoundFeatures() const
{
    return static_cast<const std::vector<Velkor::OM::tag_t>*>(m_vecFoundFeatures);
}

void FeatureRecognition::SetGeometryFilters()
{
    if (!m_selGeometryToSearch)
        return;
    const int type = AskRecognitionType();
    // A named const vector, so that all three arms of the conditional are lvalues of one type and
    // the reference binds without a copy. Manual recognition passes its zero triples.
    const std::vector<SEL_filter_triple_s> none;
    const std::vector<SEL_filter_triple_s>& triples = type == FeatureIdentification ? IdentificationFilters
                                                      : type == ManualRecognition   ? none
                                                                                    : RecognitionFilters;
    SEL_enable_filter_triples(m_selGeometryToSearch->ask_filter(), static_cast<int>(triples.size()), triples.data(), 0);
}

void FeatureRecognition::ShowSelectionBlock(Velkor::UICOMP* block, bool shown)
{
    if (!block)
        return;
    if (shown) {
        block->set_visibility(true);
        block->set_sensitivity(true);
        block->focus(true);
        return;
    }
    Velkor::UIFW_framework* framework = ask_framework();
    // Focus is given up first, and only if this block has it, so that the focus does not stay on a
    // block that is insensitive and hidden. Showing runs the other way round: visible, sensitive,
    // then focus.
    if (framework && framework->AskFocusedComponent(block))
        block->focus(false);
    block->set_sensitivity(false);
    block->set_visibility(false);
}

void FeatureRecognition::ShowSearchedGeometry(bool on)
{
    if (!m_selGeometryToSearch)
        return;
    std::vector<Velkor::OM::tag_t> shown;
    // Only objects that SEL_is_rm_object accepts and that are not display objects are coloured.
    // With on false the same choice is made and the objects get 0 in place of the secondary
    // colour.
    for (Velkor::OM::tag_t object : m_selGeometryToSearch->flatten())
        if (SEL_is_rm_object(object) && !DISP_OBJ_is_display_object(object))
            shown.push_back(object);
    if (!shown.empty())
        DSS_OCL_set_override_color(shown.data(), static_cast<int>(shown.size()), on ? RecognitionSecondaryColour() : 0);
}

void FeatureRecognition::RefreshSensitivities()
{
    const bool geometry = m_selGeometryToSearch && m_selGeometryToSearch->ask_count() > 0;
    // Finding needs geometry and at least one checked type. With one body and no type checked, the
    // find button is off while the face blocks are on.
    const std::size_t checked = CollectCheckedTypes().size();
    if (m_btnFindFeatures) {
        const bool findable = geometry && checked > 0;
        m_btnFindFeatures->set_sensitivity(findable);
        if (findable)
            m_btnFindFeatures->set_default_action();
    }
    // Exactly one type, because RunTeachFeature hands over only the first checked name; with two
    // checked, the second would be dropped silently.
    if (m_btnTeachFeature)
        m_btnTeachFeature->set_sensitivity(checked == 1 && m_limitFaces && m_limitFaces->ask_count() > 0);
    // FilterSearchFace accepts only faces of searched bodies, so without geometry no face could be
    // picked anyway.
    for (Velkor::UICOMP_face_select* faces : {m_limitFaces, m_floorFaces})
        if (faces)
            faces->set_sensitivity(geometry);
}

void FeatureRecognition::ApplyRecognitionType()
{
    const int type = AskRecognitionType();
    // Must come before the tree is set up for the new type: the tree still shows the checks of the
    // type being left. Going from type 1 to type 2, the checks are stored under 1 and
    // m_lastRecognitionType then becomes 2. Manual recognition has no checks worth storing and
    // falls outside the range.
    if (m_lastRecognitionType >= FeatureIdentification && m_lastRecognitionType <= LegacyFaceAndPocketRecognition &&
        RememberedCheckedTypes())
        (*RememberedCheckedTypes())[m_lastRecognitionType] = CollectCheckedTypes();
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(type != ParametricRecognition);
    if (type == ParametricRecognition) {
        Velkor::UI::FW::SetIntegerProperty(this, "Width", 400);
        Velkor::UI::FW::SetIntegerProperty(this, "Height", 800);
    }
    set_m_lastRecognitionType(type);
    const bool manual = type == ManualRecognition;
    // With SearchSpecify the user works in the block, so the block itself is shown or hidden. With
    // the other methods it stays hidden, and the searched geometry is marked by colour instead.
    if (AskSearchMethod() == SearchSpecify) {
        SetGeometryFilters();
        ShowSelectionBlock(m_selGeometryToSearch, !manual);
    } else {
        ShowSearchedGeometry(!manual);
    }
    if (!manual) {
        // Indexing is within bounds only because manual recognition, which has no row in the
        // table, takes the other branch.
        const RecognitionTypeLook& look = RecognitionTypeLooks[type];
        m_grpFeatureTypes->set_label(nat110(look.typesTitle));
        m_btnFindFeatures->set_label(nat110(look.findLabel));
        m_btnFindFeatures->SetTooltipText(nat110(look.findLabel));
        m_grpFoundFeatures->set_label(nat110(look.foundTitle));
        m_btnTeachFeature->set_label(look.teachLabel[0] ? nat110(look.teachLabel) : "");
        m_chkUseFeatureNameAsType->set_visibility(look.useNameAsType);
        m_grpLimitArea->set_visibility(look.limitArea);
        m_grpDefineFloor->set_visibility(look.defineFloor);
    } else {
        m_grpLimitArea->set_visibility(false);
        m_grpDefineFloor->set_visibility(false);
    }
    m_grpMachAccessDirection->set_visibility(!manual);
    m_grpFeatureSettings->set_visibility(!manual);
    for (Velkor::UICOMP_group* group : {m_grpGeometryToSearch, m_grpFeatureTypes}) {
        group->set_visibility(!manual);
        Velkor::UI::FW::SetIntegerProperty(group, "StepStatus", manual ? 3 : 0);
    }
    m_grpFoundFeatures->set_visibility(!manual);
    m_grpManualFeatures->set_visibility(manual);
    if (manual)
        focus(true);
    else
        SetUpFeatureTypeTree(type, true);
    m_btnTeachFeature->set_visibility(false);
    m_chkAddCadAttr->set_visibility(type == ParametricRecognition);
    // Last, because the buttons depend on the number of checked types and the tree may just have
    // been set up anew.
    RefreshSensitivities();
}

void FeatureRecognition::ApplySearchMethod()
{
    // The limit and floor faces were accepted because they lie on the bodies searched so far. A
    // new method can bring other bodies, so the faces have to be picked again.
    for (Velkor::UICOMP_face_select* faces : {m_limitFaces, m_floorFaces})
        if (faces)
            faces->remove_all();
    const int method = AskSearchMethod();
    const bool manual = AskRecognitionType() == ManualRecognition;
    // Stays empty for SearchSpecify, which is why neither status text below appears for that
    // method.
    std::vector<Velkor::OM::tag_t> obtained;
    if (method == SearchSpecify) {
        SetGeometryFilters();
        ShowSelectionBlock(m_selGeometryToSearch, !manual);
    } else if (Builder() && m_selGeometryToSearch) {
        obtained =
            method == SearchWorkpiece ? Builder()->GetGeometryFromWorkpiece() : Builder()->GetAllGeometryFromPart();
        // Emptied first, so that the block holds exactly what the builder returned and nothing of
        // the previous method.
        m_selGeometryToSearch->remove_all();
        for (Velkor::OM::tag_t tag : obtained)
            m_selGeometryToSearch->insert(tag);
        ShowSelectionBlock(m_selGeometryToSearch, false);
        ShowSearchedGeometry(!manual);
    }
    RefreshSensitivities();
    // An empty result is reported for the workpiece method only, and that also covers a missing
    // builder. With three bodies obtained, the other branch shows "3 objects selected".
    if (method == SearchWorkpiece && obtained.empty())
        mtStatusArea(nat110("No workpiece body available"));
    else if (!obtained.empty())
        RecognitionStatus("%d objects selected", static_cast<int>(obtained.size()));
}

// Only faces of the searched bodies; the collector of an accepted face
// learns, when it changes, whether the face lies in another part than its
// prototype.
bool FeatureRecognition::FilterSearchFace(Velkor::UICOMP* block, Velkor::OM::tag_t face)
{
    if (!m_selGeometryToSearch)
        return false;
    const std::vector<Velkor::OM::tag_t> searched = m_selGeometryToSearch->flatten();
    if (std::find(searched.begin(), searched.end(), ES_solid_ask_body(face)) == searched.end())
        return false;
    auto* selection = dynamic_cast<Velkor::UICOMP_face_select*>(block);
    // A block that is not a face selection, or that has no collector yet, still accepts the face;
    // there is just nothing to tell about its part.
    Velkor::SC_collector* collector = selection ? selection->ask_sc() : nullptr;
    if (!collector)
        return true;
    const bool interpart = ManualFeature::LiesInAnotherPart(face);
    // Sent only when the answer differs from what the collector holds, because a filter runs for
    // candidate after candidate and would otherwise make a journalled call for each. A refusal is
    // reported, but the face is accepted all the same.
    if (interpart != collector->ask_interpart())
        static_cast<void>(AcceptedOrReported(
            this, Journalled(FindFeaturesCollectorInterface)
                      ->Call(FindFeaturesCollectorInterpartOperation, {OM_ask_object_tag(collector), interpart})));
    return true;
}

Velkor::OM::UpdateResult FeatureRecognition::update()
{
    Velkor::OM::UpdateResult result = Velkor::UICOMP::update();
    // One event is handled per call: the first block in this chain that has one wins. The result
    // of the base class is returned unchanged whichever branch runs.
    if (m_cmbRecognitionType && m_cmbRecognitionType->ask_event()) {
        ApplyRecognitionType();
    } else if (m_selGeometryToSearch && m_selGeometryToSearch->ask_event()) {
        RefreshSensitivities();
    } else if (m_limitFaces && m_limitFaces->ask_event()) {
        // The block's collector takes the faces picked: the next face's filter tells it.
        m_limitFaces->update_selection(true);
        RefreshSensitivities();
    } else if (m_floorFaces && m_floorFaces->ask_event()) {
        m_floorFaces->update_selection(true);
    } else if (m_cmbFindGeometryFrom && m_cmbFindGeometryFrom->ask_event()) {
        ApplySearchMethod();
    } else if (m_btnTeachFeature && m_btnTeachFeature->ask_event()) {
        RunTeachFeature();
    } else if (m_btnFindFeatures && m_btnFindFeatures->ask_event()) {
        FindFeatures();
    } else if (m_lsbFoundFeatures && m_lsbFoundFeatures->ask_event()) {
        ShowSelectedFoundFeatures();
    } else if (m_chkUseFeatureNameAsType && m_chkUseFeatureNameAsType->ask_event()) {
        SetUpFeatureTypeTree(AskRecognitionType(), false);
    } else if (m_chkAssignColorAttr && m_chkAssignColorAttr->ask_event()) {
        SendSettingToggle(AssignColourToggleIndex);
    } else if (m_chkAddCadAttr && m_chkAddCadAttr->ask_event()) {
        SendSettingToggle(AddCadAttributesToggleIndex);
    } else if (m_chkMapFeatures && m_chkMapFeatures->ask_event()) {
        // The present checks are stored before the tree is set up again at the end of this branch,
        // as ApplyRecognitionType does on a change of type.
        const int type = AskRecognitionType();
        (*RememberedCheckedTypes())[type] = CollectCheckedTypes();
        SendSettingToggle(MapFeaturesToggleIndex);
        // The toggle is asked after it was sent, not before: if the builder refused it, it shows
        // the old value again, and the mapped names are fetched only when mapping is really on.
        if ((type == ParametricRecognition || type == LegacyHoleRecognition) && m_chkMapFeatures->ask_value() &&
            Recognizer())
            Recognizer()->GetMappingFeatureTypes(*MappedTypes());
        SetUpFeatureTypeTree(type, true);
    } else if (m_vecDirection && m_vecDirection->ask_event()) {
        SendDirection();
    } else if (m_lstManualFeatures && m_lstManualFeatures->ask_event()) {
        UpdateManualFeatureRow();
    }
    return result;
}

// A refused direction is reported and the vector shows again the one the builder holds.
void FeatureRecognition::SendDirection()
{
    const Velkor::OM::tag_t direction = m_vecDirection->ask_direction_tag();
    // No direction means nothing is sent, so the builder goes on with the one it has and
    // m_heldDirection stays true to it.
    if (!direction)
        return;
    const Velkor::OM::tag_t builderTag = Builder() ? OM_ask_object_tag(Builder()) : Velkor::OM::tag_t{0};
    if (AcceptedOrReported(this, CallFindFeatures(RecognizerSetDirectionOperation, {builderTag, direction})))
        m_heldDirection = direction;
    else
        m_vecDirection->set_direction_tag(m_heldDirection);
}

// ---- finding ------------------------------------------------------------------

// The undo mark and memory mark a step works under: whatever the step
// raises reaches the host only once both marks are gone.
template <class Step>
void RunMarkedRecognitionStep(const char* markName, const char* markFailure, Step step)
{
    mtClearStatusArea();
    int markError = 0;
    const UNDO_mark_t mark = UNDO_VQ_set_mark(1, markName, &markError);
    // Raised before the memory mark is set and before the step runs, so there is nothing to
    // release yet.
    if (markError != 0)
        ERROR_raise(__FILE__, __LINE__, markError, "%s", markFailure);
    const int memoryMark = SM_set_mark();
    std::optional<Velkor::Error::Exception> held;
    try {
        step();
    } catch (const std::exception& error) {
        held = RecognitionHostError(error);
    }
    // The marks go in the reverse order of their setting, after a step that succeeded as well as
    // after one that raised. What the step keeps must therefore not lie in memory taken from the
    // SM allocator after the mark.
    SM_free_to_mark(memoryMark);
    static_cast<void>(UNDO_VQ_delete_to_mark(mark, markName));
    if (held)
        throw *held;
}

void FeatureRecognition::FindFeatures()
{
    const Velkor::OM::tag_t builderTag = Builder() ? OM_ask_object_tag(Builder()) : Velkor::OM::tag_t{0};
    // The settings are written first and the run comes last. The first refused setting raises and
    // ends the step, so recognition does not start on a mixture of new and old values.
    RunMarkedRecognitionStep("Find Machining Features", "Find Features cannot set undo mark", [&] {
        WriteRecognitionSetting(RecognizerSetRecognitionTypeOperation, {builderTag, AskRecognitionType()});
        WriteRecognitionSetting(RecognizerSetUseFeatureNameOperation,
                                {builderTag, m_chkUseFeatureNameAsType && m_chkUseFeatureNameAsType->ask_value()});
        // RunRecognition turns this on when the user agrees to a repeat. Without the reset a later
        // search would start with the repeat already granted.
        WriteRecognitionSetting(RecognizerSetRepeatOperation, {builderTag, false});
        const NameList types = CollectCheckedTypes();
        // The call takes the builder, the number of names and then the names one by one: two
        // checked types A and B give the tag, 2, A, B. The arguments point into the strings of
        // types, so that list has to live unchanged until the call returns.
        std::vector<Velkor::JAM::Argument> typeArguments{builderTag, static_cast<int>(types.size())};
        for (const std::string& type : types)
            typeArguments.emplace_back(type.c_str());
        WriteRecognitionSetting(RecognizerSetFeatureTypesOperation, typeArguments);
        const int method = AskSearchMethod();
        WriteRecognitionSetting(RecognizerSetSearchMethodOperation, {builderTag, method});
        // Geometry is sent only for SearchSpecify; for the other two methods the builder is told
        // the method alone. The layout is the same as for the names: tag, count, then the bodies.
        if (method == SearchSpecify && m_selGeometryToSearch) {
            const std::vector<Velkor::OM::tag_t> searched = m_selGeometryToSearch->flatten();
            std::vector<Velkor::JAM::Argument> geometry{builderTag, static_cast<int>(searched.size())};
            for (Velkor::OM::tag_t tag : searched)
                geometry.emplace_back(tag);
            WriteRecognitionSetting(RecognizerSetGeometryOperation, geometry);
        }
        std::vector<Velkor::OM::tag_t> made = RunRecognition(builderTag);
        // Also shows what a run returned together with a warning or an error, since RunRecognition
        // hands back the features in those cases too.
        for (Velkor::OM::tag_t feature : made)
            NCFEAT_display(feature, CP_ask_part_geom_color());
        RefillFoundFeatures();
    });
}

std::vector<Velkor::OM::tag_t> FeatureRecognition::RunRecognition(Velkor::OM::tag_t builderTag)
{
    // Runs at most twice. If the first run ends with AskRepeatCode and the user takes "&Yes", the
    // repeat setting is turned on and the loop goes round once more with repeated set; the second
    // run then returns whatever its code is.
    for (bool repeated = false;; repeated = true) {
        int count = 0;
        Velkor::OM::tag_t* features = nullptr;
        const int code = CallFindFeatures(RecognizerRunRecognitionOperation, {builderTag, &count, &features});
        // Copied before SM_free releases the array. A null array is read as empty even if count
        // says otherwise.
        std::vector<Velkor::OM::tag_t> made(features, features + (features ? count : 0));
        SM_free(features);
        if (code == 0)
            return made;
        const std::string text = ERROR_decode(code);
        // Points into text, which therefore has to stay in scope until both dialogs below are done
        // with it.
        const char* line = text.c_str();
        if (code != WarnCode && code != AskRepeatCode) {
            // A failed run is not one that found nothing: the user is told.
            mtErrorDialog("Find Features", &line, 1, 0, nullptr);
            return made;
        }
        // The repeated run's answer is final: the user is not asked again.
        if (repeated)
            return made;
        // Only AskRepeatCode brings its own buttons; WarnCode passes null for them. Both answers
        // go through the same test, so anything other than FindFeaturesRepeatAnswer ends the
        // search with the features of this run.
        const int answer = mtWarningDialog("Find Features", &line, 1, 0, code == AskRepeatCode ? "&Yes\n&No" : nullptr);
        if (answer != FindFeaturesRepeatAnswer)
            return made;
        WriteRecognitionSetting(RecognizerSetRepeatOperation, {builderTag, true});
    }
}

void FeatureRecognition::RefillFoundFeatures()
{
    auto* found = static_cast<std::vector<Velkor::OM::tag_t>*>(m_vecFoundFeatures);
    if (!found)
        return;
    // Cleared before the recognizer is asked, so that without a recognizer the list ends up empty
    // and does not keep the features of the last run.
    found->clear();
    if (Recognizer())
        Recognizer()->GetRecognizedFeatures(*found);
    // A feature without a name gets no row: each row keeps its own feature.
    m_foundRowFeatures.clear();
    std::vector<std::string> names;
    // With three features of which the second has no name, found keeps all three while the rows
    // hold the first and the third: row 1 stands for the third feature. Rows must therefore be
    // looked up in m_foundRowFeatures and not in found.
    for (Velkor::OM::tag_t feature : *found) {
        std::string name = NCFEAT_ask_name(feature);
        if (name.empty())
            continue;
        names.push_back(name);
        m_foundRowFeatures.push_back(feature);
    }
    if (!m_lsbFoundFeatures)
        return;
    // The old rows go before the new ones are inserted from 0 upwards, so that row i of the box
    // and entry i of m_foundRowFeatures are the same feature.
    m_lsbFoundFeatures->delete_items(0, -1);
    for (std::size_t i = 0; i < names.size(); ++i)
        m_lsbFoundFeatures->insert_item(static_cast<int>(i), names[i].c_str());
}

void FeatureRecognition::RunTeachFeature()
{
    RunMarkedRecognitionStep("Teach Feature", "Teach Feature cannot set undo mark", [&] {
        const NameList types = CollectCheckedTypes();
        // Leaving the lambda here ends only the step; RunMarkedRecognitionStep still removes both
        // marks.
        if (!Recognizer() || types.empty())
            return;
        Recognizer()->TeachFeature(types.front(),
                                   m_limitFaces ? m_limitFaces->flatten() : std::vector<Velkor::OM::tag_t>{});
    });
}

void FeatureRecognition::ShowSelectedFoundFeatures()
{
    const std::vector<Velkor::OM::tag_t>* found = FoundFeatures();
    if (!m_lsbFoundFeatures || !found)
        return;
    // If no row is selected this stays empty, and the loop below takes the display away from every
    // found feature.
    std::vector<Velkor::OM::tag_t> selected;
    for (int row : m_lsbFoundFeatures->ask_selected())
        if (row >= 0 && static_cast<std::size_t>(row) < m_foundRowFeatures.size())
            selected.push_back(m_foundRowFeatures[static_cast<std::size_t>(row)]);
    // A feature without a row is never selected.
    for (Velkor::OM::tag_t feature : *found)
        if (std::find(selected.begin(), selected.end(), feature) == selected.end())
            NCFEAT_remove_display(feature);
    for (Velkor::OM::tag_t feature : selected)
        NCFEAT_display(feature, CP_ask_part_geom_color());
}

bool FeatureRecognition::OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows)
{
    if (rows.empty())
        return false;
    const Velkor::OM::tag_t builderTag = Builder() ? OM_ask_object_tag(Builder()) : Velkor::OM::tag_t{0};
    auto* found = static_cast<std::vector<Velkor::OM::tag_t>*>(m_vecFoundFeatures);
    std::vector<Velkor::OM::tag_t> deleted;
    for (int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= m_foundRowFeatures.size())
            continue;
        const Velkor::OM::tag_t feature = m_foundRowFeatures[static_cast<std::size_t>(row)];
        // The display is taken away while the feature still exists, ahead of the call that deletes
        // it.
        NCFEAT_remove_display(feature);
        if (AcceptedOrReported(this, CallFindFeatures(RecognizerDeleteFeatureOperation, {builderTag, feature})))
            deleted.push_back(feature);
    }
    auto gone = [&deleted](Velkor::OM::tag_t tag) {
        return std::find(deleted.begin(), deleted.end(), tag) != deleted.end();
    };
    if (found)
        found->erase(std::remove_if(found->begin(), found->end(), gone), found->end());
    // A row number out of range was skipped above but still counts in rows, so it makes this false
    // as well. For example, with rows 0 and 2 and the second deletion refused, one feature of two
    // is gone: row 0 is removed below and the method answers false.
    const bool all = deleted.size() == rows.size();
    // The list box removes the rows only when told every one went: a row
    // whose feature stayed keeps it, and the rest are taken out here.
    if (!all && list) {
        // Runs from the last row to the first, so that taking out a row does not shift those still
        // to be looked at: with rows 1 and 3 gone, 3 goes before 1. It has to happen before
        // m_foundRowFeatures is shortened below, while its positions still match the rows of the
        // box.
        for (std::size_t row = m_foundRowFeatures.size(); row-- > 0;)
            if (gone(m_foundRowFeatures[row]))
                list->delete_items(static_cast<int>(row), 1);
        list->set_selected({});
    }
    m_foundRowFeatures.erase(std::remove_if(m_foundRowFeatures.begin(), m_foundRowFeatures.end(), gone),
                             m_foundRowFeatures.end());
    RecognitionStatus("Feature(s) deleted: %d", static_cast<int>(deleted.size()));
    return all;
}

// ---- ending -------------------------------------------------------------------

bool FeatureRecognition::okay()
{
    // Counts rows and not found features, so a search that found only features without a name does
    // not allow OK by itself.
    return (m_lsbFoundFeatures && m_lsbFoundFeatures->ask_num_items() > 0) || AnyManualFeature();
}

int FeatureRecognition::on_okay()
{
    // Saved first, while the widgets still hold what the user chose; ReleaseDialogData empties
    // several of them.
    SaveDialogState();
    const int result = Velkor::UICOMP::on_okay();
    // A refused OK leaves the dialog open: it keeps what it shows.
    if (result == 0)
        ReleaseDialogData();
    return result;
}

void FeatureRecognition::on_cancel()
{
    Velkor::UICOMP::on_cancel();
    ReleaseDialogData();
}

void FeatureRecognition::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    if (on)
        MakeManualFeatureRowCurrent();
}

int FeatureRecognition::step_status(Velkor::UICOMP* component)
{
    if (component && component == m_lstManualFeatures && AnyManualRowComplete())
        return 2;
    // For a component other than the dialog, the base class is asked about the dialog as a whole
    // and not about that component. The dialog itself and a null component get 1.
    if (component && component != this)
        return Velkor::UICOMP::step_status(this);
    return 1;
}

// The order matters: the widgets and displays are cleared while the containers still exist, and
// FreeContainers comes last. FoundFeatures() gives null after it, so the found features would keep
// their display if the lists were freed first.
void FeatureRecognition::ReleaseDialogData()
{
    for (Velkor::UICOMP_selection* selection :
         {static_cast<Velkor::UICOMP_selection*>(m_selGeometryToSearch),
          static_cast<Velkor::UICOMP_selection*>(m_limitFaces), static_cast<Velkor::UICOMP_selection*>(m_floorFaces)})
        if (selection)
            selection->remove_all();
    if (m_vecDirection)
        m_vecDirection->set_direction_tag(0);
    RefreshSensitivities();
    if (const auto* found = FoundFeatures())
        for (Velkor::OM::tag_t feature : *found)
            NCFEAT_remove_display(feature);
    ReleaseManualFeatures();
    FreeContainers();
}

} // namespace Velkor::CamUI
