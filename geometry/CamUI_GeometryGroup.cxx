/*
 * Runs a dialog that defines a geometry group by selected geometry or, where the options allow it,
 * by one of several blank types. The type list counts by index and the group builder by its own
 * type numbers, and a table translates between them. implement_init makes the blocks from the
 * parts of the group builder and selects the stored type. type_changed writes a new choice to the
 * builder, then shows the block that belongs to it and starts or removes the preview. The preview
 * bodies come from the group builder through preview_body, so the builder has to hold the right
 * type before a preview is run.
 */
#include "geometry/CamUI_GeometryGroup.hxx"

#include "artisan/BlankBuilders.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBody.hxx"
#include "framework/SchemaSupport.hxx"
#include "geometry/CamUI_BlankIpw.hxx"
#include "geometry/CamUI_BoundingBlockGeometry.hxx"
#include "geometry/CamUI_Geometry.hxx"
#include "geometry/CamUI_PartOffsetGeometry.hxx"
#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int GroupTypeCount = 7;
constexpr int SetGroupTypeOperation = 2;
// The group builder's type of each type index.
constexpr int GroupBuilderTypes[GroupTypeCount] = {0, 1, 2, 4, 5, 6, 3};
// The same type has index 6 in the list and number 3 in the builder: type_changed compares the
// index, dialog_post_constructor the builder's number.
constexpr int IpwIndex = 6;
constexpr int IpwBuilderType = 3;
constexpr int BoundingBlockIndex = 2;

// One block, m_derivedBlank, serves these four indices and is told by a mode which of them it
// shows.
bool IsPartOffsetIndex(int index) { return index == 1 || index == 3 || index == 4 || index == 5; }
// Takes a list index. Index 1 gets no preview although it shares its block with 3, 4 and 5.
bool PreviewsBlank(int index) { return index >= 2 && index <= 5; }
// Takes a builder type, not an index: 4 to 6 here are the indices 3 to 5.
bool PreviewsDerivedBlank(int builderType) { return builderType >= 4 && builderType <= 6; }

} // namespace

// Index 3 gives 4 and index 6 gives 3; an index outside the table gives 0, the same as index 0.
int GeometryGroupBuilderType(int index) { return index >= 0 && index < GroupTypeCount ? GroupBuilderTypes[index] : 0; }

// The search starts at 1 because 0 is also the answer for an unknown type: type 3 gives index 6,
// type 9 gives 0.
int GeometryGroupTypeIndex(int builderType)
{
    for (int index = 1; index < GroupTypeCount; ++index)
        if (GroupBuilderTypes[index] == builderType)
            return index;
    return 0;
}

// This and GeometryBuilder look at the same stored builder, and each gives null when its class
// does not fit, so callers test the result every time.
Velkor::CamBuilder::GeometryGroup* GeometryGroup::GroupBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::GeometryGroupClassId)
               ? static_cast<Velkor::CamBuilder::GeometryGroup*>(builder)
               : nullptr;
}

Velkor::CamBuilder::Geometry* GeometryGroup::GeometryBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::GeometryClassId) ? static_cast<Velkor::CamBuilder::Geometry*>(builder)
                                                             : nullptr;
}

bool GeometryGroup::OffersBlankTypes()
{
    Velkor::CamBuilder::Geometry* geometry = GeometryBuilder();
    Velkor::CamBuilder::GeometryOptions* options = geometry ? geometry->GetOptions() : nullptr;
    // Blank types are withheld only by options that say so; a missing builder or missing options
    // count as offering them.
    return !options || options->blankTypes;
}

