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

// Roles of the operation builder's parts.
enum WedmOperationPart {
    WedmRoughPassesPart,
    WedmFinishPassesPart,
    WedmCutoffFlagPart,
    WedmStopPointDistancePart,
    WedmCutoffStockPart,
    WedmCutoffDistancePart,
    WedmBackburnDistancePart,
    WedmNocoreStockPart,
    WedmCornerRadiusPart,
    WedmCornerMinimumAnglePart,
    WedmCornerMaximumAnglePart,
    WedmLoopRadiusPart,
    WedmMinimumLoopAnglePart,
    WedmMaximumLoopAnglePart,
    WedmSmoothLeadInDistancePart,
    WedmSmoothLeadOutDistancePart,
    WedmLeadInRadiusPart,
    WedmLeadInCircleAnglePart,
    WedmLeadOutRadiusPart,
    WedmLeadOutCircleAnglePart,
    WedmLayoutPart,
    WedmInPathEventsPart,
    WedmCutPatternPart,
    WedmFeedsPart,
    WedmCutParametersPart,
    WedmNonCuttingPart,
    WedmRetractPointPart,
    WedmThreadHolePointPart,
    WedmLeadInPointPart,
    WedmLeadOutPointPart,
    WedmArcOutputPart,
    WedmStatusControlPart,
};

enum WedmCutPart { WedmWireDiameterPart, WedmUpperPlanePart, WedmLowerPlanePart, WedmOverlapPart, WedmStepoverPart };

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

template <class T>
T* wedm_panel_builder(BuilderParts& parts, int role, const char* className, PARAM* param)
{
    auto* panel = parts.Get<T>(role, className);
    panel->SetParamObject(param);
    return panel;
}

constexpr const char* WedmPointClass = "Velkor::CamBuilder::WedmPointDefinitionBuilder";

// The value of a journalled option write: an int, or a toggle's state.
const int* wedm_option_value(std::vector<JAM::Argument>& arguments, int& storage)
{
    if (const int* value = scribe::argument<int>(arguments, 1))
        return value;
    if (const bool* flag = scribe::argument<bool>(arguments, 1)) {
        storage = *flag ? 1 : 0;
        return &storage;
    }
    return nullptr;
}

template <class T>
void install_wedm_options(const char* interface, const char* className, std::initializer_list<int> operations)
{
    for (int operation : operations)
        scribe::set_default_handler(interface, operation, [className, operation](std::vector<JAM::Argument>& arguments) {
            const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
            OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
            int storage = 0;
            const int* value = wedm_option_value(arguments, storage);
            if (!OM::registry::is_a(object, className) || !value)
                return 1;
            static_cast<T*>(object)->SetOption(operation, *value);
            return 0;
        });
}

