/*
 * Moves a tracking point's values between the builder and the fields of one row, and keeps the
 * name and offsets consistent while the user edits. Values come in through ReadTrackingPoint and
 * SetTrackingValues, and go out through GetTrackingValues for the list to write; nothing here
 * writes to the builder. update() looks for the changed field and lets a new radius ID or P number
 * carry the offsets along before the name is renewed. Two pieces of state link one edit to the
 * next: the P option last shown, from which offset steps are measured, and the flag that says
 * whether the name follows the values.
 */
#include "tools/CamUI_Tracking.hxx"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "artisan/TrackingBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "kernos/NameString.hxx"
#include "machina/ParamValues.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "numera/Tolerance.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr double DegreesPerRadian = 57.29577951308235;
constexpr std::size_t MaximumNameLength = 32;
constexpr int RadiusOptions = 30;
constexpr int PNumberOptions = 9;
constexpr int WarningYes = -2;

// Both tables are indexed by the P option, so their orders must stay matched: option 4 is "P9", as
// TrackingP9Option says, and option 6 is "P3", the default in TrackingValues.
constexpr const char* PNumberTexts[PNumberOptions] = {"P2", "P6", "P1", "P7", "P9", "P5", "P3", "P8", "P4"};
constexpr const char* PNumberBitmaps[PNumberOptions] = {"tpul", "tpum", "tpur", "tpml", "tpmm",
                                                        "tpmr", "tpll", "tplm", "tplr"};

// Tool types and the parameters that give an insert's corner radius.
constexpr int StandardTurningTool = 3;
constexpr int TrackingGrooveTool = 4;
constexpr int ThreadTool = 5;
constexpr int NoseRadiusParam = 1037;
constexpr int InsertShapeParam = 1110;
constexpr int ButtonDiameterParam = 1111;
constexpr int GrooveRadiusParam = 1130;
constexpr int RoundInsert = 12;
constexpr int StandardThreadInsert = 0;

std::string Formatted(const char* format, int first, int second, int third)
{
    // The buffer holds 32 characters and the terminating null; snprintf cuts anything longer
    // instead of writing past the end.
    char text[MaximumNameLength + 1];
    std::snprintf(text, sizeof text, format, first, second, third);
    return text;
}

// The corner radius of the tool's insert, on which the P numbers lie.
double CornerRadius(Velkor::CUTTER* tool)
{
    if (!tool)
        return 0.0;
    // A round insert gives its diameter, which is halved: 12.0 yields 6.0. The answer 0.0, for
    // other tool types and non-standard thread inserts, makes TpAdjustment leave the offsets alone
    // without asking.
    switch (CUTTER_ask_type(tool)) {
    case StandardTurningTool:
        return PARAM_ask_int(tool, InsertShapeParam) == RoundInsert ? PARAM_ask_double(tool, ButtonDiameterParam) / 2.0
                                                                    : PARAM_ask_double(tool, NoseRadiusParam);
    case ThreadTool:
        return PARAM_ask_int(tool, InsertShapeParam) == StandardThreadInsert ? PARAM_ask_double(tool, NoseRadiusParam)
                                                                             : 0.0;
    case TrackingGrooveTool:
        return PARAM_ask_double(tool, GrooveRadiusParam);
    default:
        return 0.0;
    }
}

// The builder's selected point, or null when the selection lies outside its points.
Velkor::TURN_TRACKPOINT* SelectedPoint(Velkor::CamBuilder::TrackingBuilder* builder)
{
    if (!builder)
        return nullptr;
    // The selected index may be -1, which TrackingList sets when no row is selected, so both
    // bounds are checked before indexing.
    const std::vector<Velkor::OM::tag_t> points = builder->GetTrackpoints();
    const int selected = builder->selected_index();
    return selected >= 0 && selected < static_cast<int>(points.size())
               ? TrackingPointOf(points[static_cast<std::size_t>(selected)])
               : nullptr;
}

// An offset of the tool as its workspace shows it.
void ShownOffset(Velkor::CUTTER* tool, const double offset[2], double shown[2])
{
    double workspace[9];
    CUTTER_ask_tool_workspace(tool, workspace);
    TURN_map_toolOffset_s_w(workspace, offset, shown);
}

} // namespace

Velkor::TURN_TRACKPOINT* TrackingPointOf(Velkor::OM::tag_t tag)
{
    // The cast yields null when the tag's object is of another class, so callers can use this as a
    // test of the tag too.
    return dynamic_cast<Velkor::TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag));
}

