/*
 * Registers the wire-EDM operation builder, its cut parameters and its non-cutting builder with
 * the host, and connects journalled operations to the values they store. A static initialiser does
 * this at load. A replayed operation then finds its object by tag and goes through SetOption,
 * which logs the call and keeps the value for the getters. Sub-builders come out of the owner's
 * BuilderParts under a role number on first request. On destruction a builder gives up its own
 * parts first and then runs its base class's teardown.
 */
#include "artisan/WedmOperationBuilder.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/InPathEventSets.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* WedmOperationBuilderClass = "Velkor::CamBuilder::WedmOperationBuilder";
constexpr const char* WedmCutParametersClass = "Velkor::CamBuilder::WedmCutParameters";
constexpr const char* NcmWedmBuilderClass = "Velkor::CamBuilder::NcmWedmBuilder";
constexpr const char* WedmDoubleClass = "Velkor::CamBuilder::InheritableDoubleBuilder";
constexpr const char* WedmIntClass = "Velkor::CamBuilder::InheritableIntBuilder";

// Roles are keys into the BuilderParts of a single object, so they need to differ only within one
// enum. WedmWireDiameterPart and NcmWedmLeadInDistancePart are both 0 without clashing, because
// the two classes hold separate m_parts.
enum WedmCutPart { WedmWireDiameterPart, WedmUpperPlanePart, WedmLowerPlanePart, WedmOverlapPart, WedmStepoverPart };

// A role must be requested with one type throughout. Here NcmWedmCutcomRegPart is an int builder,
// the last two are point builders and the rest are double builders.
enum NcmWedmPart {
    NcmWedmLeadInDistancePart,
    NcmWedmLeadInAnglePart,
    NcmWedmLeadInCutcomAnglePart,
    NcmWedmLeadInCutcomDistancePart,
    NcmWedmLeadOutDistancePart,
    NcmWedmLeadOutAnglePart,
    NcmWedmLeadOutCutcomAnglePart,
    NcmWedmLeadOutCutcomDistancePart,
    NcmWedmGlobalStopPointDistancePart,
    NcmWedmCutcomRegPart,
    NcmWedmFromPointPart,
    NcmWedmGoHomePointPart,
};

constexpr const char* WedmPointClass = "Velkor::CamBuilder::WedmPointDefinitionBuilder";

// Gives the handlers a plain function pointer for each builder type. The static_cast checks
// nothing, so T must be the class whose name is passed to install_wedm_option_handlers in the same
// call.
template <class T>
void wedm_set_option(OM::Object* builder, int operation, int value)
{
    static_cast<T*>(builder)->SetOption(operation, value);
}

// The operation collection makes the builder with its cut parameters.
void HoldWedmOperationCutParameters(OperationBuilder* builder)
{
    // Called only for its side effect: the first request makes the cut parameters. The downcast
    // holds because this hook is registered together with WedmOperationBuilderClass.
    static_cast<void>(static_cast<WedmOperationBuilder*>(builder)->GetWedmCutParameters());
}

// Runs during static initialisation; the 0 it returns merely gives the constant a value. The
// language fixes no order against statics in other source files, so nothing here should depend on
// theirs.
const int wedmOperationBuilderClasses [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<WedmOperationBuilder>(WedmOperationBuilderClass,
                                                          "Velkor::CamBuilder::OperationBuilder");
    OM::registry::add_host_class_of<WedmCutParameters>(WedmCutParametersClass, "Velkor::CamBuilder::CutParameters");
    OM::registry::add_host_class_of<NcmWedmBuilder>(NcmWedmBuilderClass, "Velkor::CamBuilder::NcmSubopBuilder");
    machina::set_collection_builder(WedmOperationBuilder::CollectionOperation, WedmOperationBuilderClass,
                                    &HoldWedmOperationCutParameters);
    // These numbers must match WedmMachiningParts::Operation. One missing from the list gets no
    // handler here, and its option would not follow the journal.
    install_wedm_option_handlers(WedmOperationBuilder::Interface, WedmOperationBuilderClass,
                                 {2, 4, 6, 8, 10, 17, 19, 21, 23}, &wedm_set_option<WedmOperationBuilder>);
    // For example, operation 4 with value 1 becomes SetOption(4, 1), after which GetCutDirection()
    // returns 1.
    install_wedm_option_handlers(WedmCutParameters::Interface, WedmCutParametersClass, {4, 7},
                                 &wedm_set_option<WedmCutParameters>);
    // Numbers have meaning only within their interface: 4 is the lead-in method here but the cut
    // direction on the cut parameters. Each object keeps its own option map, so they do not
    // overwrite one another.
    install_wedm_option_handlers(NcmWedmBuilder::Interface, NcmWedmBuilderClass, {2, 4, 10, 17, 19, 21, 26, 28, 30},
                                 &wedm_set_option<NcmWedmBuilder>);
    // The stock-per-pass table follows the pass counts and the wire diameter.
    scribe::set_default_handler("CAM.StockPerPassBuilder", 6, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const int* rough = scribe::argument<int>(arguments, 1);
        const int* finish = scribe::argument<int>(arguments, 2);
        // The class test must precede the static_cast, which does no checking. Nothing is written
        // until the object and both counts have passed, so a refused call (1) leaves both
        // properties as they were.
        if (!OM::registry::is_a(object, "Velkor::CamBuilder::StockPerPassBuilder") || !rough || !finish)
            return 1;
        auto* stock = static_cast<StockPerPassBuilder*>(object);
        // Arguments of (tag, 3, 2) store 3 rough and 2 finish passes; swapping the two positions
        // would swap the counts.
        stock->SetProperty("wedm_rough_passes", *rough);
        stock->SetProperty("wedm_finish_passes", *finish);
        return 0;
    });
    scribe::set_default_handler("CAM.StockPerPassBuilder", 8, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const double* diameter = scribe::argument<double>(arguments, 1);
        if (!OM::registry::is_a(object, "Velkor::CamBuilder::StockPerPassBuilder") || !diameter)
            return 1;
        static_cast<StockPerPassBuilder*>(object)->SetProperty("wedm_wire_diameter", *diameter);
        return 0;
    });
    return 0;
}();

} // namespace

