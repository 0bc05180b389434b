/*
 * Turns a table of transfer choices into an option widget and takes the user's pick back to the
 * planar builder. A choice is a position in the table, while the builder holds a code, so
 * TransferChoiceOfCode translates for display and TakeTransferType reads the code from the picked
 * row when it writes. The same row also decides whether the distance shows and which picture key
 * applies.
 */
#include "noncutting/CamUI_NcmTransferChoices.hxx"

#include <vector>

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamUI {

namespace {

bool IsTransferChoice(const NcmTransferTable& table, int choice)
{
    return choice >= 0 && choice < static_cast<int>(table.choices.size());
}

} // namespace

Velkor::UICOMP_enum* MakeTransferTypeChoice(const char* label, const NcmTransferTable& table, int code,
                                            const Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    std::vector<const char*> labels;
    for (const NcmTransferChoice& choice : table.choices)
        labels.push_back(choice.label);
    Velkor::UICOMP_enum* type =
        Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(labels.size()), labels.data());
    // A negative cutPlane means the table has no such option. Where it has one, it is hidden if
    // there is no builder or the builder does not offer it.
    if (table.cutPlane >= 0)
        type->set_option_visibility(table.cutPlane, builder && builder->OffersCutPlane());
    type->set_value(TransferChoiceOfCode(table, code));
    type->set_cue(label);
    return type;
}

int TransferChoiceOfCode(const NcmTransferTable& table, int code)
{
    // The first row with the code wins. With codes 4, 7 and 9, code 9 gives position 2, and code 5
    // gives the table's fallback.
    for (std::size_t choice = 0; choice < table.choices.size(); ++choice)
        if (table.choices[choice].code == code)
            return static_cast<int>(choice);
    return table.fallback;
}

bool TransferNeedsDistance(const NcmTransferTable& table, int choice)
{
    return IsTransferChoice(table, choice) && table.choices[static_cast<std::size_t>(choice)].needsDistance;
}

const char* TransferKey(const NcmTransferTable& table, int choice)
{
    const char* key = IsTransferChoice(table, choice) ? table.choices[static_cast<std::size_t>(choice)].key
                                                       : table.otherKey;
    return key ? key : NcmNoPicture;
}

void ShowTransferDistance(const NcmTransferTable& table, const Velkor::UICOMP_enum* type, Velkor::UICOMP* distance)
{
    if (type && distance)
        distance->set_visibility(TransferNeedsDistance(table, type->ask_value()));
}

const char* TransferWidgetKey(const NcmTransferTable& table, const Velkor::UICOMP_enum* type,
                              const Velkor::UICOMP* distance, const Velkor::OM::Object* child,
                              const char* distanceKey)
{
    // Tested first because a null child would equal a missing type, which the next step
    // dereferences.
    if (!child)
        return nullptr;
    if (child == type)
        return TransferKey(table, type->ask_value());
    return child == distance ? distanceKey : nullptr;
}

bool TakeTransferType(NcmComp* panel, const NcmTransferTable& table, Velkor::UICOMP_enum* type, int operation,
                      HeldTransferType held)
{
    if (!type || !type->ask_event())
        return false;
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(panel);
    const int choice = type->ask_value();
    if (operation != BoundTransferType && builder && IsTransferChoice(table, choice)) {
        auto write = [&] {
            return Journalled("CAM.NcmPlanarBuilder")
                ->Call(operation, {OM_ask_object_tag(builder), table.choices[static_cast<std::size_t>(choice)].code});
        };
        // The held code is read before ShowHeldChoice is entered, and so before that function can
        // run write; the choice passed is the one from before the pick.
        if (held)
            ShowHeldChoice(panel, write, type, TransferChoiceOfCode(table, (builder->*held)()));
        else
            RefusedAndReported(panel, write());
    }
    // These follow the write so that they work from the value the widget has after it. The result
    // is true even when the write was refused.
    panel->UpdateVisibility();
    panel->keyboard_focus_notify(type, true);
    return true;
}

} // namespace Velkor::CamUI
