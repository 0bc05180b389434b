/*
 * Lets the user pick one of five blank types and shows the result as a preview body. The type
 * index from the type block becomes the builder's definition type, decides whether the bounding
 * block or the derived blank widgets show, and starts or removes the preview. While a preview
 * runs, preview_body supplies its bodies from the builder of the current type. Events in the child
 * widgets run the preview again through update().
 */
#include "geometry/CamUI_ParametricBlank.hxx"

#include "artisan/BlankBuilders.hxx"
#include "frameset/StatusLine.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_PreviewBody.hxx"
#include "framework/SchemaSupport.hxx"
#include "geometry/CamUI_BoundingBlockGeometry.hxx"
#include "geometry/CamUI_PartOffsetGeometry.hxx"
#include "kernos/Memory.hxx"
#include "machina/Geometry.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int BlankTypeCount = 5;
// Indexed by type index. The definitions skip 3, so the two numberings have to be converted
// through this table: index 3 is definition 5, and definition 4 is index 2.
constexpr int BlankDefinitions[BlankTypeCount] = {1, 2, 4, 5, 6};
constexpr int BlockIndex = 1;
constexpr int BlockDefinition = 2;

bool IsDerivedDefinition(int definition) { return definition >= 4 && definition <= 6; }

} // namespace

int ParametricBlankDefinition(int index) { return index >= 0 && index < BlankTypeCount ? BlankDefinitions[index] : BlockDefinition; }

int ParametricBlankTypeIndex(int definition)
{
    for (int index = 0; index < BlankTypeCount; ++index)
        if (BlankDefinitions[index] == definition)
            return index;
    // A definition that is not in the table, such as 3, falls back to the block, index 1.
    return BlockIndex;
}

Velkor::CamBuilder::ParametricBlank* ParametricBlank::BlankBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::ParametricBlankClassId)
               ? static_cast<Velkor::CamBuilder::ParametricBlank*>(builder)
               : nullptr;
}

void ParametricBlank::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = IsA(data, Velkor::CamBuilder::ParametricBlankClassId)
                        ? static_cast<Velkor::CamBuilder::ParametricBlank*>(data)
                        : nullptr;
    if (builder) {
        // The builder is its holder's.
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    set_m_boundingBlock(BoundingBlockGeometryFactory::Create(builder ? builder->GetBoundingBlock() : nullptr));
    set_m_derivedBlank(PartOffsetGeometryFactory::Create(builder ? builder->GetDerivedBlank() : nullptr));
    m_previewBody = PreviewBodyFactory::Create(true, false);
    m_previewBody->SetUserDefinedColor(CP_ask_blank_geom_color());
    create_tree(nullptr, data != nullptr);
}

void ParametricBlank::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Blank Geometry");
}

void ParametricBlank::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (Velkor::CamBuilder::ParametricBlank* builder = BlankBuilder())
        Velkor::UIFW_type_block::Of(this)->select(ParametricBlankTypeIndex(builder->GetBlankDefinitionType()));
    UICOMP::dialog_post_constructor(shown);
}

int ParametricBlank::ask_num_types() { return BlankTypeCount; }

int ParametricBlank::ask_types(int first, Velkor::UICOMP** components, const char** titles, const char** icons)
{
    const char* unnamed = "";
    for (int index = 0; index < BlankTypeCount; ++index) {
        components[first + index] = this;
        titles[first + index] = unnamed;
        icons[first + index] = unnamed;
    }
    // The numbers added to first follow the order of BlankDefinitions: 0 offset, 1 block, 2
    // cylinder, 3 outline, 4 convex hull. A missing child leaves the placeholders set above.
    if (m_derivedBlank) {
        m_derivedBlank->GetOffsetTypeName(&titles[first], &icons[first]);
        m_derivedBlank->GetCylinderTypeName(&titles[first + 2], &icons[first + 2]);
        m_derivedBlank->GetOutlineTypeName(&titles[first + 3], &icons[first + 3]);
        m_derivedBlank->GetConvexHullTypeName(&titles[first + 4], &icons[first + 4]);
    }
    if (m_boundingBlock)
        m_boundingBlock->GetTypeName(&titles[first + 1], &icons[first + 1]);
    return first + BlankTypeCount;
}

