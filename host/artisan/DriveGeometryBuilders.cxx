/*
 * Supplies a surface-contour builder with its drive method index, projection vector builder and
 * drive geometry builder. The two part builders come from artisan::drive_part, which makes each on
 * first request and ties it to the operation builder. The projection type can also be written
 * through a journal handler registered during static initialisation.
 */
#include "artisan/DriveGeometryBuilders.hxx"

#include <utility>

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Both classes hang directly under DriveMethodBuilder, so neither depends on the other being
// registered first.
const int driveGeometryBuilderClasses = [] {
    OM::registry::add_host_class_of<ProjVecCiBuilder>("Velkor::CamBuilder::ProjVecCiBuilder",
                                                      "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<SurfaceDriveGeometryBuilder>("Velkor::CamBuilder::SurfaceDriveGeometryBuilder",
                                                                 "Velkor::CamBuilder::DriveMethodBuilder");
    return 0;
}();

// "CAM.ProjVecCiBuilder" 1 (builder tag, type): sets the type; 1 for a wrong argument.
const int projVecJournal = [] {
    scribe::set_default_handler("CAM.ProjVecCiBuilder", ProjVecCiBuilder::SetTypeOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<ProjVecCiBuilder>(
                                        arguments, OM_ask_class_id("Velkor::CamBuilder::ProjVecCiBuilder"));
                                    const int* type = scribe::argument<int>(arguments, 1);
                                    // The type is read through a pointer so that a missing
                                    // argument can be told from a type of 0, which is a valid
                                    // choice.
                                    if (!builder || !type)
                                        return 1;
                                    builder->SetType(*type);
                                    return 0;
                                });
    return 0;
}();

} // namespace

// An index of 0 or more that has been set outright wins over the drive method type. Otherwise the
// type is looked up, and one without an entry gives 0.
int SurfaceContourBuilder::GetDriveMethodIndex() const
{
    if (m_driveMethodIndex >= 0)
        return m_driveMethodIndex;
    // Each pair is a type code and its place: 100 gives 4, while 60 and 70 both give 2. No code
    // gives 8 or 10. The pairs are not sorted by code, so the search runs through them in turn.
    static constexpr std::pair<int, int> Places[] = {
        {20, 1},  {60, 2},   {70, 2},   {40, 3},   {100, 4},  {30, 5},   {35, 6},   {50, 7},
        {120, 9}, {110, 11}, {90, 12},  {130, 13}, {150, 14}, {140, 15}, {160, 16}, {170, 17},
    };
    for (const auto& [code, place] : Places)
        if (code == m_driveMethodType)
            return place;
    return 0;
}

// The property holds the tag as an int, hence the cast; 0 is the fallback.
OM::tag_t ProjVecCiBuilder::GetPoint() const { return static_cast<OM::tag_t>(IntProperty(*this, "point", 0)); }

OM::tag_t ProjVecCiBuilder::GetVector() const { return static_cast<OM::tag_t>(IntProperty(*this, "vector", 0)); }

ProjVecCiBuilder* SurfaceContourBuilder::GetProjVecBuilder()
{
    return artisan::drive_part<ProjVecCiBuilder>(m_parts, artisan::ScProjectionVectorPart,
                                                 "Velkor::CamBuilder::ProjVecCiBuilder", this);
}

SurfaceDriveGeometryBuilder* SurfaceContourBuilder::GetDriveGeometryBuilder()
{
    // Callers must expect null here. The test comes before drive_part, so a builder that does not
    // offer drive geometry never gets the part made.
    if (!m_offersDriveGeometry)
        return nullptr;
    return artisan::drive_part<SurfaceDriveGeometryBuilder>(m_parts, artisan::ScDriveGeometryPart,
                                                            "Velkor::CamBuilder::SurfaceDriveGeometryBuilder", this);
}

} // namespace Velkor::CamBuilder
