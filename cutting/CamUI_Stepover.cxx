/*
 * Runs a stepover panel in which one choice list decides which of some thirty value fields are
 * shown. Every method owns one to three flag bits, each standing for a variant with its own
 * fields, and two masks, m_validTypes and m_availableTypes, say which flags the panel may use and
 * which it offers now. Customisation properties change the masks and titles, SetStepoverBuilder()
 * ties the fields to the builder, and UpdateSensitivity() then derives the whole visible state
 * from the masks and the chosen method. Code that changes the masks must therefore be followed by
 * UpdateSensitivity() before the screen agrees.
 */
#include "cutting/CamUI_Stepover.hxx"

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "artisan/Inheritable.hxx"
#include "artisan/Stepover.hxx"
#include "cutting/CamUI_MultipleStepoverList.hxx"
#include "cutting/CamUI_StockPerPassList.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Property.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// One row for each choice: its title in the list, the name of its visibility property and its
// flags. Unused flag places are zero and so match no mask. The order of the flags matters when
// several are available: "VariableAverage" lists 0x8000 before 0x4000, so the single maximum wins
// over the pair.
struct StepoverMethod {
    const char* label;
    const char* visibilityName;
    // The method's flags in the order its fields are looked for.
    unsigned flags[3];
};

// Index = choice index = the builder's "stepover_type".
constexpr StepoverMethod StepoverMethods[STEPOVER_MAX_TYPES] = {
    {"##219None", "None", {0x1}},
    {"##26Constant", "Constant", {0x2, 0x4, 0x800000}},
    {"Scallop", "Scallop", {0x8, 0x10, 0x400000}},
    {"% Tool Flat", "PercentOfToolFlat", {0x20}},
    {"Multiple", "Multiple", {0x40, 0x80}},
    {"##46Number", "NumberOfStepovers", {0x200, 0x400}},
    {"Maximum", "MaximumStepover", {0x800}},
    {"##04Angular", "Angular", {0x1000}},
    {"Variable Average", "VariableAverage", {0x2000, 0x8000, 0x4000}},
    {"Variable Maximum", "VariableMaximum", {0x10000, 0x20000}},
    {"Use Depth of Cut", "UseDepthOfCut", {0x40000}},
    {"% Remaining", "PercentOfRemaining", {0x80000}},
    {"% Wire", "PercentOfWire", {0x100000}},
    {"Stock per Pass", "StockPerPass", {0x200000}},
    {"% Thread Length", "%ThreadLength", {0x1000000}},
    {"Exact", "Exact", {0x2000000}},
    {"% Flute Length", "%FluteLength", {0x4000000}},
};

// These numbers are positions in StepoverMethods and must move with its rows. ConstantMethod to
// ToolFlatMethod is also used as a range, 1 to 3.
constexpr int NoneMethod = 0;
constexpr int ConstantMethod = 1;
constexpr int ToolFlatMethod = 3;
constexpr int UseDepthOfCutMethod = 10;
// Flags that the code tests by name; they must equal the ones in the method table and in the two
// field tables.
constexpr unsigned ConstantFlag = 0x2;
constexpr unsigned DistanceRangeFlag = 0x4;
constexpr unsigned ExactFlag = 0x2000000;

// The method the panel falls back to: the first offered in this order.
constexpr int DefaultTypeOrder[] = {1, 10, 3, 5, 2, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};

// The masks of the customisation modes "Milling", "Turning" and "WireEDM".
constexpr int ModeMasks[] = {0x3C45A6A, 0x94243, 0x300042};
// Positions in ModeMasks, and bit numbers for ModeBit().
constexpr int MillingMode = 0;
constexpr int TurningMode = 1;

// Which customisation modes list an option: one bit per mode 0-2, one for any other.
constexpr int ListedInMilling = 1 << 0;
constexpr int ListedInTurning = 1 << 1;
// Bits 0, 1 and 3, so 11: Milling, Turning and any mode outside 0-2. Wire EDM has bit 2 (value 4),
// which no entry of ModeOptions carries, so that mode lists no mode specific option.
constexpr int ListedExceptWireEdm = (1 << 0) | (1 << 1) | (1 << 3);

// Mode 1 gives 2, while modes -1 and 7 both give 8, the shared bit for modes outside the known
// three.
int ModeBit(int mode) { return mode >= 0 && mode <= 2 ? 1 << mode : 1 << 3; }

struct OptionChoice {
    const char* name;
    // The flag that stays in the masks when this choice is taken; the flags of the option's other
    // choices are removed.
    unsigned keeps;
};

