/*
 * Answers the journalled operation that makes a builder for a hole/boss group, and manages the
 * HoleBossGeom attached to that builder. The handler creates both objects, gives them the group's
 * parameter object and returns the outer builder's tag. The two are linked by tag rather than by
 * pointer, so each read looks the object up and checks its class.
 */
#include "artisan/HoleBossGroup.hxx"

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int holeBossGeometryClass = OM::registry::add_host_class_of<HoleBossGeometry>(
    "Velkor::CamBuilder::HoleBossGeometry", "Velkor::CamBuilder::FeatureGeomBuilder");

constexpr int HoleBossGroupOperation = 68;

// The constant's value is of no use; its initialiser registers the handler during static
// initialisation.
const int holeBossGroupJournal = [] {
    scribe::set_default_handler("CAM.NCGroupCollection", HoleBossGroupOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    const int answer = standin::next_answer("group collection", 0);
                                    // A nonzero answer ends the operation before anything is
                                    // created, leaving the output tag untouched.
                                    if (answer != 0)
                                        return answer;
                                    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
                                    const OM::tag_t* group = scribe::argument<OM::tag_t>(arguments, 1);
                                    if (!out || !*out)
                                        return 1;
                                    auto* builder = host_create<HoleBossGeometry>("Velkor::CamBuilder::HoleBossGeometry");
                                    OM::Object* object = group && *group ? OM_ask_object_of_tag(*group) : nullptr;
                                    // With no group, a zero tag or an object that is not a PARAM
                                    // this is null, and creation still goes on without an owner.
                                    auto* param = OM::registry::is_a(object, "Velkor::PARAM") ? static_cast<PARAM*>(object) : nullptr;
                                    builder->SetParamObject(param);
                                    auto* holeBoss = host_create<HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom");
                                    holeBoss->SetOwner(param);
                                    builder->SetHoleBossGeomBuilder(holeBoss);
                                    **out = OM_ask_object_tag(builder);
                                    return 0;
                                });
    return 0;
}();

} // namespace

HoleBossGeom* HoleBossGeometry::GetHoleBossGeomBuilder() const
{
    OM::Object* object = m_holeBoss ? OM_ask_object_of_tag(m_holeBoss) : nullptr;
    standin::record("HoleBossGeometry::GetHoleBossGeomBuilder", standin::args(this), standin::arg_text(m_holeBoss));
    return OM::registry::is_a(object, "Velkor::CamBuilder::HoleBossGeom") ? static_cast<HoleBossGeom*>(object) : nullptr;
}

// The group's own hole/boss builder goes with it.
void HoleBossGeometry::SetHoleBossGeomBuilder(HoleBossGeom* builder)
{
    // Tag and ownership flag change together, so null clears both.
    m_holeBoss = builder ? OM_ask_object_tag(builder) : 0;
    m_ownsHoleBoss = builder != nullptr;
}

void HoleBossGeometry::cascade_destroy()
{
    OM::Object* holeBoss = m_ownsHoleBoss && m_holeBoss ? OM_ask_object_of_tag(m_holeBoss) : nullptr;
    // Cleared before the delete, so a repeated or nested call finds nothing left to delete.
    m_holeBoss = 0;
    if (holeBoss)
        OM_delete_object(holeBoss);
    FeatureGeomBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
