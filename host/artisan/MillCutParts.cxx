/*
 * Holds the settings of the milling cut parameter builders and lets journal operations read or
 * write some of them. Simple settings are named properties: a getter passes a fallback for a
 * property that is not set, and a setter writes under the same name. Distances, angles and planes
 * are child builders, fetched by a part number within their owner. One static initialiser
 * registers the classes and then installs the handlers, which find their builder by registered
 * class name and return 1 when an argument they need is absent.
 */
#include "artisan/MillCutParts.hxx"

#include <string>
#include <vector>

#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Resolves the tag in argument 0 and gives the object as T, or null when its class does not fit
// className. The compiler does not tie T to className, so the caller must: T has to be the named
// class or a base of it, as where JAX_BUILDER goes with "Velkor::CamBuilder::MillCutParameters".
template <class T>
T* TaggedMillPart(const std::vector<JAM::Argument>& arguments, const char* className)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return OM::registry::is_a(object, className) ? static_cast<T*>(object) : nullptr;
}

const int* IntArgumentOfMillPart(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    return scribe::argument<int>(arguments, at);
}

// Journalled setters: (builder tag, value).
void InstallMillPartSetters()
{
    scribe::set_default_handler("CAM.LowerLimit", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* limit = TaggedMillPart<LowerLimit>(arguments, "Velkor::CamBuilder::LowerLimit");
        const int* mode = IntArgumentOfMillPart(arguments, 1);
        if (!limit || !mode)
            return 1;
        // The mode goes unchanged into the "mode" property, from which GetMode reads it; the
        // action of operation 4 has a property of its own and is not touched.
        limit->SetMode(*mode);
        return 0;
    });
    scribe::set_default_handler("CAM.LowerLimit", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* limit = TaggedMillPart<LowerLimit>(arguments, "Velkor::CamBuilder::LowerLimit");
        const int* action = IntArgumentOfMillPart(arguments, 1);
        if (!limit || !action)
            return 1;
        limit->SetAction(*action);
        return 0;
    });
    scribe::set_default_handler("CAM.LowerLimit", 6, [](std::vector<JAM::Argument>& arguments) {
        auto* limit = TaggedMillPart<LowerLimit>(arguments, "Velkor::CamBuilder::LowerLimit");
        const OM::tag_t* plane = scribe::argument<OM::tag_t>(arguments, 1);
        if (!limit || !plane)
            return 1;
        // The plane is no property of the limit but belongs to its plane builder, so the write
        // goes through that child. GetPlane later reads from the same one.
        limit->GetPlaneBuilder()->SetPlane(*plane);
        return 0;
    });
    scribe::set_default_handler("CAM.MaxCutTraverse", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* traverse = TaggedMillPart<MaxCutTraverse>(arguments, "Velkor::CamBuilder::MaxCutTraverse");
        // The value is asked for as a bool here, where the mode and action operations ask for an
        // int.
        const bool* feed = scribe::argument<bool>(arguments, 1);
        if (!traverse || !feed)
            return 1;
        traverse->SetFeedOnShortMoves(*feed);
        return 0;
    });
    // Unjournalled "CAM.AcrossVoids" 1 (builder, &type): the motion type.
    scribe::set_default_handler("CAM.AcrossVoids", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* voids = TaggedMillPart<AcrossVoids>(arguments, "Velkor::CamBuilder::AcrossVoids");
        int* const* out = scribe::argument<int*>(arguments, 1);
        // Two things can be absent: the argument itself, or the address it carries. In either case
        // the operation returns 1 and writes nothing.
        if (!voids || !out || !*out)
            return 1;
        **out = voids->GetMotionType();
        return 0;
    });
    // Unjournalled "CAM.MillCutParameters" reads (cut parameters, &value) and
    // the journalled write of the trim value (cut parameters, value).
    struct MillCutRead {
        // The operation number and the property that it answers from.
        int number;
        const char* property;
    };
    // A further integer read needs only a row here. Operation 27 reads the same "trim_by" that
    // operation 28 writes, so the two names must change together: after 28 with 2, 27 gives 2 for
    // the same cut parameters.
    static constexpr MillCutRead reads[] = {
        {3, "cut_order"}, {25, "traverse_open_passes"}, {27, "trim_by"}, {71, "pattern_direction"}};
    // Each handler captures its row by value, as it is kept after the loop has ended. The property
    // pointer in the copy stays valid because it points to a string literal.
    for (const MillCutRead& read : reads)
        scribe::set_default_handler("CAM.MillCutParameters", read.number, [read](std::vector<JAM::Argument>& arguments) {
            // The base type is enough to reach the properties, while the class name still limits
            // the operation to mill cut parameters.
            auto* cut = TaggedMillPart<JAX_BUILDER>(arguments, "Velkor::CamBuilder::MillCutParameters");
            int* const* out = scribe::argument<int*>(arguments, 1);
            if (!cut || !out || !*out)
                return 1;
            **out = IntProperty(*cut, read.property, 0);
            return 0;
        });
    scribe::set_default_handler("CAM.MillCutParameters", 28, [](std::vector<JAM::Argument>& arguments) {
        auto* cut = TaggedMillPart<JAX_BUILDER>(arguments, "Velkor::CamBuilder::MillCutParameters");
        const int* value = IntArgumentOfMillPart(arguments, 1);
        if (!cut || !value)
            return 1;
        // Written straight to the property, as the cut parameters are handled here only through
        // their base type.
        cut->SetProperty("trim_by", *value);
        return 0;
    });
    // Unjournalled "CAM.CutParameters" 5 (cut parameters, &value): how the in-process workpiece is used as geometry.
    scribe::set_default_handler("CAM.CutParameters", 5, [](std::vector<JAM::Argument>& arguments) {
        // This operation belongs to the general cut parameters, so the check names that class and
        // not the milling one used above.
        auto* cut = TaggedMillPart<JAX_BUILDER>(arguments, "Velkor::CamBuilder::CutParameters");
        int* const* out = scribe::argument<int*>(arguments, 1);
        if (!cut || !out || !*out)
            return 1;
        **out = IntProperty(*cut, "ipw_geometry_usage", 0);
        return 0;
    });
    scribe::set_default_handler("CAM.CutDirection", 1, [](std::vector<JAM::Argument>& arguments) {
        // The journal calls this interface "CAM.CutDirection", but the object is found under its
        // class name, BndCutDirCiBuilder. The two names are independent, and changing one does not
        // change the other.
        auto* direction = TaggedMillPart<BndCutDirCiBuilder>(arguments, "Velkor::CamBuilder::BndCutDirCiBuilder");
        const int* value = IntArgumentOfMillPart(arguments, 1);
        if (!direction || !value)
            return 1;
        direction->SetValue(*value);
        return 0;
    });
}

