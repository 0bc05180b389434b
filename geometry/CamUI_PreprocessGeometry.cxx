/*
 * Runs the dialog that lists faceted representations, one row per source object of a builder
 * obtained from the current setup. implement_init fetches the builder and fills the list,
 * dialog_post_constructor gives the rows their values, and update() then turns widget events into
 * host calls and row changes. The builder's source objects, its faceted bodies and m_objectStatus
 * run in parallel and are addressed by a live index, which leaves out empty places in the list;
 * GetLiveIndex converts a list index to it. A false status marks a row whose values have changed
 * since its facets were made.
 */
#include "geometry/CamUI_PreprocessGeometry.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "artisan/PreprocessGeometryBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "geometry/CamUI_PreprocessGeometrySeed.hxx"
#include "kernos/System.hxx"
#include "machina/ParamDump.hxx"
#include "machina/Setup.hxx"
#include "machina/ToolDisplay.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

constexpr const char* PreprocessInterface = "CAM.PreprocessGeometryBuilder";
// Goes to the CAM.CAMSetup interface in implement_init, while the operations below go to
// PreprocessInterface through CallPreprocess; the numbers are therefore not one series.
constexpr int PreprocessBuilderOperation = 23;
constexpr int DefaultToleranceOperation = 2;
constexpr int DefaultVectorOperation = 4;
constexpr int CreateRepresentationOperation = 5;
constexpr int DeleteRepresentationOperation = 6;
constexpr int AskRepresentationOperation = 7;
// Compared with a strict less-than, so 1e-10 itself is accepted while 0 and negative tolerances
// are refused.
constexpr double SmallestFacetTolerance = 1e-10;
constexpr int FacetedBodyType = 139;
// A faceted body of this subtype gets the vector field of its row switched off.
constexpr int FixedAxisSubtype = 3;
constexpr const char* NoRepresentationsText =
    "There are no preprocessing geometries for this operation in the work part.";
// The order has to match FacetColumn and the order in which PopulateList and
// CreateRepresentationRow supply their texts, since cells are addressed by index.
constexpr const char* FacetColumnTitles[] = {"Object", "Tolerance", "Status"};
enum FacetColumn { FacetObjectColumn = 0, FacetToleranceColumn = 1, FacetStatusColumn = 2 };

// Callers read a result of 0 as done and another value as refused. The call can also raise, which
// is why update() puts the held vector back in a catch block. The builder's tag goes first in the
// argument list.
int CallPreprocess(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(PreprocessInterface)
        ->Call(operation, std::move(arguments));
}

// For display: %f gives six decimals, so 0.0254 becomes 0.025400. Calculations take the number
// from the row or the builder instead of this text. A very large value is cut to 63 characters by
// snprintf.
std::string ToleranceText(double tolerance)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", tolerance);
    return text;
}

// Both results start at 0, so an entity the query leaves unanswered counts as subtype 0 and its
// vector field stays editable.
int FacetSubtype(tag_t entity)
{
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(entity, &type, &subtype);
    return subtype;
}

// List callback: clientData is the block that set_default_configuration registered with
// set_delete_fn, so the cast relies on that registration passing this.
int DeleteFacetRow(void* clientData, Velkor::UICOMP* row, int index)
{
    return static_cast<PreprocessGeometry*>(clientData)->DeleteRepresentationRow(row, index);
}

Velkor::UICOMP* CreateFacetRow(void* clientData, std::vector<std::string>* texts)
{
    return static_cast<PreprocessGeometry*>(clientData)->CreateRepresentationRow(texts);
}

} // namespace

// Null when no builder is set or when it is of another type; implement_init can end without one,
// so callers test the result.
CB::PreprocessGeometryBuilder* PreprocessGeometry::GetPreprocessBuilder() const
{
    return dynamic_cast<CB::PreprocessGeometryBuilder*>(GetBuilder());
}

// Without a builder the method stops before create_tree, and the later methods find
// GetPreprocessBuilder null and leave early.
void PreprocessGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    tag_t builderTag = 0;
    const int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")
                            ->Call(PreprocessBuilderOperation, {OM_ask_object_tag(SETUP_ask_current_setup()), &builderTag});
    auto* builder = refused == 0 ? dynamic_cast<CB::PreprocessGeometryBuilder*>(OM_ask_object_of_tag(builderTag)) : nullptr;
    if (!builder)
        return;
    SetBuilder(builder);
    // The setup owns the builder it hands out.
    set_delete_builder_on_destroy(false);
    set_title("CAM Faceting");
    create_tree(builder, true);
    // The rows take as many texts as the list has columns.
    SetFacetColumns();
    PopulateList();
}

// Called twice: before the first rows are appended, and again when the list is configured. The
// count 3 must stay equal to the number of texts given per row.
void PreprocessGeometry::SetFacetColumns()
{
    if (!m_camList)
        return;
    const char* titles[3] = {nat110(FacetColumnTitles[0]), nat110(FacetColumnTitles[1]), nat110(FacetColumnTitles[2])};
    m_camList->set_columns(3, titles);
}

const char* PreprocessGeometry::ask_help_context() { return "UI_CAM_PREPGEOM_PREPRO"; }

// Narrows what the selector accepts to objects that can still get a representation; the remaining
// decisions stay with the base class. update() applies the same test again to what was selected.
bool PreprocessGeometry::filter(Velkor::UICOMP* field, tag_t* candidate)
{
    if (field == m_selector && candidate && !IsSelectableSolid(*candidate))
        return false;
    return UICOMP::filter(field, candidate);
}

void PreprocessGeometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (!GetPreprocessBuilder())
        return;
    if (m_selector) {
        m_selector->set_label("Select Object");
        m_selector->set_scope(3);
        m_selector->set_selection_icon("selection_cursor");
        m_selector->set_cue("Select object to create faceted representation");
        m_selector->set_many(true);
        m_selector->set_mask(4);
        m_selector->SetStepStatus(1);
        const int subtypes[] = {71, 72};
        SEL_enable_rm_subtypes(m_selector->ask_filter(), 2, subtypes);
    }
    const struct {
        Velkor::UICOMP_button* button;
        const char* title;
        const char* icon;
    } buttons[] = {{m_displayFacets, "Display Facets", "flashlight"},
                   {m_information, "Information", "information"},
                   {m_update, "Update Facets", "update_arrow_blue"},
                   {m_resetToDefault, "Reset to Default", "reset"}};
    for (const auto& each : buttons)
        if (each.button) {
            each.button->set_label(each.title);
            each.button->set_icon(each.icon);
        }
    // Rows start out as current, so there is nothing to update until a row is edited or reset.
    if (m_update)
        m_update->set_sensitivity(false);
    if (m_camList) {
        m_camList->set_dimension(210, 100);
        m_camList->set_column_width(0, 50);
        m_camList->set_default_column_width(100);
        SetFacetColumns();
        m_camList->set_app_id("PreprocessList::PreprocessList");
        // The seed is a hidden row without a builder. It supplies the tolerance and vector for a
        // new representation while no row is selected, and ShowSeedDefaults lends it the builder
        // when needed.
        Velkor::UICOMP* seed = PreprocessGeometrySeedFactory::Create(nullptr);
        seed->set_visibility(false);
        m_camList->set_seed(seed);
        // Both callbacks get this as client data, which DeleteFacetRow and CreateFacetRow cast
        // back to PreprocessGeometry.
        m_camList->set_delete_fn(&DeleteFacetRow, this);
        m_camList->set_create_fn(&CreateFacetRow, this);
        m_camList->SetAddButtonVisible(false);
        m_camList->SetHasColumnTitles(true);
        m_camList->set_list_expanded_state(true);
    }
    if (m_listGroup) {
        m_listGroup->set_label("Faceted Representations");
        // The count passed to set_members has to follow this array; fields that were not created
        // stay in it as null.
        Velkor::UICOMP* members[] = {m_selector, m_camList, m_displayFacets, m_information, m_update, m_resetToDefault};
        m_listGroup->set_members(6, members);
    }
    if (m_triangleTolerance)
        m_triangleTolerance->set_label("Triangle Tolerance");
    if (m_vector) {
        m_vector->set_label("Specify Tool Axis");
        m_vector->set_option(3);
        m_vector->SetStepStatus(1);
    }
    if (m_defaultSettingsGroup) {
        m_defaultSettingsGroup->set_label("Defaults for New Representations");
        Velkor::UICOMP* members[] = {m_triangleTolerance, m_vector};
        m_defaultSettingsGroup->set_members(2, members);
        m_defaultSettingsGroup->set_expanded(false);
    }
    // The list was filled before the seed row existed.
    if (GetPreprocessBuilder()->GetSourceObjects().empty())
        ShowSeedDefaults();
}

