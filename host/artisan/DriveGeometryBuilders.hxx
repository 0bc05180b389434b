// The builders of a surface-contour operation's drive geometry and
// projection vector, and the shared part roles of the drive-method builders
// this host adds to a surface-contour builder.
#pragma once

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

// How tool positions are projected from the drive geometry onto the part.
// Its type (0 "Specify Vector" to 9 "User Defined") is set through the
// journalled "CAM.ProjVecCiBuilder" operation 1 (builder tag, type); the
// point and vector are the tags of the widgets bound to "point" and "vector".
class ProjVecCiBuilder : public DriveMethodBuilder {
public:
    static constexpr int SetTypeOperation = 1;

    int GetType() const { return m_type; }
    OM::tag_t GetPoint() const;
    OM::tag_t GetVector() const;
    // When set, every type stays offered.
    bool GetKeepAllTypes() const { return m_keepAll; }
    // The builder's axis code (4 and 10 ask for another type).
    int GetAxisCode() const { return m_axisCode; }
    // Whether the type may be changed without the user.
    bool GetAllowAutoChange() const { return m_autoChange; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetType(int type) { m_type = type; }
    void SetKeepAllTypes(bool keep) { m_keepAll = keep; }
    void SetAxisCode(int code) { m_axisCode = code; }
    void SetAllowAutoChange(bool allow) { m_autoChange = allow; }
#endif

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_type = 1;
    bool m_keepAll = false;
    int m_axisCode = 0;
    bool m_autoChange = true;
};
extern int ProjVecCiBuilderClassId;

// The drive geometry the new-style selection dialog edits.
class SurfaceDriveGeometryBuilder : public DriveMethodBuilder {
protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

namespace artisan {

// The roles under which a surface-contour builder keeps the builders of
// this host's drive geometry, curve and multi-blade files (numbers no other
// part of the surface-contour builder uses).
enum DriveGeometryPart : int {
    ScProjectionVectorPart = 3601,
    ScDriveGeometryPart,
    ScBladeRoughPart,
    ScHubFinishPart,
    ScBladeFinishPart,
    ScBlendFinishPart,
};

#ifdef TESSARO_STANDIN
// The part of `role` of `parts`, made of `className` on first use and tied
// to its operation builder.
template <class T>
T* drive_part(Velkor::CamBuilder::BuilderParts& parts, int role, const char* className,
              Velkor::CamBuilder::SurfaceContourBuilder* operation)
{
    const bool made = parts.Find<T>(role) != nullptr;
    T* part = parts.Get<T>(role, className);
    if (!made && part)
        part->SetOperationBuilder(operation);
    return part;
}
#endif

} // namespace artisan