TrackingValues ReadTrackingPoint(Velkor::CamBuilder::TrackingBuilder* builder, Velkor::OM::tag_t tag)
{
    // Without a builder or a point the defaults go back: empty name, radius index 0, option P3 and
    // zero offsets. A caller that must not show those has to test the tag first, as ShowPoint
    // does.
    TrackingValues values;
    const Velkor::TURN_TRACKPOINT* point = TrackingPointOf(tag);
    if (!builder || !point)
        return values;
    const Velkor::TurnTrackpointValues& held = point->values();
    values.name = Velkor::TemporaryNameString(held.name.c_str()).GetText();
    double workspace[9];
    CUTTER_ask_tool_workspace(builder->GetTool(), workspace);
    values.radiusIndex = held.radiusIndex;
    // The P number and the offsets both depend on the tool's workspace, so the point's own numbers
    // must not be put into the fields directly.
    values.pOption = builder->MapPNumberToOption(held.pNumber, workspace);
    const double offsets[2] = {held.xOffset, held.yOffset};
    double shown[2];
    TURN_map_toolOffset_s_w(workspace, offsets, shown);
    // The point holds its angle in radians while the field shows degrees: 1.5708 becomes about 90.
    values.toolAngle = held.toolAngle * DegreesPerRadian;
    values.radius = held.radius;
    values.xOffset = shown[0];
    values.yOffset = shown[1];
    values.adjustRegister = held.adjustRegister;
    values.cutcomRegister = held.cutcomRegister;
    return values;
}

std::string AutomaticTrackingName(int radiusIndex, int pOption, int adjustRegister)
{
    // The radius index counts from 0 but the name from 1, and the P option is mapped to its
    // number: index 1, option 4 and register 3 give R2_P9_3.
    return Formatted("R%d_P%d_%d", radiusIndex + 1, UI_TOOL__TP_map_UIF2PNumber(pOption), adjustRegister);
}

void Tracking::InitCreate(Velkor::CamBuilder::TrackingBuilder* builder)
{
    // The builder is stored first, so that whatever runs during initialisation can already read
    // it; SetVisibilities takes its radius ID limit from it.
    set_m_trackingBuilder(builder);
    init(nullptr);
    post_init();
}

// The generic initialisation: the widgets of the attribute table.
void Tracking::implement_init(Velkor::OM::MethodicObject* data) { create_tree(data, true); }

void Tracking::set_default_configuration()
{
    UICOMP::set_default_configuration();
    const struct {
        Velkor::UICOMP* field;
        const char* title;
    } titled[] = {
        {m_trackingName, "Name"},        {m_trackingRadiusId, "Radius ID"}, {m_trackingPNumber, "P Number"},
        {m_trackingAngle, "Tool Angle"}, {m_trackingRadius, "Radius"},      {m_trackingXOff, "X Offset"},
        {m_trackingYOff, "Y Offset"},    {m_tlAdjReg, "Adjust Register"},   {m_tlCutcomReg, "Cutcom Register"}};
    for (const auto& field : titled)
        if (field.field)
            field.field->set_label(field.title);
    if (m_trackingRadiusId) {
        std::vector<std::string> numbers;
        for (int radius = 1; radius <= RadiusOptions; ++radius)
            numbers.push_back(std::to_string(radius));
        // The pointers are taken only once numbers is complete, because growing that vector could
        // move its strings and leave earlier pointers dangling.
        std::vector<const char*> texts;
        for (const std::string& number : numbers)
            texts.push_back(number.c_str());
        m_trackingRadiusId->set_choices(RadiusOptions, texts.data());
    }
    if (m_trackingPNumber) {
        m_trackingPNumber->set_choices(PNumberOptions, PNumberTexts);
        m_trackingPNumber->set_bitmaps(PNumberOptions, PNumberBitmaps);
        ShowP9Fields(m_trackingPNumber->ask_value());
    }
    SetVisibilities();
    set_m_preTpNumber(0);
}

void Tracking::ShowP9Fields(int pOption)
{
    for (Velkor::UICOMP* field :
         {static_cast<Velkor::UICOMP*>(m_trackingAngle), static_cast<Velkor::UICOMP*>(m_trackingRadius)})
        if (field)
            field->set_visibility(pOption == TrackingP9Option);
}

void Tracking::SetTrackingValues(const TrackingValues& values)
{
    if (m_trackingName)
        m_trackingName->set_value(values.name.c_str());
    if (m_trackingRadiusId)
        m_trackingRadiusId->set_value(values.radiusIndex);
    if (m_trackingPNumber)
        m_trackingPNumber->set_value(values.pOption);
    const struct {
        Velkor::UICOMP_double* field;
        double value;
    } doubles[] = {{m_trackingAngle, values.toolAngle},
                   {m_trackingRadius, values.radius},
                   {m_trackingXOff, values.xOffset},
                   {m_trackingYOff, values.yOffset}};
    for (const auto& entry : doubles)
        if (entry.field)
            entry.field->set_value(entry.value);
    if (m_tlAdjReg)
        m_tlAdjReg->set_value(values.adjustRegister);
    if (m_tlCutcomReg)
        m_tlCutcomReg->set_value(values.cutcomRegister);
    ShowP9Fields(values.pOption);
    // This is the starting point for the next TpAdjustment, so it must match the option just
    // shown; a stale value would give a step from the wrong P number.
    set_m_preTpNumber(values.pOption);
    // Whether the name follows the values is a matter of the values shown.
    set_m_automaticFormatName(
        IsAutomaticFormatName(values.name, values.radiusIndex, values.pOption, values.adjustRegister));
}

TrackingValues Tracking::GetTrackingValues()
{
    // Reading can also change a field: a radius ID above the builder's maximum falls back to the
    // first. With a maximum of 2, index 2 means ID 3, and the field is set to 0.
    if (m_trackingBuilder && m_trackingRadiusId &&
        m_trackingRadiusId->ask_value() + 1 > m_trackingBuilder->GetMaximumRadiusIDNumber())
        m_trackingRadiusId->set_value(0);
    TrackingValues values;
    if (m_trackingName) {
        const char* name = m_trackingName->ask_value();
        // At most 32 bytes of the name are considered, and WholeCharactersLength settles how many
        // of them are copied.
        values.name.assign(name, WholeCharactersLength(name, strnlen(name, MaximumNameLength)));
    }
    values.radiusIndex = m_trackingRadiusId ? m_trackingRadiusId->ask_value() : 0;
    values.pOption = m_trackingPNumber ? m_trackingPNumber->ask_value() : 0;
    values.toolAngle = m_trackingAngle ? m_trackingAngle->ask_value() : 0.0;
    values.radius = m_trackingRadius ? m_trackingRadius->ask_value() : 0.0;
    values.xOffset = m_trackingXOff ? m_trackingXOff->ask_value() : 0.0;
    values.yOffset = m_trackingYOff ? m_trackingYOff->ask_value() : 0.0;
    values.adjustRegister = m_tlAdjReg ? m_tlAdjReg->ask_value() : 0;
    values.cutcomRegister = m_tlCutcomReg ? m_tlCutcomReg->ask_value() : 0;
    return values;
}

void Tracking::SetVisibilities()
{
    if (!m_trackingRadiusId)
        return;
    // At least the first option stays visible even if the builder's maximum is 0; a maximum of 3
    // shows options 0 to 2. Without a builder all 30 are shown.
    const int shown = m_trackingBuilder ? std::max(1, m_trackingBuilder->GetMaximumRadiusIDNumber()) : RadiusOptions;
    for (int option = 0; option < RadiusOptions; ++option)
        m_trackingRadiusId->set_option_visibility(option, option < shown);
}

void Tracking::ShowPoint(Velkor::OM::tag_t point)
{
    // A tag that is no tracking point must stop here, or the defaults from ReadTrackingPoint would
    // overwrite the fields.
    if (!m_trackingBuilder || !TrackingPointOf(point))
        return;
    SetTrackingValues(ReadTrackingPoint(m_trackingBuilder, point));
}

void Tracking::UpdateFromBuilder()
{
    const Velkor::TURN_TRACKPOINT* point = SelectedPoint(m_trackingBuilder);
    if (!point)
        return;
    set_m_preTpNumber(m_trackingPNumber ? m_trackingPNumber->ask_value() : 0);
    ShowPoint(OM_ask_object_tag(point));
}

