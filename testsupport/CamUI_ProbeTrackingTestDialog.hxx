// A tool dialog that shows one probe tracking-point row: the tool's first
// tracking point (a new one when the tool has none), made on init when the
// dialog has a builder and placed for item 8118.
#pragma once

#include "CamUI_ProbeTrackingTestDialog_SchemaRegistrant.hxx"
#include "pathedit/CamUI_ProbeTracking.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor::CamUI {

class ProbeTrackingTestDialog : public Tool {
    CAMUI_CLASS(ProbeTrackingTestDialog)
public:
    static constexpr int RowItem = 8118;

    ProbeTracking* GetProbeRow() const { return m_probeRow; }
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
};

} // namespace Velkor::CamUI
