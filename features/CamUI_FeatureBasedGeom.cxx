/*
 * Edits a feature-based geometry group: the NC feature type made from it, the classification of
 * its features into groups, the geometry parent rule and the list of feature types. implement_init
 * creates the widgets, dialog_post_constructor adds the classification record and its tree, and
 * update passes an event to one handler before the base class gets its turn. The record in
 * m_geomClassify is shared by the tree, the pick filter and the handlers, and its ring of groups
 * decides whether okay accepts the dialog. on_okay then settles the feature attributes, and
 * implement_destroy clears the display and stores the feature types.
 */
#include "features/CamUI_FeatureBasedGeom.hxx"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "artisan/FeatureBasedGeomBuilder.hxx"
#include "artisan/MachineCarrierBuilders.hxx"
#include "blocks/Selection.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "featscan/CheckTree.hxx"
#include "featscan/FeatureBasedGeometry.hxx"
#include "featscan/ManualHoles.hxx"
#include "featscan/Templates.hxx"
#include "features/CamUI_NameList.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "navis/GeometryUi.hxx"
#include "navis/Wizard.hxx"
#include "pathcalc/Clsf.hxx"

namespace Velkor::CamUI {

namespace {

using FeatureBasedBuilder = Velkor::CamBuilder::FeatureBasedGeomBuilder;

constexpr int FeatureBasedGeomClassificationHeight = 150;
// "CAM.FeatureBasedGeomBuilder" (builder tag, string): reads and writes the geometry parent.
constexpr const char* FeatureBasedGeomInterface = "CAM.FeatureBasedGeomBuilder";
constexpr int ReadGeometryParentOperation = 1;
constexpr int WriteGeometryParentOperation = 2;
constexpr int FeatureBasedGeomAttributeKind = 4;
// The list-box options set at creation; the second turns on once types are selected.
constexpr int FeatureBasedGeomListOptions[] = {1, 0, 8};
// An index into the options above, not a value: option 1 starts at 0 and ShowSelectedTypes sets it
// to 1.
constexpr int FeatureBasedGeomSelectedOption = 1;
constexpr int FeatureBasedGeomFaceTypes[] = {2, 5, 6};

bool FeatureBasedGeomHolds(const std::vector<Velkor::OM::tag_t>& tags, Velkor::OM::tag_t tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::vector<Velkor::OM::tag_t> FeatureBasedGeomGroupFeatures(Velkor::OM::tag_t group)
{
    int count = 0;
    Velkor::OM::tag_t* features = nullptr;
    FBM_group_ask_features(group, &count, &features);
    // The tags are copied before the host's array is freed, so the caller owns the result. A count
    // of 0 with a null array gives an empty vector.
    std::vector<Velkor::OM::tag_t> members(features, features + count);
    SM_free(features);
    return members;
}

std::vector<std::string> FeatureBasedGeomAttributes(Velkor::OM::tag_t geometry)
{
    int count = 0;
    char** names = nullptr;
    FBM_geom_ask_feature_attributes(geometry, &count, &names);
    return TakeHostNames(names, count);
}

// A count of 1 needs a finished sentence, which is printed through "%s". For other counts the text
// is itself the format and must hold exactly one %d: "%d feature types are selected" with 3 gives
// "3 feature types are selected". Text beyond 132 characters is cut off.
void FeatureBasedGeomStatus(const char* format, int count)
{
    char message[133];
    if (count == 1)
        std::snprintf(message, sizeof message, "%s", nat110(format));
    else
        std::snprintf(message, sizeof message, nat110(format), count);
    UIFW_set_status_message(UIFW_ask_uifw(), 0, message);
}

} // namespace

FeatureBasedBuilder* FeatureBasedGeom::GetFeatureBasedGeomBuilder() const
{
    return RequiredBuilder<FeatureBasedBuilder>(this, GetBuilder(), Velkor::CamBuilder::FeatureBasedGeomBuilderClassId);
}

bool FeatureBasedGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation,
                                            Velkor::CamBuilder::FeatureBasedGeomBuilderClassId);
}

