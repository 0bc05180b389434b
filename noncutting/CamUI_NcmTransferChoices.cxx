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
    if (table.cutPlane >= 0)
        type->set_option_visibility(table.cutPlane, builder && builder->OffersCutPlane());
    type->set_value(TransferChoiceOfCode(table, code));
    type->set_cue(label);
    return type;
}

int TransferChoiceOfCode(const NcmTransferTable& table, int code)
{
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

void WriteTransferType(Velkor::CamBuilder::NcmPlanarBuilder* builder, int operation, const NcmTransferTable& table,
                       const Velkor::UICOMP_enum* type)
{
    const int choice = type ? type->ask_value() : -1;
    if (!builder || !IsTransferChoice(table, choice))
        return;
    Journalled("CAM.NcmPlanarBuilder")
        ->Call(operation, {OM_ask_object_tag(builder), table.choices[static_cast<std::size_t>(choice)].code});
}

} // namespace Velkor::CamUI