void ParametricBlank::type_changed(int index)
{
    mtPromptArea(index == BlockIndex ? "Choose blank type and specify parameters or drag block sides"
                                     : "Choose blank type and specify parameters");
    Velkor::CamBuilder::ParametricBlank* builder = BlankBuilder();
    const int definition = ParametricBlankDefinition(index);
    if (builder && builder->GetBlankDefinitionType() != definition)
        builder->SetBlankDefinitionType(definition);
    if (m_boundingBlock)
        m_boundingBlock->SetBlockVisibility(index == BlockIndex);
    // Indexes 2, 3 and 4 become modes 1, 2 and 3 of the derived blank. Index 0 passes mode 0, and
    // index 1 hides the widgets.
    if (m_derivedBlank)
        m_derivedBlank->SetBlankVisibility(index != BlockIndex, index >= 2 ? index - 1 : 0);
    // Index 0 has no preview, so choosing it removes the one left from the type before. This call
    // comes after the visibility call, which renews the offset direction that the handles use.
    PreviewBlank(index != 0);
}

void ParametricBlank::PreviewBlank(bool on)
{
    if (!on) {
        delete_preview();
        return;
    }
    const int current = Velkor::UIFW_type_block::Of(this)->ask_selected();
    if (m_derivedBlank && current >= 2 && current <= 4)
        m_derivedBlank->UpdateHandles();
    UIFW_run_preview(this, m_previewBody, m_previewBody ? m_previewBody->GetUserDefinedColor() : -1);
}

// The bodies are returned in an SM_alloc array; count 0 and a null array mean there is nothing to
// show.
void ParametricBlank::preview_body(int* count, int** bodies)
{
    *count = 0;
    *bodies = nullptr;
    Velkor::CamBuilder::ParametricBlank* builder = BlankBuilder();
    if (!builder)
        return;
    const int definition = builder->GetBlankDefinitionType();
    int made = 0;
    Velkor::OM::tag_t* tags = nullptr;
    int status = 0;
    // Definitions 4, 5 and 6 become modes 1, 2 and 3, the same modes that type_changed passes on.
    if (definition == BlockDefinition)
        status = builder->GetBoundingBlock()->AskBodies(&made, &tags);
    else if (IsDerivedDefinition(definition) && m_derivedBlank)
        status = m_derivedBlank->AskBlankObjects(definition - 3, &made, &tags);
    else
        return;
    // On failure the tags are released, the old preview goes and the status is reported; the
    // outputs keep the zero and null set at the top.
    if (status != 0) {
        SM_free(tags);
        delete_preview();
        ReportOnBlock(this, status, nullptr, 0);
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

Velkor::OM::UpdateResult ParametricBlank::update()
{
    Velkor::CamBuilder::ParametricBlank* builder = BlankBuilder();
    // An event of the derived widgets counts only while the builder's definition is 4 to 6.
    // Definition 1 uses these widgets for its offset too, but has no preview to run.
    const bool derived = m_derivedBlank && m_derivedBlank->ask_event() && builder &&
                         IsDerivedDefinition(builder->GetBlankDefinitionType());
    if (derived || (m_boundingBlock && m_boundingBlock->ask_event()))
        PreviewBlank(true);
    return Velkor::OM::UpdateNotHandled;
}

void ParametricBlank::cascade_destroy()
{
    // The preview body and the widgets go also when the host raises while
    // it updates the part.
    DestroyThenBase(
        [this] {
            // The preview is deleted while its body still exists; the body goes in the next step
            // and the base comes last.
            delete_preview();
            UpdateHostModel(this);
        },
        [this] {
            DestroyThenBase(
                [this] {
                    // The member is cleared first so that nothing reached through the deletion can
                    // use the old pointer, and the validity test covers a body that is already
                    // gone.
                    PreviewBody* body = m_previewBody;
                    m_previewBody = nullptr;
                    if (body && OM_valid_pointer(body))
                        OM_delete_object(body);
                },
                [this] { UICOMP::cascade_destroy(); });
        });
}

} // namespace Velkor::CamUI