// The "Mode specific" customisation options: each chooses a variant (a
// flag) of one method. An entry without choices is the logical
// "StepoverMethodAvailable", which says whether "Stepover Applied" is offered.
struct ModeOption {
    const char* name;
    // Position in StepoverMethods of the method whose variants are chosen, or -1 for the entry
    // without choices, which belongs to no method.
    int method;
    int listedIn;
    int count;
    OptionChoice choices[3];
};

constexpr const char* MethodAvailableProperty = "StepoverMethodAvailable";

constexpr ModeOption ModeOptions[] = {
    {"ScallopOption", 2, ListedInMilling, 2, {{"##17Normal", 0x8}, {"With Horizontal & Vertical Limits", 0x10}}},
    {"NumberOption", 5, ListedInMilling, 2, {{"##18Normal", 0x200}, {"First/Second Directions", 0x400}}},
    {MethodAvailableProperty, -1, ListedInMilling, 0, {}},
    {"ConstantOption", 1, ListedInTurning, 2, {{"##19Normal", 0x2}, {"Maximum/Minimum", 0x4}}},
    {"VariableMaximumOption", 9, ListedInTurning, 2, {{"Maximum/Minimum", 0x10000}, {"Only Maximum", 0x20000}}},
    {"MultipleOption", 4, ListedExceptWireEdm, 2, {{"##20Normal", 0x40}, {"With Additional Passes", 0x80}}},
    {"VariableAverageOption",
     8,
     ListedExceptWireEdm,
     3,
     {{"Maximum/Minimum Doubles", 0x2000},
      {"Maximum/Minimum Tool Dependent Doubles", 0x4000},
      {"Only Maximum Tool Dependent Double", 0x8000}}},
};

constexpr const char* StepoverOptionsGroup = "Stepover Options";
constexpr const char* StepoverLabelProperty = "Label";
constexpr const char* StepoverModeProperty = "StepoverMode";
constexpr const char* MethodVisibilityGroup = "Individual option visibility";
constexpr const char* ModeSpecificGroup = "Mode specific";
constexpr int StepoverPropertySource = 1;

constexpr const char* StepoverTypeProperty = "stepover_type";

// A field's title: inheritable fields through their own label operation.
void RelabelStepoverField(Velkor::UICOMP* field, const char* label)
{
    // A null field passes through unharmed: each dynamic_cast of null gives null, and the last
    // test stops it. Callers can therefore pass widgets that were never created.
    if (auto* toolDep = dynamic_cast<InheritableToolDep*>(field))
        toolDep->SetLabel(label);
    else if (auto* inheritable = dynamic_cast<InheritableDouble*>(field))
        inheritable->SetLabel(label);
    else if (field)
        field->set_label(label);
}

// Compares the property name, not the title: "NumberOfStepovers" gives 5, although that row's
// label reads otherwise. An unknown name gives -1.
int MethodOfVisibilityName(const char* name)
{
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        if (std::strcmp(StepoverMethods[method].visibilityName, name) == 0)
            return method;
    return -1;
}

} // namespace

// One common bit is enough. With mask 0x84, Constant (1) is offered through 0x4 and Multiple (4)
// through 0x80, while Scallop (2) has no bit in it. A method outside the table is not offered.
bool Stepover::IsTypeOffered(int method, int mask)
{
    if (method < 0 || method >= STEPOVER_MAX_TYPES)
        return false;
    for (unsigned flag : StepoverMethods[method].flags)
        if (flag & static_cast<unsigned>(mask))
            return true;
    return false;
}

// Searches in table order, so flags of several methods give the lowest one: 0x240 holds Multiple
// (0x40) and Number (0x200) and returns 4. Flags that belong to no method return -1.
int Stepover::TypeOfFlags(int flags)
{
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        if (IsTypeOffered(method, flags))
            return method;
    return -1;
}

// The multiple list is made only when its builder has no tool dependent distance, and before the
// later steps, which skip a null list. init() is given no data; the builder is attached afterwards
// by SetStepoverBuilder(), and post_init() closes the sequence.
void Stepover::InitCreate(Velkor::CamBuilder::StepoverBuilder* builder)
{
    Velkor::CamBuilder::MultipleStepoverBuilder* multiple = builder ? builder->GetMultipleBuilder() : nullptr;
    if (multiple && !multiple->GetToolDependentDistance())
        set_m_multiple(MultipleStepoverListFactory::Create());
    init(nullptr);
    SetStepoverBuilder(builder);
    post_init();
}