// Stores under whatever number it is given, replacing an earlier value, so filtering of operation
// numbers is left to the handler list.
void WedmCutParameters::SetOption(int operation, int value)
{
    standin::record("WedmCutParameters::SetOption", standin::args(this, operation, value));
    m_options.Set(operation, value);
}

InheritableDoubleBuilder* WedmCutParameters::Value(int role)
{
    // Uses plain Get, with no parameter object, whereas NcmWedmBuilder::Value passes one to
    // GetInheriting.
    return m_parts.Get<InheritableDoubleBuilder>(role, WedmDoubleClass);
}

InheritableDoubleBuilder* WedmCutParameters::GetWireDiameterBuilder() { return Value(WedmWireDiameterPart); }
InheritableDoubleBuilder* WedmCutParameters::GetUpperPlaneBuilder() { return Value(WedmUpperPlanePart); }
InheritableDoubleBuilder* WedmCutParameters::GetLowerPlaneBuilder() { return Value(WedmLowerPlanePart); }
InheritableDoubleBuilder* WedmCutParameters::GetOverlapDistanceBuilder() { return Value(WedmOverlapPart); }

StepoverBuilder* WedmCutParameters::GetWedmStepoverBuilder()
{
    return m_parts.Get<StepoverBuilder>(WedmStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

void WedmCutParameters::cascade_destroy()
{
    // Deletes the value builders and the stepover builder together, so pointers obtained from the
    // getters must not be used afterwards.
    m_parts.DeleteAll();
    CutParameters::cascade_destroy();
}

void NcmWedmBuilder::SetOption(int operation, int value)
{
    standin::record("NcmWedmBuilder::SetOption", standin::args(this, operation, value));
    m_options.Set(operation, value);
}

InheritableDoubleBuilder* NcmWedmBuilder::Value(int role)
{
    // Passes this builder's parameter object as it stands at the time of the call.
    return m_parts.GetInheriting<InheritableDoubleBuilder>(role, WedmDoubleClass, GetParamObject());
}

InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInDistanceBuilder() { return Value(NcmWedmLeadInDistancePart); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInAngleBuilder() { return Value(NcmWedmLeadInAnglePart); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInCutcomAngleBuilder() { return Value(NcmWedmLeadInCutcomAnglePart); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInCutcomDistanceBuilder()
{
    return Value(NcmWedmLeadInCutcomDistancePart);
}
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutDistanceBuilder() { return Value(NcmWedmLeadOutDistancePart); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutAngleBuilder() { return Value(NcmWedmLeadOutAnglePart); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutCutcomAngleBuilder()
{
    return Value(NcmWedmLeadOutCutcomAnglePart);
}
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutCutcomDistanceBuilder()
{
    return Value(NcmWedmLeadOutCutcomDistancePart);
}
InheritableDoubleBuilder* NcmWedmBuilder::GetGlobalStopPointDistanceBuilder()
{
    return Value(NcmWedmGlobalStopPointDistancePart);
}

InheritableIntBuilder* NcmWedmBuilder::GetCutcomRegBuilder()
{
    return m_parts.GetInheriting<InheritableIntBuilder>(NcmWedmCutcomRegPart, WedmIntClass, GetParamObject());
}

WedmPointDefinitionBuilder* NcmWedmBuilder::GetFromPointBuilder()
{
    // wedm_panel_part sets the parameter object on every request, not just the first, so an
    // existing point builder picks up a change of this builder's parameter object the next time it
    // is fetched.
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, NcmWedmFromPointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmPointDefinitionBuilder* NcmWedmBuilder::GetGoHomePointBuilder()
{
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, NcmWedmGoHomePointPart, WedmPointClass,
                                                          GetParamObject());
}

void NcmWedmBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    NcmSubopBuilder::cascade_destroy();
}

// Logs and counts the call; it neither makes nor alters the event list.
void WedmOperationBuilder::PrepareInPathEvents()
{
    standin::record("WedmOperationBuilder::PrepareInPathEvents", standin::args(this));
    ++m_preparations;
}

UICOMPJA_list* WedmOperationBuilder::GetInPathEventList()
{
    // The list is cached, so repeated calls return the same pointer until cascade_destroy.
    if (!m_inPathEventList)
        m_inPathEventList = artisan::make_in_path_event_list(this);
    return m_inPathEventList;
}

void WedmOperationBuilder::cascade_destroy()
{
    // Also reached with null when the list was never requested. Clearing the pointer afterwards
    // keeps a deleted list from being handed out again.
    artisan::delete_in_path_event_list(m_inPathEventList);
    m_inPathEventList = nullptr;
    // WedmMachiningParts is a second base without a cascade_destroy of its own, so its parts have
    // to be deleted explicitly here.
    DeleteWedmParts();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::WedmOperationBuilder* make_wedm_operation_builder()
{
    // The name must match the one registered by the initialiser above. This route does not itself
    // call HoldWedmOperationCutParameters, so the cut parameters wait for their first request.
    return host_create<Velkor::CamBuilder::WedmOperationBuilder>("Velkor::CamBuilder::WedmOperationBuilder");
}

} // namespace artisan