// The seed holds the builder just for the ShowDefaults call and is then detached again, so outside
// this method it is not tied to a representation. Does nothing while the list has no seed yet.
void PreprocessGeometry::ShowSeedDefaults()
{
    if (PreprocessGeometrySeed* seed = SeedRow()) {
        seed->set_m_preprocessGeometryBuilder(GetPreprocessBuilder());
        seed->ShowDefaults();
        seed->set_m_preprocessGeometryBuilder(nullptr);
    }
}

PreprocessGeometrySeed* PreprocessGeometry::SeedRow() const
{
    return m_camList ? dynamic_cast<PreprocessGeometrySeed*>(m_camList->ask_seed()) : nullptr;
}

// Empty places in the list are skipped, because dynamic_cast turns a null place into null. A
// position in the result is therefore a live index.
std::vector<PreprocessGeometrySeed*> PreprocessGeometry::Rows() const
{
    std::vector<PreprocessGeometrySeed*> rows;
    if (m_camList)
        for (Velkor::UICOMP* place : m_camList->ask_comps())
            if (auto* row = dynamic_cast<PreprocessGeometrySeed*>(place))
                rows.push_back(row);
    return rows;
}

// Returns a copy, so changes to it do not reach m_objectStatus.
std::vector<bool> PreprocessGeometry::ObjectStatus() const
{
    return std::vector<bool>(m_objectStatus.data, m_objectStatus.data + m_objectStatus.length);
}

// Turns a list index into an index for the builder's arrays by subtracting the empty places before
// it. With places {A, empty, B}, list index 2 gives 2 - 1 = 1, the second source. An index outside
// the list comes back unchanged, so -1 for a row not found stays -1.
int PreprocessGeometry::GetLiveIndex(int listIndex)
{
    if (!m_camList)
        return listIndex;
    const std::vector<Velkor::UICOMP*> places = m_camList->ask_comps();
    if (listIndex < 0 || listIndex >= static_cast<int>(places.size()))
        return listIndex;
    int live = listIndex;
    for (int place = 0; place < listIndex; ++place)
        if (!places[static_cast<std::size_t>(place)])
            --live;
    return live;
}

// Closes the gap by moving later entries down one place, then shortens the array: removing index 0
// from {true, false, true} leaves {false, true}. This keeps the statuses aligned with the
// builder's sources after a deletion.
void PreprocessGeometry::RemoveObjectStatus(int index)
{
    const int length = m_objectStatus.length;
    if (index < 0 || index >= length)
        return;
    for (int at = index; at + 1 < length; ++at)
        set_m_objectStatus(at, m_objectStatus[at + 1]);
    set_m_objectStatus_length(length - 1);
}

void PreprocessGeometry::AppendObjectStatus() { SetObjectStatus(m_objectStatus.length, true); }

// An index equal to the length grows the array by one, which is how AppendObjectStatus works.
// Anything beyond that is ignored, so no entry is left without a value.
void PreprocessGeometry::SetObjectStatus(int index, bool current)
{
    if (index < 0 || index > m_objectStatus.length)
        return;
    if (index == m_objectStatus.length)
        set_m_objectStatus_length(index + 1);
    set_m_objectStatus(index, current);
}

// Switches the four buttons together, including m_update; a caller that wants Update Facets off
// for a current row has to switch it off afterwards.
void PreprocessGeometry::SetActionSensitivity(bool on)
{
    for (Velkor::UICOMP_button* button : {m_displayFacets, m_information, m_update, m_resetToDefault})
        if (button)
            button->set_sensitivity(on);
}

