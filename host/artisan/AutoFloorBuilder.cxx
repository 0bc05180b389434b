// The automatic auxiliary floor of the surface-contour builder.
#include "artisan/PropertyReads.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The lambda runs when this constant is initialized at load, which registers the handler without
// any explicit call.
const int autoFloorJournal = [] {
    scribe::set_default_handler(
        SurfaceContourBuilderInterface, SurfaceContourBuilder::SetAutoAuxFloorDistanceOperation,
        [](std::vector<JAM::Argument>& arguments) {
            // The class id is looked up on the first replayed call and then kept, so registration
            // does not depend on the builder class already being known while statics are
            // initialized.
            static const int contourClass = OM_ask_class_id("Velkor::CamBuilder::SurfaceContourBuilder");
            auto* builder = scribe::object_argument<SurfaceContourBuilder>(arguments, contourClass);
            const double* distance = scribe::argument<double>(arguments, 1);
            // Both arguments are checked before either is used; a wrong object or a missing
            // distance returns 1 and leaves the builder untouched.
            if (!builder || !distance)
                return 1;
            builder->SetAutoAuxFloorDistance(*distance);
            return 0;
        });
    return 0;
}();

} // namespace

bool SurfaceContourBuilder::GetAutomaticAuxiliaryFloor() const
{
    return FlagProperty(*this, "automatic_auxiliary_floor", false);
}

void SurfaceContourBuilder::GetAutoAuxFloorDirection(double direction[3]) const
{
    for (int i = 0; i < 3; ++i)
        direction[i] = m_autoFloorDirection[i];
}

void SurfaceContourBuilder::SetAutoAuxFloorDirection(const double direction[3])
{
    standin::record("SurfaceContourBuilder::SetAutoAuxFloorDirection",
                    standin::args(this, direction[0], direction[1], direction[2]));
    // The three components are stored as given, without scaling to unit length.
    for (int i = 0; i < 3; ++i)
        m_autoFloorDirection[i] = direction[i];
}

} // namespace Velkor::CamBuilder
