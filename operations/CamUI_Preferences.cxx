/*
 * Runs the manufacturing preferences dialog on a builder that implement_init creates through the
 * host session. set_default_configuration lays out pages and groups and binds widgets to builder
 * properties by name; selection filters and the three file or folder choosers are filled by hand
 * and written through numbered journal operations. update() routes events to those writes and, if
 * something was handled, lets SetItemSensitivity show or hide dependent fields. on_apply applies
 * through the base class, then reloads the configuration and refreshes menus and navigator. The
 * flag m_helpContextPushed keeps the dialog to one pushed help context at a time.
 */
#include "operations/CamUI_Preferences.hxx"

#include <initializer_list>
#include <memory>
#include <string>

#include "artisan/PreferencesBuilder.hxx"
#include "blocks/ColorPicker.hxx"
#include "featscan/FileBrowsers.hxx"
#include "forma/MenuBar.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "kernos/Memory.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/SessionUi.hxx"
#include "toolbelt/Runtime.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PreferencesInterface = "CAM.Preferences";
// The create operation is called on "CAM.CAMSession"; the other numbers belong to
// PreferencesInterface and take the builder's tag first. For the folder and the two files, the
// operation that asks the default is the write operation plus one, as in 92 and 93.
constexpr int CreatePreferencesOperation = 4;
constexpr int SelectionFilterOperation = 82;
constexpr int IpwPartsFolderOperation = 92;
constexpr int DefaultIpwPartsFolderOperation = 93;
constexpr int ConfigurationFileOperation = 145;
constexpr int DefaultConfigurationFileOperation = 146;
constexpr int TemplateFileOperation = 148;
constexpr int DefaultTemplateFileOperation = 149;

constexpr int PreferencesIntegerStyle = 2;
constexpr int PreferencesConfigurationFilter = 63;
constexpr int PreferencesTemplateFilter = 56;
constexpr int PreferencesConfigurationFileType = 87;
// The two menu buttons that on_apply makes available once a setup database is in use.
constexpr int PreferencesNewTemplatesButton = 19556;
constexpr int PreferencesTemplatesButton = 19560;
// What apply answers when nothing was applied: the dialog stays open.
constexpr int PreferencesNotAppliedAnswer = 1;

constexpr const char* PreferencesUserInterfaceHelp = "UI_CAM_PREFERENCE_USER_INTERFACE";
// The "Selection" page has no context of its own in the help; it gets one
// so that the help key does not open the previous page's topic.
constexpr const char* PreferencesSelectionHelp = "UI_CAM_PREFERENCE_SELECTION";

// The position of an option is also the filter value exchanged with the builder, and the table of
// selection kinds names options by that position. A new option therefore belongs at the end, with
// PreferencesFilterCount raised to match.
constexpr const char* PreferencesFilterOptions[] = {
    "No Selection Filter", "Curves",       "Edges",        "Faces",  "Feature",
    "Solid Bodies",        "Sheet Bodies", "Facet Bodies", "Groups", "Surface Region Features",
};
// Must equal the number of entries above: it is passed along with the array as its length, so a
// larger value would read past the end.
constexpr int PreferencesFilterCount = 10;

