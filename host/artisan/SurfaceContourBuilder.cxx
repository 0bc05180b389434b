/*
 * Makes the drive-method builders of a surface-contour operation on demand and reads the
 * area-milling settings from bound properties. The operation keeps each drive-method builder as a
 * part under a role number, and a newly made one is given a pointer back to the operation. Through
 * that pointer it answers for the parameter object and the drive-method code. Each drive-method
 * builder keeps its own sub-builders in a second set of parts, and destroying either kind of
 * builder deletes its parts before the base class cleans up.
 */
#include "artisan/SurfaceContourBuilder.hxx"

#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The value is never needed: initialising the constant runs the registrations during static
// initialisation.
const int surfaceContourBuilderClasses = [] {
    OM::registry::add_host_class_of<SurfaceContourBuilder>("Velkor::CamBuilder::SurfaceContourBuilder",
                                                           "Velkor::CamBuilder::MillOperationBuilder");
    OM::registry::add_host_class("Velkor::CamBuilder::DriveMethodBuilder", "Velkor::JAX_BUILDER", nullptr, nullptr);
    OM::registry::add_host_class_of<DmAmBuilder>("Velkor::CamBuilder::DmAmBuilder",
                                                 "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<DmCmBuilder>("Velkor::CamBuilder::DmCmBuilder",
                                                 "Velkor::CamBuilder::DriveMethodBuilder");
    return 0;
}();

// Roles in the operation's own parts. The next enum also starts at 0 without a clash, because its
// roles are keys in each drive-method builder's separate parts.
enum SurfaceContourPart { ScAreaMillingPart, ScContourProfilePart, ScSurfaceAreaPart };
enum DrivePart { DmCutPatternPart, DmCutAnglePart, DmSteepAnglePart, DmMultiplePassesPart };

template <class T>
T* drive_method_part(BuilderParts& parts, int role, const char* className, SurfaceContourBuilder* operation)
{
    // Must be asked before Get, which may make the part; afterwards a new part could not be told
    // from an old one.
    const bool made = parts.Find<T>(role) != nullptr;
    T* part = parts.Get<T>(role, className);
    if (!made && part)
        part->SetOperationBuilder(operation);
    return part;
}

// The curve, spiral and radial-cut drive methods, beside the others.
enum ProfileCurvePart { ScCurvePart = 700, ScSpiralPart, ScRadialPart };

} // namespace

// Does not look at the drive-method code: with code 120 (contour profile) this still gives an
// area-milling builder.
DmAmBuilder* SurfaceContourBuilder::GetDmAmBuilder()
{
    return drive_method_part<DmAmBuilder>(m_parts, ScAreaMillingPart, "Velkor::CamBuilder::DmAmBuilder", this);
}

DmCmBuilder* SurfaceContourBuilder::GetDmCmBuilder()
{
    return drive_method_part<DmCmBuilder>(m_parts, ScContourProfilePart, "Velkor::CamBuilder::DmCmBuilder", this);
}

DmSurfBuilder* SurfaceContourBuilder::GetDmSurfBuilder()
{
    return drive_method_part<DmSurfBuilder>(m_parts, ScSurfaceAreaPart, "Velkor::CamBuilder::DmSurfBuilder", this);
}

DmCurveBuilder* SurfaceContourBuilder::GetDmCurveBuilder()
{
    return drive_method_part<DmCurveBuilder>(m_parts, ScCurvePart, "Velkor::CamBuilder::DmCurveBuilder", this);
}

DmSpiralBuilder* SurfaceContourBuilder::GetDmSpiralBuilder()
{
    return drive_method_part<DmSpiralBuilder>(m_parts, ScSpiralPart, "Velkor::CamBuilder::DmSpiralBuilder", this);
}

DmRadBuilder* SurfaceContourBuilder::GetDmRadBuilder()
{
    return drive_method_part<DmRadBuilder>(m_parts, ScRadialPart, "Velkor::CamBuilder::DmRadBuilder", this);
}

// Logs the call and raises the count; no part is dropped, so builders handed out earlier stay in
// use.
void SurfaceContourBuilder::Reload()
{
    standin::record("SurfaceContourBuilder::Reload", standin::args(this));
    ++m_reloads;
}

void SurfaceContourBuilder::cascade_destroy()
{
    // The drive-method builders hold a plain pointer to this operation, so they go while it still
    // exists.
    m_parts.DeleteAll();
    MillOperationBuilder::cascade_destroy();
}

PARAM* DriveMethodBuilder::GetParamObject() const { return m_operation ? m_operation->GetParamObject() : nullptr; }

// 0 stands both for no operation yet and for an operation whose code was never set.
int DriveMethodBuilder::GetDriveMethodType() const { return m_operation ? m_operation->GetDriveMethodType() : 0; }

void DriveMethodBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

int DmAmBuilder::GetCutPattern() { return GetCutPatternBuilder()->GetCutPattern(); }

// Hides the base class's function of the same name and is not virtual, so a call through a
// DriveMethodBuilder pointer runs the base's instead.
CutPatternBuilder* DmAmBuilder::GetCutPatternBuilder()
{
    return Parts().Get<CutPatternBuilder>(DmCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

CutAngle* DmAmBuilder::GetCutAngleBuilder()
{
    return Parts().Get<CutAngle>(DmCutAnglePart, "Velkor::CamBuilder::CutAngle");
}

// The stored value is inverted: 0 or unset gives true, 1 gives false.
bool DmAmBuilder::GetAutomaticPatternCenter() const { return IntProperty(*this, "am_auto_pat_center", 0) == 0; }

OM::tag_t DmAmBuilder::GetPatternCenterPoint() const
{
    return static_cast<OM::tag_t>(IntProperty(*this, "pattern_center_point", 0));
}

// Here the default is 1, so an unset property gives false and only a stored 0 gives true.
bool DmAmBuilder::GetCustomStartPoints() const { return IntProperty(*this, "am_cut_region_start_enum", 1) == 0; }

bool DmAmBuilder::GetRegionConnection() const { return FlagProperty(*this, "dm_am_region_con", false); }

bool DmAmBuilder::GetProfilePass() const { return FlagProperty(*this, "profile_pass", false); }

int DmAmBuilder::GetAdditionalPasses() const { return IntProperty(*this, "am_add_passes", 0); }

int DmAmBuilder::GetPocketDirection() const { return IntProperty(*this, "am_pocket_dir", 0); }

int DmAmBuilder::GetSteepOption() const { return IntProperty(*this, "am_steep_option", 0); }

// Given whatever the steep option is, even 0 (none).
InheritableDoubleBuilder* DmAmBuilder::GetSteepAngleBuilder()
{
    return Parts().Get<InheritableDoubleBuilder>(DmSteepAnglePart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

DmCmMultiplePassesCiBuilder* DmCmBuilder::GetMultiplePassesBuilder()
{
    return Parts().Get<DmCmMultiplePassesCiBuilder>(DmMultiplePassesPart,
                                                    "Velkor::CamBuilder::DmCmMultiplePassesCiBuilder");
}

} // namespace Velkor::CamBuilder
