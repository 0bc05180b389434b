// The blanks the host derives from the part: the part grown by an offset
// (mode 0), or its bounding cylinder, outline or convex hull (modes 1 to 3)
// extruded along a direction between two limits. Each offset has a drag
// handle in the graphics window.
#pragma once

#include "CamUI_PartOffsetGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamBuilder {
class PartOffsetGeometry;
}

namespace Velkor::CamUI {

class PartOffsetGeometry : public Velkor::UICOMP {
    CAMUI_CLASS(PartOffsetGeometry)
public:
    virtual void SetBlankVisibility(bool visible, int mode);
    virtual void UpdateHandles();
    // The blank's objects of a mode: SM_alloc memory the caller frees.
    virtual int AskBlankObjects(int mode, int* count, Velkor::OM::tag_t** objects);
    virtual void SetBlankBuilder(Velkor::JAX_BASE_BUILDER* builder);
    virtual void GetOffsetTypeName(const char** name, const char** picture);
    virtual void GetCylinderTypeName(const char** name, const char** picture);
    virtual void GetOutlineTypeName(const char** name, const char** picture);
    virtual void GetConvexHullTypeName(const char** name, const char** picture);
    virtual void UpdateLimitLabels();
    virtual void UpdateModeLabels(int mode);
    virtual void UpdateOffsetDirection();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::Vector3 GetOffsetDirection() const;
    void SetOffsetDirection(const Velkor::Vector3& direction);
    Velkor::UICOMP_enum* GetDirectionType() const { return m_directionType; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }
    Velkor::UICOMP_group* GetDirectionGroup() const { return m_directionGroup; }
    Velkor::UICOMP_group* GetLimitsGroup() const { return m_limitsGroup; }
    Velkor::UICOMP_group* GetOffsetGroup() const { return m_offsetGroup; }
    Velkor::CamUI::OffsetWithHandle* GetLowerLimit() const { return m_limitZm1; }
    Velkor::CamUI::OffsetWithHandle* GetUpperLimit() const { return m_limitZm2; }
    Velkor::CamUI::OffsetWithHandle* GetOffset() const { return m_offset; }

private:
    Velkor::CamBuilder::PartOffsetGeometry* OffsetBuilder() const;
    // The builder SetBlankBuilder bound the fields to (kept outside the
    // registered table); a bound blank leaves writing the values to the binding.
    Velkor::JAX_BASE_BUILDER* m_blankBuilder = nullptr;
};

} // namespace Velkor::CamUI