// The options each selection kind offers, by kind (0 Part to 6 Surface Area Drive Geometry).
struct PreferencesSelectionKind {
    // A label beginning with ## and digits is handed to the widget as it stands, here and in the
    // bindings further down.
    const char* label;
    std::initializer_list<int> offered;
};
// The row number is the kind given to the builder and to GetSelectionChoice, so both must keep
// this order. Row 3, "Cut Area", offers 0, 3, 5, 6 and 9: no filter, faces, solid bodies, sheet
// bodies and surface region features. The number lists live as long as this static table; a copied
// initializer_list would only point at them.
const PreferencesSelectionKind PreferencesSelectionKinds[] = {
    {"Part", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"##15Blank", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Check", {0, 1, 2, 3, 5, 6, 7, 8}},      {"Cut Area", {0, 3, 5, 6, 9}},
    {"Auxiliary Floor", {0, 3, 6, 9}},        {"Walls", {3, 6, 9}},
    {"Surface Area Drive Geometry", {3}},
};

// A missing widget is skipped here, as in the other helpers that take a widget, so the configuring
// code can name widgets without testing each one.
void PreferencesShow(Velkor::UICOMP* widget, bool visible)
{
    if (widget)
        widget->set_visibility(visible);
}

void PreferencesGroup(Velkor::UICOMP_group* group, const char* label, std::initializer_list<Velkor::UICOMP*> members)
{
    if (!group)
        return;
    group->set_label(label);
    // Missing members are dropped, because set_members gets a plain array with a count. Three
    // members with the middle one null are passed as two, in their original order.
    std::vector<Velkor::UICOMP*> present;
    for (Velkor::UICOMP* member : members)
        if (member)
            present.push_back(member);
    group->set_members(static_cast<int>(present.size()), present.data());
}

void PreferencesIntegerRange(Velkor::UICOMP_integer* field, int minimum, int maximum)
{
    if (!field)
        return;
    field->set_presentation_style(PreferencesIntegerStyle);
    field->set_limits(minimum, maximum);
}

bool PreferencesLogical(const Velkor::CamBuilder::Preferences* builder, const char* property)
{
    // A property may be held as a bool or as an integer, where any nonzero number counts as true.
    // A value of another type reads as false, since get_if gives null for it instead of throwing.
    const Velkor::JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(property);
    if (const bool* logical = std::get_if<bool>(&held))
        return *logical;
    if (const int* integer = std::get_if<int>(&held))
        return *integer != 0;
    return false;
}

bool PreferencesEventOf(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

// One of the operations 93, 146, 149: the default the host answers, "" for none;
// a refusal is reported on the dialog and answers nothing.
bool PreferencesDefault(const Velkor::UICOMP* dialog, Velkor::CamBuilder::Preferences* builder, int operation,
                        std::string& value)
{
    // Cleared before the call so that a refused request cannot leave an earlier text in the
    // caller's string.
    value.clear();
    return AcceptedOrReported(dialog,
                              Journalled(PreferencesInterface)->Call(operation, {OM_ask_object_tag(builder), &value}));
}

// One of the writes 92, 145, 148 of a text: the host's answer.
int PreferencesWriteAnswer(Velkor::CamBuilder::Preferences* builder, int operation, const std::string& text)
{
    // This answer is unreported because TakeChosen hands it to WrittenOrShowingHeld, which has to
    // see a refusal to restore the chooser. ResetToDefault uses the reporting form below.
    return Journalled(PreferencesInterface)->Call(operation, {OM_ask_object_tag(builder), text});
}

// The same write, a refusal reported on the dialog.
bool PreferencesWrite(const Velkor::UICOMP* dialog, Velkor::CamBuilder::Preferences* builder, int operation,
                      const std::string& text)
{
    return AcceptedOrReported(dialog, PreferencesWriteAnswer(builder, operation, text));
}

} // namespace

void Preferences::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::OM::tag_t made = 0;
    // The dialog makes its own builder instead of being given one. A nonzero answer raises an
    // error, so the code below runs only after the host accepted the request; the tag can still be
    // 0, which leads to a null builder.
    const int answer = Journalled("CAM.CAMSession")->Call(CreatePreferencesOperation, {&made});
    if (answer != 0)
        ERROR_raise(__FILE__, __LINE__, answer, "Create Preferences failed");
    // With run-time checking on, a deleted tag or an object of another class
    // raises the host's object error; without, the dialog opens empty on it.
    Velkor::OM::Object* object = made == 0                 ? nullptr
                                 : MACH__checking_level > 0 ? ObjectOfTagOfClass(made, Velkor::CamBuilder::PreferencesClassId)
                                                            : OM_ask_object_of_tag(made);
    // The class is tested here as well, because the lookup without run-time checking takes any
    // object the tag names. An object of another class becomes null instead of being miscast.
    auto* builder = ObjectAs<Velkor::CamBuilder::Preferences>(object, Velkor::CamBuilder::PreferencesClassId);
    // The builder is set before the tree is created, so that configuring code finds it through
    // GetBuilder().
    SetBuilder(builder);
    create_tree(builder, builder != nullptr);
}

void Preferences::implement_destroy()
{
    // Pops only what this dialog pushed; an unmatched pop would take away a context belonging to
    // someone else. Clearing the flag keeps a second call from popping again.
    if (m_helpContextPushed)
        HELP_pop_context();
    m_helpContextPushed = false;
}

Velkor::CamBuilder::Preferences* Preferences::PreferencesBuilder() const
{
    // Null when the dialog has no builder or one of another class, so callers test the result
    // before they use it.
    return ObjectAs<Velkor::CamBuilder::Preferences>(GetBuilder(), Velkor::CamBuilder::PreferencesClassId);
}

Velkor::UICOMP_enum* Preferences::GetSelectionChoice(int kind) const
{
    // The order has to match PreferencesSelectionKinds, as both are indexed by the same kind. Kind
    // 1 is the blank choice in both; kind 7 is past the end and gives null, as does a negative
    // kind.
    Velkor::UICOMP_enum* const choices[] = {
        m_partSelection,           m_blankSelection, m_checkSelection,           m_cutAreaSelection,
        m_auxiliaryFloorSelection, m_wallSelection,  m_surfaceAreaDriveSelection};
    return kind >= 0 && kind < static_cast<int>(std::size(choices)) ? choices[kind] : nullptr;
}

void Preferences::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Manufacturing Preferences");
    set_cue("Set manufacturing preferences");
    // The flag keeps a repeated call from pushing a second context, of which implement_destroy
    // would pop only one.
    if (!m_helpContextPushed) {
        HELP_push_context(PreferencesUserInterfaceHelp);
        m_helpContextPushed = true;
    }
    // SetItemSensitivity has to come after these four steps: they set visibility and contents for
    // the general case, and it then hides what the builder's current values or the shop mode rule
    // out.
    ConfigurePages();
    ConfigureWidgets();
    ConfigureSelectionChoices();
    ConfigureChoosers();
    for (Velkor::UICOMP_group* collapsed : {m_groupIpw, m_groupSaveSeparate, m_groupDynamicColors, m_groupTolerance})
        if (collapsed)
            collapsed->set_expanded(false);
    SetItemSensitivity();
}

