/*
 * Registers the face, floor and floor-wall milling builders, ties operation numbers to builder
 * classes, and implements the builders' parts and preview state. Each class extends the one before
 * it, so a floor-wall builder also answers the floor and face methods. The floor builder's setters
 * record the call before storing the value. Parts are fetched by number, and those held in
 * m_faceParts are deleted when the face builder is destroyed.
 */
#include "artisan/FaceMillingBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/RegionListPreview.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The three registrations follow the inheritance chain, so each parent named below is registered
// before its child.
const int faceMillingBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FaceMillingBuilder>(
    "Velkor::CamBuilder::FaceMillingBuilder", "Velkor::CamBuilder::PlanarOperationBuilder");
const int floorMillingBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FloorMillingBuilder>(
    "Velkor::CamBuilder::FloorMillingBuilder", "Velkor::CamBuilder::FaceMillingBuilder");
const int floorWallMillingBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FloorWallMillingBuilder>(
    "Velkor::CamBuilder::FloorWallMillingBuilder", "Velkor::CamBuilder::FloorMillingBuilder");

// The builders "CAM.OperationCollection" makes for these operations.
const int faceFamilyCollectionBuilders = [] {
    // Builders are tied by class name, so their types need not be visible here: 9 names a class
    // this code does not otherwise use.
    machina::set_collection_builder(4, "Velkor::CamBuilder::FaceMillingBuilder");
    machina::set_collection_builder(9, "Velkor::CamBuilder::FeatureMillingBuilder");
    machina::set_collection_builder(30, "Velkor::CamBuilder::FloorMillingBuilder");
    machina::set_collection_builder(31, "Velkor::CamBuilder::FloorWallMillingBuilder");
    return 0;
}();

// RoundPointPart is looked up in m_faceParts and WallBlankThicknessPart in Parts(), so the two
// numbers index different sets.
enum FaceMillingPart { RoundPointPart, WallBlankThicknessPart };

} // namespace

RoundPointBuilder* FaceMillingBuilder::GetRoundPointBuilder()
{
    return m_faceParts.Get<RoundPointBuilder>(RoundPointPart, "Velkor::CamBuilder::RoundPointBuilder");
}

// The face parts go first, while the rest of the builder still stands; the base class then takes
// down its own.
void FaceMillingBuilder::cascade_destroy()
{
    m_faceParts.DeleteAll();
    PlanarOperationBuilder::cascade_destroy();
}

// Only the pointer is stored, so the display object has to outlive its use by this builder.
void FloorMillingBuilder::SetPreviewDisplayFtor(Cam::IPreviewRegionDisplayFtor* preview)
{
    standin::record("FloorMillingBuilder::SetPreviewDisplayFtor", standin::args(this, preview));
    m_preview = preview;
}

void FloorMillingBuilder::SetParameterChanged(bool changed)
{
    standin::record("FloorMillingBuilder::SetParameterChanged", standin::args(this, changed));
    m_parameterChanged = changed;
}

void FloorMillingBuilder::SetPreviewStatus(bool on)
{
    standin::record("FloorMillingBuilder::SetPreviewStatus", standin::args(this, on));
    m_previewStatus = on;
}

void FloorMillingBuilder::SetPerformanceHit(bool hit)
{
    standin::record("FloorMillingBuilder::SetPerformanceHit", standin::args(this, hit));
    m_performanceHit = hit;
}

// Read from the "extend_walls" property at each call, with false as the fallback.
bool FloorMillingBuilder::GetExtendWalls() const { return FlagProperty(*this, "extend_walls", false); }

bool FloorMillingBuilder::CheckThicknessFault(InheritableDoubleBuilder* thickness) const
{
    // The small tolerance keeps rounding noise from counting as negative: 0 and -1e-12 pass,
    // -0.001 is a fault. A null builder is no fault.
    const bool fault = thickness && thickness->GetValue() < -1e-10;
    // Recorded after the comparison because the record includes the result.
    standin::record("FloorMillingBuilder::CheckThicknessFault", standin::args(this, thickness), standin::arg_text(fault));
    return fault;
}

// The part is kept with the builder's general parts, not in m_faceParts, so FaceMillingBuilder's
// DeleteAll call does not cover it.
InheritableDoubleBuilder* FloorWallMillingBuilder::GetWallBlankThickness()
{
    return Parts().Get<InheritableDoubleBuilder>(WallBlankThicknessPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

} // namespace Velkor::CamBuilder
