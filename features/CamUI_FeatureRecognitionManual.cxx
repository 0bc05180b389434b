// The manual features list of "Find Features": one row per manual feature,
// each edited in its own panel on its own builder. A row's feature is kept
// with the row's panel, so that a refused definition or a deleted row never
// hands one row's feature to another.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/ManualFeatureBuilders.hxx"
#include "featscan/Recognizer.hxx"
#include "features/CamUI_FeatureRecognition.hxx"
#include "features/CamUI_ManualFeature.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::OM::tag_t;

// Runs the list in which manual features are defined one per row, each row a panel with its own
// builder for a name, floor faces and wall faces. Adding a row first turns the selected row's
// definition into a feature through the dialog's recognition builder, then hands the list a fresh
// panel. The map from panel to feature is the record the other steps read, and the list of tags by
// row place is rebuilt from it by SyncManualFeatures. Editing a row that has its feature deletes
// that feature and makes a new one, and selection decides which features are displayed.
constexpr const char* ManualListRecognitionInterface = "CAM.FeatureRecognitionBuilder";
constexpr int CreateManualFeatureBuilderOperation = 29;
constexpr int CreateManualFeatureOperation = 31;
constexpr int DeleteManualFeatureOperation = 33;
constexpr const char* ManualListApplicationId = "Manual Features List";
constexpr int ManualListColumns = 3;
// Longest status text in characters; the buffer is declared one larger for the terminator, and
// snprintf cuts longer text.
constexpr std::size_t ManualStatusSize = 133;

// Both arrays are static because the caller gets bare pointers into the strings. The titles are
// translated once, at the first call, and must be declared before the pointers taken from them.
const char* const* ManualColumnTitles()
{
    static const std::string titles[ManualListColumns] = {nat110("Feature Name"), nat110("Nr. Floor Faces"),
                                                          nat110("Nr. Wall Faces")};
    static const char* const pointers[ManualListColumns] = {titles[0].c_str(), titles[1].c_str(), titles[2].c_str()};
    return pointers;
}

// Pads on the right to at least 40 characters, so a 6-character name gets 34 blanks. A longer name
// is not cut at 40, only at the 255 characters the buffer holds.
std::string ManualNameColumn(const std::string& name)
{
    char text[256];
    std::snprintf(text, sizeof text, "%-40s", name.c_str());
    return text;
}

std::string ManualCountColumn(std::size_t count)
{
    char text[32];
    std::snprintf(text, sizeof text, " %d  ", static_cast<int>(count));
    return text;
}

// Gives null for a null row as well as for a component of another type, so callers test the result
// instead of the row.
ManualFeature* ManualPanel(Velkor::UICOMP* row) { return dynamic_cast<ManualFeature*>(row); }

// Reading a definition passes false and so stays out of the journal; clearing a builder before its
// row is deleted passes true.
Velkor::JAM::Interface* ManualRowBuilderCalls(bool journalled)
{
    return journalled ? Journalled(ManualFeature::BuilderInterface)
                      : Velkor::JAM::ClassInitializer::GetUnjournalledInterface(ManualFeature::BuilderInterface);
}

// What a panel's builder holds: the name and the faces of its two collectors.
struct ManualFeatureDefinition {
    std::string name;
    // Tags as CollectFaceTags returns them, so in an assembly these are occurrences and not the
    // faces of the part itself.
    std::vector<tag_t> floorFaces;
    std::vector<tag_t> wallFaces;
};

// The untyped pointer must be the FeatureRecognition pointer registered with this callback. A
// pointer to one of its base classes would be cast back wrongly, since the class has more than one
// base.
Velkor::UICOMP* ManualRowCreateCB(void* dialog, std::vector<std::string>* texts)
{
    return static_cast<FeatureRecognition*>(dialog)->CreateManualFeatureRow(nullptr, texts);
}

int ManualRowDeleteCB(void* dialog, Velkor::UICOMP* row, int index)
{
    return static_cast<FeatureRecognition*>(dialog)->DeleteManualFeatureRow(row, index);
}

} // namespace