void Preferences::ConfigurePages()
{
    // Asked once and used twice, so that the list of pages and the visibility of the configuration
    // page cannot disagree.
    const bool configurable = Velkor::Cam::Application::IsMachiningEnvironmentConfigurable();
    const std::pair<Velkor::UICOMP_group*, const char*> pages[] = {
        {m_tabUserInterface, "User Interface"}, {m_tabOperation, "Operation"},     {m_tabGeometry, "Geometry"},
        {m_tabSelection, "Selection"},          {m_tabVisualize, "Visualization"}, {m_tabOutPut, "Output"},
        {m_tabConfiguration, "Configuration"},
    };
    std::vector<Velkor::UICOMP*> shown;
    for (const auto& [page, label] : pages) {
        if (!page)
            continue;
        page->set_label(label);
        // The configuration page still gets its label when it is not offered, but it is kept out
        // of the tab control. Positions in the tab control therefore follow this filtered list,
        // not the table above.
        if (page != m_tabConfiguration || configurable)
            shown.push_back(page);
    }
    PreferencesShow(m_tabConfiguration, configurable);
    if (m_tabControl) {
        m_tabControl->set_pages(static_cast<int>(shown.size()), shown.data());
        m_tabControl->SetNumTabsPerRows(3);
    }

    // From here the tree is filled from the top down: a page receives its groups, and a group its
    // fields. The page labels are given a second time and the later call wins, so a changed label
    // has to be changed in the table above as well.
    PreferencesGroup(m_tabUserInterface, "User Interface", {m_groupNavigater, m_groupDialog, m_groupPalette});
    PreferencesGroup(m_groupNavigater, "Operation Navigator", {m_displaySelectedObjects, m_displayTurningIpw});
    PreferencesGroup(
        m_groupDialog, "Dialog Box",
        {m_processAssistant, m_alwaysUpdateDialogs, m_showPictures, m_labelScrollableItems, m_scrollableItems});
    PreferencesGroup(m_groupPalette, "Palettes", {m_addPalette});
    // The group is filled whether or not the palette is allowed; only its visibility depends on
    // the application.
    PreferencesShow(m_groupPalette, Velkor::Cam::Application::AllowTemplatePalette());

    PreferencesGroup(m_tabOperation, "Operation",
                     {m_groupPathReplay, m_groupGeneration, m_groupEdit, m_groupTransform, m_groupMachiningData});
    PreferencesGroup(m_groupPathReplay, "Tool Path Replay", {m_refreshBeforeEachPathReplay});
    PreferencesGroup(m_groupGeneration, "Tool Path Generation",
                     {m_updateInstances, m_pauseAfterEachPath, m_refreshBeforeEachPath});
    PreferencesGroup(m_groupEdit, "Edit Operation", {m_linkMcsRcs, m_relocateParameters, m_unlinkInstances});
    PreferencesGroup(m_groupTransform, "Transformations", {m_includeInstances, m_generateToolPaths});
    PreferencesGroup(m_groupMachiningData, "Machining Data", {m_autoMachingData});

    PreferencesGroup(m_tabGeometry, "Geometry", {m_groupGeometryColors, m_groupIpw, m_groupCoordinate});
    PreferencesGroup(m_groupGeometryColors, "Colors",
                     {m_partColor, m_blankColor, m_checkColor, m_driveColor, m_trimColor, m_uncutRegionColor,
                      m_clearanceColor, m_cutAreaColor, m_suspectBoundingBoxColor, m_wallColor, m_topOffLevel,
                      m_optimizedCutLevel, m_auxiliaryFloor, m_hubColor, m_shroudColor, m_bladeColor, m_bladeBlendColor,
                      m_splitterColor});
    // One group is a member of another here: the settings for separate part files sit inside the
    // workpiece group, and both start collapsed.
    PreferencesGroup(m_groupIpw, "In Process Workpiece", {m_enableLevelBasedIpw, m_groupSaveSeparate});
    PreferencesGroup(m_groupSaveSeparate, "Save in Separate Part File",
                     {m_ipwModel, m_levelBasedIpw, m_useDirectoryOriginalPart, m_ipwPartsFolder, m_defaultIpwFolder});
    PreferencesGroup(m_groupCoordinate, "Coordinate Systems", {m_baseInfo, m_orientWcsToMcs});

    PreferencesGroup(m_tabSelection, "Selection", {m_groupSelectionTypes});
    PreferencesGroup(m_groupSelectionTypes, "Geometry",
                     {m_partSelection, m_blankSelection, m_checkSelection, m_cutAreaSelection,
                      m_auxiliaryFloorSelection, m_wallSelection, m_surfaceAreaDriveSelection});

    PreferencesGroup(m_tabVisualize, "Visualization",
                     {m_groupVisualizeToolDisplay, m_groupDynMaschineToolPos, m_groupVisualizeColors,
                      m_groupDynamicColors, m_groupIpw1, m_groupTolerance});
    PreferencesGroup(
        m_groupVisualizeToolDisplay, "Tool Display",
        {m_toolHolderColor, m_toolShankColor, m_toolDisplayColor, m_turningToolInsert, m_toolTranslucency});
    PreferencesGroup(m_groupDynMaschineToolPos, "Dynamic Machine Tool Positioning",
                     {m_toolEditAndDisplay, m_dynToolAxis});
    PreferencesGroup(m_groupVisualizeColors, "Colors",
                     {m_gougesColor, m_collisionsColor, m_excessMaterialColor, m_autoBlockColor, m_ipwColor,
                      m_temporaryContainmentCurveColor, m_safeToolColor});
    PreferencesGroup(m_groupDynamicColors, "2D Dynamic Colors",
                     {m_backgroundColor, m_toolColor1, m_toolColor2, m_toolColor3, m_toolColor4, m_toolColor5});
    PreferencesGroup(m_groupIpw1, "In Process Workpiece", {m_ipwTranslucency, m_animationAccuracy});
    PreferencesGroup(m_groupTolerance, "Tolerance", {m_chordalTolerance, m_tiltTolerance});

    PreferencesGroup(m_tabOutPut, "Output", {m_groupClsf});
    PreferencesGroup(m_groupClsf, "CLSF", {m_decimals, m_forceLoadTurret});

    PreferencesGroup(m_tabConfiguration, "Configuration", {m_groupConfiguragion, m_groupTemplate});
    PreferencesGroup(m_groupConfiguragion, "Configuration File", {m_configurationFile, m_defaultConfiguration});
    PreferencesGroup(m_groupTemplate, "Template Set", {m_templateFile, m_defaultTemplate});
}

