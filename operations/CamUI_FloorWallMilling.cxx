/*
 * Adds one wall blank thickness field to the floor milling dialog and leaves everything else to
 * the floor milling base. The builder must exist before initialization, because the field is
 * created around the thickness object that the builder holds. Component queries, visibility and
 * image requests are answered here when they concern that field and are passed down otherwise,
 * while events go through both layers. A change handled in either layer ends by marking the
 * builder's parameters as changed.
 */
#include "operations/CamUI_FloorWallMilling.hxx"

#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int FloorWallMillingBuilderOperation = 31;
constexpr int WallBlankThicknessError = 3779752;
} // namespace

Velkor::CamBuilder::FloorWallMillingBuilder* FloorWallMilling::GetFloorWallMillingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::FloorWallMillingBuilder>(GetBuilder(),
                                                                 Velkor::CamBuilder::FloorWallMillingBuilderClassId);
}

bool FloorWallMilling::CreateBuilder() { return CreateBuilderFromCollection(FloorWallMillingBuilderOperation); }

// The wall blank thickness starts hidden, and no rule of these dialogs shows
// it: a script or a caller shows it through its item.
void FloorWallMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::FloorWallMillingBuilder* builder = GetFloorWallMillingBuilder();
    // Without a builder of this class the field stays null and the dialog is not marked
    // initialized here, so the visibility, image and update code tests the field before using it.
    if (!builder)
        return;
    InheritableDouble* thickness =
        InheritableDoubleFactory::Create(const_cast<char*>("Wall Blank Thickness"), builder->GetWallBlankThickness());
    thickness->set_visibility(false);
    set_m_wallBlankThickness(thickness);
    SetInitialized(true);
}

LayerComponents FloorWallMilling::WallComponents(int code) const
{
    return code == WallBlankThicknessItem ? LayerComponents::Of({m_wallBlankThickness}) : LayerComponents{};
}

int FloorWallMilling::GetComponentCount(int code)
{
    const LayerComponents layer = WallComponents(code);
    // Item 57 is answered here; for any other code the default layer is not marked as own and the
    // base gives the count.
    return layer.own ? layer.Count() : FloorMilling::GetComponentCount(code);
}

void FloorWallMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(WallComponents(code), components, count))
        FloorMilling::GetComponents(code, itemIndex, components, count);
}

void FloorWallMilling::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    if (code != WallBlankThicknessItem) {
        FloorMilling::UpdateItemSensitivity(code, hide);
        return;
    }
    if (m_wallBlankThickness)
        m_wallBlankThickness->set_visibility(!hide);
}

const char* FloorWallMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test keeps a null child from matching a field that was never created.
    if (m_wallBlankThickness && child == m_wallBlankThickness)
        return "cd_wall_blank_thickness_fm";
    return FloorMilling::AskImageForActiveChild(child);
}

int FloorWallMilling::CuttingDialog() { return RunCuttingDialog("FloorWallMilling Cutting dialog pool", true); }

// A change the dialog handled is one the preview must show.
Velkor::OM::UpdateResult FloorWallMilling::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    Velkor::CamBuilder::FloorWallMillingBuilder* builder = GetFloorWallMillingBuilder();
    if (m_wallBlankThickness && m_wallBlankThickness->ask_event()) {
        UpdateImage(m_wallBlankThickness);
        // A thickness fault is only reported: the entered value stays in place and the event still
        // counts as handled.
        if (builder && builder->CheckThicknessFault(builder->GetWallBlankThickness()))
            UIFW_ask_uifw()->ShowError(ERROR_decode(WallBlankThicknessError));
        result = Velkor::OM::UpdateHandled;
    }
    const Velkor::OM::UpdateResult base = FloorMilling::update();
    // The base runs even after a thickness event, and its "not handled" must not erase the result
    // from above: handled here and not handled there stays handled. Any other base result wins.
    if (base != Velkor::OM::UpdateNotHandled)
        result = base;
    if (result == Velkor::OM::UpdateHandled && builder)
        builder->SetParameterChanged(true);
    return result;
}

} // namespace Velkor::CamUI
