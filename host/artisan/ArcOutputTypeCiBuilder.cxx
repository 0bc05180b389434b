/*
 * Serves the arc, NURBS and spline output settings of an operation and registers the journal
 * operations that write the two fitting tolerances. A journalled write finds the builder from the
 * first argument, asks it for a refusal code and only then calls the setter. The NURBS tolerance
 * and the output choices live in bound properties, while the spline tolerances and all limits are
 * plain members.
 */
#include "artisan/ArcOutputTypeCiBuilder.hxx"

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

int arcOutputBuilderClass = 0;

// Runs during static initialisation. The handlers below read the class number when they are
// called, not when they are installed.
const int arcOutputBuilderClasses = [] {
    arcOutputBuilderClass = OM::registry::add_host_class_of<ArcOutputTypeCiBuilder>(
        "Velkor::CamBuilder::ArcOutputTypeCiBuilder", "Velkor::JAX_BUILDER");
    return 0;
}();

// A journal argument may arrive as a double or as an int, so 5 and 5.0 both give 5.0. An argument
// of any other type gives 0.0.
double journal_number(const std::vector<JAM::Argument>& arguments, std::size_t at)
{
    if (const double* value = scribe::argument<double>(arguments, at))
        return *value;
    if (const int* value = scribe::argument<int>(arguments, at))
        return *value;
    return 0.0;
}

// A write the builder refuses answers its refusal and changes nothing.
template <class Write>
void install_arc_output_write(int number, Write write)
{
    // The write is captured by value, because the handler is called long after this function has
    // returned.
    scribe::set_default_handler(ArcOutputTypeCiBuilder::Interface, number,
                                [write](std::vector<JAM::Argument>& arguments) {
                                    auto* builder =
                                        scribe::object_argument<ArcOutputTypeCiBuilder>(arguments, arcOutputBuilderClass);
                                    // Answers 1 for an argument that is not such a builder or for
                                    // a missing value. The size test also guards the read of
                                    // argument 1 below.
                                    if (!builder || arguments.size() < 2)
                                        return 1;
                                    if (builder->Refusal())
                                        return builder->Refusal();
                                    write(builder, journal_number(arguments, 1));
                                    return 0;
                                });
}

const int arcOutputJournal = [] {
    install_arc_output_write(ArcOutputTypeCiBuilder::SetSplineFitToleranceOperation,
                             [](ArcOutputTypeCiBuilder* b, double value) { b->SetSplineFitTolerance(value); });
    install_arc_output_write(ArcOutputTypeCiBuilder::SetNurbsFitToleranceOperation,
                             [](ArcOutputTypeCiBuilder* b, double value) { b->SetNurbsFitTolerance(value); });
    return 0;
}();

} // namespace

// Every type is valid unless it was listed as invalid. The number is one below the output type:
// for NURBS, output type 3, ask with 2.
bool ArcOutputTypeCiBuilder::IsTypeValid(int type) const
{
    const bool valid = m_invalidTypes.count(type) == 0;
    standin::record("ArcOutputTypeCiBuilder::IsTypeValid", standin::args(this, type), valid ? "true" : "false");
    return valid;
}

int ArcOutputTypeCiBuilder::GetOutputType() const { return IntProperty(*this, "output_type", 0); }

bool ArcOutputTypeCiBuilder::GetNurbsJoinSegments() const { return FlagProperty(*this, "nurb_join_segments", false); }

double ArcOutputTypeCiBuilder::GetNurbsAngleTolerance() const
{
    return DoubleProperty(*this, "nurb_angle_tolerance", 5.0);
}

double ArcOutputTypeCiBuilder::GetNurbsFitTolerance() const { return DoubleProperty(*this, "nurb_fit_tolerance", 0.001); }

int ArcOutputTypeCiBuilder::GetSplineFitToleranceType() const
{
    return IntProperty(*this, "spline_fit_tolerance_type", 0);
}

int ArcOutputTypeCiBuilder::GetSplineLineOutputType() const { return IntProperty(*this, "spline_line_output_type", 0); }

int ArcOutputTypeCiBuilder::GetSplineArcOutputType() const { return IntProperty(*this, "spline_arc_output_type", 0); }

// Both pointers are written without a test, so neither may be null.
void ArcOutputTypeCiBuilder::GetNurbsFitToleranceLimits(double* minimum, double* maximum) const
{
    *minimum = m_nurbsMinimum;
    *maximum = m_nurbsMaximum;
}

void ArcOutputTypeCiBuilder::GetSplineFitToleranceValueLimits(double* minimum, double* maximum) const
{
    *minimum = m_splineMinimum;
    *maximum = m_splineMaximum;
}

// The tolerance type in force decides where the number goes. Under type 1, 0.02 becomes the value
// in part units and the percentage stays at, say, 100; under any other type the number becomes the
// percentage. Each kind thus keeps its own figure when the type changes, and the type must be set
// before the tolerance.
void ArcOutputTypeCiBuilder::SetSplineFitTolerance(double value)
{
    if (GetSplineFitToleranceType() == 1)
        m_splineValue = value;
    else
        m_splinePercent = value;
}

// The property name must stay the same as in GetNurbsFitTolerance, or the getter would not see the
// write.
void ArcOutputTypeCiBuilder::SetNurbsFitTolerance(double value) { SetProperty("nurb_fit_tolerance", value); }

// Sets both figures whatever the type in force, without going through the journal.
void ArcOutputTypeCiBuilder::SetSplineTolerances(double percent, double value)
{
    m_splinePercent = percent;
    m_splineValue = value;
}

// The limits are stored for the getter to hand out; a tolerance already held is not adjusted to
// them.
void ArcOutputTypeCiBuilder::SetNurbsFitToleranceLimits(double minimum, double maximum)
{
    m_nurbsMinimum = minimum;
    m_nurbsMaximum = maximum;
}

void ArcOutputTypeCiBuilder::SetSplineFitToleranceValueLimits(double minimum, double maximum)
{
    m_splineMinimum = minimum;
    m_splineMaximum = maximum;
}

} // namespace Velkor::CamBuilder