void FeatureRecognition::SetUpManualFeaturesList()
{
    Velkor::UICOMP_list* list = m_lstManualFeatures;
    if (!list)
        return;
    list->set_label(ManualListApplicationId);
    list->set_delete_fn(&ManualRowDeleteCB, this);
    list->set_create_fn(&ManualRowCreateCB, this);
    // Null texts mark this as the seed panel: CreateManualFeatureRow then fills no columns and
    // defines no feature from a selected row.
    list->set_seed(CreateManualFeatureRow(nullptr, nullptr));
    list->set_columns(ManualListColumns, ManualColumnTitles());
    list->set_app_id(ManualListApplicationId);
    // Stays off until UpdateManualFeatureRow finds a selected row that is addable and not yet
    // added.
    list->set_add_button_sensitivity(false);
    const char* addTitle = "Define Feature";
    Velkor::UI::FW::SetStringsProperty(list, "AddButtonTitle", 1, &addTitle);
    list->ShowMoveUpDownButtons(false);
    list->set_with_group(true);
    list->SetMultipleEdit(false);
    Velkor::UI::FW::SetIntegerProperty(list, "Layout", 1);
}

// Turns a collector into face tags. A null object or one that is no collector gives an empty list,
// which callers count as 0 faces.
std::vector<tag_t> FeatureRecognition::CollectFaceTags(Velkor::OM::Object* object) const
{
    auto* collector = dynamic_cast<Velkor::SC_collector*>(object);
    std::vector<tag_t> faces;
    if (!collector)
        return faces;
    // In a piece part there are no occurrences to find, so each reference resolves straight to its
    // face.
    if (PART_is_piece_part(CONTEXT_ask_root_part())) {
        std::vector<tag_t> references;
        collector->AskVqEids(references);
        for (tag_t reference : references)
            faces.push_back(FREF_ask_vq_eid_of_fref(reference));
        return faces;
    }
    // In an assembly each section's faces are the occurrences its transform places.
    const int sections = collector->AskSectionCount();
    for (int section = 0; section < sections; ++section) {
        if (Velkor::SC::AskSectionTest(collector, section, 0))
            continue;
        const tag_t xform = Velkor::SC::GetXform(collector, section);
        for (tag_t reference : Velkor::SC::AskSectionFaceReferences(collector, section)) {
            const tag_t occurrence =
                EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(FREF_ask_vq_eid_of_fref(reference), xform);
            // Sections can overlap, so an occurrence is kept only the first time it turns up.
            // Sections giving A, B and then B, C yield A, B, C, and the count column shows 3.
            if (std::find(faces.begin(), faces.end(), occurrence) == faces.end())
                faces.push_back(occurrence);
        }
    }
    return faces;
}

namespace {

// Reads the definition afresh from the panel's builder at each call. Without a panel or builder
// the name and both face lists come back empty.
ManualFeatureDefinition ManualDefinitionOf(const FeatureRecognition& dialog, ManualFeature* panel)
{
    ManualFeatureDefinition definition;
    Velkor::CamBuilder::ManualFeatureBuilder* builder = panel ? panel->Builder() : nullptr;
    if (!builder)
        return definition;
    const tag_t builderTag = OM_ask_object_tag(builder);
    Velkor::JAM::Interface* calls = ManualRowBuilderCalls(false);
    static_cast<void>(calls->Call(ManualFeature::AskNameOperation, {builderTag, &definition.name}));
    tag_t floor = 0;
    tag_t wall = 0;
    static_cast<void>(calls->Call(ManualFeature::AskFloorFacesOperation, {builderTag, &floor}));
    static_cast<void>(calls->Call(ManualFeature::AskWallFacesOperation, {builderTag, &wall}));
    // A collector tag still 0 is passed on as null, which CollectFaceTags answers with an empty
    // list.
    definition.floorFaces = dialog.CollectFaceTags(floor ? OM_ask_object_of_tag(floor) : nullptr);
    definition.wallFaces = dialog.CollectFaceTags(wall ? OM_ask_object_of_tag(wall) : nullptr);
    return definition;
}

} // namespace

// Gives 0 for a panel that has no feature, so callers can use the result directly as a test.
tag_t FeatureRecognition::ManualFeatureOf(const Velkor::UICOMP* panel) const
{
    auto found = m_manualRowFeatures.find(panel);
    return found != m_manualRowFeatures.end() ? found->second : tag_t{0};
}

void FeatureRecognition::SetManualFeatureOf(const Velkor::UICOMP* panel, tag_t feature)
{
    // A 0 removes the entry instead of being stored, so a row without a feature is simply absent
    // from the map.
    if (feature)
        m_manualRowFeatures[panel] = feature;
    else
        m_manualRowFeatures.erase(panel);
    SyncManualFeatures();
}