Velkor::CamBuilder::StepoverBuilder* Stepover::Builder() const
{
    return dynamic_cast<Velkor::CamBuilder::StepoverBuilder*>(m_compBuilder);
}

void Stepover::implement_init(Velkor::OM::MethodicObject*)
{
    create_tree(m_compBuilder, true);
}

void Stepover::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    Configure();
}

// Gives the widgets their default titles and fills the group. The option titles are stored in
// m_stepoverOptionLabels before UpdateTypeLabels() reads them. Running it again puts the default
// titles back over any set through SetLabel(), SetTypeLabel() or SetTypeFieldLabels().
void Stepover::Configure()
{
    RelabelStepoverField(m_stepoverType, "##06Stepover");
    set_m_stepoverOptionLabels_length(STEPOVER_MAX_TYPES);
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        set_m_stepoverOptionLabels(method, nat110(StepoverMethods[method].label));
    UpdateTypeLabels();
    const std::pair<Velkor::UICOMP*, const char*> labels[] = {
        {m_distance, "Maximum Distance"},
        {m_inheritableDistance, "Maximum Distance"},
        {m_distanceMaximum, "Maximum"},
        {m_distanceMinimum, "Minimum"},
        {m_scallopHeight, "Maximum Scallop Height"},
        {m_scallopHeightToolDep, "Maximum Scallop Height"},
        {m_verticalLimit, "Vertical Limit"},
        {m_horizontalLimit, "Horizontal Limit"},
        {m_percentToolFlat, "Percent of Flat Diameter"},
        {m_maximumDistance, "Distance"},
        {m_angular, "##01Degrees"},
        {m_additionalPasses, "Additional Passes"},
        {m_number, "Number of Stepovers"},
        {m_numberAtFirstDir, "First Direction"},
        {m_numberAtSecondDir, "Second Direction"},
        {m_maximumStepover, "Maximum"},
        {m_minimumStepover, "Minimum"},
        {m_maximumStepoverOnly, "Maximum"},
        {m_percentWire, "Percent of Wire Diameter"},
        {m_maximumVariableAverage, "Maximum"},
        {m_minimumVariableAverage, "Minimum"},
        {m_maximumAverage, "Maximum"},
        {m_minimumAverage, "Minimum"},
        {m_maximumAverageOnly, "Maximum"},
        {m_percent, "Percent of Remaining"},
        {m_maximumPercentOfRemaining, "Maximum Distance"},
        {m_minimumPercentOfRemaining, "Minimum Distance"},
        {m_percentThreadLength, "Percent"},
        {m_exactDistance, "Distance"},
        {m_percentFluteLength, "Percent"},
        {m_applyOnPart, "Stepover Applied"},
    };
    for (const auto& [field, label] : labels)
        RelabelStepoverField(field, label);
    // "On Plane" is choice 0 and "On Part" choice 1.
    if (m_applyOnPart) {
        const char* applied[] = {"On Plane", "On Part"};
        Velkor::UI::FW::SetStringsProperty(m_applyOnPart, "Titles_1", 2, applied);
    }
    if (!m_group)
        return;
    std::vector<Velkor::UICOMP*> members = GroupMembers();
    m_group->set_members(static_cast<int>(members.size()), members.data());
    m_group->set_label("");
}

// Passes all the titles at once, whether or not their methods are offered, because a title's
// position is the method number. Hiding options is left to ShowOfferedTypes().
void Stepover::UpdateTypeLabels()
{
    if (!m_stepoverType)
        return;
    const char* labels[STEPOVER_MAX_TYPES];
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        labels[method] = GetTypeLabel(method);
    Velkor::UI::FW::SetStringsProperty(m_stepoverType, "Titles_1", STEPOVER_MAX_TYPES, labels);
}

// Gives an empty string for a number outside the stored titles or an unset title, so
// UpdateTypeLabels() never passes a null on.
const char* Stepover::GetTypeLabel(int method) const
{
    if (method < 0 || method >= m_stepoverOptionLabels.size() || !m_stepoverOptionLabels[method])
        return "";
    return m_stepoverOptionLabels[method];
}

// The panel's widgets in the order its group shows them.
std::vector<Velkor::UICOMP*> Stepover::GroupMembers() const
{
    return {m_stepoverType, m_distance, m_inheritableDistance, m_distanceMaximum, m_distanceMinimum,
            m_scallopHeight, m_scallopHeightToolDep, m_verticalLimit, m_horizontalLimit, m_percentToolFlat,
            m_maximumDistance, m_multiple, m_additionalPasses, m_number, m_numberAtFirstDir, m_numberAtSecondDir,
            m_maximumStepover, m_minimumStepover, m_maximumStepoverOnly, m_percentWire, m_stockPerPass,
            m_maximumVariableAverage, m_minimumVariableAverage, m_maximumAverage, m_minimumAverage,
            m_maximumAverageOnly, m_percent, m_maximumPercentOfRemaining, m_minimumPercentOfRemaining,
            m_percentThreadLength, m_exactDistance, m_percentFluteLength, m_angular, m_applyOnPart};
}