// Zero stands for no parameter object.
Velkor::OM::tag_t FeatureBasedGeom::GeometryTag() const { return m_paramObject ? OM_ask_object_tag(m_paramObject) : 0; }

// ---- init ------------------------------------------------------------------------------

void FeatureBasedGeom::implement_init(Velkor::OM::MethodicObject*)
{
    FeatureBasedBuilder* builder = GetFeatureBasedGeomBuilder();
    // Leaving here means that none of the widgets below exist, which is why later methods test
    // their fields for null before using them.
    if (!builder || !m_paramObject)
        return;
    set_m_selectFeaturesBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Select Features", "select_features"));
    CreateNcFeatureType();
    CreateClassificationWidgets();
    set_m_featureAccessibility(
        GeometryItemsFactory::Create("Accessibility Vectors", "Select or Edit the Vector", "constraint_vertical"));
    // Must follow the creation of the accessibility block, because UpdateSensitivity does nothing
    // while that block is null.
    UpdateSensitivity();
    set_m_geomParent(Velkor::UICOMP_stringFactory::Create("Geometry Parent Rule", HeldGeometryParent().c_str()));
    CreateFeatureTypesList();
    set_m_featureTypesString(Velkor::UICOMP_stringFactory::Create("##76Type", ""));
    SetInitialized(true);
}

void FeatureBasedGeom::CreateNcFeatureType()
{
    const Velkor::OM::tag_t geometry = GeometryTag();
    int count = 0;
    char** names = nullptr;
    FBM_geom_get_list_of_nc_feature_names(geometry, GetMemoryPool(), &count, &names);
    set_m_numNcFeatureNames(count);
    // The stored names are emptied first and then filled one by one, so the array ends with
    // exactly count entries.
    set_m_ncFeatureNames_length(0);
    for (int i = 0; i < count; ++i)
        set_m_ncFeatureNames(i, names[i]);
    // Without names no m_featureType widget is made. FeatureBasedComponents tests the same count
    // and gives no component for that item.
    if (count == 0)
        return;
    const char* current = FBM_geom_ask_nc_feature_name(geometry);
    int chosen = 0;
    // A geometry without an NC feature name takes the first one in the list, and its features are
    // created at once so that the redisplay below has them. chosen stays 0, which is that same
    // name.
    if (!current || !*current) {
        FBM_geom_set_nc_feature_name(geometry, m_ncFeatureNames[0]);
        FBM_geom_create_nc_features(geometry);
    } else {
        // The current name is turned into its index for the enum widget: with the names A, B and C
        // and a current name of B, chosen becomes 1.
        for (int i = 0; i < count; ++i)
            if (std::strcmp(m_ncFeatureNames[i], current) == 0) {
                chosen = i;
                break;
            }
    }
    UI_FBM_geom_redisplay(m_uiObject);
    set_m_featureType(Velkor::UICOMP_enumFactory::Create("", count, m_ncFeatureNames.data));
    m_featureType->set_value(chosen);
}

void FeatureBasedGeom::CreateClassificationWidgets()
{
    set_m_featureClassificationTree(Velkor::UICOMP_tree_controlFactory::Create(""));
    m_featureClassificationTree->SetHeight(FeatureBasedGeomClassificationHeight);

    set_m_featureClassificationSelection(
        Velkor::UICOMP_selectionFactory::Create(false, "select_features", "Select Features"));
    Velkor::UICOMP_selection* selection = m_featureClassificationSelection;
    SEL_filter_s* filter = selection->ask_filter();
    // All faces are enabled and all edges disabled before the listed types are added. The pick is
    // narrowed further in filter, which accepts only entities that belong to a classification
    // group.
    SEL_enable_all_faces(filter, 1);
    SEL_enable_all_edges(filter, 0);
    SEL_enable_rm_types(filter, static_cast<int>(std::size(FeatureBasedGeomFaceTypes)), FeatureBasedGeomFaceTypes);
    selection->set_option_mask(0x4100);
    selection->set_mask(4);
    selection->set_label_string("Select Features");
    Velkor::SEL_set_presel_hiliting(selection, false);

    set_m_featureClassificationBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Reclassify", "reclassify_cam_features"));
}

