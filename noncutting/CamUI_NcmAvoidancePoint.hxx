// One avoidance point of the non-cutting moves (from, start, return or go
// home): whether the point is used, the point itself and, where the builder
// allows it, a tool axis at the point. Its picture keys carry the point's
// word ("from", "start", "return", "gohome").
#pragma once

#include <vector>

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_point;
class UICOMP_vector;
namespace CamBuilder {
class NcmAvoidancePointBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmAvoidancePoint : public NcmComp {
    CAMUI_CLASS(NcmAvoidancePoint)
public:
    void InitCreate(Velkor::CamBuilder::NcmAvoidancePointBuilder* builder, const char* label, const char* word,
                    bool gohome);

    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    int step_status() override;
    // The point and the tool axis pass the handles' visibility on while they show.
    void set_handle_visibility(bool visible, bool active) override;

    CMEM_pool_s* GetMemoryPool() const { return m_memoryPool; }
    void SetMemoryPool(CMEM_pool_s* pool) { set_m_memoryPool(pool); }
    const char* GetImageToken() const { return m_imageToken; }
    bool IsGohomePoint() const { return m_isGohomepoint; }
    void SetIsGohomePoint(bool gohome) { set_m_isGohomepoint(gohome); }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    void SetAllowToolAxis(bool allow) { set_m_allowToolAxis(allow); }

    Velkor::UICOMP_enum* GetPointStatus() const { return m_pointStatus; }
    Velkor::UICOMP_point* GetPoint() const { return m_point; }
    Velkor::UICOMP_enum* GetToolAxisUsage() const { return m_toolAxisUsage; }
    Velkor::UICOMP_vector* GetToolAxis() const { return m_toolAxis; }

private:
    int CurrentPointStatus() const;
    int CurrentToolAxisUsage() const;
    const char* Key(const char* format);
    // The panel's widgets in the order of its dialog items.
    std::vector<Velkor::UICOMP*> Widgets() const;
};

} // namespace Velkor::CamUI
