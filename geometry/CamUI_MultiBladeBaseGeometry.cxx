/*
 * Lets the user choose the faces of one part of a multi-blade geometry and keeps selection and
 * builder equal. implement_init loads the builder's faces into the selection, update sends each
 * later gesture to the builder, and on_apply commits it. The derived kinds differ in help context,
 * tooltip and the preselect button, which they set through InitKind. The free functions carry out
 * the exchange with the builder for a given selection, interface and pair of operations.
 */
#include "geometry/CamUI_MultiBladeBaseGeometry.hxx"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "artisan/MultiBladeBuilders.hxx"
#include "blocks/SelectObject.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Format.hxx"
#include "kernos/Help.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* MemberInterface = "CAM.MultiBladeBaseGeometry";
constexpr int AppendFacesOperation = 2;
constexpr int RemoveFacesOperation = 3;

// Copies the tags so that the caller can free the records at once; a null array gives an empty
// list.
std::vector<Velkor::OM::tag_t> TagsOfRecords(const Velkor::SEL_object_s* records, int count)
{
    std::vector<Velkor::OM::tag_t> tags;
    for (int i = 0; i < count && records; ++i)
        tags.push_back(records[i].tag);
    return tags;
}

// "Define %s", "%s Geometry", ...: translated, then formatted with the keyword.
void FormatWithKeyword(char (&text)[133], const char* format, const char* keyword)
{
    // A null keyword becomes empty text, and output beyond 132 characters is cut. With the keyword
    // "Hub", "%s Geometry" gives "Hub Geometry".
    std::snprintf(text, sizeof text, nat110(format), keyword ? keyword : "");
}

} // namespace

// Sends the last gesture to the builder, added faces first and then removed ones. The two calls
// are independent: a refused addition does not stop the removal.
void PassSelectionGesture(Velkor::UICOMP_select_object* selection, const char* interface, Velkor::OM::Object* builder,
                          int addOperation, int removeOperation)
{
    int selectedCount = 0;
    int deselectedCount = 0;
    Velkor::SEL_object_s* selected = nullptr;
    Velkor::SEL_object_s* deselected = nullptr;
    selection->ask_last_selected(&selectedCount, &selected, &deselectedCount, &deselected);
    std::vector<Velkor::OM::tag_t> added = TagsOfRecords(selected, selectedCount);
    std::vector<Velkor::OM::tag_t> removed = TagsOfRecords(deselected, deselectedCount);
    // The tags have been copied by now, so the records are no longer needed.
    SM_free(selected);
    SM_free(deselected);
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    // What the builder refuses, the selection takes back: it shows what the builder holds.
    if (!added.empty())
        if (const int refused =
                Journalled(interface)->Call(addOperation, {builderTag, static_cast<int>(added.size()), added.data()})) {
            // The call is refused as a whole, so all faces of this gesture leave the selection
            // again.
            ReportOnDialog(selection, refused);
            for (Velkor::OM::tag_t face : added)
                selection->remove(face);
        }
    if (!removed.empty())
        if (const int refused = Journalled(interface)->Call(
                removeOperation, {builderTag, static_cast<int>(removed.size()), removed.data()})) {
            // The reverse case: the builder still holds these faces, so they go back into the
            // selection.
            ReportOnDialog(selection, refused);
            for (Velkor::OM::tag_t face : removed)
                selection->insert(face);
        }
}

// Takes over the faces array and frees it in every case, also when nothing was proposed; the
// caller must not use it afterwards.
void AppendProposedFaces(Velkor::UICOMP_select_object* selection, const ProposedFacesTarget& target, bool proposed,
                         int count, Velkor::OM::tag_t* faces, const std::vector<Velkor::OM::tag_t>& held)
{
    int proposedCount = 0;
    std::vector<Velkor::OM::tag_t> appended;
    if (proposed && faces) {
        proposedCount = count;
        // Drops faces the builder already holds and repeats within the proposal. From A, B, B, C
        // with A held, B and C remain, and the message counts 4 selected and 2 appended.
        for (int i = 0; i < count; ++i)
            if (std::find(held.begin(), held.end(), faces[i]) == held.end() &&
                std::find(appended.begin(), appended.end(), faces[i]) == appended.end())
                appended.push_back(faces[i]);
    }
    SM_free(faces);
    // The faces reach the builder as a user's pick does; the selection shows what it took.
    if (!appended.empty()) {
        const int refused = Journalled(target.interface)
                                ->Call(target.addOperation, {OM_ask_object_tag(target.builder),
                                                             static_cast<int>(appended.size()), appended.data()});
        if (refused != 0) {
            ReportOnDialog(selection, refused);
            // Emptied so that no refused face is inserted below and the message reports 0
            // appended.
            appended.clear();
        }
    }
    for (Velkor::OM::tag_t face : appended)
        selection->insert(face);
    char* text =
        NLM_format_string("%d objects selected, %d objects appended", proposedCount, static_cast<int>(appended.size()));
    mtStatusAreaImmediate(text);
    SM_free(text);
}

// Dereferences the selection at once, so the caller has to make sure that there is one, as
// SetSelectionFilter does.
void ConfigureMultiBladeFaceSelection(Velkor::UICOMP_select_object* selection)
{
    const Velkor::SEL_filter_triple_s faces = {70, 0, 35};
    SEL_enable_filter_triples(selection->ask_filter(), 1, &faces, 0);
    SEL_enable_all_faces(selection->ask_filter(), false);
    selection->set_many(true);
    selection->set_scope(3);
}

