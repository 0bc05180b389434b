/*
 * Shows the two band widths of the radial cut, each in a field on its own sub-builder, under a
 * label. The fields are made once from the builder, and SetCompSensitivity later hides the whole
 * group if the builder has no parameter object.
 */
#include "drive/CamUI_DmRadBandCi.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "drive/CamUI_CurveSpiralRadial.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void DmRadBandCi::InitCreate(Velkor::CamBuilder::DmRadBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

void DmRadBandCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmRadBuilder* builder = RadialBuilder(this);
    if (!data || !builder)
        return;
    set_m_labelBandwidth(Velkor::UICOMP_labelFactory::Create("Bandwidth", nullptr));
    // The material side is the builder's right boundary and the opposite side its left one;
    // swapping them would exchange the two bands.
    set_m_materialSide(InheritableDoubleFactory::Create(const_cast<char*>("Band on Material Side"),
                                                        builder->GetDpmrcBoundaryRightBuilder()));
    set_m_oppositeSide(InheritableDoubleFactory::Create(const_cast<char*>("Band on Opposite Side"),
                                                        builder->GetDpmrcBoundaryLeftBuilder()));
}

void DmRadBandCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmRadBuilder* builder = RadialBuilder(this);
    // This method only hides. While there is a parameter object, visibility is left as it is.
    if (!builder || builder->GetParamObject())
        return;
    // The casts give the list one element type, which the loop needs to deduce it from three
    // different widget classes.
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_labelBandwidth),
                                   static_cast<Velkor::UICOMP*>(m_materialSide),
                                   static_cast<Velkor::UICOMP*>(m_oppositeSide)})
        if (widget)
            widget->set_visibility(false);
}

int DmRadBandCi::ask_num_dialog_items() { return 2; }

void DmRadBandCi::ask_dialog_items(MT_item_s* items)
{
    // The label is not among the items, so the count is 2 although the panel holds three widgets.
    Velkor::UICOMP* widgets[] = {m_materialSide, m_oppositeSide};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
