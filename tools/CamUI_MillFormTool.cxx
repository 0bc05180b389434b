/*
 * Offers one item of its own, the list of sections under code 8116, and leaves other codes to
 * MillingTool. CreateBuilder asks the shared CreateToolBuilder for builder kind 46, and
 * implement_init binds the list to the section builder it finds there.
 */
#include "tools/CamUI_MillFormTool.hxx"

#include "artisan/MillToolBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"
#include "tools/CamUI_UdtSectionList.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int MillFormToolBuilderOperation = 46;
constexpr int SectionsItem = 8116;
} // namespace

bool MillFormTool::CreateBuilder() { return CreateToolBuilder(MillFormToolBuilderOperation); }

void MillFormTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BUILDER* made = GetBuilder();
    // A builder of another class ends the set-up before SetInitialized is reached. The check is
    // also what makes the static_cast below valid.
    if (!IsA(made, Velkor::CamBuilder::MillFormToolBuilderClassId))
        return;
    if (GetPixmap())
        GetPixmap()->set_image("mill_user_defined_schema.bmp");
    set_m_udtSection(UdtSectionListFactory::Create(static_cast<Velkor::CamBuilder::MillFormToolBuilder*>(made)->GetUdtSectionBuilder()));
    SetInitialized(true);
}

int MillFormTool::GetComponentCount(int code)
{
    // Built anew for each question, so the answer follows the current m_udtSection pointer.
    const ItemPlacement own[] = {{SectionsItem, m_udtSection}};
    const LayerComponents layer = Placed(own, code);
    return layer.own ? layer.Count() : MillingTool::GetComponentCount(code);
}

void MillFormTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    const ItemPlacement own[] = {{SectionsItem, m_udtSection}};
    if (!AnswerLayer(Placed(own, code), components, count))
        MillingTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