void GeometryGroup::implement_init(Velkor::OM::MethodicObject* data)
{
    if (IsA(data, Velkor::JAX_BUILDERClassId)) {
        // The group builder is its opener's.
        set_delete_builder_on_destroy(false);
        SetBuilder(static_cast<Velkor::JAX_BUILDER*>(data));
    }
    Velkor::CamBuilder::Geometry* geometry = GeometryBuilder();
    Velkor::CamBuilder::GeometryGroup* group = GroupBuilder();
    set_m_solidGeometry(GeometryFactory::Create(geometry));
    const bool blankTypes = OffersBlankTypes();
    // Without a group builder the blocks are still made, each with a null builder. The preview
    // body exists only in this branch, which is why its later uses test for null.
    if (blankTypes) {
        set_m_boundingBlock(BoundingBlockGeometryFactory::Create(group ? group->GetBoundingBlock() : nullptr));
        set_m_derivedBlank(PartOffsetGeometryFactory::Create(group ? group->GetDerivedBlank() : nullptr));
        set_m_blankIpw(BlankIpwFactory::Create(group ? group->GetBlankIpw() : nullptr));
        m_previewBody = PreviewBodyFactory::Create(true, false);
        m_previewBody->SetUserDefinedColor(CP_ask_blank_geom_color());
    }
    create_tree(data, data != nullptr);
    if (!blankTypes) {
        // The host makes every block; without blank types only the geometry editor shows.
        for (Velkor::UICOMP* block : {static_cast<Velkor::UICOMP*>(m_boundingBlock), static_cast<Velkor::UICOMP*>(m_derivedBlank),
                                      static_cast<Velkor::UICOMP*>(m_blankIpw), static_cast<Velkor::UICOMP*>(m_settingGroup)})
            if (block)
                block->set_visibility(false);
    }
    Velkor::UIFW_type_block* types = Velkor::UIFW_type_block::Of(this);
    types->set_visibility(blankTypes);
    if (blankTypes && group) {
        types->select(GeometryGroupTypeIndex(group->GetType()));
        if (m_boundingBlock)
            m_boundingBlock->SetBlockBuilder(group);
        if (m_derivedBlank)
            m_derivedBlank->SetBlankBuilder(group);
        // Type 0 is the selected geometry; for the other types in the table its editor starts
        // hidden, just as type_changed would leave it.
        if (group->GetType() != 0 && m_solidGeometry)
            m_solidGeometry->set_visibility(false);
    }
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
}

void GeometryGroup::set_default_configuration()
{
    UICOMP::set_default_configuration();
    Velkor::CamBuilder::Geometry* geometry = GeometryBuilder();
    // Title and cue are replaced only when the geometry builder has options; otherwise those of
    // the base stay.
    if (Velkor::CamBuilder::GeometryOptions* options = geometry ? geometry->GetOptions() : nullptr) {
        set_title(options->GetTitle());
        set_cue(options->GetCue());
    }
    if (m_saveBody)
        m_saveBody->set_label("Save Solid Body");
    if (m_settingGroup) {
        m_settingGroup->set_label("Settings");
        UICOMP* members[] = {m_saveBody};
        m_settingGroup->set_members(1, members);
        m_settingGroup->set_group_expanded_state(false);
    }
}

const char* GeometryGroup::ask_help_context()
{
    const char* context = GeometryHelpContext(GeometryBuilder());
    return context ? context : UICOMP::ask_help_context();
}

// Has to agree with the number of entries ask_types writes, since both choose their branch by
// OffersBlankTypes.
int GeometryGroup::ask_num_types() { return OffersBlankTypes() ? GroupTypeCount : UIFW_type_source::ask_num_types(); }

// Fills the arrays from `first` on and returns the next free position: with first = 2 it writes
// entries 2 to 8 and returns 9.
int GeometryGroup::ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons)
{
    if (!OffersBlankTypes())
        return UIFW_type_source::ask_types(first, components, titles, icons);
    const char* unnamed = "";
    // Every entry gets valid pointers first, because a block that is missing leaves its entries
    // untouched below.
    for (int index = 0; index < GroupTypeCount; ++index) {
        components[first + index] = this;
        titles[first + index] = unnamed;
        icons[first + index] = unnamed;
    }
    // The entry numbers are the indices of GroupBuilderTypes, so a change of order here needs the
    // same change in that table and in type_changed.
    const auto entry = [&](int index) { return std::pair<const char**, const char**>{&titles[first + index], &icons[first + index]}; };
    if (m_solidGeometry)
        m_solidGeometry->GetTypeName(entry(0).first, entry(0).second);
    if (m_derivedBlank) {
        m_derivedBlank->GetOffsetTypeName(entry(1).first, entry(1).second);
        m_derivedBlank->GetCylinderTypeName(entry(3).first, entry(3).second);
        m_derivedBlank->GetOutlineTypeName(entry(4).first, entry(4).second);
        m_derivedBlank->GetConvexHullTypeName(entry(5).first, entry(5).second);
    }
    if (m_boundingBlock)
        m_boundingBlock->GetTypeName(entry(2).first, entry(2).second);
    if (m_blankIpw)
        m_blankIpw->GetTypeName(entry(6).first, entry(6).second);
    return first + GroupTypeCount;
}

