// What the host hands the drill surface block when it opens it: the
// surface builder it edits, or, without one, the two values from which the
// block makes its own (the operation and the surface type).
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
namespace CamBuilder {
class DrillSurfaceBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class DrillSurfaceDataObject : public OM::MethodicObject {
public:
    CamBuilder::DrillSurfaceBuilder* GetDrillSurfaceBuilder() const { return m_builder; }
    PARAM* GetParamObject() const { return m_param; }
    int GetSurfaceType() const { return m_surfaceType; }

#ifdef TESSARO_STANDIN
    void SetDrillSurfaceBuilder(CamBuilder::DrillSurfaceBuilder* builder) { m_builder = builder; }
    void SetCreationValues(PARAM* param, int surfaceType);
#endif

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    CamBuilder::DrillSurfaceBuilder* m_builder = nullptr;
    PARAM* m_param = nullptr;
    int m_surfaceType = 856;
};
extern int DrillSurfaceDataObjectClassId;

} // namespace Velkor::CamUI