// The tag of each row by its place (0 for a row without a feature or an
// empty place), from the features kept with the panels; panels gone behind
// the dialog's back take their features' entries with them.
void FeatureRecognition::SyncManualFeatures()
{
    // Goes before the early return, so dead panels leave the map even when there is no list or tag
    // vector to refill.
    std::erase_if(m_manualRowFeatures, [](const auto& entry) { return !OM_valid_pointer(entry.first); });
    std::vector<tag_t>* features = ManualFeatures();
    if (!features || !m_lstManualFeatures)
        return;
    // Rebuilt whole rather than patched, so places follow the rows after a deletion. Three rows
    // whose middle one has no feature give A, 0, C.
    features->clear();
    for (Velkor::UICOMP* row : m_lstManualFeatures->ask_comps())
        features->push_back(ManualFeatureOf(row));
}

tag_t FeatureRecognition::CreateManualFeature(ManualFeature* panel, bool first)
{
    const ManualFeatureDefinition definition = ManualDefinitionOf(*this, panel);
    // The arguments are positional, with each face list preceded by its length. One floor face F
    // and two wall faces V and W give: builder, name, 1, F, 2, V, W, first flag, address for the
    // result. The counts must match the faces that follow.
    std::vector<Velkor::JAM::Argument> arguments{OM_ask_object_tag(GetBuilder()), definition.name,
                                                 static_cast<int>(definition.floorFaces.size())};
    for (tag_t face : definition.floorFaces)
        arguments.emplace_back(face);
    arguments.emplace_back(static_cast<int>(definition.wallFaces.size()));
    for (tag_t face : definition.wallFaces)
        arguments.emplace_back(face);
    tag_t feature = 0;
    arguments.emplace_back(first);
    arguments.emplace_back(&feature);
    // A refusal leaves the row as it was: nothing made, nothing to tell.
    const int refused = Journalled(ManualListRecognitionInterface)->Call(CreateManualFeatureOperation, arguments);
    // Counts as made only if the call returned 0 and the tag leads to an object; callers need to
    // test only for 0.
    return refused == 0 && OM_ask_object_of_tag(feature) ? feature : tag_t{0};
}

// The row keeps showing the name its builder holds: an empty field would
// hand the builder an empty name at the row's next edit.
void FeatureRecognition::DefineManualFeature(ManualFeature* panel)
{
    // The first flag is worked out before the new feature is recorded, so it is true only while no
    // row has one.
    const tag_t feature = CreateManualFeature(panel, !AnyManualFeature());
    if (!feature)
        return;
    SetManualFeatureOf(panel, feature);
    NCFEAT_display(feature, CP_ask_part_geom_color());
    char status[ManualStatusSize + 1];
    std::snprintf(status, sizeof status, nat110("Feature(s) added: %d"), 1);
    mtStatusArea(status);
    m_lstManualFeatures->set_add_button_sensitivity(false);
    // From here on UpdateManualFeatureRow stops offering Add for this row, lets it be deleted and
    // rebuilds its feature on edits. A refused definition returns earlier and leaves the row not
    // added.
    panel->SetAdded(true);
}

Velkor::UICOMP* FeatureRecognition::CreateManualFeatureRow(Velkor::JAX_BUILDER* builder,
                                                           std::vector<std::string>* texts)
{
    // Texts are given when a row is being added to the list. The row selected at that moment is
    // the one just filled in, so it is defined now, before the panel for the next row exists.
    if (texts) {
        *texts = {ManualNameColumn(""), ManualCountColumn(0), ManualCountColumn(0)};
        if (ManualFeature* selected =
                m_lstManualFeatures ? ManualPanel(m_lstManualFeatures->ask_selected_comp()) : nullptr)
            DefineManualFeature(selected);
    }
    // The cast of a null builder gives null too, so callers that pass none, as both calls in this
    // code do, get a new builder from the recognition builder.
    auto* rowBuilder = dynamic_cast<Velkor::CamBuilder::ManualFeatureBuilder*>(builder);
    if (!rowBuilder) {
        tag_t made = 0;
        const int failed = Journalled(ManualListRecognitionInterface)
                               ->Call(CreateManualFeatureBuilderOperation, {OM_ask_object_tag(GetBuilder()), &made});
        if (failed != 0)
            ERROR_raise(__FILE__, __LINE__, failed, "Create ManualFeatureBuilder failed");
        rowBuilder = dynamic_cast<Velkor::CamBuilder::ManualFeatureBuilder*>(OM_ask_object_of_tag(made));
    }
    return ManualFeatureFactory::Create(rowBuilder);
}