// The list shows exactly what the group's parameter holds: the builder's
// count of feature types may differ from it, and reading past the
// parameter's own entries would show, and later store, types it never had.
void FeatureBasedGeom::CreateFeatureTypesList()
{
    const int count = PARAM_ask_string_list_count(m_paramObject, FeatureTypesParameter);
    std::vector<const char*> types;
    // The parameter counts its entries from 1, so the loop runs from 1 up to and including count.
    for (int at = 1; at <= count; ++at)
        types.push_back(PARAM_ask_string_list_entry(m_paramObject, FeatureTypesParameter, at));
    set_m_featureTypesList(Velkor::UICOMP_list_boxFactory::Create("", count, types.data()));
    // The dialog itself is the callback object: the list box reports added and deleted types
    // through OnAdd and OnDelete.
    m_featureTypesList->SetAddCallback(this);
    m_featureTypesList->ShowDeleteButton(true, this);
    // The position in the array is the option number: option 0 gets 1, option 1 gets 0 and option
    // 2 gets 8.
    for (int option = 0; option < static_cast<int>(std::size(FeatureBasedGeomListOptions)); ++option)
        m_featureTypesList->set_option_value(option, FeatureBasedGeomListOptions[option]);
}

// ---- items -----------------------------------------------------------------------------

LayerComponents FeatureBasedGeom::FeatureBasedComponents(int code) const
{
    // Maps an item code to the widgets that this class supplies for it. An NC feature type item
    // without names answers with None, an item with nothing to show, while the default case leaves
    // the code to FeatureGeom.
    switch (code) {
    case GeometryParentItem:
        return LayerComponents::Of({m_geomParent});
    case FeatureTypesItem:
        return LayerComponents::Of({m_featureTypesList, m_featureTypesString});
    case NcFeatureTypeItem:
        return m_numNcFeatureNames > 0 ? LayerComponents::Of({m_featureType}) : LayerComponents::None();
    case ClassificationItem:
        return LayerComponents::Of(
            {m_featureClassificationTree, m_featureClassificationSelection, m_featureClassificationBtn});
    case AccessibilityItem:
        return LayerComponents::Of({m_featureAccessibility});
    case SelectFeaturesItem:
        return LayerComponents::Of({m_selectFeaturesBtn});
    default:
        return {};
    }
}

int FeatureBasedGeom::GetComponentCount(int code)
{
    // The count comes from the same mapping as GetComponents, so the two agree on how many widgets
    // an item has. A new item code needs to be added only in FeatureBasedComponents.
    const LayerComponents layer = FeatureBasedComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void FeatureBasedGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FeatureBasedComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// ---- classification --------------------------------------------------------------------

void FeatureBasedGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The record comes from the dialog's memory pool and is not freed here. It has to stay valid
    // as long as the tree does, since the tree's notify callback receives it as its data.
    auto* record = static_cast<UI_FBM_geom_classify_s*>(
        CMEM_private_alloc_in_pool(GetMemoryPool(), sizeof(UI_FBM_geom_classify_s)));
    if (record) {
        // Pool memory is cleared before the host fills it, so a field that the host leaves alone
        // reads as zero or null.
        std::memset(record, 0, sizeof *record);
        UI_FBM_geom_ask_classify_data(m_uiObject, record);
        record->ui = m_uiObject;
        record->groups = FBM_geom_create_a_supergroup(GeometryTag(), GetMemoryPool());
        record->framework = ask_framework();
    }
    // Stored even when the allocation failed; the methods that use the record test it for null.
    set_m_geomClassify(record);
    // The tree application is made only when the dialog shows the classification item. Otherwise
    // m_treeApp is not set here, and ChangeNcFeatureType skips the tree.
    if (IsItemPresent(ClassificationItem) && m_featureClassificationTree) {
        Velkor::EASYTL_tree_app_options options;
        options.mode = 91;
        options.first = 256;
        options.second = 0;
        set_m_treeApp(Velkor::EASYTL_check_appFactory::Create(m_featureClassificationTree->ask_tree_list(), "FBM", 3,
                                                              nullptr, options, &UI_FBM_geom_table_notify_cb, record));
        UpdateClassificationTree(m_treeApp, record);
    }
    FeatureGeom::dialog_post_constructor(shown);
}

