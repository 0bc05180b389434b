// On which side of a geometry set the material lies: arrows in the graphics
// window and a "Reverse Material Side" button. The set that holds it hands
// it the arrows and reacts to the button; a double click on an arrow counts
// as a press while the arrows may be reversed.
#pragma once

#include "CamUI_MaterialSide_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

class MaterialSide : public Velkor::UICOMP {
    CAMUI_CLASS(MaterialSide)
public:
    // Arrows past `count` stay in the array, hidden.
    virtual void SetVectors(int count, const Velkor::Point3* origins, const Velkor::Vector3* directions);
    virtual void SetHandlesReversable(bool reversable);
    virtual void SetReverseVisibility(bool visible);

    Velkor::OM::UpdateResult update() override;
    void default_action() override;
    void set_default_configuration() override;

    Velkor::UICOMP_button* GetReverseButton() const { return m_reverse; }
    int GetVectorCount() const { return m_vectorCount; }
    int GetHandleCount() const { return m_vectorHandles.length; }
    Velkor::UIFW_vector_handle* GetHandle(int index) const;
    bool IsReversable() const { return m_reversable; }
};

} // namespace Velkor::CamUI
