// The departure of a surface-contour transfer: its method, the values and
// clearance the method needs, an optional tool-axis change and the button
// that opens the events editor of the move.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_button;
class UICOMP_enum;
class UICOMP_vector;
namespace CamBuilder {
class NcmTransferBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmClearance;
template <class Panel>
struct NcmMoveBody;

class NcmDeparture : public NcmComp {
    CAMUI_CLASS(NcmDeparture)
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
    void SetAllowSame(bool allow) { set_m_allowSame(allow); }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    void SetAllowToolAxis(bool allow) { set_m_allowToolAxis(allow); }
    // Whether the transfer has no traverse: the move closes the tool path.
    bool GetIsFinal() const { return m_isFinal; }

    Velkor::UICOMP_enum* GetMethod() const { return m_method; }
    NcmClearance* GetClearance() const { return m_clearance; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }
    InheritableToolDep* GetHeight() const { return m_height; }
    InheritableToolDep* GetLength() const { return m_length; }
    Velkor::UICOMP_enum* GetToolAxisOption() const { return m_toolAxisOption; }
    Velkor::UICOMP_vector* GetToolAxis() const { return m_toolAxis; }
    Velkor::UICOMP_button* GetPostCommands() const { return m_postCommands; }

private:
    friend struct NcmMoveBody<NcmDeparture>;
};

} // namespace Velkor::CamUI
