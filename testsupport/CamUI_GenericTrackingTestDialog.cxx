/*
 * Makes a tracking point list once, on the dialog's parameter object, and answers for item 8119
 * with it; other item codes go to the Tool base.
 */
#include "testsupport/CamUI_GenericTrackingTestDialog.hxx"

#include "framework/CamUI_LayerComponents.hxx"
#include "tools/CamUI_GenericTrackpointList.hxx"

namespace Velkor::CamUI {

void GenericTrackingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    // A list that is already there is kept, so running init again doesn't make a second one.
    if (GetBuilder() && !GetTrackpointList())
        SetTrackpointList(GenericTrackpointListFactory::Create(m_paramObject));
    set_m_isInitialized(true);
}

int GenericTrackingTestDialog::GetComponentCount(int code)
{
    if (code == TrackpointsItem)
        return GetTrackpointList() ? 1 : 0;
    return Tool::GetComponentCount(code);
}

void GenericTrackingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != TrackpointsItem || !AnswerLayer(LayerComponents::Of({GetTrackpointList()}), components, count))
        Tool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