const int wedmOperationBuilderClasses [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<WedmOperationBuilder>(WedmOperationBuilderClass,
                                                          "Velkor::CamBuilder::OperationBuilder");
    OM::registry::add_host_class_of<WedmCutParameters>(WedmCutParametersClass, "Velkor::CamBuilder::CutParameters");
    OM::registry::add_host_class_of<NcmWedmBuilder>(NcmWedmBuilderClass, "Velkor::CamBuilder::NcmSubopBuilder");
    machina::set_collection_builder(WedmOperationBuilder::CollectionOperation, WedmOperationBuilderClass);
    install_wedm_options<WedmOperationBuilder>(WedmOperationBuilder::Interface, WedmOperationBuilderClass,
                                               {2, 4, 6, 8, 10, 17, 19, 21, 23});
    install_wedm_options<WedmCutParameters>(WedmCutParameters::Interface, WedmCutParametersClass, {4, 7});
    install_wedm_options<NcmWedmBuilder>(NcmWedmBuilder::Interface, NcmWedmBuilderClass,
                                         {2, 4, 10, 17, 19, 21, 26, 28, 30});
    // The stock-per-pass table follows the pass counts and the wire diameter.
    scribe::set_default_handler("CAM.StockPerPassBuilder", 6, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const int* rough = scribe::argument<int>(arguments, 1);
        const int* finish = scribe::argument<int>(arguments, 2);
        if (!OM::registry::is_a(object, "Velkor::CamBuilder::StockPerPassBuilder") || !rough || !finish)
            return 1;
        auto* stock = static_cast<StockPerPassBuilder*>(object);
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

int WedmOptions::Get(int operation) const
{
    auto found = m_values.find(operation);
    return found == m_values.end() ? 0 : found->second;
}

void WedmCutParameters::SetOption(int operation, int value)
{
    standin::record("WedmCutParameters::SetOption", standin::args(this, operation, value));
    m_options.Set(operation, value);
}

InheritableDoubleBuilder* WedmCutParameters::Value(int role)
{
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
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, NcmWedmFromPointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmPointDefinitionBuilder* NcmWedmBuilder::GetGoHomePointBuilder()
{
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, NcmWedmGoHomePointPart, WedmPointClass,
                                                          GetParamObject());
}

void NcmWedmBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    NcmSubopBuilder::cascade_destroy();
}

void WedmOperationBuilder::PrepareInPathEvents()
{
    standin::record("WedmOperationBuilder::PrepareInPathEvents", standin::args(this));
    ++m_preparations;
}

int WedmOperationBuilder::GetOption(int operation) const
{
    if (operation == CutoffFlagOperation) {
        const auto* flag = m_parts.Find<InheritableIntBuilder>(WedmCutoffFlagPart);
        return flag ? flag->GetValue() : 0;
    }
    return m_options.Get(operation);
}

void WedmOperationBuilder::SetOption(int operation, int value)
{
    standin::record("WedmOperationBuilder::SetOption", standin::args(this, operation, value));
    if (operation == CutoffFlagOperation)
        GetCutoffFlagBuilder()->SetValue(value);
    else
        m_options.Set(operation, value);
}

WedmCutParameters* WedmOperationBuilder::GetWedmCutParameters()
{
    auto* cut = m_parts.Get<WedmCutParameters>(WedmCutParametersPart, WedmCutParametersClass);
    if (!GetCutParameters())
        SetCutParameters(cut);
    return cut;
}

NcmWedmBuilder* WedmOperationBuilder::GetNonCuttingBuilder()
{
    auto* ncm = m_parts.Get<NcmWedmBuilder>(WedmNonCuttingPart, NcmWedmBuilderClass);
    ncm->SetParamObject(GetParamObject());
    return ncm;
}

InheritableDoubleBuilder* WedmOperationBuilder::Value(int role)
{
    return m_parts.GetInheriting<InheritableDoubleBuilder>(role, WedmDoubleClass, GetParamObject());
}

InheritableIntBuilder* WedmOperationBuilder::Count(int role)
{
    return m_parts.GetInheriting<InheritableIntBuilder>(role, WedmIntClass, GetParamObject());
}

InheritableIntBuilder* WedmOperationBuilder::GetRoughPassesBuilder() { return Count(WedmRoughPassesPart); }
InheritableIntBuilder* WedmOperationBuilder::GetFinishPassesBuilder() { return Count(WedmFinishPassesPart); }
InheritableIntBuilder* WedmOperationBuilder::GetCutoffFlagBuilder() { return Count(WedmCutoffFlagPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetStopPointDistanceBuilder() { return Value(WedmStopPointDistancePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetCutoffStockBuilder() { return Value(WedmCutoffStockPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetCutoffDistanceBuilder() { return Value(WedmCutoffDistancePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetBackburnDistanceBuilder() { return Value(WedmBackburnDistancePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetNocoreStockBuilder() { return Value(WedmNocoreStockPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetCornerRadiusBuilder() { return Value(WedmCornerRadiusPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetCornerMinimumAngleBuilder()
{
    return Value(WedmCornerMinimumAnglePart);
}
InheritableDoubleBuilder* WedmOperationBuilder::GetCornerMaximumAngleBuilder()
{
    return Value(WedmCornerMaximumAnglePart);
}
InheritableDoubleBuilder* WedmOperationBuilder::GetLoopRadius() { return Value(WedmLoopRadiusPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetMinimumLoopAngle() { return Value(WedmMinimumLoopAnglePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetMaximumLoopAngle() { return Value(WedmMaximumLoopAnglePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetSmoothLeadInDistanceBuilder()
{
    return Value(WedmSmoothLeadInDistancePart);
}
InheritableDoubleBuilder* WedmOperationBuilder::GetSmoothLeadOutDistanceBuilder()
{
    return Value(WedmSmoothLeadOutDistancePart);
}
InheritableDoubleBuilder* WedmOperationBuilder::GetLeadInRadiusBuilder() { return Value(WedmLeadInRadiusPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetLeadInCircleAngleBuilder() { return Value(WedmLeadInCircleAnglePart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetLeadOutRadiusBuilder() { return Value(WedmLeadOutRadiusPart); }
InheritableDoubleBuilder* WedmOperationBuilder::GetLeadOutCircleAngleBuilder()
{
    return Value(WedmLeadOutCircleAnglePart);
}

LayoutCiBuilder* WedmOperationBuilder::GetLayoutCiBuilder()
{
    return m_parts.Get<LayoutCiBuilder>(WedmLayoutPart, "Velkor::CamBuilder::LayoutCiBuilder");
}

PostEventsCiBuilder* WedmOperationBuilder::GetInPathEventsBuilder()
{
    auto* events = m_parts.Get<PostEventsCiBuilder>(WedmInPathEventsPart, "Velkor::CamBuilder::PostEventsCiBuilder");
    events->SetParamObject(GetParamObject());
    return events;
}

CutPatternBuilder* WedmOperationBuilder::GetCutPatternBuilder()
{
    return m_parts.Get<CutPatternBuilder>(WedmCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

FeedsWedmBuilder* WedmOperationBuilder::GetFeedsWedmBuilder()
{
    const bool made = m_parts.Find<FeedsWedmBuilder>(WedmFeedsPart) != nullptr;
    auto* feeds = m_parts.Get<FeedsWedmBuilder>(WedmFeedsPart, "Velkor::CamBuilder::FeedsWedmBuilder");
    if (!made)
        feeds->SetUpValues(GetParamObject());
    standin::record("WedmOperationBuilder::GetFeedsWedmBuilder", standin::args(this), standin::describe(feeds));
    return feeds;
}

WedmPointDefinitionBuilder* WedmOperationBuilder::GetRetractPointBuilder()
{
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, WedmRetractPointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmPointDefinitionBuilder* WedmOperationBuilder::GetThreadHolePointBuilder()
{
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, WedmThreadHolePointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmPointDefinitionBuilder* WedmOperationBuilder::GetLeadInPointBuilder()
{
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, WedmLeadInPointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmPointDefinitionBuilder* WedmOperationBuilder::GetLeadOutPointBuilder()
{
    return wedm_panel_builder<WedmPointDefinitionBuilder>(m_parts, WedmLeadOutPointPart, WedmPointClass,
                                                          GetParamObject());
}

WedmArcOutputTypeCiBuilder* WedmOperationBuilder::GetWedmArcOutputTypeCiBuilder()
{
    return wedm_panel_builder<WedmArcOutputTypeCiBuilder>(
        m_parts, WedmArcOutputPart, "Velkor::CamBuilder::WedmArcOutputTypeCiBuilder", GetParamObject());
}

WedmStatusControlCiBuilder* WedmOperationBuilder::GetWedmStatusControlCiBuilder()
{
    return wedm_panel_builder<WedmStatusControlCiBuilder>(
        m_parts, WedmStatusControlPart, "Velkor::CamBuilder::WedmStatusControlCiBuilder", GetParamObject());
}

WedmCustomBoundaryDataList* WedmOperationBuilder::GetCustomBoundaryData()
{
    if (!m_customBoundaryData || !OM::registry::is_live(m_customBoundaryData))
        m_customBoundaryData = artisan::make_wedm_custom_boundary_data_list(1, 0, 0, 0.0, GetParamObject());
    standin::record("WedmOperationBuilder::GetCustomBoundaryData", standin::args(this),
                    standin::describe(m_customBoundaryData));
    return m_customBoundaryData;
}

void WedmOperationBuilder::SetCustomBoundaryData(WedmCustomBoundaryDataList* list)
{
    if (m_customBoundaryData == list)
        return;
    if (m_customBoundaryData && OM::registry::is_live(m_customBoundaryData))
        OM_delete_object(m_customBoundaryData);
    m_customBoundaryData = list;
}

UICOMPJA_list* WedmOperationBuilder::GetInPathEventList()
{
    if (!m_inPathEventList)
        m_inPathEventList = artisan::make_in_path_event_list(this);
    return m_inPathEventList;
}

void WedmOperationBuilder::cascade_destroy()
{
    artisan::delete_in_path_event_list(m_inPathEventList);
    m_inPathEventList = nullptr;
    // Cut parameters handed out as the builder's own go with it.
    if (GetCutParameters() == m_parts.Find<WedmCutParameters>(WedmCutParametersPart))
        SetCutParameters(nullptr);
    SetCustomBoundaryData(nullptr);
    m_parts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::WedmOperationBuilder* make_wedm_operation_builder()
{
    return host_create<Velkor::CamBuilder::WedmOperationBuilder>("Velkor::CamBuilder::WedmOperationBuilder");
}

} // namespace artisan