void Preferences::ConfigureWidgets()
{
    // The position in each array is the number of the choice, so reordering the texts would give
    // stored settings another meaning.
    static const char* const listingOptions[] = {"WCS", "MCS"};
    static const char* const accuracyOptions[] = {"Fine", "Coarse"};
    if (m_baseInfo)
        m_baseInfo->set_choices(2, listingOptions);
    if (m_animationAccuracy)
        m_animationAccuracy->set_choices(2, accuracyOptions);
    if (m_scrollableItems) {
        m_scrollableItems->SetTranslated(true);
        m_scrollableItems->set_field_option(0);
    }
    // The ranges are set before the loop below binds the fields, so a held value arrives in a
    // field that already has its limits.
    PreferencesIntegerRange(m_scrollableItems, 2, 60);
    PreferencesIntegerRange(m_ipwTranslucency, 0, 100);
    PreferencesIntegerRange(m_toolTranslucency, 0, 100);
    PreferencesIntegerRange(m_decimals, 0, 7);

    // Every bound widget: its label and the builder property it shows and writes.
    struct Binding {
        // A binding with a null label leaves the widget's own label alone; this is used for the
        // field whose caption is a separate label widget.
        Velkor::UICOMP* widget;
        const char* label;
        const char* property;
    };
    // The property names are plain text that the compiler cannot check. SetItemSensitivity reads
    // four of them by the same spelling: enable_level_based_ipw, save_ipw_model,
    // save_level_based_ipw and ipw_use_directory_of_original_part. A renamed property has to be
    // changed in both places. Selection choices and file choosers are absent because they are
    // written through journal operations.
    const Binding bindings[] = {
        {m_displaySelectedObjects, "Display Selected Objects", "display_selected_objects"},
        {m_displayTurningIpw, "Display Turning IPW of Selected Objects", "display_turning_ipw"},
        {m_processAssistant, "Run Process Assistant", "run_process_assistant"},
        {m_alwaysUpdateDialogs, "Always Update Dialog Boxes", "always_update_dialogs"},
        {m_showPictures, "Show Pictures in Dialog Boxes", "show_pictures"},
        {m_scrollableItems, nullptr, "scroll_area_size"},
        {m_refreshBeforeEachPathReplay, "Refresh before Each Path", "replay_refresh_before_each_path"},
        {m_updateInstances, "Update Instances", "generation_update_instances"},
        {m_pauseAfterEachPath, "Pause after Each Path", "generation_pause_after_each_path"},
        {m_refreshBeforeEachPath, "Refresh before Each Path", "generation_refresh_before_each_path"},
        {m_linkMcsRcs, "Link MCS/RCS", "link_mcs_rcs"},
        {m_relocateParameters, "Relocate Parameters", "relocate_parameters"},
        {m_unlinkInstances, "Unlink Instances", "unlink_instances"},
        {m_includeInstances, "Include Instances", "include_instances"},
        {m_generateToolPaths, "Generate Tool Paths", "generate_paths"},
        {m_autoMachingData, "Automatically Set in Operation", "automatically_set_maching_data"},
        {m_partColor, "Part", "part_color"},
        {m_blankColor, "##14Blank", "blank_color"},
        {m_checkColor, "Check", "check_color"},
        {m_driveColor, "Drive", "drive_color"},
        {m_trimColor, "Trim", "trim_color"},
        {m_uncutRegionColor, "Uncut Region", "uncut_region_color"},
        {m_clearanceColor, "##22Clearance", "clearance_color"},
        {m_cutAreaColor, "Cut Area", "cut_area_color"},
        {m_suspectBoundingBoxColor, "Suspect Bounding Box", "suspect_bounding_box_color"},
        {m_wallColor, "Wall", "wall_color"},
        {m_topOffLevel, "Top Off Level", "top_off_level_color"},
        {m_optimizedCutLevel, "Optimized Cut Level", "optimized_cut_level_color"},
        {m_auxiliaryFloor, "Auxiliary Floor", "auxiliary_floor_color"},
        {m_hubColor, "Hub", "hub_color"},
        {m_shroudColor, "Shroud", "shroud_color"},
        {m_bladeColor, "Blade", "blade_color"},
        {m_bladeBlendColor, "Blade Blend", "blade_blend_color"},
        {m_splitterColor, "Splitter", "splitter_color"},
        {m_enableLevelBasedIpw, "Enable Level Based IPW", "enable_level_based_ipw"},
        {m_ipwModel, "Save IPW Model", "save_ipw_model"},
        {m_levelBasedIpw, "Save Level Based IPW", "save_level_based_ipw"},
        {m_useDirectoryOriginalPart, "Use Directory of Original Part", "ipw_use_directory_of_original_part"},
        {m_baseInfo, "Information Listing", "csys_information_listing"},
        {m_orientWcsToMcs, "Orient WCS to MCS", "csys_orient_wcs_to_mcs"},
        {m_toolDisplayColor, "Tool Color", "visualize_tool_display_color"},
        {m_turningToolInsert, "Flute or Insert Color", "visualize_tool_insert_or_flute_color"},
        {m_gougesColor, "Gouges", "visualize_gouges_color"},
        {m_collisionsColor, "Collisions", "visualize_collisions_color"},
        {m_excessMaterialColor, "Excess Material", "visualize_excess_material_color"},
        {m_autoBlockColor, "Auto Block", "visualize_auto_block_color"},
        {m_ipwColor, "Dynamic IPW", "visualize_ipw_color"},
        {m_temporaryContainmentCurveColor, "Temporary Containment Curve",
         "visualize_temporary_containment_curve_color"},
        {m_safeToolColor, "Safe Tool", "visualize_safe_tool_color"},
        {m_backgroundColor, "Background", "visualize_background_color"},
        {m_toolColor1, "Tool 1", "visualize2d_tool1_color"},
        {m_toolColor2, "Tool 2", "visualize2d_tool2_color"},
        {m_toolColor3, "Tool 3", "visualize2d_tool3_color"},
        {m_toolColor4, "Tool 4", "visualize2d_tool4_color"},
        {m_toolColor5, "Tool 5", "visualize2d_tool5_color"},
        {m_ipwTranslucency, "IPW Translucency", "visualize_ipw_translucency"},
        {m_animationAccuracy, "Animation Accuracy", "visualize_animation_accuracy"},
        {m_chordalTolerance, "Chordal", "visualize_chordal_tolerance"},
        {m_tiltTolerance, "Tool Axis Tilt", "visualize_tool_axis_tilt_tolerance"},
        {m_decimals, "Decimal Places", "clsf_decimals"},
        {m_forceLoadTurret, "Force LOAD and TURRET", "clsf_force_load_turret"},
        {m_toolEditAndDisplay, "Tool Edit and Display", "visualize_tool_edit_and_display"},
        {m_dynToolAxis, "Dynamic Tool Axis", "visualize_dynamic_tool_axis"},
        {m_toolShankColor, "Shank Color", "visualize_tool_shank_color"},
        {m_toolHolderColor, "Holder Color", "visualize_tool_holder_color"},
        {m_toolTranslucency, "Tool Translucency", "visualize_tool_translucency"},
    };
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // Labels are set even without a builder, so an empty dialog is still readable; only the
    // binding is left out. A missing widget skips its whole row.
    for (const Binding& binding : bindings) {
        if (!binding.widget)
            continue;
        if (binding.label)
            binding.widget->set_label(binding.label);
        if (builder)
            BindShowingHeld(binding.widget, builder, binding.property);
    }
    // This label widget is the caption of m_scrollableItems, whose own binding has no label.
    if (m_labelScrollableItems)
        m_labelScrollableItems->set_label("Number of Items before Scrolling");

    // Buttons hold no property, so they are not in the bindings; update() asks for their events
    // and starts the action.
    const std::pair<Velkor::UICOMP_button*, const char*> buttons[] = {
        {m_addPalette, "Add Setup Palette"},
        {m_defaultIpwFolder, "Reset Folder to Default"},
        {m_defaultConfiguration, "Reset to Default"},
        {m_defaultTemplate, "Reset to Default"},
    };
    for (const auto& [button, label] : buttons) {
        if (!button)
            continue;
        button->set_label(label);
        // The palette button is told apart by its pointer; the three reset buttons share the other
        // icon.
        button->set_icon(button == m_addPalette ? "toolpath_generate" : "update_arrow_blue");
    }
}