// Checks the class before the cast; callers get null when the component builder is of another
// kind.
Velkor::CamBuilder::MultiBladeBaseGeometry* MultiBladeBaseGeometry::GetMemberBuilder() const
{
    return IsA(m_compBuilder, Velkor::CamBuilder::MultiBladeBaseGeometryClassId)
               ? static_cast<Velkor::CamBuilder::MultiBladeBaseGeometry*>(m_compBuilder)
               : nullptr;
}

void MultiBladeBaseGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = IsA(data, Velkor::CamBuilder::MultiBladeBaseGeometryClassId)
                        ? static_cast<Velkor::CamBuilder::MultiBladeBaseGeometry*>(data)
                        : nullptr;
    // Ends before the component builder and the selection are set, which is why the other methods
    // test both.
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    set_m_selection(Velkor::UICOMP_select_objectFactory::CreateFromNonCollectorSelectionList(nullptr));
    // Read before the tree is made, since create_tree is told whether there are any faces.
    const std::vector<Velkor::OM::tag_t> held = builder->GetObjects();
    create_tree(nullptr, !held.empty());
    for (Velkor::OM::tag_t face : held)
        m_selection->insert(face);
}

// Relies on the base implement_init having set the component builder; without one, no help context
// is pushed and nothing is configured.
void MultiBladeBaseGeometry::InitKind(const char* helpContext, bool preselectVisible, const char* tooltip)
{
    if (!m_compBuilder)
        return;
    HELP_push_context(helpContext);
    if (preselectVisible)
        set_m_preselectVisibility(true);
    if (m_selection)
        m_selection->SetTooltipText(tooltip);
}

void MultiBladeHubGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    InitKind("UI_CAM_MULTI_BLADE_HUB_GEOMETRY", false, "Select or Edit the Hub Geometry");
}

void MultiBladeShroudGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    InitKind("UI_CAM_MULTI_BLADE_SHROUD_GEOMETRY", false, "Select or Edit the Shroud Geometry");
}

void MultiBladeBladeGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    InitKind("UI_CAM_MULTI_BLADE_BLADE_GEOMETRY", false, "Select or Edit the Blade Geometry");
}

void MultiBladeBladeBlendGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    // The one kind here that asks for the preselect button, as it is also the one whose Preselect
    // does something.
    InitKind("UI_CAM_MULTI_BLADE_BLADE_BLEND_GEOMETRY", true, "Select or Edit the Blade Blend Geometry");
}

int MultiBladeBaseGeometry::ask_num_dialog_items() { return OneDialogItem(); }

void MultiBladeBaseGeometry::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

void MultiBladeBaseGeometry::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (!m_selection)
        return;
    const char* keyword = AskTitleKeyWords();
    char text[133];
    FormatWithKeyword(text, "%s Geometry", keyword);
    set_title(text);
    FormatWithKeyword(text, "Select %s geometry", keyword);
    set_cue(text);
    m_selection->set_icon(GetSelectionIcon());
    m_selection->SetStepStatus(1);
    m_selection->SetSelectionOption(1);
    m_selection->set_face_method(1, UI_SC_getAllFaceMethodMask(), 16);
    SetSelectionFilter();
    if (m_preselect) {
        m_preselect->set_label("Preselect");
        m_preselect->set_icon("preselect_geometry");
    }
    if (m_group) {
        FormatWithKeyword(text, "Define %s", keyword);
        m_group->set_label(text);
        Velkor::UICOMP* members[] = {m_selection, m_preselect};
        m_group->set_members(2, members);
    }
}

void MultiBladeBaseGeometry::SetSelectionFilter()
{
    if (m_selection)
        ConfigureMultiBladeFaceSelection(m_selection);
}

// Nothing to propose by default; a kind that shows the button overrides this.
void MultiBladeBaseGeometry::Preselect() {}

void MultiBladeBaseGeometry::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamCiBaseComp::dialog_post_constructor(shown);
    // Applies the choice recorded by InitKind, after the base class has finished its own
    // construction step.
    if (m_preselect)
        m_preselect->set_visibility(m_preselectVisibility);
}

Velkor::OM::UpdateResult MultiBladeBaseGeometry::update()
{
    if (!m_compBuilder)
        return Velkor::OM::UpdateNotHandled;
    // An event means that the selection changed, so just that last gesture goes to the builder and
    // not the whole list.
    if (m_selection && m_selection->ask_event())
        PassSelectionGesture(m_selection, MemberInterface, m_compBuilder, AppendFacesOperation, RemoveFacesOperation);
    if (m_preselect && m_preselect->ask_event())
        Preselect();
    // The same answer with or without an event: the block does its work but does not claim the
    // update.
    return Velkor::OM::UpdateNotHandled;
}

int MultiBladeBaseGeometry::on_apply()
{
    // The builder is committed before the base class applies; without a fitting builder only the
    // base step runs.
    if (Velkor::CamBuilder::MultiBladeBaseGeometry* builder = GetMemberBuilder())
        builder->Commit();
    return CamCiBaseComp::on_apply();
}

void MultiBladeBladeBlendGeometry::Preselect()
{
    Velkor::CamBuilder::MultiBladeBaseGeometry* builder = GetMemberBuilder();
    if (!builder || !m_selection)
        return;
    int count = 0;
    Velkor::OM::tag_t* faces = nullptr;
    // The result is passed on instead of being tested here, because AppendProposedFaces also has
    // to free the array and show the message when nothing is proposed.
    const bool proposed = builder->AskProposedBlendFaces(&count, &faces);
    AppendProposedFaces(m_selection, {MemberInterface, builder, AppendFacesOperation}, proposed, count, faces,
                        builder->GetObjects());
}

} // namespace Velkor::CamUI