void FeatureBasedGeom::UpdateClassificationTree(Velkor::EASYTL_check_app* app, UI_FBM_geom_classify_s* record)
{
    // Without a tree there is nothing to do, but without a record the tree is still emptied, so no
    // old types stay visible.
    if (!app)
        return;
    app->RemoveAllNodes();
    if (!record)
        return;
    for (int i = 0; i < record->numTypes; ++i) {
        const UI_FBM_geom_type_s& type = record->types[i];
        // Node numbers start at 1 because 0 is passed to AddNode as the parent of these top-level
        // nodes: the type at index 2 becomes node 3.
        const auto node = static_cast<Velkor::EASYTL_node_t>(i + 1);
        app->AddNode(0, node, type.name, "");
        const bool chosen =
            std::any_of(record->chosen, record->chosen + record->numChosen, [&](const UI_FBM_geom_type_s& c) {
                // A type counts as chosen when both its id and its name match, with upper and
                // lower case in the name treated alike.
                return c.id == type.id && strcasecmp(c.name, type.name) == 0;
            });
        // The check states are 2 for a chosen type and 1 for one that is not chosen.
        app->SetCheckState(node, chosen ? 2 : 1);
    }
}

void FeatureBasedGeom::RefreshClassification()
{
    // Fills the existing record again instead of making a new one, because the tree's callback
    // keeps a pointer to it.
    if (m_geomClassify)
        UI_FBM_geom_ask_classify_data(m_uiObject, m_geomClassify);
}

int FeatureBasedGeom::ClassificationGroupCount() const
{
    // Without a record the count is 0, so okay is not held up.
    return m_geomClassify ? RING_ask_count(m_geomClassify->groups) : 0;
}

void FeatureBasedGeom::UpdateSensitivity()
{
    if (!m_featureAccessibility)
        return;
    const bool group = m_paramObject != nullptr;
    m_featureAccessibility->GetGeomSelectButton()->set_sensitivity(group);
    // Displaying needs vectors to show as well as a group. The group is tested first, so the host
    // is not asked about tag 0.
    m_featureAccessibility->GetGeomDisplayButton()->set_sensitivity(group && FBM_geom_ask_accessibility(GeometryTag()));
}

