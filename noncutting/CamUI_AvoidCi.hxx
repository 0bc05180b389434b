// The older panel of one avoidance point: a toggle that switches the point on
// and the point field whose picked point goes into the builder. The from,
// start, return and go-home panels each wrap one of these. A panel the host
// made by class name holds none of its parts until its creator fills them,
// so every step here works with what is there.
#pragma once

#include "CamUI_AvoidCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class UICOMP_point;
class UICOMP_toggle;
namespace CamBuilder {
class AvoidCiBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class AvoidCi : public Velkor::UICOMP {
    CAMUI_CLASS(AvoidCi)
public:
    // The toggle titled `label` ("Point" when null), off; the point on the
    // builder's point, insensitive until the toggle is switched on.
    void InitCreate(const char* label, Velkor::CamBuilder::AvoidCiBuilder* builder);

    // The toggle and the point share one row.
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    AvoidCi* GetAvoidCi() const { return m_avoidCi; }
    void SetAvoidCi(AvoidCi* inner) { set_m_avoidCi(inner); }
    Velkor::CamBuilder::AvoidCiBuilder* GetBuilder() const { return m_builder; }
    void SetBuilder(Velkor::CamBuilder::AvoidCiBuilder* builder) { set_m_builder(builder); }
    Velkor::UICOMP_toggle* GetToggle() const { return m_toggle; }
    void SetToggle(Velkor::UICOMP_toggle* toggle) { set_m_toggle(toggle); }
    Velkor::UICOMP_point* GetPoint() const { return m_point; }
    void SetPoint(Velkor::UICOMP_point* point) { set_m_point(point); }

protected:
    // The wrapping panels: one inner panel titled `label` on the builder.
    void InitInner(const char* label, Velkor::CamBuilder::AvoidCiBuilder* builder);
    int AskInnerItemCount() const;
    void AskInnerItems(MT_item_s* items);
};

} // namespace Velkor::CamUI
