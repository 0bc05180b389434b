/*
 * Offers the rough turning strategies as one pictured enum and takes a new pick to the builder
 * through WriteTurnStrategy. Initialisation copies the builder's value into the enum, and update
 * later compares the two and writes when they differ. Both sides use the same numbers, so nothing
 * is converted on the way.
 */
#include "cutting/CamUI_TurnRoughCutMethod.hxx"

#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_TurnStrategyWrite.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int RoughStrategyChoices = 10;

// The choice is the builder value.
constexpr const char* RoughStrategyLabels[RoughStrategyChoices] = {
    "Linear Zig",  "Linear Zig Zag",  "Ramping Zig",      "Ramping Zig Zag", "Contour Zig",
    "Contour Zig Zag", "Plunge Zig", "Plunge Zig Zag", "Plunge Alternate", "Plunge Castling",
};
// Runs parallel to the labels: index 6 is "Plunge Zig" in both. A new strategy needs an entry at
// the same index in each table and a higher count.
constexpr const char* RoughStrategyBitmaps[RoughStrategyChoices] = {
    "turn_rough_type_linear_z",  "turn_rough_type_linear_zz",  "turn_rough_type_ramping_z",
    "turn_rough_type_ramping_zz", "turn_rough_type_contour_z", "turn_rough_type_contour_zz",
    "turn_rough_type_plunge_z",  "turn_rough_type_plunge_zz",  "turn_rough_type_plunge_alt",
    "turn_rough_type_plunge_cast",
};

Velkor::CamBuilder::TurnRoughCutMethodBuilder* RoughStrategyBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughCutMethodBuilder>(
        builder, Velkor::CamBuilder::TurnRoughCutMethodBuilderClassId);
}

} // namespace

void TurnRoughCutMethod::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnRoughCutMethodBuilder* builder = RoughStrategyBuilderOf(m_compBuilder);
    // A repeated call keeps the widget already made, and with it the choice it shows.
    if (!builder || m_cutStrategy)
        return;
    set_m_cutStrategy(Velkor::UICOMP_enumFactory::Create("Strategy", RoughStrategyChoices, RoughStrategyLabels));
    m_cutStrategy->set_value(builder->GetValue());
    m_cutStrategy->set_bitmaps(RoughStrategyChoices, RoughStrategyBitmaps);
    m_cutStrategy->SetHQBitmap(false);
}

Velkor::OM::UpdateResult TurnRoughCutMethod::update()
{
    Velkor::CamBuilder::TurnRoughCutMethodBuilder* builder = RoughStrategyBuilderOf(m_compBuilder);
    if (!builder || !m_cutStrategy || m_cutStrategy->ask_event() == 0)
        return Velkor::OM::UpdateNotHandled;
    const int held = builder->GetValue();
    const int chosen = m_cutStrategy->ask_value();
    // With 0 held, picking 6 writes 6, while picking 0 again writes nothing and counts as not
    // handled. A failed write is not handled either.
    if (chosen != held && WriteTurnStrategy("CAM.CutStrategy", builder, chosen, m_cutStrategy, held))
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