// A row goes with its panel, whether or not it got a feature; only a
// feature the builder will not delete keeps both.
int FeatureRecognition::DeleteManualFeatureRow(Velkor::UICOMP* row, int /*index*/)
{
    ManualFeature* panel = ManualPanel(row);
    // Returns 1 when the feature could not be deleted and the row must stay, 0 when the row is
    // gone.
    if (const tag_t feature = ManualFeatureOf(row)) {
        // Undisplayed while the feature still exists; if the deletion is refused, it is displayed
        // again below.
        NCFEAT_remove_display(feature);
        if (RefusedAndReported(this,
                               Journalled(ManualListRecognitionInterface)
                                   ->Call(DeleteManualFeatureOperation, {OM_ask_object_tag(GetBuilder()), feature}))) {
            NCFEAT_display(feature, CP_ask_part_geom_color());
            return 1;
        }
        // The entry goes before the panel is deleted, since the panel's address is its key.
        SetManualFeatureOf(row, 0);
    }
    // The builder's name and both collectors are emptied while the panel can still be asked for
    // its builder.
    if (Velkor::CamBuilder::ManualFeatureBuilder* builder = panel ? panel->Builder() : nullptr) {
        const tag_t builderTag = OM_ask_object_tag(builder);
        Velkor::JAM::Interface* calls = ManualRowBuilderCalls(true);
        static_cast<void>(
            calls->Call(ManualFeature::SetNameOperation, {builderTag, static_cast<const char*>(nullptr)}));
        static_cast<void>(calls->Call(ManualFeature::SetFloorFacesOperation, {builderTag, tag_t{0}}));
        static_cast<void>(calls->Call(ManualFeature::SetWallFacesOperation, {builderTag, tag_t{0}}));
    }
    if (row)
        OM_delete_object(row);
    // The earlier sync, if the row had a feature, ran before the panel was deleted; this one
    // brings the tags by place up to date without it.
    SyncManualFeatures();
    return 0;
}

void FeatureRecognition::RebuildManualFeature(ManualFeature* panel)
{
    // The caller makes sure there is an old feature. If its deletion is refused, the row keeps it,
    // and the ShowSelectedManualFeatures call that ends UpdateManualFeatureRow displays it again
    // if the row is selected.
    const tag_t old = ManualFeatureOf(panel);
    NCFEAT_remove_display(old);
    if (RefusedAndReported(this, Journalled(ManualListRecognitionInterface)
                                     ->Call(DeleteManualFeatureOperation, {OM_ask_object_tag(GetBuilder()), old})))
        return;
    // The old feature is gone whatever the new one does.
    SetManualFeatureOf(panel, 0);
    const tag_t feature = CreateManualFeature(panel, false);
    if (!feature)
        return;
    SetManualFeatureOf(panel, feature);
    NCFEAT_display(feature, CP_ask_part_geom_color());
    m_lstManualFeatures->set_selected_comp(panel, false);
}

void FeatureRecognition::UpdateManualFeatureRow()
{
    Velkor::UICOMP_list* list = m_lstManualFeatures;
    if (!list)
        return;
    if (ManualFeature* panel = ManualPanel(list->ask_selected_comp())) {
        const int place = list->find_index(panel);
        // Read before any rebuild, so the columns show what the builder holds now, even if the
        // feature is then refused.
        const ManualFeatureDefinition definition = ManualDefinitionOf(*this, panel);
        list->set_column(place, 0, ManualNameColumn(definition.name).c_str());
        list->set_column(place, 1, ManualCountColumn(definition.floorFaces.size()).c_str());
        list->set_column(place, 2, ManualCountColumn(definition.wallFaces.size()).c_str());
        list->set_add_button_sensitivity(panel->IsAddable() && !panel->IsAdded());
        // A row can be deleted by the user only once it has been added; the one still being filled
        // in stays.
        list->SetItemDeletable(panel, panel->IsAdded());
        list->refresh_dialog();
        // Only an edit of the row itself changes its feature; selecting it does not.
        int updatedPlace = -1;
        const bool edited = list->find_updated(&updatedPlace) == panel;
        // Rebuilding starts by deleting the old feature, so it waits for an edited, added and
        // complete row that really has one. An edit that leaves the row incomplete keeps the old
        // feature.
        if (edited && panel->IsAdded() && panel->okay() && ManualFeatureOf(panel))
            RebuildManualFeature(panel);
    }
    // Runs without a selected row too, so that clearing the selection also takes the features off
    // the display.
    ShowSelectedManualFeatures();
}