const int millCutPartClasses = [] {
    // The classes registered under PanelBuilder are those that fetch their children with
    // DoublePart or ToolDepPart. LowerLimit is registered under JAX_BUILDER and keeps a parts
    // store of its own, which is why it alone overrides cascade_destroy here.
    OM::registry::add_host_class_of<CornerControlBuilder>("Velkor::CamBuilder::CornerControlBuilder",
                                                          "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<BndCutDirCiBuilder>("Velkor::CamBuilder::BndCutDirCiBuilder",
                                                         "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<ExtendAtEdges>("Velkor::CamBuilder::ExtendAtEdges",
                                                   "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<LowerLimit>("Velkor::CamBuilder::LowerLimit", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<AcrossVoids>("Velkor::CamBuilder::AcrossVoids", "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<TrochoidalSettings>("Velkor::CamBuilder::TrochoidalSettings",
                                                        "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<MaxCutTraverse>("Velkor::CamBuilder::MaxCutTraverse",
                                                    "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<MinCutVolume>("Velkor::CamBuilder::MinCutVolume", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<SteepContainment>("Velkor::CamBuilder::SteepContainment",
                                                      "Velkor::CamBuilder::PanelBuilder");
    OM::registry::add_host_class_of<MinMaterialThickness>("Velkor::CamBuilder::MinMaterialThickness",
                                                          "Velkor::CamBuilder::PanelBuilder");
    // The handlers look up classes by the names registered above, so they are installed after
    // them.
    InstallMillPartSetters();
    return 0;
}();

} // namespace

