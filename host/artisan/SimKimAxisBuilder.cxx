/*
 * Makes axis builders for the kinematic configurator, fills them through journal operations and
 * checks the names proposed for axes. Configurator operation 2 creates a builder, gives it its
 * junction, axis and any existing name, and puts its tag in a shared list. The axis builder's own
 * operations then find it by its tag and set one field each. The list serves axis_builders, and a
 * reset empties it and deletes the objects it named.
 */
#include "artisan/SimKimAxisBuilder.hxx"

#include <utility>

#include "artisan/SimKimJunctionBuilders.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

const int simKimAxisBuilderClass = Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::SimKimAxisBuilder>(
    "Velkor::CamBuilder::SimKimAxisBuilder", "Velkor::JAX_BUILDER");

constexpr int SimKimAxisDuplicateName = 3779330;

// Keeps tags rather than pointers: the users look each tag up again and skip one that no longer
// yields an object.
std::vector<Velkor::OM::tag_t>& simKimAxisBuilders()
{
    static std::vector<Velkor::OM::tag_t> builders;
    return builders;
}

const int simKimAxisResetHook = [] {
    standin::on_reset([] {
        std::vector<Velkor::OM::tag_t> old;
        // The swap empties the shared list before the first deletion, so nothing a deletion sets
        // off can disturb the list being walked.
        std::swap(old, simKimAxisBuilders());
        for (Velkor::OM::tag_t tag : old)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
    });
    return 0;
}();

Velkor::CamBuilder::SimKimAxisBuilder* SimKimAxisBuilderOf(const std::vector<Velkor::JAM::Argument>& a)
{
    return scribe::object_argument<Velkor::CamBuilder::SimKimAxisBuilder>(a, simKimAxisBuilderClass);
}

// T stands only in the body, so the caller must name it; it picks the type the argument is read
// as. Set is deduced from the lambda.
template <class T, class Set>
void SimKimAxisSetter(int operation, Set set)
{
    scribe::set_default_handler("SIM.KinematicAxisBuilder", operation, [set](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = SimKimAxisBuilderOf(a);
        const T* value = scribe::argument<T>(a, 1);
        if (!builder || !value)
            return 1;
        set(builder, *value);
        return 0;
    });
}

const int simKimAxisJournal = [] {
    // Configurator 2: configurator, component tag, junction tag, axis tag (0: a new axis), out builder tag.
    scribe::set_default_handler("SIM.KinematicConfigurator", 2, [](std::vector<Velkor::JAM::Argument>& a) {
        const Velkor::OM::tag_t* junction = scribe::argument<Velkor::OM::tag_t>(a, 2);
        const Velkor::OM::tag_t* axis = scribe::argument<Velkor::OM::tag_t>(a, 3);
        // This tests that the arguments are present, not their values: a tag of 0 passes and means
        // no junction or a new axis.
        if (!junction || !axis)
            return 1;
        auto* builder = host_create<Velkor::CamBuilder::SimKimAxisBuilder>("Velkor::CamBuilder::SimKimAxisBuilder");
        builder->SetJunction(*junction);
        builder->SetAxis(*axis);
        // A tag that yields no SV_KIM_degof leaves the name empty, as a new axis needs.
        if (auto* edited = dynamic_cast<Velkor::SV_KIM_degof*>(OM_ask_object_of_tag(*axis)))
            builder->SetName(edited->GetName());
        simKimAxisBuilders().push_back(OM_ask_object_tag(builder));
        return scribe::answer_object_tag(a, 4, builder);
    });
    // 20: configurator, coordinate system tag, out junction tag (0 when it is no junction).
    scribe::set_default_handler("SIM.KinematicConfigurator", 20, [](std::vector<Velkor::JAM::Argument>& a) {
        const Velkor::OM::tag_t* csys = scribe::argument<Velkor::OM::tag_t>(a, 1);
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 2);
        // The argument holds an address to write to, so both the argument and that address are
        // tested before the write.
        if (!csys || !out || !*out)
            return 1;
        **out = artisan::junction_tag_of_csys(*csys);
        return 0;
    });
    // 22: configurator, axis name, two outs (unused here), out axis tag.
    scribe::set_default_handler("SIM.KinematicConfigurator", 22, [](std::vector<Velkor::JAM::Argument>& a) {
        const char* name = scribe::text_argument(a, 1);
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 4);
        // The search runs only with a name present. When no axis matches, the handler answers 1
        // and the out tag is not written.
        Velkor::SV_KIM_degof* axis = name ? artisan::junction_axis_named(name) : nullptr;
        if (!out || !*out || !axis)
            return 1;
        **out = OM_ask_object_tag(axis);
        return 0;
    });
    using Builder = Velkor::CamBuilder::SimKimAxisBuilder;
    scribe::set_default_handler("SIM.KinematicAxisBuilder", 2, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = SimKimAxisBuilderOf(a);
        const char* name = scribe::text_argument(a, 1);
        if (!builder || !name)
            return 1;
        builder->SetName(name);
        return 0;
    });
    SimKimAxisSetter<Velkor::OM::tag_t>(4, [](Builder* b, Velkor::OM::tag_t v) { b->SetJunction(v); });
    SimKimAxisSetter<int>(6, [](Builder* b, int v) { b->SetJunctionAxis(v); });
    SimKimAxisSetter<int>(8, [](Builder* b, int v) { b->SetAxisMotion(v); });
    SimKimAxisSetter<double>(10, [](Builder* b, double v) { b->SetInitialValue(v); });
    SimKimAxisSetter<bool>(12, [](Builder* b, bool v) { b->SetLimitsOn(v); });
    // The two limits can arrive in either order, as neither setter compares its value with the
    // other limit.
    SimKimAxisSetter<double>(14, [](Builder* b, double v) { b->SetUpperLimit(v); });
    SimKimAxisSetter<double>(16, [](Builder* b, double v) { b->SetLowerLimit(v); });
    SimKimAxisSetter<double>(18, [](Builder* b, double v) { b->SetMaxVelocity(v); });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

int SimKimAxisBuilder::ValidateAxisName(const char* name) const
{
    const std::string text = name ? name : "";
    Velkor::SV_KIM_degof* other = artisan::junction_axis_named(text);
    // The tag comparison lets the edited axis keep its own name. If the axis with tag 57 holds the
    // name, a builder editing 57 goes on to the host's check, while one editing 58 gets 3779330.
    int answer = other && OM_ask_object_tag(other) != m_axis ? SimKimAxisDuplicateName : SV_KIM_name_validate(name);
    // This may change the answer, so it comes before the record; the recorded and returned values
    // are then the same.
    answer = standin::next_answer("SimKimAxisBuilder::ValidateAxisName", answer);
    standin::record("SimKimAxisBuilder::ValidateAxisName", text, std::to_string(answer));
    return answer;
}

} // namespace Velkor::CamBuilder

namespace artisan {

std::vector<Velkor::CamBuilder::SimKimAxisBuilder*> axis_builders()
{
    std::vector<Velkor::CamBuilder::SimKimAxisBuilder*> made;
    for (Velkor::OM::tag_t tag : simKimAxisBuilders())
        if (auto* builder = dynamic_cast<Velkor::CamBuilder::SimKimAxisBuilder*>(OM_ask_object_of_tag(tag)))
            made.push_back(builder);
    return made;
}

} // namespace artisan
