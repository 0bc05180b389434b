/*
 * Supplies the machining parts that wire-EDM builders share, each made on demand in m_parts under
 * a role number and handed out again on later calls. The class using it names itself through
 * WedmOwner, from which the parts that need one get their parameter object. Plain option values
 * sit in a map by operation number, except the cutoff flag, which lives in a part of its own.
 * Journalled writes reach both through SetOption. The custom boundary list is held outside
 * m_parts, and DeleteWedmParts must run before the owner is gone.
 */
#include "artisan/WedmMachiningParts.hxx"

#include <string>

#include "artisan/CutPattern.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "artisan/WedmPanelBuilders.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* WedmPartsDoubleClass = "Velkor::CamBuilder::InheritableDoubleBuilder";
constexpr const char* WedmPartsIntClass = "Velkor::CamBuilder::InheritableIntBuilder";
constexpr const char* WedmPartsPointClass = "Velkor::CamBuilder::WedmPointDefinitionBuilder";

// Roles of the parts.
enum WedmMachiningPart {
    // A role is the key of one part, so it must always be asked for with the same class. The first
    // three are whole numbers and go through Count().
    WedmRoughPassesPart,
    WedmFinishPassesPart,
    WedmCutoffFlagPart,
    // From here to the lead-out circle angle the roles are doubles and go through Value().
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

// The value of a journalled option write: an int, or a toggle's state.
const int* wedm_parts_option_value(std::vector<JAM::Argument>& arguments, int& storage)
{
    // An int is returned in place, inside the arguments. A bool has no int to point at, so it is
    // written to the caller's storage, which must live as long as the pointer is used: true gives
    // 1. Null means the argument is neither.
    if (const int* value = scribe::argument<int>(arguments, 1))
        return value;
    if (const bool* flag = scribe::argument<bool>(arguments, 1)) {
        storage = *flag ? 1 : 0;
        return &storage;
    }
    return nullptr;
}

} // namespace

void install_wedm_option_handlers(const char* interface, const char* className, std::initializer_list<int> operations,
                                  void (*set)(OM::Object* builder, int operation, int value))
{
    // One handler is installed per operation, and it carries its own number to the callback. Only
    // the pointer to the class name is captured, so the text must outlive the handlers, as a
    // string constant does.
    for (int operation : operations)
        scribe::set_default_handler(interface, operation,
                                    [className, operation, set](std::vector<JAM::Argument>& arguments) {
                                        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
                                        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
                                        int storage = 0;
                                        const int* value = wedm_parts_option_value(arguments, storage);
                                        // The class is checked here because the callback may cast
                                        // the object without a check of its own. An object of
                                        // another class or a missing value answers 1 and nothing
                                        // is set.
                                        if (!OM::registry::is_a(object, className) || !value)
                                            return 1;
                                        set(object, operation, *value);
                                        return 0;
                                    });
}

int WedmOptions::Get(int operation) const
{
    // An option never set reads as 0, and reading adds no entry.
    auto found = m_values.find(operation);
    return found == m_values.end() ? 0 : found->second;
}

int WedmMachiningParts::GetOption(int operation) const
{
    // The cutoff flag is read from its builder, not the map. Find does not make the part, so
    // asking for the flag leaves no trace and gives 0 until something has made its builder.
    if (operation == CutoffFlagOperation) {
        const auto* flag = m_parts.Find<InheritableIntBuilder>(WedmCutoffFlagPart);
        return flag ? flag->GetValue() : 0;
    }
    return m_options.Get(operation);
}

void WedmMachiningParts::SetOption(int operation, int value)
{
    standin::record(std::string(WedmLogName()) + "::SetOption", standin::args(WedmOwner(), operation, value));
    // Writing the flag does make its builder when there is none. A write of 1 for
    // CutoffFlagOperation therefore goes to that builder and leaves m_options untouched; GetOption
    // has to make the same split.
    if (operation == CutoffFlagOperation)
        GetCutoffFlagBuilder()->SetValue(value);
    else
        m_options.Set(operation, value);
}

WedmCutParameters* WedmMachiningParts::GetWedmCutParameters()
{
    auto* cut = m_parts.Get<WedmCutParameters>(WedmCutParametersPart, "Velkor::CamBuilder::WedmCutParameters");
    // Cut parameters the owner already has are kept. The return value is the part made here even
    // then, so it can differ from what the owner's GetCutParameters gives.
    if (!WedmOwner()->GetCutParameters())
        WedmOwner()->SetCutParameters(cut);
    return cut;
}