bool Tracking::IsAutomaticFormatName(const std::string& name, int radiusIndex, int pOption, int adjustRegister)
{
    const std::string automatic = AutomaticTrackingName(radiusIndex, pOption, adjustRegister);
    if (name == automatic)
        return true;
    // Besides the exact automatic name, one with a counter added by EditCurrentName counts too.
    // For R1_P3_0_2 the last underscore is at position 7, the text before it equals R1_P3_0, and
    // the rest is digits. R1_P3_5 fails when the register is 0, since R1_P3 is not the whole
    // automatic name.
    const std::size_t last = name.rfind('_');
    if (last == std::string::npos || name.compare(0, last, automatic) != 0 || last != automatic.size())
        return false;
    // The character is taken as unsigned because isdigit is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(last) + 1, name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

void Tracking::EditCurrentName(int radiusIndex, int pOption, int adjustRegister)
{
    std::string name = AutomaticTrackingName(radiusIndex, pOption, adjustRegister);
    if (m_trackingBuilder) {
        // The row's own point is left out of the search, otherwise its present name would count as
        // taken and the row would gain a needless counter.
        const Velkor::OM::tag_t except = OwnPoint();
        const int radiusId = radiusIndex + 1;
        const int pNumber = UI_TOOL__TP_map_UIF2PNumber(pOption);
        // The counter is raised until no other point has the name: if R1_P3_0 and R1_P3_0_1 are
        // taken, the result is R1_P3_0_2.
        for (int counter = 1; m_trackingBuilder->IsNameUsedByOther(name.c_str(), except); ++counter) {
            char numbered[MaximumNameLength + 1];
            std::snprintf(numbered, sizeof numbered, "R%d_P%d_%d_%d", radiusId, pNumber, adjustRegister, counter);
            name = numbered;
        }
    }
    if (m_trackingName)
        m_trackingName->set_value(name.c_str());
}

// A row of the list stands for the point at its place among the rows; any
// other row (the seed row) for the builder's selected point.
Velkor::OM::tag_t Tracking::OwnPoint()
{
    if (!m_trackingBuilder)
        return 0;
    auto* rows = dynamic_cast<Velkor::UICOMP_list*>(ask_parent());
    auto* list = rows ? dynamic_cast<CamDataList*>(rows->ask_parent()) : nullptr;
    const int place = rows ? rows->find_index(this) : -1;
    if (!list || place < 0) {
        const Velkor::TURN_TRACKPOINT* selected = SelectedPoint(m_trackingBuilder);
        return selected ? OM_ask_object_tag(selected) : 0;
    }
    const std::vector<Velkor::OM::tag_t> points = m_trackingBuilder->GetTrackpoints();
    // The place in the widget is turned into an index among the points. A row that has no point
    // yet falls outside the range and answers 0.
    const int index = list->GetItemIndex(place);
    return index >= 0 && index < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(index)] : 0;
}

bool Tracking::HasOffsets()
{
    // Offsets within the length tolerance count as zero, and so does a missing field, so the user
    // is not asked about moving nothing.
    const double tolerance = EQ_ask_length_tolerance();
    return (m_trackingXOff && std::fabs(m_trackingXOff->ask_value()) > tolerance) ||
           (m_trackingYOff && std::fabs(m_trackingYOff->ask_value()) > tolerance);
}

bool Tracking::OffsetsAdjusted()
{
    const char* lines[] = {"Do you want to adjust X and Y offsets?"};
    // Any answer other than WarningYes leaves the offsets as they are.
    return mtWarningDialog("Tracking Point", lines, 1, 0, "&Yes\n&No") == WarningYes;
}

void Tracking::RadiusIDAdjustment(int radiusIndex)
{
    if (!m_trackingBuilder)
        return;
    // The stored point still holds the radius index from before the edit, and the field holds the
    // new one. The question to the user comes after all other checks, so it appears only when
    // there are offsets to move and the index really differs.
    Velkor::CUTTER* tool = m_trackingBuilder->GetTool();
    const Velkor::OM::tag_t own = OwnPoint();
    const std::vector<Velkor::OM::tag_t> points = m_trackingBuilder->GetTrackpoints();
    const bool first = !points.empty() && points.front() == own;
    // The first point of a standard turning tool keeps its offsets when it is given any radius ID
    // but the first.
    if (tool && CUTTER_ask_type(tool) == StandardTurningTool && first && radiusIndex != 0)
        return;
    if (!HasOffsets())
        return;
    Velkor::TURN_TRACKPOINT* stored = TrackingPointOf(own);
    if (!stored || radiusIndex == stored->values().radiusIndex)
        return;
    if (!OffsetsAdjusted())
        return;
    Velkor::TURN_TRACKPOINT* moved =
        Velkor::TURN_TRACKPOINTFactory::object(tool, radiusIndex, stored->values().pNumber);
    // Logged for deletion first, so that the host's next update frees it whatever happens here.
    UPDATE_log_object_to_delete(moved);
    double delta[2];
    CUTTER__turn_compute_tracking_points_delta(tool, stored, moved, delta);
    // This must follow the computation of delta, because the update may free moved; after it only
    // delta and stored are used.
    UpdateHostModel(this);
    // The fields show the workspace's view of the stored offsets and of the step.
    const double offsets[2] = {stored->values().xOffset + delta[0], stored->values().yOffset + delta[1]};
    double shown[2];
    ShownOffset(tool, offsets, shown);
    if (m_trackingXOff)
        m_trackingXOff->set_value(shown[0]);
    if (m_trackingYOff)
        m_trackingYOff->set_value(shown[1]);
}