void GeometryGroup::type_changed(int index)
{
    Velkor::CamBuilder::GeometryGroup* group = GroupBuilder();
    const int builderType = GeometryGroupBuilderType(index);
    // A type the builder already has is not written again, but the blocks below are still set to
    // match it.
    if (group && group->GetType() != builderType) {
        // A type the builder refuses is not chosen: the list and the blocks
        // show the type it keeps.
        Velkor::UIFW_type_block* types = Velkor::UIFW_type_block::Of(this);
        const int kept = GeometryGroupTypeIndex(group->GetType());
        int refused = 0;
        try {
            refused = Journalled("CAM.GeometryGroup")->Call(SetGroupTypeOperation, {OM_ask_object_tag(group), builderType});
        } catch (...) {
            // On a raise only the list is put back, since the blocks have not been changed yet.
            types->select(kept);
            throw;
        }
        if (refused) {
            ReportOnDialog(this, refused);
            types->select(kept);
            // The method goes on with the kept index so that the blocks follow it. If the builder
            // has type 1 and refuses index 3, which is type 4, the list returns to 1 and the
            // offset block is shown.
            index = kept;
        }
    }
    if (m_solidGeometry)
        m_solidGeometry->set_visibility(index == 0);
    if (m_boundingBlock)
        m_boundingBlock->SetBlockVisibility(index == BoundingBlockIndex);
    if (m_derivedBlank) {
        // Indices 3, 4 and 5 become modes 1, 2 and 3. Index 1 uses mode 0, which is also passed
        // for indices that hide the block.
        const int mode = index == 3 ? 1 : index == 4 ? 2 : index == 5 ? 3 : 0;
        m_derivedBlank->SetBlankVisibility(IsPartOffsetIndex(index), mode);
    }
    SetPreview(PreviewsBlank(index));
    if (m_blankIpw)
        m_blankIpw->set_visibility(index == IpwIndex);
    if (m_settingGroup)
        m_settingGroup->set_visibility(false);
}

void GeometryGroup::SetPreview(bool on)
{
    if (!on) {
        delete_preview();
        return;
    }
    // The handles are brought up to date before the preview is run, also when update calls this
    // after an edit.
    if (m_derivedBlank)
        m_derivedBlank->UpdateHandles();
    UIFW_run_preview(this, m_previewBody, m_previewBody ? m_previewBody->GetUserDefinedColor() : -1);
}

// The caller receives an array made with SM_alloc, while the builder's own tag array is freed here
// on both paths. Count and pointer are cleared first, so each early return hands back no bodies.
void GeometryGroup::preview_body(int* count, int** bodies)
{
    *count = 0;
    *bodies = nullptr;
    Velkor::CamBuilder::GeometryGroup* group = GroupBuilder();
    if (!group)
        return;
    int made = 0;
    Velkor::OM::tag_t* tags = nullptr;
    // A failed preview also removes the one on screen, which would no longer match the builder.
    if (const int error = group->Preview(&made, &tags); error != 0) {
        SM_free(tags);
        delete_preview();
        ReportOnDialog(this, error, nullptr, 0);
        return;
    }
    if (made > 0) {
        *bodies = static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(made)));
        for (int index = 0; index < made; ++index)
            (*bodies)[index] = static_cast<int>(tags[index]);
        *count = made;
    }
    SM_free(tags);
}

// Refreshes the preview as a side effect and reports the event as not handled in every case. An
// event of the derived blank counts only for builder types 4 to 6; with type 1 the check moves on
// to the bounding block.
Velkor::OM::UpdateResult GeometryGroup::update()
{
    Velkor::CamBuilder::GeometryGroup* group = GroupBuilder();
    if (!group)
        return Velkor::OM::UpdateNotHandled;
    if (m_derivedBlank && m_derivedBlank->ask_event() && PreviewsDerivedBlank(group->GetType()))
        SetPreview(true);
    else if (m_boundingBlock && m_boundingBlock->ask_event())
        SetPreview(true);
    return Velkor::OM::UpdateNotHandled;
}

int GeometryGroup::on_apply()
{
    Velkor::CamBuilder::Geometry* geometry = GeometryBuilder();
    // Without a geometry builder there is nothing to apply, and the result is 0.
    return geometry ? geometry->Apply() : 0;
}

void GeometryGroup::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::CamBuilder::GeometryGroup* group = GroupBuilder();
    // Compares the builder's type number, not the list index, and highlights before the base
    // continues.
    if (OffersBlankTypes() && group && group->GetType() == IpwBuilderType && m_blankIpw)
        m_blankIpw->HighlightIpw();
    UICOMP::dialog_post_constructor(shown);
}

void GeometryGroup::cascade_destroy()
{
    // The widgets go also when the host raises while the preview goes.
    DestroyThenBase(
        [this] {
            delete_preview();
            PreviewBody* body = m_previewBody;
            // The member is cleared before the body is deleted, so nothing can reach a deleted
            // body through it. The validity check covers a body that is already gone by then.
            m_previewBody = nullptr;
            if (body && OM_valid_pointer(body))
                OM_delete_object(body);
            UpdateHostModel(this);
        },
        [this] { UICOMP::cascade_destroy(); });
}

} // namespace Velkor::CamUI
