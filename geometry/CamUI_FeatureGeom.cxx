/*
 * Builds the geometry-group part of a parameter dialog from one FeatureGeomBuilder: a material
 * button, a geometry block, the offsets and a layout block. implement_init makes these, and
 * FeatureComponents later hands them out by item code, with other codes going on to Param. update
 * answers a press of the material button by storing the chosen material through the journal and
 * rebuilding the label from the builder. Some pieces may be missing, as when the builder gives no
 * sub-builder for an offset.
 */
#include "geometry/CamUI_FeatureGeom.hxx"

#include <cstdio>

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "navis/PartMaterial.hxx"
#include "operations/CamUI_LayoutCi.hxx"

namespace Velkor::CamUI {

namespace {

// The start items only serve to test, together with their end items, whether the dialog has a
// geometry or boundary section.
constexpr int GroupGeometryStartItem = 4088;
constexpr int GroupBoundaryStartItem = 4094;
constexpr int MaterialParameter = 4000;
constexpr int GeometryBuilderOperation = 7;
constexpr int StoreMaterialOperation = 2;

// The offsets in the order the dialog shows them.
struct OffsetField {
    const char* label;
    // Pointer to the method that returns this offset's builder; CreateOffsets calls it on the
    // current group builder.
    Velkor::CamBuilder::InheritableDoubleBuilder* (Velkor::CamBuilder::FeatureGeomBuilder::*builder)();
};

constexpr OffsetField OffsetFields[] = {
    {"Part Offset", &Velkor::CamBuilder::FeatureGeomBuilder::GetPartOffsetBuilder},
    {"Blank Offset", &Velkor::CamBuilder::FeatureGeomBuilder::GetBlankOffsetBuilder},
    {"Check Offset", &Velkor::CamBuilder::FeatureGeomBuilder::GetCheckOffsetBuilder},
    {"Trim Offset", &Velkor::CamBuilder::FeatureGeomBuilder::GetTrimOffsetBuilder},
};

const char* MaterialName(Velkor::OM::tag_t material)
{
    // Tag 0 is not looked up. With no PARAM behind the tag the name is empty, and the button label
    // ends after the colon.
    Velkor::OM::Object* object = material ? OM_ask_object_of_tag(material) : nullptr;
    return IsA(object, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(object)->AskName() : "";
}

} // namespace

Velkor::CamBuilder::FeatureGeomBuilder* FeatureGeom::GetFeatureGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::FeatureGeomBuilder>(this, GetBuilder(),
                                                                   Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

InheritableDouble* FeatureGeom::GetOffset(int index) const
{
    // Counts the offsets made, not the entries of OffsetFields: if the blank offset has no
    // builder, index 1 is the check offset. An index outside the range answers null.
    return index >= 0 && index < m_numGeomOffset ? m_geomOffsets[index] : nullptr;
}

// ---- init ------------------------------------------------------------------------------

void FeatureGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::FeatureGeomBuilder* builder = GetFeatureGeomBuilder();
    if (!builder || !m_paramObject)
        return;
    char label[133];
    MaterialLabel(label);
    set_m_partMaterialBtn(Velkor::UICOMP_buttonFactory::ActionIcon(label, "edit"));
    CreateGeometryBlock(builder);
    CreateOffsets(builder);
    set_m_paramLayout(LayoutCiFactory::Create(m_paramObject, builder->GetLayoutCiBuilder()));
    SetInitialized(true);
}

void FeatureGeom::MaterialLabel(char (&label)[133]) const
{
    Velkor::CamBuilder::FeatureGeomBuilder* builder = GetFeatureGeomBuilder();
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    // Status 2 leaves the name empty. The flag is true only when there is a param, and so a
    // builder, which is why the next line uses builder without a test.
    const bool usesMaterial = param && PARAM_ask_status(param, MaterialParameter) != 2;
    const char* name = usesMaterial ? MaterialName(builder->GetMaterial()) : "";
    // The label holds at most 132 characters; a longer text is cut.
    std::snprintf(label, sizeof label, "%s: %s", nat110("Material"), name);
}

void FeatureGeom::CreateGeometryBlock(Velkor::CamBuilder::FeatureGeomBuilder* builder)
{
    // A start item without its end item does not count; one complete pair is enough for the block
    // to be made.
    const bool geometry = IsItemPresent(GroupGeometryStartItem) && IsItemPresent(GeometryEndItem);
    const bool boundary = IsItemPresent(GroupBoundaryStartItem) && IsItemPresent(BoundaryEndItem);
    if (!geometry && !boundary)
        return;
    Velkor::OM::tag_t blockTag = 0;
    // A query: unanswered, no block, which the check below reports.
    static_cast<void>(
        Journalled("CAM.FeatureGeomBuilder")->Call(GeometryBuilderOperation, {OM_ask_object_tag(builder), &blockTag}));
    auto* block = RequiredBuilder<Velkor::CamBuilder::GeometryCiBuilder>(
        this, blockTag ? OM_ask_object_of_tag(blockTag) : nullptr, Velkor::CamBuilder::GeometryCiBuilderClassId);
    set_m_paramGeometry(GeometryCiFactory::Create(m_paramObject, block, m_itemList));
    if (!m_paramGeometry)
        return;
    m_paramGeometry->SetParentBuilder(builder);
    m_paramGeometry->SetParentComp(this);
}

void FeatureGeom::CreateOffsets(Velkor::CamBuilder::FeatureGeomBuilder* builder)
{
    int made = 0;
    for (const OffsetField& field : OffsetFields) {
        Velkor::CamBuilder::InheritableDoubleBuilder* offset = (builder->*field.builder)();
        if (!offset)
            continue;
        // made moves on only for offsets that exist, so the slots have no gaps: part, check and
        // trim alone fill 0, 1 and 2, and the count is 3.
        set_m_geomOffsets(made++, InheritableDoubleFactory::Create(const_cast<char*>(nat110(field.label)), offset));
    }
    set_m_numGeomOffset(made);
}

// ---- items -----------------------------------------------------------------------------

LayerComponents FeatureGeom::FeatureComponents(int code) const
{
    switch (code) {
    case LayoutItem: return LayerComponents::Of({m_paramLayout});
    case OffsetsItem: return LayerComponents::OfEach(m_geomOffsets.data, m_numGeomOffset);
    // Both codes lead to the same block, since m_paramGeometry covers geometry and boundaries
    // alike.
    case GeometryEndItem:
    case BoundaryEndItem: {
        // A geometry block without rows has nothing to show.
        const bool rows = m_paramGeometry && m_paramGeometry->GetGeomCiCount() > 0;
        return LayerComponents::Of({rows ? m_paramGeometry : nullptr});
    }
    case PartMaterialItem: return LayerComponents::Of({m_partMaterialBtn});
    default: return {};
    }
}

int FeatureGeom::GetComponentCount(int code)
{
    // A code with no case in FeatureComponents gets the base class's count.
    const LayerComponents layer = FeatureComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void FeatureGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FeatureComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult FeatureGeom::update()
{
    // The button is missing if implement_init returned early. Param::update() runs after a press
    // too.
    if (m_partMaterialBtn && m_partMaterialBtn->ask_event())
        ChoosePartMaterial();
    return Param::update();
}

void FeatureGeom::ChoosePartMaterial()
{
    Velkor::CamBuilder::FeatureGeomBuilder* builder = GetFeatureGeomBuilder();
    if (!builder)
        return;
    // Tag 0 means there is no material to store; choosing the held material again writes nothing
    // either.
    const Velkor::OM::tag_t material = UI_CAMMAT_part_lib();
    // The label below shows the builder's material, taken or not.
    if (material != 0 && material != builder->GetMaterial())
        if (const int refused = Journalled("CAM.FeatureGeomBuilder")
                                    ->Call(StoreMaterialOperation, {OM_ask_object_tag(builder), material}))
            ReportOnDialog(this, refused);
    char label[133];
    MaterialLabel(label);
    // update() has already tested the button, so it is used here without a test.
    m_partMaterialBtn->set_label(label);
}

} // namespace Velkor::CamUI