NcmWedmBuilder* WedmMachiningParts::WedmNonCutting()
{
    auto* ncm = m_parts.Get<NcmWedmBuilder>(WedmNonCuttingPart, "Velkor::CamBuilder::NcmWedmBuilder");
    // Set again on every call, so the non-cutting builder follows a parameter object that the
    // owner was given after the part was made.
    ncm->SetParamObject(WedmOwner()->GetParamObject());
    return ncm;
}

InheritableDoubleBuilder* WedmMachiningParts::Value(int role)
{
    // Every double part comes through here, which keeps the class name and the owner's parameter
    // object the same for all of them; Count does likewise for the whole numbers.
    return m_parts.GetInheriting<InheritableDoubleBuilder>(role, WedmPartsDoubleClass, WedmOwner()->GetParamObject());
}

InheritableIntBuilder* WedmMachiningParts::Count(int role)
{
    return m_parts.GetInheriting<InheritableIntBuilder>(role, WedmPartsIntClass, WedmOwner()->GetParamObject());
}

InheritableIntBuilder* WedmMachiningParts::GetRoughPassesBuilder() { return Count(WedmRoughPassesPart); }
InheritableIntBuilder* WedmMachiningParts::GetFinishPassesBuilder() { return Count(WedmFinishPassesPart); }
InheritableIntBuilder* WedmMachiningParts::GetCutoffFlagBuilder() { return Count(WedmCutoffFlagPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetStopPointDistanceBuilder() { return Value(WedmStopPointDistancePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetCutoffStockBuilder() { return Value(WedmCutoffStockPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetCutoffDistanceBuilder() { return Value(WedmCutoffDistancePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetBackburnDistanceBuilder() { return Value(WedmBackburnDistancePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetNocoreStockBuilder() { return Value(WedmNocoreStockPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetCornerRadiusBuilder() { return Value(WedmCornerRadiusPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetCornerMinimumAngleBuilder()
{
    return Value(WedmCornerMinimumAnglePart);
}
InheritableDoubleBuilder* WedmMachiningParts::GetCornerMaximumAngleBuilder()
{
    return Value(WedmCornerMaximumAnglePart);
}
InheritableDoubleBuilder* WedmMachiningParts::GetLoopRadius() { return Value(WedmLoopRadiusPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetMinimumLoopAngle() { return Value(WedmMinimumLoopAnglePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetMaximumLoopAngle() { return Value(WedmMaximumLoopAnglePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetSmoothLeadInDistanceBuilder()
{
    return Value(WedmSmoothLeadInDistancePart);
}
InheritableDoubleBuilder* WedmMachiningParts::GetSmoothLeadOutDistanceBuilder()
{
    return Value(WedmSmoothLeadOutDistancePart);
}
InheritableDoubleBuilder* WedmMachiningParts::GetLeadInRadiusBuilder() { return Value(WedmLeadInRadiusPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetLeadInCircleAngleBuilder() { return Value(WedmLeadInCircleAnglePart); }
InheritableDoubleBuilder* WedmMachiningParts::GetLeadOutRadiusBuilder() { return Value(WedmLeadOutRadiusPart); }
InheritableDoubleBuilder* WedmMachiningParts::GetLeadOutCircleAngleBuilder()
{
    return Value(WedmLeadOutCircleAnglePart);
}

LayoutCiBuilder* WedmMachiningParts::GetLayoutCiBuilder()
{
    // The layout and the cut pattern are handed out without a parameter object, unlike the other
    // parts.
    return m_parts.Get<LayoutCiBuilder>(WedmLayoutPart, "Velkor::CamBuilder::LayoutCiBuilder");
}

PostEventsCiBuilder* WedmMachiningParts::GetInPathEventsBuilder()
{
    auto* events = m_parts.Get<PostEventsCiBuilder>(WedmInPathEventsPart, "Velkor::CamBuilder::PostEventsCiBuilder");
    // Renewed on each call, as for the non-cutting builder.
    events->SetParamObject(WedmOwner()->GetParamObject());
    return events;
}

CutPatternBuilder* WedmMachiningParts::GetCutPatternBuilder()
{
    return m_parts.Get<CutPatternBuilder>(WedmCutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

FeedsWedmBuilder* WedmMachiningParts::GetFeedsWedmBuilder()
{
    // Looked up before Get, which makes the part and would hide whether it was new. SetUpValues
    // then runs once only, so later calls do not set up again the values a user has changed.
    const bool made = m_parts.Find<FeedsWedmBuilder>(WedmFeedsPart) != nullptr;
    auto* feeds = m_parts.Get<FeedsWedmBuilder>(WedmFeedsPart, "Velkor::CamBuilder::FeedsWedmBuilder");
    if (!made)
        feeds->SetUpValues(WedmOwner()->GetParamObject());
    standin::record(std::string(WedmLogName()) + "::GetFeedsWedmBuilder", standin::args(WedmOwner()),
                    standin::describe(feeds));
    return feeds;
}

WedmPointDefinitionBuilder* WedmMachiningParts::GetRetractPointBuilder()
{
    // The four control points share a class and differ only by role, so each role has a builder of
    // its own. The parameter object is read from the owner at each call.
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, WedmRetractPointPart, WedmPartsPointClass,
                                                       WedmOwner()->GetParamObject());
}

WedmPointDefinitionBuilder* WedmMachiningParts::GetThreadHolePointBuilder()
{
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, WedmThreadHolePointPart, WedmPartsPointClass,
                                                       WedmOwner()->GetParamObject());
}

WedmPointDefinitionBuilder* WedmMachiningParts::GetLeadInPointBuilder()
{
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, WedmLeadInPointPart, WedmPartsPointClass,
                                                       WedmOwner()->GetParamObject());
}

WedmPointDefinitionBuilder* WedmMachiningParts::GetLeadOutPointBuilder()
{
    return wedm_panel_part<WedmPointDefinitionBuilder>(m_parts, WedmLeadOutPointPart, WedmPartsPointClass,
                                                       WedmOwner()->GetParamObject());
}

WedmArcOutputTypeCiBuilder* WedmMachiningParts::GetWedmArcOutputTypeCiBuilder()
{
    return wedm_panel_part<WedmArcOutputTypeCiBuilder>(
        m_parts, WedmArcOutputPart, "Velkor::CamBuilder::WedmArcOutputTypeCiBuilder", WedmOwner()->GetParamObject());
}

WedmStatusControlCiBuilder* WedmMachiningParts::GetWedmStatusControlCiBuilder()
{
    return wedm_panel_part<WedmStatusControlCiBuilder>(m_parts, WedmStatusControlPart,
                                                       "Velkor::CamBuilder::WedmStatusControlCiBuilder",
                                                       WedmOwner()->GetParamObject());
}

WedmCustomBoundaryDataList* WedmMachiningParts::GetCustomBoundaryData()
{
    // The list is held by bare pointer and may have been deleted elsewhere, so a dead one is
    // replaced like a missing one. The new list starts with one boundary that has no tab points,
    // on the owner's current parameter object.
    if (!m_customBoundaryData || !OM::registry::is_live(m_customBoundaryData))
        m_customBoundaryData =
            artisan::make_wedm_custom_boundary_data_list(1, 0, 0, 0.0, WedmOwner()->GetParamObject());
    standin::record(std::string(WedmLogName()) + "::GetCustomBoundaryData", standin::args(WedmOwner()),
                    standin::describe(m_customBoundaryData));
    return m_customBoundaryData;
}

void WedmMachiningParts::SetCustomBoundaryData(WedmCustomBoundaryDataList* list)
{
    // Setting the list already held must stop here, or the delete below would destroy the very
    // list being kept.
    if (m_customBoundaryData == list)
        return;
    // The old list is deleted, and with it its boundaries, so the new one belongs to this object
    // from now on. Null just drops the old list, and the next GetCustomBoundaryData makes a fresh
    // one.
    if (m_customBoundaryData && OM::registry::is_live(m_customBoundaryData))
        OM_delete_object(m_customBoundaryData);
    m_customBoundaryData = list;
}

void WedmMachiningParts::DeleteWedmParts()
{
    // Cut parameters handed out as the owner's own go with it.
    ParamBuilder* owner = WedmOwner();
    // This has to come before DeleteAll, while the part can still be found; otherwise the owner
    // would be left pointing at deleted cut parameters. Parameters that came from elsewhere do not
    // match and stay with the owner.
    if (owner->GetCutParameters() == m_parts.Find<WedmCutParameters>(WedmCutParametersPart))
        owner->SetCutParameters(nullptr);
    // The boundary list is not in m_parts, so DeleteAll would not reach it.
    SetCustomBoundaryData(nullptr);
    m_parts.DeleteAll();
}

} // namespace Velkor::CamBuilder