bool FeatureBasedGeom::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // Only the classification pick is limited to the faces of a group.
    if (!field || field != m_featureClassificationSelection || !candidate)
        return FeatureGeom::filter(field, candidate);
    const Velkor::OM::tag_t group =
        m_geomClassify ? FBM_geom_ask_group_with_entity(m_geomClassify->groups, *candidate) : 0;
    // A candidate needs a group with at least one feature. KeepPickedGroup applies the same test,
    // so a face accepted here is not dropped there for want of features.
    const bool accepted = group != 0 && !FeatureBasedGeomGroupFeatures(group).empty();
    // Filtering has a side effect: the group under the candidate becomes the current one in the UI
    // object, even before the base class has given its verdict.
    if (accepted)
        UI_FBM_geom_set_group(m_uiObject, group);
    // The base filter stands on the left so that it runs even for a candidate already refused;
    // acceptance needs both answers.
    return FeatureGeom::filter(field, candidate) && accepted;
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult FeatureBasedGeom::update()
{
    // The chain serves at most one of this class's widgets in a call, and an earlier test wins
    // over a later one. Whatever happened, FeatureGeom::update still runs and supplies the result.
    if (m_selectFeaturesBtn && m_selectFeaturesBtn->ask_event())
        UI_FBM_geom__act_selection(m_uiObject);
    else if (m_featureType && m_featureType->ask_event())
        ChangeNcFeatureType();
    else if (m_featureAccessibility && m_featureAccessibility->ask_event()) {
        const int button = m_featureAccessibility->AskButtonActivated();
        if (button == 1) {
            UI_FBM_geom__act_accessibility(m_uiObject);
            // Editing may have added or removed the vectors, so the display button is set anew.
            UpdateSensitivity();
        } else if (button == 2) {
            UI_FBM_geom_display_access_vectors(m_uiObject);
        }
    } else if (m_geomParent && m_geomParent->ask_event())
        WriteGeometryParent();
    else if (m_featureClassificationSelection && m_featureClassificationSelection->ask_event())
        KeepPickedGroup();
    else if (m_featureClassificationBtn && m_featureClassificationBtn->ask_event())
        Reclassify();
    else if (m_featureTypesList && m_featureTypesList->ask_event())
        ShowSelectedTypes();
    return FeatureGeom::update();
}

void FeatureBasedGeom::ChangeNcFeatureType()
{
    const int chosen = m_featureType->ask_value();
    // The value is used as an index into the stored names, so it must lie between 0 and the count
    // less one; with three names, 0 to 2 pass.
    if (m_numNcFeatureNames <= 0 || chosen < 0 || chosen >= m_numNcFeatureNames)
        return;
    const Velkor::OM::tag_t geometry = GeometryTag();
    // The display is cleared while the old features still exist. Then the new name is set, the
    // features are created from it, and attributes are erased on the resulting feature set before
    // it is drawn.
    UI_FBM_geom_clear_display(m_uiObject);
    FBM_geom_set_nc_feature_name(geometry, m_ncFeatureNames[chosen]);
    FBM_geom_create_nc_features(geometry);
    Velkor::Cam::FeatureContainerUtils::EraseAttributes(FBM_geom_ask_feature_set(geometry));
    UI_FBM_geom_redisplay(m_uiObject);
    // The types may differ after the change, so the record is read again before the tree is
    // rebuilt from it.
    if (m_treeApp) {
        RefreshClassification();
        UpdateClassificationTree(m_treeApp, m_geomClassify);
    }
}

// A query: unanswered, no rule.
std::string FeatureBasedGeom::HeldGeometryParent() const
{
    std::string rule;
    if (FeatureBasedBuilder* builder = GetFeatureBasedGeomBuilder())
        static_cast<void>(Journalled(FeatureBasedGeomInterface)
                              ->Call(ReadGeometryParentOperation, {OM_ask_object_tag(builder), &rule}));
    return rule;
}

// A refused or raised rule: the field shows again the rule the builder kept.
void FeatureBasedGeom::WriteGeometryParent()
{
    FeatureBasedBuilder* builder = GetFeatureBasedGeomBuilder();
    if (!builder)
        return;
    // The first function writes the field's text to the builder. The second puts back the rule
    // read through HeldGeometryParent and serves the case where the write did not succeed.
    WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled(FeatureBasedGeomInterface)
                ->Call(WriteGeometryParentOperation, {OM_ask_object_tag(builder), m_geomParent->ask_value()});
        },
        [&] { m_geomParent->set_value(HeldGeometryParent().c_str()); });
}

