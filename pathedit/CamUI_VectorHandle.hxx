// A host vector handle (an arrow in the graphics window at a point along a
// direction) as a component, so that a panel owns it and destroys it with
// itself. Picking the arrow gives the component the focus.
#pragma once

#include "CamUI_VectorHandle_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

class VectorHandle : public Velkor::UICOMP {
    CAMUI_CLASS(VectorHandle)
public:
    void InitCreate(Velkor::Point3* origin, Velkor::Vector3* direction);

    virtual void SetOrigin(const Velkor::Point3* origin);
    virtual Velkor::Point3 GetOrigin();
    virtual void SetDirection(const Velkor::Vector3* direction);
    virtual Velkor::Vector3 GetDirection();

    Velkor::UIFW_vector_handle* GetHandle() const { return m_handle; }
};

} // namespace Velkor::CamUI
