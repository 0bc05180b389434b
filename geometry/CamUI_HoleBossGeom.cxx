/*
 * Builds the stand-alone hole/boss dialog from four blocks that work on one shared builder.
 * implement_init makes the blocks, dialog_post_constructor connects them as listeners and sets
 * their first state, and update then follows changes of type. The form-and-pitch block is shown or
 * hidden as a whole here, while the block itself decides about its single widgets.
 */
#include "geometry/CamUI_HoleBossGeom.hxx"

#include "artisan/HoleBoss.hxx"
#include "frameset/Framework.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_HoleBossFormPitch.hxx"
#include "geometry/CamUI_HoleBossPosition.hxx"
#include "geometry/CamUI_HoleBossSequence.hxx"
#include "geometry/CamUI_HoleBossType.hxx"

namespace Velkor::CamUI {

void WireHoleBossBlocks(HoleBossType* type, HoleBossFormPitch* formPitch, HoleBossPosition* position,
                        HoleBossSequence* sequence)
{
    // The order inside each list matters, because listeners are fetched by index; the
    // form-and-pitch block, for one, talks to entry 0 alone.
    if (type)
        type->SetDisplayListeners({position, formPitch});
    if (formPitch)
        formPitch->SetDisplayListeners({position});
    if (position)
        position->SetDisplayListeners({formPitch});
    if (sequence)
        sequence->SetDisplayListeners({position});
}

void HoleBossGeom::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::HoleBossGeom>(data, Velkor::CamBuilder::HoleBossGeomClassId);
    // Without an owned builder the dialog gets no title and no blocks, which is why the later
    // methods test each block for null.
    if (!builder || !builder->GetOwner())
        return;
    // ShowFormPitchForType reads the type back from this stored builder.
    SetCompBuilder(builder);
    set_title("Hole or Boss Geometry");
    set_m_holeBossType(HoleBossTypeFactory::Create(builder));
    set_m_formPitch(HoleBossFormPitchFactory::Create(builder));
    m_formPitch->set_label("Common Parameters");
    m_formPitch->set_with_group(true);
    set_m_holeBossPosition(HoleBossPositionFactory::Create(builder));
    set_m_sequence(HoleBossSequenceFactory::Create(builder));
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
}

BasePositionList* HoleBossGeom::GetActivePositionList()
{
    return m_holeBossPosition ? m_holeBossPosition->GetActivePositionList() : nullptr;
}

void HoleBossGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamBaseDialog::dialog_post_constructor(shown);
    // Listeners are connected before the first state is set, so the blocks can already reach each
    // other.
    WireHoleBossBlocks(m_holeBossType, m_formPitch, m_holeBossPosition, m_sequence);
    UpdateBlockStates();
}

void HoleBossGeom::UpdateBlockStates()
{
    if (m_formPitch) {
        m_formPitch->SetItemVisibility();
        m_formPitch->SetItemSensitivity();
    }
    if (m_holeBossPosition) {
        m_holeBossPosition->SetItemVisibility();
        m_holeBossPosition->SetItemSensitivity();
    }
    ShowFormPitchForType();
}

void HoleBossGeom::ShowFormPitchForType()
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::HoleBossGeom>(GetCompBuilder(), Velkor::CamBuilder::HoleBossGeomClassId);
    // A missing builder is treated as type -1.
    const int type = builder ? builder->GetType() : -1;
    if (m_formPitch)
        m_formPitch->set_visibility(type == Velkor::CamBuilder::HoleBossKind::ThreadedHole ||
                                    type == Velkor::CamBuilder::HoleBossKind::ThreadedBoss);
}

Velkor::OM::UpdateResult HoleBossGeom::update()
{
    // The base class runs first, and its result stands unless the type block reports an event.
    const Velkor::OM::UpdateResult result = CamBaseDialog::update();
    if (!m_holeBossType || !m_holeBossType->ask_event())
        return result;
    ShowFormPitchForType();
    return Velkor::OM::UpdateHandled;
}

const char* HoleBossGeom::ask_help_context() { return "UI_CAM_HOLE_BOSS_GEOM"; }

bool HoleBossGeom::okay() { return true; }

} // namespace Velkor::CamUI
