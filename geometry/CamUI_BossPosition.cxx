/*
 * Adapts the base position row to a boss: the depth field is titled "Height" and filled from the
 * boss set, and three further fields stay hidden.
 */
#include "geometry/CamUI_BossPosition.hxx"

#include "artisan/HoleBoss.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PositionLockDouble.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void BossPosition::UpdateVisibility()
{
    // The base runs first, so whatever visibility it gives these fields, the hiding below has the
    // last word.
    BasePosition::UpdateVisibility();
    if (m_diameterValue)
        m_diameterValue->set_visibility(false);
    if (m_depthValue)
        m_depthValue->set_visibility(false);
    if (m_depthLimit)
        m_depthLimit->set_visibility(false);
}

void BossPosition::set_default_configuration()
{
    BasePosition::set_default_configuration();
    if (!m_depth)
        return;
    m_depth->SetLabel(nat110("Height"));
    // For a builder of another class the value left by the base configuration stays.
    if (m_compBuilder && IsA(m_compBuilder, Velkor::CamBuilder::BossSetClassId))
        m_depth->SetValue(m_compBuilder->GetHeight());
}

Velkor::OM::UpdateResult BossPosition::update() { return BasePosition::update(); }

} // namespace Velkor::CamUI
