// A host vector handle shown at a point and a direction.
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
    virtual Velkor::Point3* GetOrigin(Velkor::Point3* out);
    virtual void SetDirection(const Velkor::Vector3* direction);
    virtual Velkor::Vector3* GetDirection(Velkor::Vector3* out);

    Velkor::UIFW_vector_handle* GetHandle() const { return m_handle; }
};

} // namespace Velkor::CamUI
