// An offset distance edited three ways that stay equal: a dialog field, a
// field floating in the graphics window at the handle, and a linear handle
// whose base moves with the offset. The offset never goes below zero.
#pragma once

#include "CamUI_OffsetWithHandle_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

class OffsetWithHandle : public Velkor::UICOMP {
    CAMUI_CLASS(OffsetWithHandle)
public:
    virtual void SetLabel(const char* label);
    virtual void SetVisibility(bool visible, bool withHandle);
    virtual void SetHandle(const Velkor::Vector3* direction, const Velkor::Point3* origin);
    virtual void GetHandle(Velkor::Vector3* direction, Velkor::Point3* origin);
    virtual void SetValue(double value);
    virtual double GetValue();
    virtual double GetHandleLength();
    virtual void MoveHandle(double delta);

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void set_default_configuration() override;

    Velkor::UICOMP_double* GetOffsetField() const { return m_offset; }
    Velkor::UICOMP_double* GetGwifField() const { return m_offsetGwif; }
    Velkor::UIFW_gwif_dialog* GetGwifDialog() const { return m_gwifDialog; }
    Velkor::UIFW_linear_handle* GetOffsetHandle() const { return m_offsetHandle; }
    Velkor::UIFW_double_observer* GetOffsetObserver() const { return m_offsetObserver; }
};

} // namespace Velkor::CamUI
