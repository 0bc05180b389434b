/*
 * Shows one probe tracking row at item 8118. Init looks up the parameter object's first tracking
 * point and builds the row on it, and the two component queries answer from that row or defer to
 * Tool.
 */
#include "testsupport/CamUI_ProbeTrackingTestDialog.hxx"

#include "framework/CamUI_LayerComponents.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

void ProbeTrackingTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    if (GetBuilder() && m_paramObject && !m_probeRow) {
        // Stays 0 when no tag is written, which makes point null and hands the factory a null
        // tracking point along with the parameter object's tag.
        Velkor::OM::tag_t first = 0;
        PARAM_ask_tag_list(m_paramObject, 1060, 1, &first);
        Velkor::OM::Object* point = first ? OM_ask_object_of_tag(first) : nullptr;
        set_m_probeRow(ProbeTrackingFactory::Create(
            Velkor::OM::registry::is_a(point, "Velkor::TRACKPOINT") ? static_cast<Velkor::TRACKPOINT*>(point) : nullptr,
            OM_ask_object_tag(m_paramObject)));
    }
    set_m_isInitialized(true);
}

int ProbeTrackingTestDialog::GetComponentCount(int code)
{
    if (code == RowItem)
        return m_probeRow ? 1 : 0;
    return Tool::GetComponentCount(code);
}

void ProbeTrackingTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != RowItem || !AnswerLayer(LayerComponents::Of({m_probeRow}), components, count))
        Tool::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
