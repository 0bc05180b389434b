/*
 * Builds the five cut band fields on a builder and shows those that fit the chosen band type.
 * InitCreate makes and binds the fields, initialises the dialog and then calls SetCompSensitivity,
 * which update calls again when the band type fires. The distances depend on the band type and on
 * the flag kept by SetOffsetCompsAvailable, the numbers on the band type alone.
 */
#include "drive/CamUI_CutBand.hxx"

#include "artisan/BladeBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Param.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

void CutBand::InitCreate(Velkor::CamBuilder::CutBand* builder)
{
    // Returning here leaves the fields unmade, which is why the other methods test them for null.
    if (!builder || !builder->GetParamObject())
        return;
    const char* const bands[] = {"Offsets", "Stepovers"};
    set_m_cutBand(Velkor::UICOMP_enumFactory::Create("Cut Band", 2, bands));
    m_cutBand->set_value(builder->GetType());
    m_cutBand->set_parent_builder(builder, "type");
    set_m_regionBandBotDist(
        InheritableDoubleFactory::Create(const_cast<char*>("Distance on Hub"), builder->GetRegionBandBotDist()));
    set_m_regionBandTopDist(
        InheritableDoubleFactory::Create(const_cast<char*>("Distance on Blade"), builder->GetRegionBandTopDist()));
    set_m_regionBandBotNum(Velkor::UICOMP_integerFactory::Create("Number on Hub", builder->GetRegionBandBotNum()));
    m_regionBandBotNum->set_parent_builder(builder, "region_band_bottom_number");
    set_m_regionBandTopNum(Velkor::UICOMP_integerFactory::Create("Number on Blade", builder->GetRegionBandTopNum()));
    m_regionBandTopNum->set_parent_builder(builder, "region_band_top_number");
    init(builder->GetParamObject());
    post_init();
    SetCompSensitivity();
}

void CutBand::SetCompSensitivity()
{
    if (!m_cutBand)
        return;
    const bool offsets = m_cutBand->ask_value() == Offsets;
    // Distances need both conditions. With "Offsets" chosen and the flag false, neither pair is
    // visible, because the numbers show only for "Stepovers".
    const bool distances = offsets && m_isOffsetCompsAvailable;
    for (Velkor::UICOMP* distance : {static_cast<Velkor::UICOMP*>(m_regionBandBotDist),
                                     static_cast<Velkor::UICOMP*>(m_regionBandTopDist)})
        if (distance)
            distance->set_visibility(distances);
    for (Velkor::UICOMP* number : {static_cast<Velkor::UICOMP*>(m_regionBandBotNum),
                                   static_cast<Velkor::UICOMP*>(m_regionBandTopNum)})
        if (number)
            number->set_visibility(!offsets);
}

void CutBand::SetOffsetCompsAvailable(bool available)
{
    for (Velkor::UICOMP* distance : {static_cast<Velkor::UICOMP*>(m_regionBandBotDist),
                                     static_cast<Velkor::UICOMP*>(m_regionBandTopDist)})
        if (distance)
            distance->set_visibility(available);
    set_m_isOffsetCompsAvailable(available);
}

// Before the field exists the answer is Offsets.
int CutBand::GetCutBandType() { return m_cutBand ? m_cutBand->ask_value() : Offsets; }

Velkor::OM::UpdateResult CutBand::update()
{
    if (m_cutBand && m_cutBand->ask_event()) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    // The numbers change no visibility, so their events are only reported as handled. Events of
    // the two distance fields are not tested here.
    if ((m_regionBandBotNum && m_regionBandBotNum->ask_event()) ||
        (m_regionBandTopNum && m_regionBandTopNum->ask_event()))
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

int CutBand::ask_num_dialog_items() { return 5; }

void CutBand::ask_dialog_items(MT_item_s* items)
{
    // The order here is the order of the dialog items, and the length must match
    // ask_num_dialog_items.
    Velkor::UICOMP* widgets[] = {m_cutBand, m_regionBandBotDist, m_regionBandTopDist, m_regionBandBotNum,
                                 m_regionBandTopNum};
    FillChildItems(items, widgets, 5);
}

} // namespace Velkor::CamUI
