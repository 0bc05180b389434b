// A test dialog for the host's check that a dialog shows what its builders
// hold: item 9501 places "Held Depth", made with what the builder holds in
// "depth" and then bound to it; item 9502 places "Plain Depth", made with 0
// and bound to the same property without showing it first.
#pragma once

#include "CamUI_BindingTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

class BindingTestDialog : public Cstd {
    CAMUI_CLASS(BindingTestDialog)
public:
    static constexpr int HeldDepthItem = 9501;
    static constexpr int PlainDepthItem = 9502;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

private:
    LayerComponents FieldsOf(int code) const;
};

} // namespace Velkor::CamUI
