/*
 * Lets the user switch feed rate adjustment on arcs and edit its two compensation factors. Init
 * finds the builder in its data, stores it on the panel and makes the enum and both factor fields
 * from it. A change in one of them leads to a fresh visibility pass from the builder's option,
 * then to a focus call that brings the picture in line with the choice.
 */
#include "cutting/CamUI_CircularFeedComp.hxx"

#include "artisan/MillCutParts.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void CircularFeedComp::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* CircularFeedComp::Builder() const { return CornerBuilderOf(*this); }

void CircularFeedComp::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const options[] = {"##113None", "On All Arcs"};
    set_m_circularFeedCompType(Velkor::UICOMP_enumFactory::Create("Adjust Feed Rate", 2, options));
    m_circularFeedCompType->set_value(builder->GetAdjustFeedRateOption());
    m_circularFeedCompType->set_parent_builder(builder, "adjust_feed_rate_option");
    set_m_minCompFactor(InheritableDoubleFactory::Create(const_cast<char*>("Min Compensation Factor"),
                                                         builder->GetMinCompFactorBuilder()));
    set_m_maxCompFactor(InheritableDoubleFactory::Create(const_cast<char*>("Max Compensation Factor"),
                                                         builder->GetMaxCompFactorBuilder()));
    UpdateVisibility();
}

void CircularFeedComp::UpdateVisibility()
{
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    if (!builder || !m_circularFeedCompType)
        return;
    // Option 0 hides both factor fields and option 1 shows them. The builder must already hold the
    // new choice when this runs.
    const bool adjusted = builder->GetAdjustFeedRateOption() != 0;
    m_minCompFactor->set_visibility(adjusted);
    m_maxCompFactor->set_visibility(adjusted);
}

Velkor::OM::UpdateResult CircularFeedComp::update()
{
    Velkor::UICOMP* changed = LastChangedCornerWidget({m_circularFeedCompType, m_minCompFactor, m_maxCompFactor});
    if (!changed)
        return Velkor::OM::UpdateNotHandled;
    UpdateVisibility();
    // Sending the changed widget through the focus handler picks the picture again: after a switch
    // from 0 to 1, the "off" picture gives way to the "on" one.
    keyboard_focus_notify(changed, true);
    return Velkor::OM::UpdateHandled;
}

void CircularFeedComp::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    const int option = m_circularFeedCompType ? m_circularFeedCompType->ask_value() : -1;
    const char* choicePicture = option == 0   ? "corner_control_cir_feed_comp_off"
                                : option == 1 ? "corner_control_cir_feed_comp_on"
                                              : nullptr;
    // The shared helper skips an entry with a null widget, so an option other than 0 or 1 leaves
    // the active image as it is, while the parent is still notified.
    NotifyCornerPanelFocus(*this, child, gained,
                           {{choicePicture ? m_circularFeedCompType : nullptr, choicePicture},
                            {m_minCompFactor, "corner_control_min_comp_factor"},
                            {m_maxCompFactor, "corner_control_max_comp_factor"}});
}

} // namespace Velkor::CamUI
