#include "framework/CamUI_ErrorReport.hxx"

#include "frameset/UICOMP.hxx"
#include "frameset/Uifw.hxx"

namespace Velkor::CamUI {

Velkor::UICOMP* DialogOf(const Velkor::UICOMP* component)
{
    // The walk changes nothing; the host takes the dialog as it takes any component.
    Velkor::UICOMP* dialog = const_cast<Velkor::UICOMP*>(component);
    for (Velkor::UICOMP* holder = dialog; holder; holder = holder->ask_parent())
        dialog = holder;
    return dialog;
}

void ReportOnBlock(Velkor::UICOMP* block, int code, const char* text, int flag)
{
    UIFW_ask_uifw()->error(block, code, text, flag);
}

void ReportOnDialog(const Velkor::UICOMP* component, int code, const char* text, int flag)
{
    ReportOnBlock(DialogOf(component), code, text, flag);
}

} // namespace Velkor::CamUI
