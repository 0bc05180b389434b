/*
 * Sets up a milling tool dialog with a picture and a diameter field, then answers component
 * queries for that field's item code. Initialisation stops before SetInitialized when the builder
 * is of another class or the parameter object is missing.
 */
#include "tools/CamUI_ToolTestDialog.hxx"

#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void ToolTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // This class check must come first, because the static_cast below does no check of its own.
    if (!IsA(builder, "Velkor::CamBuilder::MillingToolBuilder") || !m_paramObject)
        return;
    if (Velkor::UICOMP_label* picture = GetPixmap())
        picture->set_image("millingtool");
    if (IsItemPresent(DiameterItem))
        set_m_tlDiameter(InheritableDoubleFactory::Create(
            const_cast<char*>(nat110("(D) Diameter")),
            static_cast<Velkor::CamBuilder::MillingToolBuilder*>(builder)->GetTLDiameterBuilder()));
    SetInitialized(true);
}

int ToolTestDialog::GetComponentCount(int code)
{
    // Codes other than 8003 belong to the base and are passed on, here and in GetComponents alike.
    if (code != DiameterItem)
        return Tool::GetComponentCount(code);
    return m_tlDiameter ? 1 : 0;
}

void ToolTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != DiameterItem) {
        Tool::GetComponents(code, itemIndex, components, count);
        return;
    }
    Velkor::UICOMP* found[] = {m_tlDiameter};
    AnswerComponents(found, 1, components, count);
}

} // namespace Velkor::CamUI