void Preferences::ConfigureSelectionChoices()
{
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    for (int kind = 0; kind < static_cast<int>(std::size(PreferencesSelectionKinds)); ++kind) {
        Velkor::UICOMP_enum* choice = GetSelectionChoice(kind);
        if (!choice)
            continue;
        choice->set_label(PreferencesSelectionKinds[kind].label);
        choice->set_choices(PreferencesFilterCount, PreferencesFilterOptions);
        // Every choice receives the full list and the options that do not apply are hidden, not
        // removed. This keeps the position equal to the filter value: "Walls" shows only 3, 6 and
        // 9, and picking the first visible one still gives 3 for faces.
        for (int option = 0; option < PreferencesFilterCount; ++option) {
            bool offered = false;
            for (int shown : PreferencesSelectionKinds[kind].offered)
                offered = offered || shown == option;
            choice->set_option_visibility(option, offered);
        }
        // Set by hand because these choices are not bound to a property; ChangeSelectionFilters
        // writes them back under the same kind number.
        if (builder)
            choice->set_value(builder->GetSelectionFilter(kind));
    }
}

void Preferences::ConfigureChoosers()
{
    // The choosers are filled with what the builder holds, but they do not write to it themselves:
    // a choice reaches the builder only through TakeChosen in update(). Without a builder they get
    // their labels and prompts but no value from it.
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    if (m_ipwPartsFolder) {
        m_ipwPartsFolder->set_label("IPW Component Parts Folder");
        m_ipwPartsFolder->SetBrowserTitle("Choose IPW Directory");
        m_ipwPartsFolder->SetPrompt("Specify Folder...");
        m_ipwPartsFolder->set_cue("Specify directory to store IPW Facet Model parts");
        m_ipwPartsFolder->SetMode(0);
        if (builder)
            m_ipwPartsFolder->SetValue(builder->GetIpwPartsFolder());
    }
    if (m_configurationFile) {
        m_configurationFile->set_label("Configuration File");
        m_configurationFile->SetFilter(PreferencesConfigurationFilter);
        m_configurationFile->SetBrowserTitle("Configuration File");
        m_configurationFile->SetPrompt("Choose a configuration file");
        m_configurationFile->SetMode(0);
        if (builder)
            m_configurationFile->SetValue(builder->GetConfigurationFile());
    }
    // With a setup database and data management both active, the chooser shows a path that the
    // builder need not hold. Code that wants the template set in use has to ask the builder, not
    // the chooser.
    if (m_templateFile) {
        m_templateFile->set_label("Template Set File");
        m_templateFile->SetFilter(PreferencesTemplateFilter);
        m_templateFile->SetPrompt("Choose a template set file ");
        m_templateFile->SetBrowserTitle("Template Set File");
        m_templateFile->SetMode(0);
        // Under data management the setup database's template sets live in its own folder.
        if (CAM_session_has_setup_dbc() && RTENV_ask_vqmanager_active())
            m_templateFile->SetValue("${VQII_CAM_TEMPLATE_SET_DIR}cam_kestrum_general.opt");
        else if (builder)
            m_templateFile->SetValue(builder->GetTemplateFile());
    }
}

