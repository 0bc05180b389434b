// A tool dialog that holds a generic tool's "Tracking Points" list: made on
// init when the dialog has a builder, placed for item 8119, committed into
// the tool by the tool dialog's apply.
#pragma once

#include "CamUI_GenericTrackingTestDialog_SchemaRegistrant.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor::CamUI {

class GenericTrackingTestDialog : public Tool {
    CAMUI_CLASS(GenericTrackingTestDialog)
public:
    static constexpr int TrackpointsItem = 8119;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
};

} // namespace Velkor::CamUI
