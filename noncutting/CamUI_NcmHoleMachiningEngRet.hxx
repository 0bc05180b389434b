// The hole-machining engage and retract panel: one engage or retract move of
// cylinder or thread milling, its type, height, minimum clearance and
// whether it starts from the centre.
#pragma once

#include "CamUI_NcmHoleMachiningComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_toggle;
namespace CamBuilder {
class NcmHoleMachiningEngRet;
}
} // namespace Velkor

namespace Velkor::CamUI {

// Contexts: 0 engage, 1 initial engage, 2 retract, 3 final retract.
class NcmHoleMachiningEngRet : public NcmComp {
    CAMUI_CLASS(NcmHoleMachiningEngRet)
public:
    // Stores the context and the engage flag before init, because implement_init reads both to
    // decide which types to offer. The two must agree: 0 or 1 with engage true, 2 or 3 with engage
    // false.
    void InitCreate(Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label, int context, bool expanded,
                    bool allowSame, bool linearOnly, bool engage);

    void UpdateVisibility() override;
    // Some keys are formatted with the pool held in m_memoryPool, so the panel needs its pool for
    // as long as it is asked for pictures.
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    CMEM_pool_s* GetMemoryPool() const { return m_memoryPool; }
    // The panel takes charge of the pool given here: implement_destroy deletes whichever pool it
    // holds.
    void SetMemoryPool(CMEM_pool_s* pool) { set_m_memoryPool(pool); }
    int GetContext() const { return m_context; }
    bool GetIsEngageComp() const { return m_isEngageComp; }
    bool GetAllowSame() const { return m_allowSame; }
    bool GetUseSameAsEngage() const { return m_useSameAsEngage; }
    bool GetUseLinearOnly() const { return m_useLinearOnly; }

    Velkor::UICOMP_enum* GetEngRetType() const { return m_engRetType; }
    InheritableToolDep* GetHeight() const { return m_height; }
    InheritableToolDep* GetMinClearance() const { return m_minClearance; }
    Velkor::UICOMP_toggle* GetStartFromCenter() const { return m_startFromCenter; }
};

// Calls InitCreate with engage true. Context 0 withdraws both "Same as" choices, context 1 keeps
// "Same as Engage".
void InitEngage(NcmHoleMachiningEngRet* panel, Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label,
                int context, bool expanded, bool allowSame, bool linearOnly);
// Calls InitCreate with engage false. Context 2 offers "Same as Engage" alone, context 3 offers
// "Same as Retract" as well.
void InitRetract(NcmHoleMachiningEngRet* panel, Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label,
                 int context, bool expanded, bool allowSame, bool linearOnly);

} // namespace Velkor::CamUI
