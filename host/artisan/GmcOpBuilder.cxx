/*
 * Registers the builder class of generic motion operations, so that collection operation 18 can
 * create it, and supplies its two extra parts. Both come from one keyed store in the builder. A
 * root container that is already there takes precedence over the store, while the probing
 * parameters come straight from it. Destruction empties the store before the base class cleans up.
 */
#include "artisan/GmcOpBuilder.hxx"

#include "artisan/ProbeParamsBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Operation.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operation that makes a generic motion operation's builder.
constexpr int GmcOpCollectionOperation = 18;

const int gmcOpBuilderClass = [] {
    OM::registry::add_host_class_of<GmcOpBuilder>("Velkor::CamBuilder::GmcOpBuilder",
                                                  "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(GmcOpCollectionOperation, "Velkor::CamBuilder::GmcOpBuilder");
    return 0;
}();

// Keys into m_gmcParts. They must differ, because the store tells its parts apart by key.
enum GmcOpPart { GmcRootPart = 1, GmcProbeParamsPart };

} // namespace

SubopRootContainer* GmcOpBuilder::GetGmcRoot()
{
    // A parameter object of another class counts as no operation; the null then goes to
    // OfOperation and SetOperation alike.
    OPR* operation =
        OM::registry::is_a(GetParamObject(), "Velkor::OPR") ? static_cast<OPR*>(GetParamObject()) : nullptr;
    SubopRootContainer* root = GetRootContainer();
    if (!root)
        root = SubopRootContainer::OfOperation(operation);
    if (!root) {
        root = m_gmcParts.Get<SubopRootContainer>(GmcRootPart, "Velkor::CamBuilder::SubopRootContainer");
        // Done on each call that gets this far, not just the first, so a kept container follows a
        // change of the builder's parameter object.
        root->SetOperation(operation);
    }
    standin::record("GmcOpBuilder::GetGmcRoot", standin::args(this), standin::describe(root));
    return root;
}

ProbeParamsBuilder* GmcOpBuilder::GetProbeParamsBuilder()
{
    auto* probing = m_gmcParts.Get<ProbeParamsBuilder>(GmcProbeParamsPart, "Velkor::CamBuilder::ProbeParamsBuilder");
    standin::record("GmcOpBuilder::GetProbeParamsBuilder", standin::args(this), standin::describe(probing));
    return probing;
}

void GmcOpBuilder::cascade_destroy()
{
    m_gmcParts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
