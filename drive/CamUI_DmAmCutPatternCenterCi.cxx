/*
 * Builds two widgets for area milling, a choice and a point, and ties both to the builder.
 * Creation copies the builder's setting into the choice, keeps it as the value at creation, and
 * then makes the point. Later a change of the choice reaches update, which works out visibility
 * again and moves the focus to the point when the user has to supply one.
 */
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmAmCutPatternCenterCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder)
{
    InitCreateOnCompBuilder(this, builder);
}

void DmAmCutPatternCenterCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    if (!builder)
        return;
    const char* const choices[] = {"Automatic", "Specify"};
    set_m_amPatternCenter(Velkor::UICOMP_enumFactory::Create("Pattern Center", 2, choices));
    // The builder holds a flag and the widget an index: true becomes 0 and false becomes 1, in the
    // order of the two labels above.
    const int choice = builder->GetAutomaticPatternCenter() ? PatternCenterAutomatic : PatternCenterSpecify;
    m_amPatternCenter->set_value(choice);
    m_amPatternCenter->set_parent_builder(builder, "am_auto_pat_center");
    set_m_amPatternCenterOld(choice);
    CreateCenterPointComp();
}

void DmAmCutPatternCenterCi::CreateCenterPointComp()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // Without active area milling the builder is not asked for a point, and the widget starts from
    // tag 0.
    const Velkor::OM::tag_t point = ActiveAreaMilling(builder) ? builder->GetPatternCenterPoint() : 0;
    set_m_centerPoint(Velkor::UICOMP_pointFactory::Create("Pattern Center Point", point, 2, false));
    m_centerPoint->set_parent_builder(builder, "pattern_center_point");
    m_centerPoint->set_scope(3);
    m_centerPoint->SetAllowApparentIntersection(true);
}

void DmAmCutPatternCenterCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // One test covers both widgets, since implement_init creates the point right after the choice.
    if (!builder || !m_amPatternCenter)
        return;
    const bool centred = ActiveAreaMilling(builder) && CutPatternIn(builder->GetCutPattern(), 11, 19);
    m_amPatternCenter->set_visibility(centred);
    // The point needs a centred pattern and a specified centre: pattern 12 with the automatic flag
    // set shows the choice but hides the point, and pattern 4 hides both.
    m_centerPoint->set_visibility(centred && !builder->GetAutomaticPatternCenter());
}

Velkor::OM::UpdateResult DmAmCutPatternCenterCi::update()
{
    if (!m_amPatternCenter || !m_amPatternCenter->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The focus moves only after the visibility has been set, so that the point is already shown
    // when it gets the focus.
    if (m_amPatternCenter->ask_value() == PatternCenterSpecify)
        UIFW_ask_uifw()->SetFocus(m_centerPoint);
    return Velkor::OM::UpdateHandled;
}

int DmAmCutPatternCenterCi::ask_num_dialog_items() { return 2; }

void DmAmCutPatternCenterCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_amPatternCenter, m_centerPoint};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
