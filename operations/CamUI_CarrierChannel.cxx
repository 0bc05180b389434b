/*
 * Creates, shows and writes the channel choice. The widget works with an index while the builder
 * is given the label text, so WriteCarrierChannel looks the label up in the widget's own options
 * before the journalled call.
 */
#include "operations/CamUI_CarrierChannel.hxx"

#include <string>

#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

Velkor::UICOMP_enum* CreateCarrierChannelChoice(const std::vector<const char*>& names, int current)
{
    Velkor::UICOMP_enum* choice =
        Velkor::UICOMP_enumFactory::Create(nat110("Channel"), static_cast<int>(names.size()), names.data());
    ShowCarrierChannel(choice, current);
    choice->SetTranslated(false);
    return choice;
}

void ShowCarrierChannel(Velkor::UICOMP_enum* choice, int current)
{
    // With three options, 2 shows the third, while -1 or 3 falls back to index 0.
    choice->set_value(current >= 0 && current < static_cast<int>(choice->ask_choices().size()) ? current : 0);
}

void WriteCarrierChannel(const char* interface, int operation, Velkor::OM::tag_t builder, Velkor::UICOMP_enum* choice,
                         const std::function<int()>& held)
{
    const std::vector<std::string>& labels = choice->ask_choices();
    const int chosen = choice->ask_value();
    // An index outside the options has no label to send, so the builder is left untouched.
    if (chosen < 0 || chosen >= static_cast<int>(labels.size()))
        return;
    WrittenOrShowingHeld(
        choice,
        [&] {
            return Journalled(interface)->Call(operation, {builder, labels[static_cast<std::size_t>(chosen)].c_str()});
        },
        [&] { ShowCarrierChannel(choice, held()); });
}

} // namespace Velkor::CamUI