void Tracking::TpAdjustment(int pOption)
{
    // Without a builder the tool is null and the corner radius 0.0, so the offset step is skipped
    // and only the bookkeeping below runs.
    const double corner = CornerRadius(m_trackingBuilder ? m_trackingBuilder->GetTool() : nullptr);
    if (std::fabs(corner) > EQ_ask_length_tolerance() && HasOffsets() && OffsetsAdjusted()) {
        double delta[2];
        // The step leads from the option shown before this edit to the new one, both as P numbers.
        // It is added straight to the shown offsets: 5.0 with a step of 0.8 becomes 5.8.
        CUTTER__turn_compute_tp_delta_at_circles(corner, UI_TOOL__TP_map_UIF2PNumber(m_preTpNumber),
                                                 UI_TOOL__TP_map_UIF2PNumber(pOption), delta);
        if (m_trackingXOff)
            m_trackingXOff->set_value(m_trackingXOff->ask_value() + delta[0]);
        if (m_trackingYOff)
            m_trackingYOff->set_value(m_trackingYOff->ask_value() + delta[1]);
    }
    // The new option is remembered even if the user declined the adjustment, so the next step is
    // measured from the P number now shown.
    set_m_preTpNumber(pOption);
    ShowP9Fields(pOption);
    DSS_REFRSH_refresh_display();
}

Velkor::OM::UpdateResult Tracking::update()
{
    // The options are refreshed and the values read before any event is examined, so a radius ID
    // above the maximum is already corrected in what the branches below receive.
    SetVisibilities();
    const TrackingValues now = GetTrackingValues();
    auto changed = [](Velkor::UICOMP* field) { return field && field->ask_event() != 0; };
    if (changed(m_trackingName)) {
        // A name the user cleared is replaced by the automatic one. The field is read again
        // afterwards, because now.name is still the empty text.
        if (now.name.empty())
            EditCurrentName(now.radiusIndex, now.pOption, now.adjustRegister);
        const std::string name = m_trackingName->ask_value();
        set_m_automaticFormatName(IsAutomaticFormatName(name, now.radiusIndex, now.pOption, now.adjustRegister));
        return Velkor::OM::UpdateHandled;
    }
    // One change is handled per call, radius ID before adjust register before P number. The adjust
    // register affects only the name, so it has no offset step.
    const bool radius = changed(m_trackingRadiusId);
    const bool adjust = !radius && changed(m_tlAdjReg);
    const bool pNumber = !radius && !adjust && changed(m_trackingPNumber);
    if (radius)
        RadiusIDAdjustment(now.radiusIndex);
    else if (pNumber)
        TpAdjustment(now.pOption);
    if (radius || adjust || pNumber) {
        // The flag still describes the name against the values before this edit. A name that
        // followed them is rebuilt; a name the user chose stays, but is tested again because the
        // new values may happen to match it.
        if (m_automaticFormatName)
            EditCurrentName(now.radiusIndex, now.pOption, now.adjustRegister);
        else
            set_m_automaticFormatName(IsAutomaticFormatName(m_trackingName ? m_trackingName->ask_value() : "",
                                                            now.radiusIndex, now.pOption, now.adjustRegister));
        return Velkor::OM::UpdateHandled;
    }
    // These fields influence neither the name nor each other, so reporting the change is enough
    // here.
    for (Velkor::UICOMP* field :
         {static_cast<Velkor::UICOMP*>(m_trackingAngle), static_cast<Velkor::UICOMP*>(m_trackingRadius),
          static_cast<Velkor::UICOMP*>(m_trackingXOff), static_cast<Velkor::UICOMP*>(m_trackingYOff),
          static_cast<Velkor::UICOMP*>(m_tlCutcomReg)})
        if (changed(field))
            return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