// A missing source, or one whose type is reported as 0, is named by its facets. Otherwise a
// subtype other than 0 reads as a face and 0 as a body.
std::string PreprocessGeometry::ObjectText(tag_t source) const
{
    int type = 0;
    int subtype = 0;
    RM_ask_entity_type_and_subtype(source, &type, &subtype);
    if (source == 0 || type == 0)
        return nat110("Facet Body");
    return nat110(subtype != 0 ? "Face" : "Body");
}

// Gives 0 for an index out of range or without a builder, so callers can pass the -1 that stands
// for no selected row.
tag_t PreprocessGeometry::SourceAt(int liveIndex) const
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    const std::vector<tag_t> sources = builder ? builder->GetSourceObjects() : std::vector<tag_t>{};
    return liveIndex >= 0 && liveIndex < static_cast<int>(sources.size()) ? sources[static_cast<std::size_t>(liveIndex)]
                                                                          : 0;
}

tag_t PreprocessGeometry::FacetedBodyAt(int liveIndex) const
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    const std::vector<tag_t> bodies = builder ? builder->GetFacetedBodies() : std::vector<tag_t>{};
    return liveIndex >= 0 && liveIndex < static_cast<int>(bodies.size()) ? bodies[static_cast<std::size_t>(liveIndex)]
                                                                         : 0;
}

// Rows are appended in source order, so at this point list index and live index are the same. The
// tolerance fetched here goes into the column text; the row widgets get their tolerance and vector
// in dialog_post_constructor.
void PreprocessGeometry::PopulateList()
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    if (!builder || !m_camList)
        return;
    if (m_triangleTolerance)
        m_triangleTolerance->set_value(builder->GetDefaultTolerance());
    if (m_vector)
        m_vector->set_direction_tag(builder->GetVectorTag());
    const std::vector<tag_t> sources = builder->GetSourceObjects();
    set_m_objectStatus_length(static_cast<int>(sources.size()));
    for (std::size_t at = 0; at < sources.size(); ++at) {
        double tolerance = 0.0;
        tag_t vector = 0;
        // A source tag of 0 is not asked about, and its row shows a tolerance of 0.000000.
        if (sources[at])
            CallPreprocess(AskRepresentationOperation, {OM_ask_object_tag(builder), sources[at], &tolerance, &vector});
        const std::string object = ObjectText(sources[at]);
        const std::string shown = ToleranceText(tolerance);
        const char* texts[3] = {object.c_str(), shown.c_str(), nat110("##03Current")};
        // Made once the host has answered: until the list holds it, nothing would release it.
        auto* row = static_cast<PreprocessGeometrySeed*>(PreprocessGeometrySeedFactory::Create(builder));
        Velkor::UICOMP* component = row;
        m_camList->append(1, texts, &component);
        set_m_objectStatus(static_cast<int>(at), true);
        row->set_visibility(true);
    }
    // With nothing to act on, the buttons go off. The seed may not exist yet during
    // implement_init, which is why set_default_configuration shows the defaults again.
    if (sources.empty()) {
        SetActionSensitivity(false);
        ShowSeedDefaults();
    }
}

// Asks the host once more for the values of each source and writes them into the row widgets. Then
// the first row is selected, or the selector gets the focus if there are no rows, so that the user
// can pick an object at once.
void PreprocessGeometry::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    if (!builder || !m_camList)
        return;
    const std::vector<Velkor::UICOMP*> places = m_camList->ask_comps();
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        // The slot is used directly as a live index, which holds as long as the list has no empty
        // places.
        const tag_t source = SourceAt(static_cast<int>(slot));
        double tolerance = 0.0;
        tag_t vector = 0;
        if (source)
            CallPreprocess(AskRepresentationOperation, {OM_ask_object_tag(builder), source, &tolerance, &vector});
        auto* row = dynamic_cast<PreprocessGeometrySeed*>(places[slot]);
        if (!row)
            continue;
        row->SetTolerance(tolerance);
        row->SetVectorTag(vector);
        // The body is looked up by the builder's own index for the source; a row without a source
        // falls back to its slot.
        const int index = source ? builder->GetIndexOfSource(source) : static_cast<int>(slot);
        row->SetVectorSensitivity(FacetSubtype(FacetedBodyAt(index)) != FixedAxisSubtype);
    }
    const std::vector<PreprocessGeometrySeed*> rows = Rows();
    if (rows.empty()) {
        if (m_selector)
            UIFW_ask_uifw()->SetFocus(m_selector);
        return;
    }
    // List selection, the builder's selected solid and the focus are set together, because
    // UpdateFacets takes its values from the selected row but the solid from the builder.
    m_camList->set_selected_comp(rows.front(), false);
    builder->SetSelectedSolid(SourceAt(0));
    m_camList->focus_notify(rows.front(), true);
}