// The picked face chooses its classification group: the features of every
// other group leave the geometry, and the ring, now decided, empties.
void FeatureBasedGeom::KeepPickedGroup()
{
    const std::vector<Velkor::OM::tag_t> picked = m_featureClassificationSelection->flatten();
    if (picked.empty() || !m_geomClassify || !IsA(m_paramObject, Velkor::FBM_geomClassId))
        return;
    RING_header_s* ring = m_geomClassify->groups;
    // When several entities are picked, the last one decides.
    const Velkor::OM::tag_t kept = FBM_geom_ask_group_with_entity(ring, picked.back());
    const std::vector<Velkor::OM::tag_t> keptFeatures =
        kept ? FeatureBasedGeomGroupFeatures(kept) : std::vector<Velkor::OM::tag_t>{};
    // Nothing has been changed up to this point, so a pick outside the groups, or in a group
    // without features, leaves both the geometry and the ring as they were.
    if (keptFeatures.empty())
        return;
    const Velkor::OM::tag_t geometry = GeometryTag();
    // The first feature of the kept group becomes the seed before the other groups are taken out,
    // so the seed is a feature that this method does not remove through its own group.
    FBM_geom_set_seed_feature(geometry, keptFeatures.front());
    UI_FBM_geom_clear_display(m_uiObject);
    // The cast relies on the class check at the top of the method.
    auto* featureGeometry = static_cast<Velkor::FBM_geom*>(m_paramObject);
    // The ring must stay whole during the walk, since each step asks for the node after the
    // current one. Each group's features are copied into a vector first, so removing them from the
    // geometry does not disturb the inner loop.
    for (SLIST_node_s* node = SLIST_get_next(ring, nullptr); node; node = SLIST_get_next(ring, node)) {
        const Velkor::OM::tag_t group = *static_cast<const Velkor::OM::tag_t*>(SLIST_ask_user_data(node));
        if (group != kept)
            for (Velkor::OM::tag_t feature : FeatureBasedGeomGroupFeatures(group))
                featureGeometry->RemoveFeature(feature);
    }
    UI_FBM_geom_redisplay(m_uiObject);
    // With the ring empty the group count is 0. If there were three groups, okay refused the
    // dialog before this pick and now lets it go on to the base class.
    RING_delete_all_nodes(ring);
}

void FeatureBasedGeom::Reclassify()
{
    // The earlier pick is dropped first because it was made against the groups that are now to be
    // classified again. The selection exists whenever the button does, as both are created
    // together.
    m_featureClassificationSelection->remove_all();
    if (m_geomClassify)
        UI_FBM_geom_reclassify(m_uiObject, m_geomClassify->groups);
    if (ask_framework())
        UI_FBM_geom_set_sensitivities(m_uiObject);
}

void FeatureBasedGeom::ShowSelectedTypes()
{
    const int selected = static_cast<int>(m_featureTypesList->ask_selected().size());
    // With no type selected, the status line and the list option stay as they are.
    if (selected <= 0)
        return;
    FeatureBasedGeomStatus(selected == 1 ? "1 feature type is selected" : "%d feature types are selected", selected);
    m_featureTypesList->set_option_value(FeatureBasedGeomSelectedOption, 1);
}

void FeatureBasedGeom::OnAdd(Velkor::UICOMP_list_box* list)
{
    if (!list || !m_featureTypesString)
        return;
    const std::string type = m_featureTypesString->ask_value();
    const std::vector<std::string>& items = list->ask_items();
    // Empty text and a type already in the list are ignored without a message. The comparison is
    // exact, so two spellings that differ only in case count as two types.
    if (type.empty() || std::find(items.begin(), items.end(), type) != items.end())
        return;
    // Inserting at the current item count puts the new type after the last one.
    list->insert_item(list->ask_num_items(), type.c_str());
    char message[133];
    std::snprintf(message, sizeof message, nat110("Feature type \"%s\" is added"), type.c_str());
    UIFW_set_status_message(UIFW_ask_uifw(), 0, message);
    m_featureTypesString->set_value("");
    list->mark_changed();
}