// The value fields shown for one flag.
std::vector<Velkor::UICOMP*> Stepover::FieldsOfFlag(unsigned flag) const
{
    // Matches one exact flag, so a combination such as 0x6 finds no fields. Scallop flags 0x8 and
    // 0x10 share the height field, as 0x40 and 0x80 share the multiple list; a field shown for one
    // variant may thus belong to another too. Entries can be null, and callers test them.
    const struct {
        unsigned flag;
        std::vector<Velkor::UICOMP*> fields;
    } table[] = {
        {0x2, {m_distance}},
        {0x4, {m_distanceMaximum, m_distanceMinimum}},
        {0x800000, {m_inheritableDistance}},
        {0x8, {m_scallopHeight}},
        {0x10, {m_scallopHeight, m_verticalLimit, m_horizontalLimit}},
        {0x400000, {m_scallopHeightToolDep}},
        {0x20, {m_percentToolFlat}},
        {0x40, {m_multiple}},
        {0x80, {m_multiple, m_additionalPasses}},
        {0x200, {m_number}},
        {0x400, {m_numberAtFirstDir, m_numberAtSecondDir}},
        {0x800, {m_maximumDistance}},
        {0x1000, {m_angular}},
        {0x2000, {m_maximumVariableAverage, m_minimumVariableAverage}},
        {0x4000, {m_maximumAverage, m_minimumAverage}},
        {0x8000, {m_maximumAverageOnly}},
        {0x10000, {m_maximumStepover, m_minimumStepover}},
        {0x20000, {m_maximumStepoverOnly}},
        {0x80000, {m_percent, m_maximumPercentOfRemaining, m_minimumPercentOfRemaining}},
        {0x100000, {m_percentWire}},
        {0x200000, {m_stockPerPass}},
        {0x1000000, {m_percentThreadLength}},
        {0x2000000, {m_exactDistance}},
        {0x4000000, {m_percentFluteLength}},
    };
    for (const auto& entry : table)
        if (entry.flag == flag)
            return entry.fields;
    return {};
}

// Ties each existing widget to its part of the builder; a null builder changes nothing and keeps
// the former one. Plain values are bound by property name, inheritable fields receive a builder of
// their own through the getter in their table row, and the two lists receive their list builders.
// A new field needs a row here as well as in GroupMembers() and FieldsOfFlag().
void Stepover::SetStepoverBuilder(Velkor::CamBuilder::StepoverBuilder* builder)
{
    if (!builder)
        return;
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, builder, Velkor::OM::MethodicObjectClassId);
    SetCompBuilder(builder);
    using CB = Velkor::CamBuilder::StepoverBuilder;
    const std::pair<Velkor::UICOMP*, const char*> bound[] = {
        {m_stepoverType, StepoverTypeProperty},
        {m_angular, "angular"},
        {m_additionalPasses, "additional_passes"},
        {m_number, "number_of_stepovers"},
        {m_numberAtFirstDir, "number_at_first_direction"},
        {m_numberAtSecondDir, "number_at_second_direction"},
        {m_maximumVariableAverage, "maximum_average"},
        {m_minimumVariableAverage, "minimum_average"},
        {m_applyOnPart, "apply_on"},
    };
    for (const auto& [widget, property] : bound)
        if (widget)
            BindShowingHeld(widget, builder, property);
    // m_distance and m_exactDistance are given the same distance builder, which is why update()
    // refreshes one when the other changes.
    const std::pair<InheritableToolDep*, Velkor::CamBuilder::InheritableToolDepBuilder* (CB::*)()> toolDeps[] = {
        {m_distance, &CB::GetDistanceBuilder},
        {m_distanceMaximum, &CB::GetDistanceMaximumBuilder},
        {m_distanceMinimum, &CB::GetDistanceMinimumBuilder},
        {m_scallopHeightToolDep, &CB::GetToolDependentScallop},
        {m_verticalLimit, &CB::GetVerticalLimitBuilder},
        {m_horizontalLimit, &CB::GetHorizontalLimitBuilder},
        {m_maximumDistance, &CB::GetMaximumBuilder},
        {m_maximumStepover, &CB::GetMaximumVariableBuilder},
        {m_minimumStepover, &CB::GetMinimumVariableBuilder},
        {m_maximumStepoverOnly, &CB::GetMaxVariableOnlyBuilder},
        {m_maximumAverage, &CB::GetMaximumAverageBuilder},
        {m_minimumAverage, &CB::GetMinimumAverageBuilder},
        {m_maximumAverageOnly, &CB::GetMaxAverageOnlyBuilder},
        {m_exactDistance, &CB::GetDistanceBuilder},
    };
    // Calls the getter held in the row on this builder, and only for a field that exists.
    for (const auto& [field, get] : toolDeps)
        if (field)
            field->SetInheritBuilder((builder->*get)());
    const std::pair<InheritableDouble*, Velkor::CamBuilder::InheritableDoubleBuilder* (CB::*)()> doubles[] = {
        {m_inheritableDistance, &CB::GetInheritableDistance},
        {m_scallopHeight, &CB::GetScallopBuilder},
        {m_percentToolFlat, &CB::GetPercentToolFlatBuilder},
        {m_percentWire, &CB::GetWireBuilder},
        {m_percent, &CB::GetPercentOfRemainingBuilder},
        {m_maximumPercentOfRemaining, &CB::GetMaxPercentOfRemainingBuilder},
        {m_minimumPercentOfRemaining, &CB::GetMinPercentOfRemainingBuilder},
        {m_percentThreadLength, &CB::GetPercentThreadLength},
        {m_percentFluteLength, &CB::GetPercentFluteLength},
    };
    for (const auto& [field, get] : doubles)
        if (field)
            field->SetInheritBuilder((builder->*get)());
    if (m_multiple)
        m_multiple->SetListBuilder(builder->GetMultipleBuilder());
    if (m_stockPerPass)
        m_stockPerPass->SetListBuilder(builder->GetStockPerPassBuilder());
}