// When a row gains the focus, the builder's selected solid, the Update Facets button and the
// vector field are brought in line with it, and earlier picks are cleared from the selector.
void PreprocessGeometry::implement_focus_notify(Velkor::OM::Object* object, bool gained)
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    auto* row = dynamic_cast<PreprocessGeometrySeed*>(object);
    // Stays -1 for an object that is not a row, which skips the row handling below.
    const int live = row && m_camList ? GetLiveIndex(m_camList->find_index(row)) : -1;
    if (gained && builder && row && live >= 0) {
        builder->SetSelectedSolid(SourceAt(live));
        // Update Facets is offered just for a row marked out of date; a live index past the end of
        // the statuses counts as current.
        if (m_update)
            m_update->set_sensitivity(live < m_objectStatus.length && !m_objectStatus[live]);
        row->SetVectorSensitivity(FacetSubtype(FacetedBodyAt(live)) != FixedAxisSubtype);
        if (m_selector)
            m_selector->remove_all();
    }
    // The selector follows the focus of other objects, but not its own notice or that of the
    // vector field.
    if (m_selector && object != m_selector && object != m_vector)
        m_selector->focus(gained);
}

PreprocessGeometrySeed* PreprocessGeometry::SelectedRow() const
{
    return m_camList ? dynamic_cast<PreprocessGeometrySeed*>(m_camList->ask_selected_comp()) : nullptr;
}

// The const_cast is needed because GetLiveIndex is not declared const, although it changes
// nothing. Returns -1 when no row is selected.
int PreprocessGeometry::SelectedLiveIndex() const
{
    PreprocessGeometrySeed* row = SelectedRow();
    return row ? const_cast<PreprocessGeometry*>(this)->GetLiveIndex(m_camList->find_index(row)) : -1;
}

// Accepts an entity of type RM_FACE_TYPE that is not yet a source of the builder; GetIndexOfSource
// gives -1 for an unknown object. This keeps one object from getting two representations.
bool PreprocessGeometry::IsSelectableSolid(tag_t object)
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    int type = 0;
    RM_ask_entity_type_and_subtype(object, &type, nullptr);
    return object != 0 && type == RM_FACE_TYPE && builder && builder->GetIndexOfSource(object) == -1;
}