void Preferences::SetItemSensitivity()
{
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    // Without a builder there are no values to decide by, so the visibility stays as configured
    // and only a note is logged.
    if (!builder) {
        ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Cam Preferences builder does not exist!");
        return;
    }
    const bool levelBased = PreferencesLogical(builder, "enable_level_based_ipw");
    PreferencesShow(m_levelBasedIpw, levelBased);
    // The level-based save counts only while level-based workpieces are enabled, because its
    // toggle is hidden otherwise and may still be stored as on. With enable off, model off and
    // level-based save on, saving is false and all the folder fields are hidden.
    const bool saving = PreferencesLogical(builder, "save_ipw_model") ||
                        (levelBased && PreferencesLogical(builder, "save_level_based_ipw"));
    // The folder chooser and its reset button are needed only if something is saved and not beside
    // the original part. Saving the model with that directory option off shows both; switching the
    // option on hides both but leaves its own toggle visible.
    const bool ownFolder = saving && !PreferencesLogical(builder, "ipw_use_directory_of_original_part");
    PreferencesShow(m_useDirectoryOriginalPart, saving);
    PreferencesShow(m_ipwPartsFolder, ownFolder);
    PreferencesShow(m_defaultIpwFolder, ownFolder);
    // Comes last because it overrides the visibility given to the folder widgets just above. The
    // casts give the braced list a single element type, which the loop needs as the widgets are of
    // different classes.
    if (CAM_shops_is_active())
        for (Velkor::UICOMP* widget :
             {static_cast<Velkor::UICOMP*>(m_configurationFile), static_cast<Velkor::UICOMP*>(m_defaultConfiguration),
              static_cast<Velkor::UICOMP*>(m_templateFile), static_cast<Velkor::UICOMP*>(m_defaultTemplate),
              static_cast<Velkor::UICOMP*>(m_ipwPartsFolder), static_cast<Velkor::UICOMP*>(m_defaultIpwFolder)})
            PreferencesShow(widget, false);
}

// Moves the help context to the page now in front. The tab control is used without a test, so the
// caller has to make sure it exists; update() does so by asking it for an event first.
void Preferences::FollowShownPage()
{
    const std::pair<Velkor::UICOMP*, const char*> contexts[] = {
        {m_tabUserInterface, PreferencesUserInterfaceHelp},      {m_tabOperation, "UI_CAM_PREFERENCE_OPERATION"},
        {m_tabGeometry, "UI_CAM_PREFERENCE_GEOMETRY"},           {m_tabSelection, PreferencesSelectionHelp},
        {m_tabVisualize, "UI_CAM_PREFERENCE_VISUALIZE"},         {m_tabOutPut, "UI_CAM_PREFERENCE_OUTPUT"},
        {m_tabConfiguration, "UI_CAM_PREFERENCE_CONFIGURATION"},
    };
    // The page is looked up in the tab control's own list and then compared by pointer, because
    // positions shift when a page is absent. Without the operation page, for example, position 1
    // is the geometry page.
    const auto& pages = m_tabControl->ask_pages();
    const int active = m_tabControl->ask_active_page();
    // An active page outside the list gives null. The null test in the loop then keeps a missing
    // page from matching it, and the help topic stays as it was.
    const Velkor::UICOMP* shown =
        active >= 0 && active < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(active)] : nullptr;
    for (const auto& [page, context] : contexts) {
        if (!page || page != shown)
            continue;
        // The old context is popped before the new one is pushed, so that the single pop in
        // implement_destroy is enough however often the user changes pages.
        if (m_helpContextPushed)
            HELP_pop_context();
        HELP_push_context(context);
        m_helpContextPushed = true;
        return;
    }
}

