// The traverse of a surface-contour transfer: how the tool moves between the
// departure and the approach, the clearance or distance the type needs, and
// the button that opens the events editor of the move.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_button;
class UICOMP_enum;
namespace CamBuilder {
class NcmTransferBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmClearance;

class NcmTraverse : public NcmComp {
    CAMUI_CLASS(NcmTraverse)
public:
    void InitCreate(Velkor::CamBuilder::NcmTransferBuilder* builder);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    CMEM_pool_s* GetMemoryPool() const { return m_memoryPool; }
    void SetMemoryPool(CMEM_pool_s* pool) { set_m_memoryPool(pool); }
    bool GetAllowSame() const { return m_allowSame; }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }

    Velkor::UICOMP_enum* GetTraverseType() const { return m_traverseType; }
    NcmClearance* GetClearance() const { return m_clearance; }
    InheritableToolDep* GetDistance() const { return m_distance; }
    Velkor::UICOMP_button* GetPostCommands() const { return m_postCommands; }
};

} // namespace Velkor::CamUI
