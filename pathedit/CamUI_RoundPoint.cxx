/*
 * Shows a builder's rounding as one menu and writes a new choice back through the journal. The
 * menu index doubles as the stored decimals value, with index 0 standing for rounding off, so the
 * order of the choices must not change. The same read of the builder fills the menu at creation
 * and restores it in update.
 */
#include "pathedit/CamUI_RoundPoint.hxx"

#include <iterator>

#include "artisan/RoundPointBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {

// The stored decimals value is the index of the choice.
constexpr const char* RoundingChoices[] = {"None", "1000", "100", "10", "1", ".1", ".01", ".001", ".0001", ".00001",
                                           ".000001", ".0000001"};
// Taken from the array, so the menu length and the range check below follow any added choice.
constexpr int RoundingChoiceCount = static_cast<int>(std::size(RoundingChoices));
// "CAM.RoundPointBuilder": rounding on or off, and the decimals (builder tag, value).
constexpr int set_rounding = 2;
constexpr int set_decimals = 4;

// Rounding off, a null builder and a value outside the list all show "None": 5 selects ".1", while
// 12 lies past the last index, 11, and gives 0.
int HeldRoundingChoice(Velkor::CamBuilder::RoundPointBuilder* builder)
{
    const int decimals = builder && builder->GetRounding() ? builder->GetDecimals() : 0;
    return decimals >= 0 && decimals < RoundingChoiceCount ? decimals : 0;
}

} // namespace

void RoundPoint::InitCreate(Velkor::CamBuilder::RoundPointBuilder* builder)
{
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    set_m_builder(builder);
    Velkor::UICOMP_enum* menu = Velkor::UICOMP_enumFactory::Create("Rounding", RoundingChoiceCount, RoundingChoices);
    menu->set_value(HeldRoundingChoice(builder));
    set_m_decimals(menu);
    post_init();
}

// "None" switches rounding off and keeps the stored decimals.
Velkor::OM::UpdateResult RoundPoint::update()
{
    if (!m_decimals || !m_decimals->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (!m_builder)
        return Velkor::OM::UpdateHandled;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(m_builder);
    const int index = m_decimals->ask_value();
    Velkor::JAM::Interface* journal = Journalled("CAM.RoundPointBuilder");
    WrittenOrShowingHeld(
        this,
        [&] {
            // Rounding is switched first, and the decimals are sent only if that was accepted and
            // the choice is not "None". Choosing ".01" calls with true and then with 6.
            const int refused = journal->Call(set_rounding, {tag, index > 0});
            return refused || index == 0 ? refused : journal->Call(set_decimals, {tag, index});
        },
        [this] { m_decimals->set_value(HeldRoundingChoice(m_builder)); });
    return Velkor::OM::UpdateHandled;
}

int RoundPoint::ask_num_dialog_items() { return m_decimals ? OneDialogItem() : 0; }

// Writes an item under the same test that ask_num_dialog_items uses, so the count and the filled
// slots agree.
void RoundPoint::ask_dialog_items(MT_item_s* items)
{
    if (m_decimals)
        FillSingleChildItem(items, m_decimals);
}

} // namespace Velkor::CamUI
