/*
 * Runs a toggle and a point field as one panel, in which the toggle decides whether the point can
 * be picked and a pick goes straight to the builder. The same class also serves as a wrapper:
 * InitInner then makes a second panel that owns the widgets, and the wrapper reports only that one
 * as its dialog item.
 */
#include "noncutting/CamUI_AvoidCi.hxx"

#include "artisan/AvoidCiBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void AvoidCi::InitCreate(const char* label, Velkor::CamBuilder::AvoidCiBuilder* builder)
{
    set_m_builder(builder);
    set_m_toggle(Velkor::UICOMP_toggleFactory::Create(label ? label : "Point", false));
    // Tag 0, no point, is the start value when there is no builder.
    const Velkor::OM::tag_t point = builder ? builder->GetPointTag() : 0;
    set_m_point(Velkor::UICOMP_pointFactory::Create("Select", point, 2, false));
    m_point->set_sensitivity(false);
    post_init();
}

void AvoidCi::SetAttachments()
{
    if (m_toggle)
        m_toggle->ask_dialog_layout().set_left_attachment(nullptr);
    if (m_point) {
        Velkor::UIFW_dialog_layout& layout = m_point->ask_dialog_layout();
        layout.set_top_attachment(nullptr);
        layout.set_right_attachment(nullptr);
    }
}

Velkor::OM::UpdateResult AvoidCi::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (ReportsAnyEvent(m_toggle)) {
        // Only the sensitivity follows the toggle. Switching it off leaves the point held by the
        // builder unchanged.
        if (m_point)
            m_point->set_sensitivity(m_toggle->ask_value());
        result = Velkor::OM::UpdateHandled;
    }
    if (ReportsAnyEvent(m_point)) {
        // Without a builder there is nowhere to keep the pick.
        if (m_builder)
            m_builder->SetPointTag(m_point->ask_point_tag());
        result = Velkor::OM::UpdateHandled;
    }
    return result;
}

int AvoidCi::ask_num_dialog_items() { return CountMadeWidgets({m_toggle, m_point}); }

void AvoidCi::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_toggle, m_point});
    SetAttachments();
}

void AvoidCi::InitInner(const char* label, Velkor::CamBuilder::AvoidCiBuilder* builder)
{
    // The wrapper's own toggle, point and builder are not set here, so its GetToggle and GetPoint
    // do not reach the inner widgets; go through GetAvoidCi for those.
    set_m_avoidCi(AvoidCiFactory::Create(label, builder));
    post_init();
}

int AvoidCi::AskInnerItemCount() const { return CountMadeWidgets({m_avoidCi}); }

void AvoidCi::AskInnerItems(MT_item_s* items) { FillMadeWidgetItems(items, {m_avoidCi}); }

} // namespace Velkor::CamUI