void FeatureRecognition::ShowSelectedManualFeatures()
{
    if (!m_lstManualFeatures)
        return;
    // Drops entries of deleted panels first, so the loop below compares only live panels with the
    // selection.
    SyncManualFeatures();
    const std::vector<Velkor::UICOMP*> selected = m_lstManualFeatures->ask_selected_rows();
    const int colour = CP_ask_part_geom_color();
    // Walks the map, not the rows, so rows without a feature need no test. With features on rows 1
    // and 2 and only row 2 selected, the first is undisplayed and the second displayed.
    for (const auto& [panel, feature] : m_manualRowFeatures) {
        if (std::find(selected.begin(), selected.end(), panel) != selected.end())
            NCFEAT_display(feature, colour);
        else
            NCFEAT_remove_display(feature);
    }
}

void FeatureRecognition::MakeManualFeatureRowCurrent()
{
    Velkor::UICOMP_list* list = m_lstManualFeatures;
    if (!list)
        return;
    // Picks the row to work on in three steps: the selected one, else the first incomplete one,
    // else a new one. A new row is thus made only when nothing is selected and every manual panel
    // is complete.
    Velkor::UICOMP* row = ManualPanel(list->ask_selected_comp());
    if (!row) {
        const std::vector<Velkor::UICOMP*> rows = list->ask_comps();
        auto incomplete = std::find_if(rows.begin(), rows.end(), [](Velkor::UICOMP* place) {
            ManualFeature* panel = ManualPanel(place);
            return panel && !panel->okay();
        });
        if (incomplete != rows.end()) {
            // The iterator's distance from the start is the row's place: the third entry gives 2.
            list->set_selected_comp(list->ask_row(static_cast<int>(incomplete - rows.begin())), false);
            row = *incomplete;
        }
    }
    if (!row) {
        // The program's own row: made whether or not Add is offered.
        row = list->initiate_creation();
        list->set_add_button_sensitivity(false);
        if (row) {
            // Matches UpdateManualFeatureRow, which allows deletion only after the row has been
            // added.
            list->SetItemDeletable(row, false);
            list->set_selected_comp(row, false);
        }
    }
    if (row)
        UIFW_ask_uifw()->SetFocus(row);
}

bool FeatureRecognition::AnyManualRowComplete() const
{
    if (!m_lstManualFeatures)
        return false;
    // Complete means that the panel's own check passes; the row need not have a feature yet. An
    // empty list gives false.
    const std::vector<Velkor::UICOMP*> rows = m_lstManualFeatures->ask_comps();
    return std::any_of(rows.begin(), rows.end(), [](Velkor::UICOMP* row) {
        ManualFeature* panel = ManualPanel(row);
        return panel && panel->okay();
    });
}

bool FeatureRecognition::AnyManualFeature() const
{
    // The map may still hold entries of panels deleted since the last sync, so each key is checked
    // as well as its feature.
    return std::any_of(m_manualRowFeatures.begin(), m_manualRowFeatures.end(),
                       [](const auto& entry) { return OM_valid_pointer(entry.first) && entry.second != 0; });
}

// The dialog ends: the features stay in the part, undisplayed; the rows go.
void FeatureRecognition::ReleaseManualFeatures()
{
    for (const auto& [panel, feature] : m_manualRowFeatures)
        NCFEAT_remove_display(feature);
    // Emptied before the rows are deleted, so no key outlives its panel.
    m_manualRowFeatures.clear();
    if (std::vector<tag_t>* features = ManualFeatures())
        features->clear();
    // The rows are then deleted from the last place to the first, so that no removal shifts a
    // place still to come: three rows go as 2, 1, 0.
    if (!m_lstManualFeatures)
        return;
    if (ManualFeature* selected = ManualPanel(m_lstManualFeatures->ask_selected_comp())) {
        selected->ClearName();
        selected->ClearSelections();
    }
    // Row by row without the delete callback, which would delete the features too.
    for (int place = m_lstManualFeatures->ask_row_count() - 1; place >= 0; --place)
        m_lstManualFeatures->delete_index(place);
}

} // namespace Velkor::CamUI