void Stepover::SetStepoverTypes(int mask) { SetMasks(mask, mask); }

// Valid flags are those the panel may use at all, available ones those it offers now. Both are
// stored as given, without a check that the second lies within the first, and the display is not
// refreshed.
void Stepover::SetMasks(int valid, int available)
{
    set_m_validTypes(valid);
    set_m_availableTypes(available);
}

// Needs at least one valid flag and clips the result to the valid ones. With 0x6 valid and 0x2
// available, showing 0xC adds 0x4 and drops 0x8, which gives 0x6; hiding 0x2 from that leaves 0x4.
// It changes the mask only, not the widgets.
bool Stepover::SetTypeVisibility(int flags, bool visible)
{
    if (!(flags & m_validTypes))
        return false;
    const int available = visible ? (m_availableTypes | flags) : (m_availableTypes & ~flags);
    set_m_availableTypes(available & m_validTypes);
    return true;
}

// Renames the fields of one variant. The flag must match a row exactly and the count must be the
// one that row needs, or nothing is renamed: 0x10 takes three labels, the first for both scallop
// height fields, the next for the vertical and the last for the horizontal limit.
void Stepover::SetTypeFieldLabels(int flag, const char* const* labels, int count)
{
    if (!labels || count < 1)
        return;
    // The lists are titled through their groups, so these are looked up first; a missing list
    // gives null, which the relabelling skips.
    Velkor::UICOMP* multipleGroup = m_multiple ? m_multiple->GetListGroup() : nullptr;
    Velkor::UICOMP* stockGroup = m_stockPerPass ? m_stockPerPass->GetListGroup() : nullptr;
    // Each flag's fields with the label each takes, and how many labels it needs.
    const struct {
        unsigned flag;
        int count;
        std::vector<std::pair<Velkor::UICOMP*, int>> fields;
    } table[] = {
        {0x2, 1, {{m_distance, 0}}},
        {0x4, 2, {{m_distanceMaximum, 0}, {m_distanceMinimum, 1}}},
        {0x8, 1, {{m_scallopHeight, 0}, {m_scallopHeightToolDep, 0}}},
        {0x10, 3, {{m_scallopHeight, 0}, {m_scallopHeightToolDep, 0}, {m_verticalLimit, 1}, {m_horizontalLimit, 2}}},
        {0x20, 1, {{m_percentToolFlat, 0}}},
        {0x40, 1, {{multipleGroup, 0}}},
        {0x80, 2, {{multipleGroup, 0}, {m_additionalPasses, 1}}},
        {StepoverAppliedFlag, 1, {{m_applyOnPart, 0}}},
        {0x200, 1, {{m_number, 0}}},
        {0x400, 2, {{m_numberAtFirstDir, 0}, {m_numberAtSecondDir, 1}}},
        {0x800, 1, {{m_maximumDistance, 0}}},
        {0x1000, 1, {{m_angular, 0}}},
        {0x2000, 2, {{m_maximumVariableAverage, 0}, {m_minimumVariableAverage, 1}}},
        {0x4000, 2, {{m_maximumAverage, 0}, {m_minimumAverage, 1}}},
        {0x8000, 1, {{m_maximumAverageOnly, 0}}},
        {0x10000, 2, {{m_maximumStepover, 0}, {m_minimumStepover, 1}}},
        {0x20000, 1, {{m_maximumStepoverOnly, 0}}},
        {0x80000, 3, {{m_percent, 0}, {m_maximumPercentOfRemaining, 1}, {m_minimumPercentOfRemaining, 2}}},
        {0x100000, 1, {{m_percentWire, 0}}},
        {0x200000, 1, {{stockGroup, 0}}},
        {0x800000, 1, {{m_inheritableDistance, 0}}},
        {0x1000000, 1, {{m_percentThreadLength, 0}}},
        {0x2000000, 1, {{m_exactDistance, 0}}},
        {0x4000000, 1, {{m_percentFluteLength, 0}}},
    };
    for (const auto& entry : table) {
        if (entry.flag != static_cast<unsigned>(flag))
            continue;
        if (entry.count != count)
            return;
        for (const auto& [field, label] : entry.fields)
            RelabelStepoverField(field, labels[label]);
        return;
    }
}