// Handles one event per call, tested in the order vector, tolerance, buttons, selector, list; the
// first widget with an event decides the result. Refused values return UpdateNotHandled.
Velkor::OM::UpdateResult PreprocessGeometry::update()
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    const tag_t builderTag = OM_ask_object_tag(builder);
    // A refused or raised default goes back to the one the builder keeps.
    const auto showHeldVector = [&] { m_vector->set_direction_tag(builder->GetVectorTag()); };
    const auto showHeldTolerance = [&] { m_triangleTolerance->set_value(builder->GetDefaultTolerance()); };
    if (hasEvent(m_vector)) {
        // Two ways of failing are covered: a result other than 0 shows the message, while an
        // exception is passed on. In both cases the field first or finally shows the builder's
        // vector again, so it does not display a value the host did not take.
        int refused = 0;
        try {
            refused = CallPreprocess(DefaultVectorOperation, {builderTag, m_vector->ask_direction_tag()});
        } catch (...) {
            showHeldVector();
            throw;
        }
        if (refused != 0) {
            UIFW_ask_uifw()->ShowError("Tool Axis vector must not be zero length.");
            showHeldVector();
            return Velkor::OM::UpdateNotHandled;
        }
        return Velkor::OM::UpdateHandled;
    }
    if (hasEvent(m_triangleTolerance)) {
        // Checked before the host is called, so a tolerance of 0 does not reach the builder; the
        // field goes back to the held default.
        if (m_triangleTolerance->ask_value() < SmallestFacetTolerance) {
            UIFW_ask_uifw()->ShowError("Triangle Tolerance must be greater than zero.");
            showHeldTolerance();
            return Velkor::OM::UpdateNotHandled;
        }
        return WrittenOrShowingHeld(
                   this,
                   [&] { return CallPreprocess(DefaultToleranceOperation, {builderTag, m_triangleTolerance->ask_value()}); },
                   showHeldTolerance)
                   ? Velkor::OM::UpdateHandled
                   : Velkor::OM::UpdateNotHandled;
    }
    const struct {
        Velkor::UICOMP_button* button;
        void (PreprocessGeometry::*action)();
    } actions[] = {{m_displayFacets, &PreprocessGeometry::DisplayFacets},
                   {m_information, &PreprocessGeometry::ShowInformation},
                   {m_update, &PreprocessGeometry::UpdateFacets},
                   {m_resetToDefault, &PreprocessGeometry::ResetToDefault}};
    for (const auto& each : actions)
        if (hasEvent(each.button)) {
            (this->*each.action)();
            return Velkor::OM::UpdateHandled;
        }
    if (hasEvent(m_selector)) {
        Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
        for (tag_t object : m_selector->flatten()) {
            // Tested again for each object, because creating a representation makes its object a
            // source: a second occurrence of it in the same selection is dropped here.
            if (!IsSelectableSolid(object)) {
                m_selector->remove(object);
                continue;
            }
            // A new representation takes over the tolerance and vector of the selected row, or of
            // the seed if no row is selected. CreateRepresentationRow makes the same choice for
            // the new row, so the selection must not change between the two.
            PreprocessGeometrySeed* values = SelectedRow() ? SelectedRow() : SeedRow();
            const double tolerance = values ? values->GetTolerance() : builder->GetDefaultTolerance();
            tag_t vector = values ? values->GetVectorTag() : 0;
            if (!vector)
                vector = builder->GetVectorTag();
            // A source the builder refuses gets no row; it leaves the selection.
            if (const int refused =
                    CallPreprocess(CreateRepresentationOperation, {builderTag, object, tolerance, vector})) {
                ReportOnDialog(this, refused);
                m_selector->remove(object);
                continue;
            }
            // The new row is selected, and so has the focus.
            if (Velkor::UICOMP* created = m_camList->initiate_creation())
                m_camList->focus_notify(created, true);
            // CreateRepresentationRow has just switched the four buttons on, but the new row is
            // current, so Update Facets goes off again.
            if (m_update)
                m_update->set_sensitivity(false);
            result = Velkor::OM::UpdateHandled;
        }
        return result;
    }
    if (!hasEvent(m_camList))
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    auto* changed = dynamic_cast<PreprocessGeometrySeed*>(m_camList->find_updated(&updatedPlace));
    // A tolerance the row refused changed nothing: the row stays as current as it was.
    if (changed && changed->ChangeRefused())
        return Velkor::OM::UpdateNotHandled;
    // An edited row shows its new tolerance and becomes out of date; its facets are not rebuilt
    // until UpdateFacets runs.
    if (changed) {
        const int place = m_camList->find_index(changed);
        m_camList->set_column(place, FacetToleranceColumn, ToleranceText(changed->GetTolerance()).c_str());
        m_camList->set_column(place, FacetStatusColumn, nat110("Out of Date"));
        if (m_update)
            m_update->set_sensitivity(true);
        // The column calls above take the list index, while the status needs the live index, which
        // is smaller once an earlier place is empty.
        SetObjectStatus(GetLiveIndex(place), false);
    } else if (PreprocessGeometrySeed* selected = SelectedRow()) {
        // A row the user selects gains the focus.
        m_camList->focus_notify(selected, true);
    }
    if (!SelectedRow()) {
        // No row is selected, for instance after the selected one was deleted: the last remaining
        // row takes over. Rows() skips empty places, so its size minus 1 is already a live index
        // and needs no GetLiveIndex.
        const std::vector<PreprocessGeometrySeed*> rows = Rows();
        if (!rows.empty()) {
            m_camList->set_selected_comp(rows.back(), false);
            builder->SetSelectedSolid(SourceAt(static_cast<int>(rows.size()) - 1));
            rows.back()->set_visibility(true);
        } else {
            // With the last row gone the builder must not keep a selected solid, and the dialog
            // returns to the state PopulateList gives an empty list.
            builder->SetSelectedSolid(0);
            SetActionSensitivity(false);
            ShowSeedDefaults();
        }
    }
    return Velkor::OM::UpdateHandled;
}

