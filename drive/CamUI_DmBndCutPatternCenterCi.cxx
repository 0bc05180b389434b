/*
 * Lets the user leave the centre of a cut pattern automatic or specify a point for it. Both
 * widgets are created together and bound to the boundary builder, and their visibility is worked
 * out from the builder's pattern, drive method and automatic flag. A change of the choice
 * recomputes visibility first and then moves focus to the point if one is to be specified.
 */
#include "drive/CamUI_DmBndCutPatternCenterCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmBndCutPatternCenterCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndCutPatternCenterCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    const char* const choices[] = {"Automatic", "Specify"};
    set_m_cutPatternCenter(Velkor::UICOMP_enumFactory::Create("Pattern Center", 2, choices));
    // The builder holds a flag while the enum holds a choice, so the flag is translated here for
    // the first display.
    m_cutPatternCenter->set_value(builder->GetAutomaticPatternCenter() ? PatternCenterAutomatic : PatternCenterSpecify);
    m_cutPatternCenter->set_parent_builder(builder, "cut_pattern_center");
    CreateCenterPointComp();
}

void DmBndCutPatternCenterCi::CreateCenterPointComp()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    // The builder's point is read only while boundary driving is active; otherwise the widget
    // starts with tag 0, meaning no point.
    const Velkor::OM::tag_t point = ActiveBoundary(builder) ? builder->GetPatternCenterPoint() : 0;
    set_m_centerPoint(Velkor::UICOMP_pointFactory::Create("Pattern Center Point", point, 2, false));
    m_centerPoint->set_parent_builder(builder, "pattern_center_point");
    m_centerPoint->set_scope(3);
    m_centerPoint->SetAllowApparentIntersection(true);
}

// Eight patterns run about a centre here, where area milling has nine.
void DmBndCutPatternCenterCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_cutPatternCenter)
        return;
    // With a drive-method object, pattern 12 shows the choice, and the point too if the automatic
    // flag is off. Pattern 19 or a missing object hides both.
    const bool centred = DriveMethodObject(builder->GetParamObject()) && CutPatternIn(builder->GetCutPattern(), 11, 18);
    m_cutPatternCenter->set_visibility(centred);
    m_centerPoint->set_visibility(centred && !builder->GetAutomaticPatternCenter());
}

Velkor::OM::UpdateResult DmBndCutPatternCenterCi::update()
{
    if (!m_cutPatternCenter || !m_cutPatternCenter->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // Runs before the focus change so that the point is already visible when it receives focus.
    SetCompSensitivity();
    if (m_cutPatternCenter->ask_value() == PatternCenterSpecify)
        UIFW_ask_uifw()->SetFocus(m_centerPoint);
    return Velkor::OM::UpdateHandled;
}

int DmBndCutPatternCenterCi::ask_num_dialog_items() { return 2; }

void DmBndCutPatternCenterCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* widgets[] = {m_cutPatternCenter, m_centerPoint};
    FillChildItems(items, widgets, 2);
}

} // namespace Velkor::CamUI
