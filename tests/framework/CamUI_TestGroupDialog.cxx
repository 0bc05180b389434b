/*
 * Answers the base dialog's two item queries for a short range of item codes and hands other codes
 * to Cstd. The offset of a code from PanelItem is the parent type given to the panel factory, so
 * 602 asks for type 2. Both queries use one range test, which keeps the announced count equal to
 * the single panel placed.
 */
#include "framework/CamUI_TestGroupDialog.hxx"

#include "artisan/MillOperationBuilder.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

namespace {
bool IsPanel(int code) { return code >= TestGroupDialog::PanelItem && code <= TestGroupDialog::PanelItem + 4; }
} // namespace

int TestGroupDialog::GetComponentCount(int code) { return IsPanel(code) ? 1 : Cstd::GetComponentCount(code); }

void TestGroupDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!IsPanel(code)) {
        Cstd::GetComponents(code, itemIndex, components, count);
        return;
    }
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // This check is what makes the static_cast below valid; any other builder takes the overload
    // without one.
    bool mill = Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::MillOperationBuilder");
    ParentEditCi* panel =
        mill ? ParentEditCiFactory::Create(GetParamObject(), code - PanelItem,
                                           static_cast<Velkor::CamBuilder::MillOperationBuilder*>(builder))
             : ParentEditCiFactory::Create(GetParamObject(), code - PanelItem);
    char title[] = "";
    StoreComponent(panel, code, title);
    *components = static_cast<Velkor::UICOMP**>(SM_alloc(sizeof(Velkor::UICOMP*)));
    (*components)[0] = panel;
    *count = 1;
}

} // namespace Velkor::CamUI
