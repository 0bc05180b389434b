/*
 * Runs the start end of the contour-profile cut by handing its widgets to functions that take a
 * CutEnd, here CutEnd::Start. implement_init stores what CreateCutEndWidgets returns, and
 * Widgets() later gathers the members again for ShowCutEnd and UpdateCutEnd, so those two work on
 * the widgets the panel holds now.
 */
#include "drive/CamUI_DmCmStartCutCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmCmStartCutCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmCmBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

CutEndWidgets DmCmStartCutCi::Widgets() const
{
    // The values are matched by position, so the order must follow the fields of CutEndWidgets:
    // point option, select, extend, value, tool axis, vector.
    return {m_dmCmStartCutCustomAuto, m_dmCmStartCutSelect, m_dmCmStartCutExtDis,
            m_dmCmStartCutDistance,   m_dmCmStartCutVector, m_dmCmStartCutEdit};
}

void DmCmStartCutCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCmBuilder* builder = ContourProfileBuilder(this);
    if (!data || !builder)
        return;
    const CutEndWidgets widgets = CreateCutEndWidgets(CutEnd::Start, builder);
    set_m_dmCmStartCutCustomAuto(widgets.pointOption);
    set_m_dmCmStartCutSelect(widgets.select);
    set_m_dmCmStartCutExtDis(widgets.extend);
    set_m_dmCmStartCutDistance(widgets.value);
    set_m_dmCmStartCutVector(widgets.toolAxis);
    // The vector is made apart from the other five, through a virtual call, so a derived class can
    // replace it alone.
    CreateVectorComp();
}

void DmCmStartCutCi::CreateVectorComp()
{
    set_m_dmCmStartCutEdit(CreateGuideVector(CutEnd::Start, ContourProfileBuilder(this)));
}

void DmCmStartCutCi::SetCompSensitivity() { ShowCutEnd(CutEnd::Start, ContourProfileBuilder(this), Widgets()); }

Velkor::OM::UpdateResult DmCmStartCutCi::update() { return UpdateCutEnd(CutEnd::Start, this, Widgets()); }

int DmCmStartCutCi::ask_num_dialog_items() { return 6; }

void DmCmStartCutCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_dmCmStartCutCustomAuto, m_dmCmStartCutSelect, m_dmCmStartCutExtDis,
                                 m_dmCmStartCutDistance,   m_dmCmStartCutVector, m_dmCmStartCutEdit};
    FillChildItems(items, widgets, 6);
}

} // namespace Velkor::CamUI
