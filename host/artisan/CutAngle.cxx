/*
 * Connects the cut angle builder to the journal and compares directions with its reference
 * vectors. While static objects are set up, the class is registered and handlers are installed
 * that pass a journaled value on to the matching setter. Both direction queries fetch a vector and
 * run the same cross product test, one against the tool axis, the other against the lathe work
 * plane's normal, which must have been set first.
 */
#include "artisan/CutAngle.hxx"

#include "blocks/Directions.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int cutAngleBuilderClass =
    OM::registry::add_host_class_of<CutAngle>("Velkor::CamBuilder::CutAngle", "Velkor::JAX_BUILDER");

using CutAngleArguments = std::vector<JAM::Argument>;

// "CAM.CutAngle": 2 sets the method (int), 4 the angle (double), 6 the
// direction (a tag); each after the builder's tag.
template <class V, class Apply>
void install_cut_angle_operation(int number, Apply apply)
{
    // The setter call is captured by value because the handler is kept after this function
    // returns. A missing builder or value gives 1 and changes nothing; 0 means the value was
    // applied.
    scribe::set_default_handler("CAM.CutAngle", number, [apply](CutAngleArguments& arguments) {
        auto* builder = scribe::object_argument<CutAngle>(arguments, cutAngleBuilderClass);
        const V* value = scribe::argument<V>(arguments, 1);
        if (!builder || !value)
            return 1;
        apply(builder, *value);
        return 0;
    });
}

// The lambda runs once, during initialization; its 0 only gives the constant a value.
const int cutAngleJournal = [] {
    install_cut_angle_operation<int>(2, [](CutAngle* b, int method) { b->SetMethod(method); });
    install_cut_angle_operation<double>(4, [](CutAngle* b, double angle) { b->SetAngle(angle); });
    install_cut_angle_operation<OM::tag_t>(6, [](CutAngle* b, OM::tag_t direction) { b->SetDirection(direction); });
    return 0;
}();

// Whether two vectors lie along one line (either way), by their cross product.
bool along_one_line(const double a[3], const double b[3])
{
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double squared = cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2];
    // The squared cross product equals this product times the squared sine of the angle, so the
    // test below does not depend on length. For (0,0,2) and (0,0,-5) the cross product is 0 and
    // this is 100, so they match.
    const double lengths = (a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // The first condition rejects zero vectors, whose cross product is 0 with everything. The
    // second allows a sine of up to 1e-10.
    return lengths > 1e-20 && squared <= 1e-20 * lengths;
}

} // namespace

bool CutAngle::IsParallelToToolAxis(OM::tag_t direction) const
{
    double vector[3];
    // The vector is uninitialized until the direction has been read, so the order around &&
    // matters.
    const bool parallel = DIRECTION_ask_data(direction, nullptr, vector) && along_one_line(vector, m_toolAxis);
    standin::record("CutAngle::IsParallelToToolAxis", standin::args(this, direction), parallel ? "true" : "false");
    return parallel;
}

bool CutAngle::IsPerpendicularToLatheWorkPlane(OM::tag_t direction) const
{
    double vector[3];
    // A direction is perpendicular to a plane when it lies along the plane's normal. Until a
    // normal has been set the answer is false.
    const bool perpendicular = m_hasLathePlane && DIRECTION_ask_data(direction, nullptr, vector) &&
                               along_one_line(vector, m_latheNormal);
    standin::record("CutAngle::IsPerpendicularToLatheWorkPlane", standin::args(this, direction),
                    perpendicular ? "true" : "false");
    return perpendicular;
}

void CutAngle::SetToolAxis(const double axis[3])
{
    // Copied as given, without scaling to unit length, which the line test does not need.
    for (int i = 0; i < 3; ++i)
        m_toolAxis[i] = axis[i];
}

void CutAngle::SetLatheWorkPlaneNormal(const double normal[3])
{
    for (int i = 0; i < 3; ++i)
        m_latheNormal[i] = normal[i];
    m_hasLathePlane = true;
}

} // namespace Velkor::CamBuilder