void Preferences::AddSetupPalette()
{
    char* className = nullptr;
    // The host hands back a name that this method has to free, so it goes into an owning pointer
    // right after the call. If no name came back, there is nothing to free.
    const int answer = UI_CAM_ask_lib_template_class(&className);
    // The name is freed even when setting up the palette raises.
    const std::unique_ptr<char, void (*)(void*)> owned(className, SM_free);
    // Only the answer -2 goes on to the palette setup; after any other answer the name is just
    // released.
    if (answer == -2)
        UI_CAM_pal_setup_palette(owned.get());
}

bool Preferences::ChangeSelectionFilters()
{
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    bool handled = false;
    for (int kind = 0; kind < static_cast<int>(std::size(PreferencesSelectionKinds)); ++kind) {
        Velkor::UICOMP_enum* choice = GetSelectionChoice(kind);
        // Without a builder there is nothing to write to, so every choice is passed over and the
        // method answers false.
        if (!builder || !PreferencesEventOf(choice))
            continue;
        // Set before the write, so a refused filter also counts as handled: the event was dealt
        // with by putting the held value back.
        handled = true;
        // A refused or raised filter shows what the builder kept.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(PreferencesInterface)
                    ->Call(SelectionFilterOperation, {OM_ask_object_tag(builder), kind, choice->ask_value()});
            },
            [&] { choice->set_value(builder->GetSelectionFilter(kind)); });
    }
    return handled;
}

// The three settings a chooser and a reset button write through the host:
// the operation that gives the default, the one that writes, what the
// builder holds, and the load flag (the folder has none).
struct Preferences::FileSetting {
    int defaultOperation;
    int writeOperation;
    Velkor::UI::Comp::FileBrowserBase* chooser;
    // Pointers to member functions let ResetToDefault and TakeChosen serve all three settings with
    // the same code. A null load means that the setting has no load flag, so it is tested before
    // use.
    const char* (Velkor::CamBuilder::Preferences::*held)() const;
    void (Velkor::CamBuilder::Preferences::*load)(bool);
    // Whether a reset without a default writes the empty text.
    bool resetsToEmpty;
    // The load flag a chosen file sets.
    bool loadChosen;
};

Preferences::FileSetting Preferences::IpwFolderSetting() const
{
    // The values are matched to FileSetting by position. The last two, easily swapped, are
    // resetsToEmpty and then loadChosen.
    return {DefaultIpwPartsFolderOperation,
            IpwPartsFolderOperation,
            m_ipwPartsFolder,
            &Velkor::CamBuilder::Preferences::GetIpwPartsFolder,
            nullptr,
            false,
            false};
}

// The configuration the user chose is loaded by apply itself (the wizard
// load after the file check), not by the commit: its load flag is cleared.
Preferences::FileSetting Preferences::ConfigurationSetting() const
{
    return {DefaultConfigurationFileOperation,
            ConfigurationFileOperation,
            m_configurationFile,
            &Velkor::CamBuilder::Preferences::GetConfigurationFile,
            &Velkor::CamBuilder::Preferences::SetDoCamConfigurationLoad,
            true,
            false};
}

Preferences::FileSetting Preferences::TemplateSetting() const
{
    // Unlike the configuration file, a chosen template set raises its load flag, just as a reset
    // does.
    return {DefaultTemplateFileOperation,
            TemplateFileOperation,
            m_templateFile,
            &Velkor::CamBuilder::Preferences::GetTemplateFile,
            &Velkor::CamBuilder::Preferences::SetDoTemplateLoad,
            true,
            true};
}

// The default goes to the builder, the chooser shows what the builder then
// holds, and a file reset is to be loaded. A refused default is not "no
// default": nothing changes.
void Preferences::ResetToDefault(const FileSetting& setting)
{
    // The builder and the chooser are used without a test here and in TakeChosen; update() calls
    // both only when they exist.
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    std::string value;
    if (!PreferencesDefault(this, builder, setting.defaultOperation, value))
        return;
    // An empty default for a setting that does not reset to empty counts as done without a write:
    // the folder keeps its value. For the two files the empty text is written, which clears them,
    // and a refused write leaves written false.
    const bool written =
        (value.empty() && !setting.resetsToEmpty) || PreferencesWrite(this, builder, setting.writeOperation, value);
    // This happens after a refused write too, so the chooser shows what the builder really holds.
    // The value is set after Refresh, which makes it the last thing the chooser receives.
    setting.chooser->Refresh();
    setting.chooser->SetValue((builder->*setting.held)());
    // The flag is raised only after an accepted write, so a refused reset does not ask for a load.
    if (written && setting.load)
        (builder->*setting.load)(true);
}

