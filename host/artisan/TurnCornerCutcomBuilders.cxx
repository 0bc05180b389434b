/*
 * Supplies the corner controls of the turning cut parameters and the cutter compensation of the
 * non-cutting moves, each fetched by role from its owner's parts. Types and options are named
 * properties read with a fallback, while the tracking point is a plain member that the journal
 * handler changes after checking the index. A caller who asks for the tracking choices gets a copy
 * and gives it back through FreeTrackingPointChoices, and a counter follows the lists still out.
 */
#include "artisan/TurnCornerCutcomBuilders.hxx"

#include <cstring>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The roles of the corner controls among the turning cut parameters' parts,
// after those of the strategy builders.
enum TurnCornerRole {
    // Parts are looked up by these numbers, so each must stay distinct within m_turnParts.
    // TurnCutcomRole can also be 100 because it is used on the non-cutting builder's m_parts.
    CornerNormalRole = 100,
    CornerShallowRole,
    CornerConcaveRole,
};
// The cutter compensation among the non-cutting builder's parts, after the avoidance builders.
constexpr int TurnCutcomRole = 100;

const int turnCornerCutcomClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<TurnCornerControlBuilder>("Velkor::CamBuilder::TurnCornerControlBuilder",
                                                   "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnConcaveCornerControl>("Velkor::CamBuilder::TurnConcaveCornerControl",
                                                   "Velkor::JAX_BUILDER");
    R::add_host_class_of<Cutcom>("Velkor::CamBuilder::Cutcom", "Velkor::JAX_BUILDER");
    // Set the tracking point (builder tag, index); an index outside the choices is refused.
    scribe::set_default_handler("CAM.Cutcom", 1, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const int* index = scribe::argument<int>(arguments, 1);
        // The class test must come before the static_cast, which checks nothing at run time, and
        // the null test before the index is read.
        if (!OM::registry::is_a(object, "Velkor::CamBuilder::Cutcom") || !index)
            return 1;
        auto* cutcom = static_cast<Cutcom*>(object);
        // With the two initial choices, 0 and 1 pass while -1 and 2 answer 1 and leave the
        // tracking point as it was; with an empty list every index is refused.
        if (*index < 0 || *index >= cutcom->TrackingPointChoiceCount())
            return 1;
        cutcom->SetTrackingPointType(*index);
        return 0;
    });
    return 0;
}();

} // namespace

int TurnCornerControlBuilder::GetType() const { return IntProperty(*this, "type", 0); }

int TurnConcaveCornerControl::GetType() const { return IntProperty(*this, "type", 0); }
int TurnConcaveCornerControl::GetRadiusOption() const { return IntProperty(*this, "radius_option", 0); }

TurnCornerControlBuilder* TurnCutParameters::GetCornerNormal()
{
    return m_turnParts.Get<TurnCornerControlBuilder>(CornerNormalRole, "Velkor::CamBuilder::TurnCornerControlBuilder");
}

TurnCornerControlBuilder* TurnCutParameters::GetCornerShallow()
{
    auto* shallow =
        m_turnParts.Get<TurnCornerControlBuilder>(CornerShallowRole, "Velkor::CamBuilder::TurnCornerControlBuilder");
    // Normal and shallow corners share one class and differ in role; the flag tells a holder of
    // the pointer which one it has.
    shallow->SetShallowCorner(true);
    return shallow;
}

TurnConcaveCornerControl* TurnCutParameters::GetCornerConcave()
{
    return m_turnParts.Get<TurnConcaveCornerControl>(CornerConcaveRole, "Velkor::CamBuilder::TurnConcaveCornerControl");
}

Cutcom* NcmTurningBuilder::GetCutcomBuilder()
{
    auto* cutcom = m_parts.Get<Cutcom>(TurnCutcomRole, "Velkor::CamBuilder::Cutcom");
    // Set before the pointer goes out, since GetMinimumMoveBuilder hands m_param on when it is
    // called.
    cutcom->SetParamObject(m_param);
    return cutcom;
}

int Cutcom::GetType() const { return IntProperty(*this, "type", 0); }
bool Cutcom::GetOutputContactPoint() const { return FlagProperty(*this, "output_contact_point", false); }

InheritableToolDepBuilder* Cutcom::GetMinimumMoveBuilder()
{
    return m_parts.GetInheriting<InheritableToolDepBuilder>(0, "Velkor::CamBuilder::InheritableToolDepBuilder",
                                                            m_param);
}

void Cutcom::SetTrackingPointType(int index)
{
    standin::record("Cutcom::SetTrackingPointType", standin::args(this, index));
    m_trackingPointType = index;
}

// Copies the choices into an array with one extra null entry at the end, which count leaves out.
// The two initial texts give count 2 and three pointers; an empty list gives count 0 and an array
// holding just the null.
void Cutcom::AskTrackingPointChoices(int* count, char*** texts) const
{
    *count = static_cast<int>(m_trackingChoices.size());
    *texts = static_cast<char**>(SM_alloc((m_trackingChoices.size() + 1) * sizeof(char*)));
    for (std::size_t i = 0; i < m_trackingChoices.size(); ++i) {
        const std::string& text = m_trackingChoices[i];
        (*texts)[i] = static_cast<char*>(SM_alloc(text.size() + 1));
        std::memcpy((*texts)[i], text.c_str(), text.size() + 1);
    }
    (*texts)[m_trackingChoices.size()] = nullptr;
    ++m_unreleasedLists;
    standin::record("Cutcom::AskTrackingPointChoices", standin::args(this), std::to_string(*count));
}

void Cutcom::FreeTrackingPointChoices(int count, char** texts) const
{
    standin::record("Cutcom::FreeTrackingPointChoices", standin::args(this, count));
    // The count must be the one AskTrackingPointChoices gave: a smaller one would leave texts
    // allocated, since the loop does not look for the null entry.
    for (int i = 0; texts && i < count; ++i)
        SM_free(texts[i]);
    SM_free(texts);
    --m_unreleasedLists;
}

void Cutcom::SetCapabilities(bool canOutputContact, bool canSwitchTracking)
{
    m_canOutputContact = canOutputContact;
    m_canSwitchTracking = canSwitchTracking;
}

void Cutcom::cascade_destroy()
{
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder
