#include "legacy/CamUI_NCFeatureGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"

namespace Velkor::CamUI {

void NCFeatureGeom::implement_init(Velkor::OM::MethodicObject*)
{
    if (GetBuilder() && m_paramObject)
        SetInitialized(true);
}

int NCFeatureGeom::GetComponentCount(int code)
{
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void NCFeatureGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool NCFeatureGeom::CreateBuilderThrough(BuilderCall call)
{
    Velkor::OM::tag_t builderTag = 0;
    const int answer =
        call(OM_ask_object_tag(SETUP_ask_current_setup()), OM_ask_object_tag(m_paramObject), &builderTag);
    return AdoptMadeBuilder(*this, answer, builderTag, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