int CornerControlBuilder::GetSlowdownDistanceOption() const
{
    return IntProperty(*this, "slowdown_distance_option", 0);
}
// Falls back to 1 and not 0, so a corner control with nothing set has one step.
int CornerControlBuilder::GetNumberOfSteps() const { return IntProperty(*this, "number_of_steps", 1); }
int CornerControlBuilder::GetAdjustFeedRateOption() const { return IntProperty(*this, "adjust_feed_rate_option", 0); }
int CornerControlBuilder::GetSlowdownStatus() const { return IntProperty(*this, "slowdown_status", 0); }
int CornerControlBuilder::GetFurtherCornerOption() const { return IntProperty(*this, "further_corner_option", 0); }
int CornerControlBuilder::GetSmoothingOption() const { return IntProperty(*this, "smoothing_option", 0); }
// The property is called "corner_control_method", unlike the getter. Code that sets the convex
// corner method by property must use that name.
int CornerControlBuilder::GetConvexCornerMethod() const { return IntProperty(*this, "corner_control_method", 0); }
// The fillet flag counts as on until it is set, while the corner loops status below counts as off.
bool CornerControlBuilder::GetCornerFilletFlag() const { return FlagProperty(*this, "corner_fillet_flag", true); }
bool CornerControlBuilder::GetCornerLoopsStatus() const { return FlagProperty(*this, "corner_loops_status", false); }

void CornerControlBuilder::SetCornerLoopsStatus(bool status)
{
    standin::record("CornerControlBuilder::SetCornerLoopsStatus", standin::args(this, status));
    // GetCornerLoopsStatus reads this same name; if only one of them changed, the setter would no
    // longer affect what the getter answers.
    SetProperty("corner_loops_status", status);
}

int BndCutDirCiBuilder::GetValue() const { return IntProperty(*this, "cut_direction", 0); }
// Operation 1 of "CAM.CutDirection" ends here, so a journalled direction and one set by a direct
// call land in the same property.
void BndCutDirCiBuilder::SetValue(int value) { SetProperty("cut_direction", value); }

bool ExtendAtEdges::GetStatus() const { return FlagProperty(*this, "status", false); }

int LowerLimit::GetMode() const { return IntProperty(*this, "mode", 0); }
void LowerLimit::SetMode(int mode) { SetProperty("mode", mode); }
int LowerLimit::GetAction() const { return IntProperty(*this, "action", 0); }
void LowerLimit::SetAction(int action) { SetProperty("action", action); }

// The plane builder is this limit's single part, hence the number 0. Both operation 6 and GetPlane
// reach the plane through this method.
CamPlane* LowerLimit::GetPlaneBuilder() { return m_parts.Get<CamPlane>(0, "Velkor::CamBuilder::CamPlane"); }

// Not const, because it goes through GetPlaneBuilder, which is not const either.
OM::tag_t LowerLimit::GetPlane() { return GetPlaneBuilder()->GetPlane(); }

void LowerLimit::cascade_destroy()
{
    // The plane builder belongs to this limit and is deleted before the base teardown runs.
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

// "CAM.AcrossVoids" operation 1 answers with this value, so a builder with no motion type set
// gives 0 there too.
int AcrossVoids::GetMotionType() const { return IntProperty(*this, "motion_type", 0); }

bool MaxCutTraverse::GetFeedOnShortMoves() const { return FlagProperty(*this, "feed_on_short_moves", false); }

void MaxCutTraverse::SetFeedOnShortMoves(bool feed)
{
    // Operation 4 of "CAM.MaxCutTraverse" calls this setter, so a journalled change is recorded
    // just as a direct call is.
    standin::record("MaxCutTraverse::SetFeedOnShortMoves", standin::args(this, feed));
    SetProperty("feed_on_short_moves", feed);
}

// This is only the switch. GetVolumeThreshold answers whether or not suppression is on, so a
// caller must look at both before it leaves out a cut.
bool MinCutVolume::GetSuppressionStatus() const { return FlagProperty(*this, "suppress_based_on_volume", false); }

double MinCutVolume::GetVolumeThreshold() const
{
    const PropertyValue value = GetProperty("volume_threshold");
    // get_if gives a pointer only when the property holds exactly a double. A stored 2.5 comes
    // back as 2.5, but a value held as another type is not converted and reads as 0.0, the same as
    // no value.
    const double* number = std::get_if<double>(&value);
    return number ? *number : 0.0;
}

int SteepContainment::GetType() const { return IntProperty(*this, "type", 0); }

bool MinMaterialThickness::CheckFault()
{
    // The first GetValue is this class's own and gives the child builder; the second reads the
    // number from it. Only a negative thickness is a fault: -0.5 fails, while 0.0 passes.
    const bool fault = GetValue()->GetValue() < 0.0;
    standin::record("MinMaterialThickness::CheckFault", standin::args(this), fault ? "true" : "false");
    return fault;
}

// The part numbers 0 to 6 of this builder are inheritable doubles. Each getter needs its own
// number, or two settings would share one child and a change to one would show in the other.
InheritableDoubleBuilder* CornerControlBuilder::GetCornerTlDiamPercentBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerTlDiamPercentBuilder", this, DoublePart(0));
}

