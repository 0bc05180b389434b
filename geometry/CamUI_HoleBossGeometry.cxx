/*
 * Offers the hole/boss blocks as items of a geometry group dialog. CreateBuilder obtains the group
 * builder, and implement_init hands its inner hole/boss builder to a block for each item that is
 * present. Components and sensitivity are then asked for by item code: the four codes of this
 * class are answered here, others go to the base classes.
 */
#include "geometry/CamUI_HoleBossGeometry.hxx"

#include "artisan/HoleBossGroup.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "geometry/CamUI_HoleBossFormPitch.hxx"
#include "geometry/CamUI_HoleBossGeom.hxx"
#include "geometry/CamUI_HoleBossPosition.hxx"
#include "geometry/CamUI_HoleBossSequence.hxx"
#include "geometry/CamUI_HoleBossType.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// Operation number that CreateBuilder passes to the group collection; the result must be of
// HoleBossGeometryClassId.
constexpr int HoleBossGroupBuilderOperation = 68;

} // namespace

Velkor::CamBuilder::HoleBossGeom* HoleBossGeometry::GroupHoleBossBuilder() const
{
    // The dialog holds the group's builder, whereas the blocks work on the hole/boss builder
    // inside it. Null means that there is no suitable group builder or that it gave no inner one.
    auto* group =
        ObjectAs<Velkor::CamBuilder::HoleBossGeometry>(GetBuilder(), Velkor::CamBuilder::HoleBossGeometryClassId);
    return group ? group->GetHoleBossGeomBuilder() : nullptr;
}

bool HoleBossGeometry::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, HoleBossGroupBuilderOperation,
                                            Velkor::CamBuilder::HoleBossGeometryClassId);
}

void HoleBossGeometry::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::HoleBossGeom* builder = GroupHoleBossBuilder();
    // Returning here also skips SetInitialized, so the dialog is not marked as ready without a
    // builder.
    if (!builder)
        return;
    set_title("Hole or Boss Geometry");
    // An item that is not present leaves its block null, and the code below has to allow for that.
    if (IsItemPresent(TypeItem))
        set_m_holeBossType(HoleBossTypeFactory::Create(builder));
    if (IsItemPresent(FormPitchItem))
        set_m_formPitch(HoleBossFormPitchFactory::Create(builder));
    if (IsItemPresent(PositionItem))
        set_m_holeBossPosition(HoleBossPositionFactory::Create(builder));
    if (IsItemPresent(SequenceItem))
        set_m_sequence(HoleBossSequenceFactory::Create(builder));
    SetInitialized(true);
}

BasePositionList* HoleBossGeometry::GetActivePositionList()
{
    return m_holeBossPosition ? m_holeBossPosition->GetActivePositionList() : nullptr;
}

LayerComponents HoleBossGeometry::HoleBossComponents(int code) const
{
    // GetComponentCount and GetComponents both start from this mapping, so that the count and the
    // list agree. An unknown code gives an empty layer, which sends the request to FeatureGeom.
    switch (code) {
    case TypeItem: return LayerComponents::Of({m_holeBossType});
    case FormPitchItem: return LayerComponents::Of({m_formPitch});
    case PositionItem: return LayerComponents::Of({m_holeBossPosition});
    case SequenceItem: return LayerComponents::Of({m_sequence});
    default: return {};
    }
}

int HoleBossGeometry::GetComponentCount(int code)
{
    const LayerComponents layer = HoleBossComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void HoleBossGeometry::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(HoleBossComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// Unlike the stand-alone dialog, the group shows the form-and-pitch block for every type.
void HoleBossGeometry::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Param::dialog_post_constructor(shown);
    // Connects whichever blocks were made; a null block is skipped as a sender.
    WireHoleBossBlocks(m_holeBossType, m_formPitch, m_holeBossPosition, m_sequence);
}

void HoleBossGeometry::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code) || !GetParamObject())
        return;
    if (!GroupHoleBossBuilder()) {
        // The missing builder is noted only when the checking level is above 0; in either case the
        // item is left as it is.
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Hole Boss Geometry builder does not exist!");
        return;
    }
    switch (code) {
    // These two items have no state to set here, and returning keeps them from reaching Param.
    case TypeItem:
    case SequenceItem:
        return;
    case FormPitchItem:
        if (m_formPitch) {
            // The block stays in the group for unthreaded types, but this call hides its widgets
            // for them.
            m_formPitch->SetItemVisibility();
            m_formPitch->SetItemSensitivity();
        }
        return;
    case PositionItem:
        if (m_holeBossPosition) {
            m_holeBossPosition->SetItemVisibility();
            m_holeBossPosition->SetItemSensitivity();
        }
        return;
    default:
        Param::SetItemSensitivity(code);
    }
}

void HoleBossGeometry::SetDialogSensitivity() { SetAllItemsSensitivity(); }

void HoleBossGeometry::SetAllItemsSensitivity()
{
    // Goes through positions and turns each into its item code, since SetItemSensitivity expects a
    // code and not an index.
    for (int index = 0; index < ItemCount(); ++index)
        SetItemSensitivity(ItemCode(index));
}

const char* HoleBossGeometry::ask_help_context() { return "UI_CAM_HOLE_BOSS_GEOM"; }

} // namespace Velkor::CamUI
