// A real-number field with a User Defined/From Geometry lock, bound to a
// host inferred double whose value is either typed or taken from geometry.
// The holder reads m_event after its own update: 1 a typed value, 2 a
// changed lock.
#pragma once

#include "CamUI_PositionLockDouble_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PositionLockDouble : public Velkor::UICOMP {
    CAMUI_CLASS(PositionLockDouble)
public:
    virtual void SetLabel(const char* label);
    virtual void SetValue(double value);
    virtual double GetValue();
    virtual void SetFieldSensitivity(bool valueSensitive, bool lockSensitive);
    virtual void UpdateSensitivity();
    // Keeps the first builder it is given; false for none.
    virtual bool SetBuilder(Velkor::CamBuilder::InferredDouble* builder);
    virtual bool IsLocked();
    virtual void SetLocked(bool locked);
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    Velkor::CamBuilder::InferredDouble* GetCompBuilder() const { return m_compBuilder; }
    Velkor::UICOMP_double* GetDoubleValue() const { return m_doubleValue; }
    PositionLock* GetPositionLock() const { return m_positionLock; }
    int GetEvent() const { return m_event; }
    void SetEvent(int event) { set_m_event(event); }
    bool IsFromTableAndNonCustom() const { return m_isFromTableAndNonCustom; }
    void SetFromTableAndNonCustom(bool fromTable) { set_m_isFromTableAndNonCustom(fromTable); }
};

} // namespace Velkor::CamUI