// A chosen folder or file goes to the builder; a refused one is shown no
// longer, and its load flag stays as it was.
void Preferences::TakeChosen(const FileSetting& setting)
{
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    // Taken as a string of its own, so the text does not depend on the chooser while the write
    // runs.
    const std::string chosen = setting.chooser->GetValue();
    if (!WrittenOrShowingHeld(
            this, [&] { return PreferencesWriteAnswer(builder, setting.writeOperation, chosen); },
            [&] { setting.chooser->SetValue((builder->*setting.held)()); }))
        return;
    // The flag is set to the setting's own value, not simply raised: a chosen configuration file
    // clears a load that an earlier reset asked for, while a chosen template set requests one.
    if (setting.load)
        (builder->*setting.load)(setting.loadChosen);
}

Velkor::OM::UpdateResult Preferences::update()
{
    // The base result is remembered instead of returned at once, so the dialog's own events are
    // examined in the same pass.
    bool handled = UICOMP::update() == Velkor::OM::UpdateHandled;
    // A change of page does not count as handled, as it alters no value and needs no new
    // visibility.
    if (PreferencesEventOf(m_tabControl))
        FollowShownPage();
    if (PreferencesEventOf(m_addPalette)) {
        AddSetupPalette();
        handled = true;
    }
    // The values of these toggles are written through their bindings. They are asked here only
    // because SetItemSensitivity depends on them, so a change has to count as handled; once
    // something was handled, the rest need not be asked.
    for (Velkor::UICOMP* toggle : {m_enableLevelBasedIpw, m_ipwModel, m_levelBasedIpw, m_useDirectoryOriginalPart})
        handled = handled || PreferencesEventOf(toggle);
    // The builder's own actions need the builder.
    if (PreferencesBuilder()) {
        const FileSetting settings[] = {IpwFolderSetting(), ConfigurationSetting(), TemplateSetting()};
        // Each reset button points into the settings array, so that the array has to stay in scope
        // while the loops run.
        const std::pair<Velkor::UICOMP*, const FileSetting*> resets[] = {
            {m_defaultIpwFolder, &settings[0]},
            {m_defaultConfiguration, &settings[1]},
            {m_defaultTemplate, &settings[2]},
        };
        // The chooser is tested as well as the button, since a reset refreshes it. The next loop
        // needs no such test because PreferencesEventOf is already false for a missing chooser.
        for (const auto& [button, setting] : resets)
            if (PreferencesEventOf(button) && setting->chooser) {
                ResetToDefault(*setting);
                handled = true;
            }
        for (const FileSetting& setting : settings)
            if (PreferencesEventOf(setting.chooser)) {
                TakeChosen(setting);
                handled = true;
            }
        // The call stands to the left of the || so that it runs even when handled is already true.
        // The other way round, a filter change arriving with another event would be skipped.
        handled = ChangeSelectionFilters() || handled;
    }
    // Runs after all the writes above, so the visibility follows the values the builder ended up
    // with.
    if (handled)
        SetItemSensitivity();
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

int Preferences::on_apply()
{
    Velkor::CamBuilder::Preferences* builder = PreferencesBuilder();
    // The template set file reaches the builder only when the user chooses
    // one: the setup database's set that the chooser shows under data
    // management is not written on every apply.
    const int result = UICOMP::on_apply();
    // Nothing was applied: the user hears so and the dialog stays open.
    if (!builder) {
        ERROR_note(__FILE__, __LINE__, "The dialog is missing a BUILDER object.");
        UIFW_ask_uifw()->ShowError("The dialog is missing a BUILDER object.");
        return PreferencesNotAppliedAnswer;
    }
    // The navigator is refreshed only if there is a current setup for it to show.
    if (SETUP_ask_current_setup())
        UI_CAM_session_refresh_all_ont();
    // Only the answer 1 lets the configuration be loaded. Otherwise the method still returns the
    // base result, because the preferences themselves have been through apply.
    if (CAM_validate_file_spec(builder->GetConfigurationFile(), PreferencesConfigurationFileType, 0, nullptr) != 1)
        return result;
    UI_CAM_session_load_wizard();
    if (!CAM_session_has_setup_dbc())
        return result;
    MB_menubar_s* menubar = MB_ask_main_menubar();
    // Both buttons are made available first, and the new templates button is then withdrawn if the
    // export call answers true. The order matters, since the later setting wins.
    MB_set_button_availability(menubar, PreferencesNewTemplatesButton, 1, 1);
    MB_set_button_availability(menubar, PreferencesTemplatesButton, 1, 1);
    if (VQMGR_ExportFileNewTemplatesToTemplateDataFile())
        MB_set_button_availability(menubar, PreferencesNewTemplatesButton, 0, 0);
    // The resources are exported before the navigator is refreshed again, so the second refresh
    // comes after whatever the export changed.
    if (RTENV_ask_vqmanager_active()) {
        UI_CAMM_extendTCLInterpreter();
        VQMGR_cam_export_resources(1);
        UI_CAM_session_refresh_all_ont();
    }
    return result;
}

} // namespace Velkor::CamUI
