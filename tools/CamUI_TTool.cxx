/*
 * Sets up the T-cutter on top of the milling tool, adding its own builder operation and picture.
 * GetComponentCount and GetComponents test the same placeholder id, so the count and the contents
 * agree, and other ids go to MillingTool.
 */
#include "tools/CamUI_TTool.hxx"

#include "artisan/ToolBuilders.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int TToolBuilderOperation = 47;
constexpr int NoOwnItem = -4711;
} // namespace

bool TTool::CreateBuilder() { return CreateToolBuilder(TToolBuilderOperation); }

void TTool::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a milling tool builder the tool is not marked as initialized here.
    if (!GetMillingToolBuilder())
        return;
    if (GetPixmap())
        GetPixmap()->set_image("tcutter_diagram");
    SetInitialized(true);
}

int TTool::GetComponentCount(int code)
{
    const LayerComponents layer = LayerComponents::Placeholder(code, NoOwnItem);
    return layer.own ? layer.Count() : MillingTool::GetComponentCount(code);
}

void TTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, NoOwnItem), components, count))
        MillingTool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
