/*
 * Adapts the planar milling dialog to engraving. Item queries are tested against the single
 * placeholder code first and go on to PlanarMilling for other codes. The generation callback pairs
 * a local function with the parameter object, and the cutting sub-dialog is a fixed list of three
 * pages.
 */
#include "operations/CamUI_Engraving.hxx"

#include "framework/CamUI_MarkInitialized.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_PlanarFamily.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out an engraving builder.
constexpr int EngravingBuilderOperation = 7;

int GenerateEngraving(int, void*, void* operation)
{
    // The cast is unchecked, so the client data registered with this function has to be a PARAM
    // pointer, as the m_paramObject passed in GetGenerateCallback is.
    return UI_PME_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

} // namespace

void Engraving::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool Engraving::CreateBuilder() { return CreateBuilderFromCollection(EngravingBuilderOperation); }

int Engraving::GetComponentCount(int code)
{
    // Code -4711 is answered by this layer; a code such as 18 leaves layer.own false and is
    // counted by PlanarMilling. GetComponents has to make the same split, or count and components
    // would disagree.
    const LayerComponents layer = LayerComponents::Placeholder(code, NoComponentItem);
    return layer.own ? layer.Count() : PlanarMilling::GetComponentCount(code);
}

void Engraving::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, NoComponentItem), components, count))
        PlanarMilling::GetComponents(code, itemIndex, components, count);
}

// The milling layer's feeds dialog, past the planar layers. The milling
// layer itself opens it for the feeds button, so that one press opens it once.
int Engraving::FeedrateDialog() { return MillOperation::FeedrateDialog(); }

void* Engraving::GetGenerateCallback(GenerateCallback* out)
{
    return PlanarGenerateCallback(out, GenerateEngraving, m_paramObject);
}

int Engraving::CuttingDialog()
{
    static constexpr SubDialogText text{"Engraving Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PME_CUTTING"};
    PlanarSubDialogList items;
    items.Page("Strategy");
    items.Group("Cutting", {CutOrderItem});
    items.Group("##07Blank", {22});
    items.Group("Text Depth", {4176});
    items.EndPage();
    items.Page("Stock");
    items.Group("##59Stock", {FloorStockItem});
    items.Group("Tolerance", {18});
    items.EndPage();
    items.Page("More");
    items.Group("Lower Limit Plane", {4021});
    items.EndPage();
    return items.Run(*this, text);
}

} // namespace Velkor::CamUI
