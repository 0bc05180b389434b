/*
 * Puts the controls for the end of the contour profile's cut into the dialog. The work is done by
 * shared cut-end functions, which are told by CutEnd::End which end is meant; this class owns the
 * member slots and passes them along as one bundle. Creation fills the slots, and Widgets()
 * gathers them again for SetCompSensitivity() and update().
 */
#include "drive/CamUI_DmCmEndCutCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmCmEndCutCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

CutEndWidgets DmCmEndCutCi::Widgets() const
{
    // The values go in by position, so their order must match the fields of CutEndWidgets.
    return {m_dmCmEndCutCustomAuto, m_dmCmEndCutSelect, m_dmCmEndCutExtDis,
            m_dmCmEndCutDistance,   m_dmCmEndCutVector, m_dmCmEndCutEdit};
}

void DmCmEndCutCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!data || !builder)
        return;
    const CutEndWidgets widgets = CreateCutEndWidgets(CutEnd::End, builder);
    set_m_dmCmEndCutCustomAuto(widgets.pointOption);
    set_m_dmCmEndCutSelect(widgets.select);
    set_m_dmCmEndCutExtDis(widgets.extend);
    set_m_dmCmEndCutDistance(widgets.value);
    set_m_dmCmEndCutVector(widgets.toolAxis);
    // The guide vector is made apart from the other five, by a method that can also be called
    // alone.
    CreateVectorComp();
}

void DmCmEndCutCi::CreateVectorComp()
{
    set_m_dmCmEndCutEdit(CreateGuideVector(CutEnd::End, ContourProfileBuilder(this)));
}

void DmCmEndCutCi::SetCompSensitivity() { ShowCutEnd(CutEnd::End, ContourProfileBuilder(this), Widgets()); }

Velkor::OM::UpdateResult DmCmEndCutCi::update() { return UpdateCutEnd(CutEnd::End, this, Widgets()); }

// Must equal the number of entries that ask_dialog_items() fills.
int DmCmEndCutCi::ask_num_dialog_items() { return 6; }

void DmCmEndCutCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_dmCmEndCutCustomAuto, m_dmCmEndCutSelect, m_dmCmEndCutExtDis,
                                 m_dmCmEndCutDistance,   m_dmCmEndCutVector, m_dmCmEndCutEdit};
    FillChildItems(items, widgets, 6);
}

} // namespace Velkor::CamUI