// Renames the whole method, not one variant: 0x10 changes the title of "Scallop" for its other
// flags too. At least one flag must be valid. The title array is brought to full length first, in
// case the defaults have not been set yet.
bool Stepover::SetTypeLabel(int flags, const char* label)
{
    const int method = TypeOfFlags(flags);
    if (!(flags & m_validTypes) || method < 0)
        return false;
    if (m_stepoverOptionLabels.size() != STEPOVER_MAX_TYPES)
        set_m_stepoverOptionLabels_length(STEPOVER_MAX_TYPES);
    set_m_stepoverOptionLabels(method, label);
    UpdateTypeLabels();
    UpdateSensitivity();
    return true;
}

void Stepover::SetLabel(const char* label) { RelabelStepoverField(m_stepoverType, label); }

void Stepover::SetGroupLabel(const char* label) { RelabelStepoverField(m_group, label); }

// Compares the whole mask, so a single extra bit makes it false: 0x2 or 0x4 alone counts, 0x6 does
// not. The panel then needs no choice list.
bool Stepover::IsSingleValidType()
{
    return m_validTypes == static_cast<int>(ConstantFlag) || m_validTypes == static_cast<int>(DistanceRangeFlag);
}

// Follows DefaultTypeOrder and not the table: with 0x240 available it returns Number (5), which
// comes before Multiple (4) there. None is missing from that order and is returned only when
// nothing in it is offered.
int Stepover::AskDefaultType()
{
    for (int method : DefaultTypeOrder)
        if (IsTypeOffered(method, m_availableTypes))
            return method;
    return NoneMethod;
}

// Picks the variant to show. With the Milling mask both 0x2 and 0x800000 are available to
// Constant, and 0x2 comes first, so m_distance is shown and m_inheritableDistance is not. Zero
// means that the method has no available flag.
unsigned Stepover::FirstAvailableFlag(int method) const
{
    if (method < 0 || method >= STEPOVER_MAX_TYPES)
        return 0;
    for (unsigned flag : StepoverMethods[method].flags)
        if (flag & static_cast<unsigned>(m_availableTypes))
            return flag;
    return 0;
}

// Hides every option first, so methods dropped from the mask since the last call disappear. The
// caller must have checked m_stepoverType.
void Stepover::ShowOfferedTypes()
{
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        m_stepoverType->set_option_visibility(method, false);
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        if (IsTypeOffered(method, m_availableTypes))
            m_stepoverType->set_option_visibility(method, true);
}

// A method the panel chooses itself reaches the builder as one the user
// chooses would: the list is bound to "stepover_type".
void Stepover::SelectMethod(int method)
{
    // Skips an equal value, so a refresh does not write the same method to the builder again.
    if (m_stepoverType->ask_value() == method)
        return;
    m_stepoverType->set_value(method);
}