// Only reports the deletion: this method takes no rows out of the list itself, and it returns true
// even when rows is empty.
bool FeatureBasedGeom::OnDelete(Velkor::UICOMP_list_box*, const std::vector<int>& rows)
{
    const int deleted = static_cast<int>(rows.size());
    if (deleted > 0)
        FeatureBasedGeomStatus(deleted == 1 ? "1 feature type is deleted" : "%d feature types are deleted", deleted);
    return true;
}

// ---- OK and closing ----------------------------------------------------------------------

bool FeatureBasedGeom::okay()
{
    // OK is refused while more than one group is left, because the features to keep are still
    // undecided. A count of 0 or 1 passes on to the base class.
    if (IsItemPresent(ClassificationItem) && ClassificationGroupCount() > 1)
        return false;
    return FeatureGeom::okay();
}

int FeatureBasedGeom::on_okay()
{
    // The attributes are settled before the base class carries out its own OK.
    if (IsItemPresent(ClassificationItem))
        HandFeaturesTheirAttributes();
    return FeatureGeom::on_okay();
}

void FeatureBasedGeom::HandFeaturesTheirAttributes()
{
    const Velkor::OM::tag_t geometry = GeometryTag();
    RefreshClassification();
    int count = 0;
    Velkor::OM::tag_t* tags = nullptr;
    FBM_geom_ask_list_of_nc_features(geometry, &count, &tags);
    const std::vector<Velkor::OM::tag_t> ncFeatures(tags, tags + count);
    // Freed at once because count and tags are used again for the next call, which would otherwise
    // lose the first array.
    SM_free(tags);
    UI_FBM_geom_ask_features(m_uiObject, &count, &tags);
    const std::vector<Velkor::OM::tag_t> held(tags, tags + count);
    SM_free(tags);
    std::vector<Velkor::OM::tag_t> nc;
    std::vector<Velkor::OM::tag_t> others;
    // Splits the held features into NC features and others, keeping their order: with 10, 11 and
    // 12 held and 10 and 12 in the NC list, nc gets 10 and 12 and others gets 11.
    for (Velkor::OM::tag_t feature : held)
        (FeatureBasedGeomHolds(ncFeatures, feature) ? nc : others).push_back(feature);
    // When all held features are NC features, no attribute is touched. Otherwise each attribute
    // name of the geometry is set on the NC features and removed from the others.
    if (!others.empty())
        for (const std::string& name : FeatureBasedGeomAttributes(geometry)) {
            for (Velkor::OM::tag_t feature : nc)
                FBM_feature_set_attribute(feature, name.c_str(), FeatureBasedGeomAttributeKind, 0);
            for (Velkor::OM::tag_t feature : others)
                FBM_feature_remove_attribute(feature, name.c_str());
        }
    FBM_geom_set_update_status(geometry, FBM_geom_get_update_status(geometry));
    // The navigator may be absent, in which case there is nothing to refresh.
    if (UI_MFN_s* navigator = UI_CAM_ask_MFN())
        UI_MFN_refresh(navigator);
}

void FeatureBasedGeom::implement_destroy()
{
    UI_FBM_geom_clear_display(m_uiObject);
    DSS_refresh_display();
    UIFW_set_status_message(UIFW_ask_uifw(), 0, "");
    StoreFeatureTypes();
}

// The list is stored whichever way the dialog closes, so that types applied
// before a Cancel stay with the group. An emptied list stores nothing: a
// feature-based group keeps at least the types it had.
void FeatureBasedGeom::StoreFeatureTypes()
{
    if (!m_featureTypesList || m_featureTypesList->ask_num_items() == 0 || !m_paramObject)
        return;
    std::vector<const char*> types;
    for (const std::string& type : m_featureTypesList->ask_items())
        types.push_back(type.c_str());
    // Goes to the same parameter that CreateFeatureTypesList reads, so a dialog opened later on
    // this group starts from the list as stored here.
    PARAM_set_string_list(m_paramObject, FeatureTypesParameter, static_cast<int>(types.size()), types.data());
}

} // namespace Velkor::CamUI
