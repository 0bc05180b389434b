/*
 * Offers the start and end cut percentages as two fields, each made on its own sub-builder of the
 * curve drive builder. No value is copied or checked here.
 */
#include "drive/CamUI_DmCurveCutRangeCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmCurveCutRangeCi::InitCreate(Velkor::CamBuilder::DmCurveBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void DmCurveCutRangeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmCurveBuilder* builder = CurveBuilder(this);
    // Without a data object or a curve builder neither field is made, and both getters have
    // nothing to return.
    if (!data || !builder)
        return;
    set_m_curveCutRangeStart(
        InheritableDoubleFactory::Create(const_cast<char*>("Start Cut %"), builder->GetDpmcvStartPercBuilder()));
    set_m_curveCutRangeEnd(
        InheritableDoubleFactory::Create(const_cast<char*>("End Cut %"), builder->GetDpmcvEndPercBuilder()));
}

int DmCurveCutRangeCi::ask_num_dialog_items() { return 2; }

void DmCurveCutRangeCi::ask_dialog_items(MT_item_s* items)
{
    // Start comes before end, and the count must match ask_num_dialog_items.
    Velkor::UICOMP* widgets[] = {m_curveCutRangeStart, m_curveCutRangeEnd};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
