// The collision configuration's pair builders: the factory, the journalled
// object list that holds them, and the configurator that makes them while
// simulation debugging.
#include <algorithm>
#include <vector>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SimulationOptionsBuilder.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The pair builders the host made; those nobody deleted go with the reset.
std::vector<OM::tag_t>& pairBuildersMade()
{
    // A function-local static is built on first use, so the list is ready however early in
    // start-up a pair is made. It holds tags rather than pointers, so an entry whose object is
    // already deleted can be looked up without touching freed memory.
    static std::vector<OM::tag_t> made;
    return made;
}

const int PairBuildersResetHook = [] {
    standin::on_reset([] {
        std::vector<OM::tag_t> made;
        // The list is emptied before the first deletion, so the loop walks a private copy that
        // later registrations cannot disturb. Builders go newest first, and a tag that no longer
        // resolves is skipped.
        made.swap(pairBuildersMade());
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (OM::Object* object = OM_ask_object_of_tag(*it))
                OM_delete_object(object);
    });
    return 0;
}();

// "CAM.CollisionConfigurationBuilder" 1 (builder, out list tag) and
// "SIM.KinematicConfigurator" 37 (configurator, out pair builder tag).
const int pairListJournal = [] {
    scribe::set_default_handler("CAM.CollisionConfigurationBuilder", 1, [](std::vector<JAM::Argument>& a) {
        auto* builder = scribe::object_argument<CollisionConfigurationBuilder>(
            a, OM_ask_class_id("Velkor::CamBuilder::CollisionConfigurationBuilder"));
        // The argument is itself a tag pointer, so there are two levels to check before the write:
        // the argument and the address it holds.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(builder->GetPairList());
        return 0;
    });
    scribe::set_default_handler("SIM.KinematicConfigurator", 37, [](std::vector<JAM::Argument>& a) {
        auto* configurator =
            scribe::object_argument<Sim::KinematicConfigurator>(a, OM_ask_class_id("Velkor::Sim::KinematicConfigurator"));
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 1);
        if (!configurator || !out || !*out)
            return 1;
        // A non-zero answer set on the configurator becomes the call's return code. It is tested
        // before Create, so a refused call makes no pair and leaves the caller's tag as it was.
        if (configurator->pair_builder_answer() != 0)
            return configurator->pair_builder_answer();
        **out = OM_ask_object_tag(CollisionPairBuilderFactory::Create());
        return 0;
    });
    return 0;
}();

} // namespace

CollisionPairBuilder* CollisionPairBuilderFactory::Create()
{
    auto* builder = host_create<CollisionPairBuilder>("Velkor::CamBuilder::CollisionPairBuilder");
    pairBuildersMade().push_back(OM_ask_object_tag(builder));
    standin::record("CollisionPairBuilderFactory::Create", {}, standin::describe(builder));
    return builder;
}

UICOMPJA_list* CollisionConfigurationBuilder::GetPairList()
{
    // The list is made on the first request and reused after that.
    if (!m_pairList) {
        m_pairList = artisan::make_object_list();
        m_pairList->set_takes_row_builders(true);
    }
    return m_pairList;
}

std::vector<CollisionPairBuilder*> CollisionConfigurationBuilder::GetPairs() const
{
    std::vector<CollisionPairBuilder*> pairs;
    // A pair list that was never made, or was deleted elsewhere, gives an empty result. Tags that
    // resolve to nothing or to another type are dropped by the cast.
    if (m_pairList && OM::registry::is_live(m_pairList))
        for (OM::tag_t tag : m_pairList->tags())
            if (auto* pair = dynamic_cast<CollisionPairBuilder*>(OM_ask_object_of_tag(tag)))
                pairs.push_back(pair);
    return pairs;
}

CollisionPairBuilder* CollisionConfigurationBuilder::CreatePair()
{
    CollisionPairBuilder* pair = CollisionPairBuilderFactory::Create();
    // The options are set before the pair is appended, so the pair has them by the time the list
    // holds it.
    pair->SetCollisionOptData(&m_data);
    GetPairList()->Append(OM_ask_object_tag(pair));
    return pair;
}

Sim::KinematicConfigurator* CollisionConfigurationBuilder::GetKinematicConfigurator()
{
    if (!m_configurator)
        m_configurator = host_create<Sim::KinematicConfigurator>("Velkor::Sim::KinematicConfigurator");
    return m_configurator;
}

// The pair builders of the list go with the configuration.
CollisionConfigurationBuilder::~CollisionConfigurationBuilder()
{
    // Pairs must go before the list, since GetPairs reads their tags from it. The returned vector
    // is a separate copy, so deleting while looping is sound. A factory-made pair that was never
    // appended is not reached here and stays until the reset hook runs.
    for (CollisionPairBuilder* pair : GetPairs())
        OM_delete_object(pair);
    if (m_pairList && OM::registry::is_live(m_pairList))
        OM_delete_object(m_pairList);
    if (m_configurator && OM::registry::is_live(m_configurator))
        OM_delete_object(m_configurator);
}

} // namespace Velkor::CamBuilder