// Runs through CreateFacetRow when the list creates a row. The host must have created the
// representation before that, because the object text and the subtype are taken from the last
// source and the last faceted body. The texts are pushed in column order.
Velkor::UICOMP* PreprocessGeometry::CreateRepresentationRow(std::vector<std::string>* texts)
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    if (!builder)
        return nullptr;
    PreprocessGeometrySeed* values = SelectedRow() ? SelectedRow() : SeedRow();
    const double tolerance = values ? values->GetTolerance() : builder->GetDefaultTolerance();
    tag_t vector = values ? values->GetVectorTag() : 0;
    auto* row = static_cast<PreprocessGeometrySeed*>(PreprocessGeometrySeedFactory::Create(builder));
    const std::vector<tag_t> sources = builder->GetSourceObjects();
    texts->push_back(ObjectText(sources.empty() ? 0 : sources.back()));
    texts->push_back(ToleranceText(tolerance));
    texts->push_back(nat110("##05Current"));
    row->SetTolerance(tolerance);
    row->SetVectorTag(vector ? vector : builder->GetVectorTag());
    const std::vector<tag_t> bodies = builder->GetFacetedBodies();
    row->SetVectorSensitivity(bodies.empty() || FacetSubtype(bodies.back()) != FixedAxisSubtype);
    // Adds the status for the source the host has just appended, so both arrays keep the same
    // length.
    AppendObjectStatus();
    SetActionSensitivity(true);
    row->set_visibility(true);
    return row;
}

// The host deletes first. If it refuses, the method returns 1 and leaves the row and its status as
// they were; otherwise both go too and the result is 0.
int PreprocessGeometry::DeleteRepresentationRow(Velkor::UICOMP* row, int listIndex)
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    // Worked out while the row is still in its place, since the same value is needed for the
    // source and later for the status.
    const int live = GetLiveIndex(listIndex);
    if (live < 0 || !builder)
        return 0;
    if (CallPreprocess(DeleteRepresentationOperation, {OM_ask_object_tag(builder), SourceAt(live)}) != 0) {
        UIFW_ask_uifw()->ShowError("invalid object.");
        return 1;
    }
    OM_delete_object(row);
    RemoveObjectStatus(live);
    return 0;
}

// A test with a side effect: when there are no faceted bodies, or no builder, it shows the warning
// itself, so a caller just has to return.
bool PreprocessGeometry::NoRepresentations()
{
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    if (builder && !builder->GetFacetedBodies().empty())
        return false;
    UIFW_ask_uifw()->ShowWarning(NoRepresentationsText);
    return true;
}

void PreprocessGeometry::DisplayFacets()
{
    if (m_displayFacets && m_displayFacets->ask_sensitivity())
        UpdateFacets();
    // Index and body are looked up after UpdateFacets, so a body exchanged during the update is
    // displayed in its new form.
    const int live = SelectedLiveIndex();
    if (live < 0)
        return;
    FACET_temporary_display(FacetedBodyAt(live));
    SetObjectStatus(live, true);
}

// Once the listing window is open, each way out has to close it, including the early return
// without a selected row.
void PreprocessGeometry::ShowInformation()
{
    if (NoRepresentations())
        return;
    if (!OpenListingWindow())
        return;
    BASE_LISTWIN_separator(1);
    const int live = SelectedLiveIndex();
    if (live < 0) {
        CloseListingWindow();
        return;
    }
    const tag_t body = FacetedBodyAt(live);
    REPR_facet_info(body);
    int type = 0;
    RM_ask_entity_type_and_subtype(body, &type, nullptr);
    if (type == FacetedBodyType) {
        // The solid is asked of the prototype when the body is an occurrence, while the facet
        // parameters below are read from the body itself.
        const tag_t prototype = OCC_is_occurrence(body) ? OCC_ask_prototype(body) : body;
        if (const tag_t solid = FACET_ask_solid_body(prototype)) {
            BASE_LISTWIN_separator(0);
            Facet::Parameters parameters;
            FACET_ask_parms_of_topology(body, &parameters);
            if (parameters.hasToolAxis) {
                BASE_LISTWIN_label(nat110("Tool Axis"), "");
                BASE_LISTWIN_real(nat110("I"), parameters.toolAxis[0]);
                BASE_LISTWIN_real(nat110("J"), parameters.toolAxis[1]);
                BASE_LISTWIN_real(nat110("K"), parameters.toolAxis[2]);
            } else {
                BASE_LISTWIN_label(nat110("No Tool Axis used."), "");
            }
            // The solid counts as referenced if it, one of its own records or one of the records
            // of its bref is referenced. After the first hit the || skips further queries, and the
            // note is printed once.
            bool referenced = CAMGEOM_is_item_referenced(solid);
            for (tag_t record : SURF_REG_ask_frecs_of_body(solid))
                referenced = referenced || CAMGEOM_is_item_referenced(record);
            if (const tag_t bref = BREF_ask_bref_of_eidbody(solid))
                for (tag_t record : BREF_ask_all_frecs_of_bref(bref))
                    referenced = referenced || CAMGEOM_is_item_referenced(record);
            if (referenced) {
                BASE_LISTWIN_separator(0);
                BASE_LISTWIN_label(nat110("CAM operations are being referenced"), "");
            }
        }
    }
    CloseListingWindow();
}

// Shared start of UpdateFacets and ResetToDefault: returns the selected row and sets live to its
// live index, or returns null if there are no representations, no row is selected or the row has
// no source.
PreprocessGeometrySeed* PreprocessGeometry::SelectedSourceRow(int& live)
{
    if (NoRepresentations())
        return nullptr;
    live = SelectedLiveIndex();
    PreprocessGeometrySeed* row = SelectedRow();
    return row && SourceAt(live) != 0 ? row : nullptr;
}

// Rebuilds the facets of the selected row with its tolerance and vector, then marks it current in
// both places that hold the status: the list column and m_objectStatus.
void PreprocessGeometry::UpdateFacets()
{
    int live = -1;
    PreprocessGeometrySeed* row = SelectedSourceRow(live);
    if (!row)
        return;
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    const tag_t body = FacetedBodyAt(live);
    const tag_t prototype = OCC_is_occurrence(body) ? OCC_ask_prototype(body) : body;
    builder->ReplaceFacets(FACET_ask_solid_body(prototype), body);
    // The solid comes from the builder's selection rather than from live, so this relies on the
    // selected solid having followed the selected row.
    builder->RegenerateFacets(builder->GetSelectedSolid(), row->GetTolerance(), row->GetVectorTag());
    if (m_update)
        m_update->set_sensitivity(false);
    m_camList->set_column(m_camList->find_index(row), FacetStatusColumn, nat110("##04Current"));
    SetObjectStatus(live, true);
}

// Copies the builder's defaults into the selected row without rebuilding anything. The facets
// still stem from the former values, so the row becomes out of date and Update Facets is switched
// on.
void PreprocessGeometry::ResetToDefault()
{
    int live = -1;
    PreprocessGeometrySeed* row = SelectedSourceRow(live);
    if (!row)
        return;
    CB::PreprocessGeometryBuilder* builder = GetPreprocessBuilder();
    row->SetTolerance(builder->GetDefaultTolerance());
    row->SetVectorTag(builder->GetVectorTag());
    const int place = m_camList->find_index(row);
    m_camList->set_column(place, FacetToleranceColumn, ToleranceText(builder->GetDefaultTolerance()).c_str());
    m_camList->set_column(place, FacetStatusColumn, nat110("Out of Date"));
    if (m_update)
        m_update->set_sensitivity(true);
    SetObjectStatus(live, false);
}

} // namespace Velkor::CamUI