// Rebuilds the visible state from nothing: all members are hidden, then the choice list, the
// fields of the chosen method and the "Stepover Applied" field are shown as needed. Hiding first
// matters because it clears the fields of the method shown before.
void Stepover::UpdateSensitivity()
{
    for (Velkor::UICOMP* member : GroupMembers())
        if (member)
            member->set_visibility(false);
    if (!m_stepoverType)
        return;
    if (IsSingleValidType()) {
        // The choice list stays hidden in this case, so the distance field takes over its title.
        RelabelStepoverField(m_distance, "##05Stepover");
        SelectMethod(ConstantMethod);
    } else {
        m_stepoverType->set_visibility(true);
        ShowOfferedTypes();
        // Only an offered method replaces one that is not: with none offered
        // the choice stays, rather than a hidden one taking its place.
        const int fallback = AskDefaultType();
        // An empty valid mask, as before any types are set, leaves the builder's method alone.
        if (m_validTypes != 0 && !IsTypeOffered(m_stepoverType->ask_value(), m_availableTypes) &&
            IsTypeOffered(fallback, m_availableTypes))
            SelectMethod(fallback);
    }
    // Read again here because SelectMethod() may have changed it above.
    const int method = m_stepoverType->ask_value();
    ShowTypeFields(method, true);
    // The field applies to Constant, Scallop and "% Tool Flat" only, methods 1 to 3, and needs its
    // own flag in the mask.
    if ((m_availableTypes & StepoverAppliedFlag) && method >= ConstantMethod && method <= ToolFlatMethod && m_applyOnPart)
        m_applyOnPart->set_visibility(true);
}

// Works on the method's first available variant and changes the mask along with the widgets:
// hiding Constant while 0x2 is its first flag takes 0x2 out of m_availableTypes. None and Use
// Depth of Cut have no value fields, so they return early and their flags are not touched here.
void Stepover::ShowTypeFields(int method, bool visible)
{
    if (method == NoneMethod || method == UseDepthOfCutMethod)
        return;
    const unsigned flag = FirstAvailableFlag(method);
    if (!flag)
        return;
    for (Velkor::UICOMP* field : FieldsOfFlag(flag))
        if (field)
            field->set_visibility(visible);
    SetTypeVisibility(static_cast<int>(flag), visible);
}