InheritableDoubleBuilder* CornerControlBuilder::GetCornerPrevTlDiamBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerPrevTlDiamBuilder", this, DoublePart(1));
}

InheritableDoubleBuilder* CornerControlBuilder::GetCornerFeedAdjustPercentBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerFeedAdjustPercentBuilder", this, DoublePart(2));
}

InheritableDoubleBuilder* CornerControlBuilder::GetMinCompFactorBuilder()
{
    return standin::answered("CornerControlBuilder::GetMinCompFactorBuilder", this, DoublePart(3));
}

InheritableDoubleBuilder* CornerControlBuilder::GetMaxCompFactorBuilder()
{
    return standin::answered("CornerControlBuilder::GetMaxCompFactorBuilder", this, DoublePart(4));
}

InheritableDoubleBuilder* CornerControlBuilder::GetCornerMinAngleBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerMinAngleBuilder", this, DoublePart(5));
}

InheritableDoubleBuilder* CornerControlBuilder::GetCornerMaxAngleBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerMaxAngleBuilder", this, DoublePart(6));
}

// Numbered 7, after the doubles, although it is a tool-dependent part of another class, so that no
// number in this builder stands for two kinds of child.
InheritableToolDepBuilder* CornerControlBuilder::GetCornerFilletPathRadiusBuilder()
{
    return standin::answered("CornerControlBuilder::GetCornerFilletPathRadiusBuilder", this, ToolDepPart(7));
}

// Numbering starts at 0 again, since part numbers only have to be unique within one builder.
InheritableToolDepBuilder* ExtendAtEdges::GetDistance()
{
    return standin::answered("ExtendAtEdges::GetDistance", this, ToolDepPart(0));
}

InheritableToolDepBuilder* AcrossVoids::GetMinTraverseDistance()
{
    return standin::answered("AcrossVoids::GetMinTraverseDistance", this, ToolDepPart(0));
}

// The path width, minimum width and stepover are separate parts 0, 1 and 2, so setting one does
// not alter the others.
InheritableToolDepBuilder* TrochoidalSettings::GetPathWidthDistance()
{
    return standin::answered("TrochoidalSettings::GetPathWidthDistance", this, ToolDepPart(0));
}

InheritableToolDepBuilder* TrochoidalSettings::GetPathMinWidthDistance()
{
    return standin::answered("TrochoidalSettings::GetPathMinWidthDistance", this, ToolDepPart(1));
}

InheritableToolDepBuilder* TrochoidalSettings::GetPathStepoverDistance()
{
    return standin::answered("TrochoidalSettings::GetPathStepoverDistance", this, ToolDepPart(2));
}

InheritableToolDepBuilder* MaxCutTraverse::GetDistance()
{
    return standin::answered("MaxCutTraverse::GetDistance", this, ToolDepPart(0));
}

// The angle is a child builder while the containment type is a property, so a change of type
// leaves the angle as it was.
InheritableDoubleBuilder* SteepContainment::GetAngle()
{
    return standin::answered("SteepContainment::GetAngle", this, DoublePart(0));
}

// Gives the builder that holds the thickness and not the number itself; CheckFault reads the
// number through it.
InheritableDoubleBuilder* MinMaterialThickness::GetValue()
{
    return standin::answered("MinMaterialThickness::GetValue", this, DoublePart(0));
}

} // namespace Velkor::CamBuilder