// A new method needs the full refresh, whereas a changed value leaves the visible fields as they
// are. Scallop height and "Stepover Applied" events are only reported as handled. Events of the
// remaining fields give UpdateNotHandled.
Velkor::OM::UpdateResult Stepover::update()
{
    Velkor::CamBuilder::StepoverBuilder* builder = Builder();
    if (m_stepoverType && m_stepoverType->ask_event()) {
        UpdateSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    // The two distance fields share one builder: each shows what the other wrote.
    if (m_distance && m_distance->ask_event()) {
        // Attaching the builder again makes the exact field take up the new value; it is skipped
        // while no Exact flag is offered.
        if ((m_availableTypes & ExactFlag) && builder && m_exactDistance)
            m_exactDistance->SetInheritBuilder(builder->GetDistanceBuilder());
        return Velkor::OM::UpdateHandled;
    }
    if (m_exactDistance && m_exactDistance->ask_event()) {
        if ((m_availableTypes & ConstantFlag) && builder && m_distance)
            m_distance->SetInheritBuilder(builder->GetDistanceBuilder());
        return Velkor::OM::UpdateHandled;
    }
    if ((m_scallopHeight && m_scallopHeight->ask_event()) || (m_applyOnPart && m_applyOnPart->ask_event()))
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

int Stepover::ask_num_dialog_items() { return OneDialogItem(); }

void Stepover::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

const char* Stepover::AskBlockName()
{
    // The name is given to this exact class only, so a derived class gets the base class's answer.
    return GetClassId() == StepoverClassId ? "Stepover" : CamCiBaseComp::AskBlockName();
}

// Lists what can be customised, in three parts: title and mode, one logical for each valid method,
// and the variants for the mode. The second part goes by the valid mask, so a method hidden at
// present is still listed and can be named. The third goes by the available mask, so variants of a
// hidden method are left out.
void Stepover::implement_ask_properties(Velkor::Property::List* list)
{
    if (!list)
        return;
    const auto add = [list](const Velkor::Property::Value& value) {
        list->Add(StepoverOptionsGroup, value.GetPrivateName(), value, StepoverPropertySource);
    };
    add(Velkor::Property::Value::String(StepoverLabelProperty, m_stepoverType ? m_stepoverType->ask_label() : ""));
    add(Velkor::Property::Value::Enum(StepoverModeProperty, m_mode, {{"Milling", 0}, {"Turning", 1}, {"WireEDM", 2}}));
    list->SetGrouping(MethodVisibilityGroup);
    for (int method = 0; method < STEPOVER_MAX_TYPES; ++method)
        if (IsTypeOffered(method, m_validTypes))
            add(Velkor::Property::Value::Logical(StepoverMethods[method].visibilityName,
                                                 !m_stepoverType || m_stepoverType->ask_enum_visibility(method)));
    list->EndGrouping();
    list->SetGrouping(ModeSpecificGroup);
    for (const ModeOption& option : ModeOptions) {
        // In Turning (bit value 2) this passes the constant, variable maximum, multiple and
        // variable average options and skips the scallop and number ones.
        if (!(option.listedIn & ModeBit(m_mode)))
            continue;
        if (option.count == 0) {
            add(Velkor::Property::Value::Logical(option.name, false));
            continue;
        }
        if (!IsTypeOffered(option.method, m_availableTypes))
            continue;
        std::vector<std::pair<std::string, int>> choices;
        // The choice's position becomes its enum value, the same number SetOptionProperty() takes
        // back.
        for (int choice = 0; choice < option.count; ++choice)
            choices.emplace_back(option.choices[choice].name, choice);
        add(Velkor::Property::Value::Enum(option.name, 0, choices));
    }
    list->EndGrouping();
}

// Replaces both masks with those of the mode, which discards earlier variant choices. Wire EDM,
// 0x300042, offers Constant, Multiple, "% Wire" and "Stock per Pass". A mode outside the table
// gives mask 0, so no method is offered. Turning also retitles the list and the plain distance
// field.
bool Stepover::SetModeProperty(int mode)
{
    set_m_mode(mode);
    if (mode == TurningMode) {
        SetLabel(nat110("Cut Depth"));
        const char* depth[] = {"Depth"};
        SetTypeFieldLabels(static_cast<int>(ConstantFlag), depth, 1);
    }
    SetStepoverTypes(mode >= MillingMode && mode < static_cast<int>(std::size(ModeMasks)) ? ModeMasks[mode] : 0);
    return true;
}

// A variant option counts only while its method is offered; a value that
// names no variant is ignored.
bool Stepover::SetOptionProperty(const char* name, int value)
{
    for (const ModeOption& option : ModeOptions) {
        if (option.count == 0 || std::strcmp(option.name, name) != 0)
            continue;
        if (!IsTypeOffered(option.method, m_availableTypes) || value < 0 || value >= option.count)
            return false;
        // Collects the flags of all variants, then drops all but the chosen one, leaving other
        // methods' bits alone. "NumberOption" with value 1 gives all 0x600, keeps 0x400 and drops
        // 0x200, so both masks gain 0x400 and lose 0x200.
        int all = 0;
        for (int choice = 0; choice < option.count; ++choice)
            all |= static_cast<int>(option.choices[choice].keeps);
        const int dropped = all & ~static_cast<int>(option.choices[value].keeps);
        SetMasks((m_validTypes | all) & ~dropped, (m_availableTypes | all) & ~dropped);
        return true;
    }
    return false;
}

// Tries the fixed names first, then the method names, and hands what is left to
// SetOptionProperty(), which refuses names it does not know. The branches change masks and titles,
// and the display is refreshed once at the end, only for a property that was recognised.
void Stepover::implement_set_property(const Velkor::Property::Value* value)
{
    if (!value)
        return;
    const char* name = value->GetPrivateName();
    const int kind = value->AskKind();
    bool recognised = false;
    if (std::strcmp(name, StepoverLabelProperty) == 0 && kind == Velkor::Property::KindString) {
        SetLabel(value->AskString());
        recognised = true;
    } else if (std::strcmp(name, StepoverModeProperty) == 0) {
        recognised = SetModeProperty(value->AskInteger());
    } else if (std::strcmp(name, MethodAvailableProperty) == 0 && kind == Velkor::Property::KindLogical) {
        // Set or cleared in both masks together, so the valid and available sides agree on whether
        // "Stepover Applied" is offered.
        const int applied = static_cast<int>(StepoverAppliedFlag);
        if (value->AskLogical())
            SetMasks(m_validTypes | applied, m_availableTypes | applied);
        else
            SetMasks(m_validTypes & ~applied, m_availableTypes & ~applied);
        recognised = true;
    } else if (int method = MethodOfVisibilityName(name); method >= 0 && kind == Velkor::Property::KindLogical) {
        ShowTypeFields(method, value->AskLogical());
        recognised = true;
    } else {
        recognised = SetOptionProperty(name, value->AskInteger());
    }
    if (recognised)
        UpdateSensitivity();
}

} // namespace Velkor::CamUI
