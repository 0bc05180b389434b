/*
 * Edits the feed-rate optimisation settings of one operation, with the builder that the current
 * setup answers as the model. implement_init gets that builder first and only then creates the
 * widget tree. set_default_configuration fills the widgets from the builder's data and ends by
 * seeding m_limits, which update asks first about every event, before the plain values and the
 * range choice. Percentage and constant limits both exist as widgets, and ShowRange keeps one pair
 * visible.
 */
#include "operations/CamUI_FeedsOptimize.hxx"

#include <optional>
#include <utility>

#include "artisan/FeedsBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "frameset/BlockProperties.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "kernos/Tag.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SetupInterface = "CAM.CAMSetup";
constexpr int OptimizationBuilderOperation = 43;
constexpr const char* OptimizeRangeTitles[] = {"% Feed Rate", "##21Constant"};

// One row of the set-up table. A null title leaves the widget's title as it is; minInclusive tells
// whether the minimum itself may be entered, so 0.0 with false asks for a value above zero.
struct OptimizeWidget {
    Velkor::UICOMP* widget;
    const char* title;
    bool minInclusive;
    double minimum;
};

} // namespace

void FeedsOptimize::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::OPRClassId))
        return;
    Velkor::OM::tag_t builderTag = 0;
    // The call works on tags rather than pointers and writes the builder's tag through its last
    // argument; a status other than 0 ends the set-up with no builder and no tree.
    const int refused = Journalled(SetupInterface)
                            ->Call(OptimizationBuilderOperation,
                                   {OM_ask_object_tag(SETUP_ask_current_setup()), OM_ask_object_tag(data), &builderTag});
    if (refused != 0)
        return;
    // The setup's answer is the operation's feed-rate optimisation builder.
    auto* builder = static_cast<Velkor::CamBuilder::FeedsOptimizationBuilder*>(TAG_ask_pointer_of_tag(builderTag));
    if (!builder)
        return;
    // The builder has to be set before the tree is created, because GetOptimizationData reaches
    // the data through GetBuilder.
    SetBuilder(builder);
    create_tree(builder, true);
}

Velkor::CamBuilder::FeedsOptimizationData* FeedsOptimize::GetOptimizationData() const
{
    auto* builder = static_cast<Velkor::CamBuilder::FeedsOptimizationBuilder*>(GetBuilder());
    return builder ? builder->GetFeedsOptimizationData() : nullptr;
}

FeedsLimitFields FeedsOptimize::LimitFields() const
{
    return {m_percentLowerLimit, m_percentUpperLimit, m_constantLowerLimit, m_constantUpperLimit};
}

void FeedsOptimize::ShowRange(int range)
{
    // Any range other than ConstantRange counts as percentage, so one of the two pairs is shown
    // whatever number comes in.
    const bool constant = range == Velkor::CamBuilder::FeedsOptimizationData::ConstantRange;
    ShowIfPresent({m_percentLowerLimit, m_percentUpperLimit}, !constant);
    ShowIfPresent({m_constantLowerLimit, m_constantUpperLimit}, constant);
}

void FeedsOptimize::set_default_configuration()
{
    set_title(nat110("Feed Rate Optimize"));
    set_cue(nat110("Specify parameters, for feed rate optimization"));
    set_properties_from_memory(true);
    Velkor::CamBuilder::FeedsOptimizationData* data = GetOptimizationData();
    if (!data || !m_settings)
        return;
    const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
    // Without a work part inch is false: the length interval then takes the metric minimum 0.1
    // instead of 0.004, and the constant limits get no title, since their unit is not known.
    const bool inch = part != 0 && PART_ask_units(part) != 0;
    const OptimizeWidget widgets[] = {
        {m_nominalStepover, "Nominal Stepover", false, 0.0},
        {m_nominalDepthPerCut, "Nominal Depth per Cut", false, 0.0},
        {m_percentLowerLimit, "Lower Limit %", false, 0.0},
        {m_percentUpperLimit, "Upper Limit %", false, 0.0},
        {m_constantLowerLimit, part == 0 ? nullptr : inch ? "Lower Limit (ipm)" : "Lower Limit (mmpm)", false, 0.0},
        {m_constantUpperLimit, part == 0 ? nullptr : inch ? "Upper Limit (ipm)" : "Upper Limit (mmpm)", false, 0.0},
        {m_lengthInterval, "Length Interval", true, inch ? 0.004 : 0.1},
    };
    for (const OptimizeWidget& entry : widgets) {
        if (!entry.widget)
            continue;
        if (entry.title)
            Velkor::UI::FW::SetStringProperty(entry.widget, "Title", entry.title);
        Velkor::UI::FW::SetLogicalProperty(entry.widget, "MinInclusive", entry.minInclusive);
        Velkor::UI::FW::SetDoubleProperty(entry.widget, "MinimumValue", entry.minimum);
    }
    if (m_feedRateRange) {
        Velkor::UI::FW::SetStringProperty(m_feedRateRange, "Title", "Feed Rate Range");
        Velkor::UI::FW::SetStringsProperty(m_feedRateRange, "Titles_1", 2, OptimizeRangeTitles);
        Velkor::UI::FW::SetEnumProperty(m_feedRateRange, "Value", data->GetRangeType());
    }
    const std::pair<Velkor::UICOMP_double*, double> values[] = {
        {m_nominalStepover, data->GetNominalStepover()},       {m_nominalDepthPerCut, data->GetNominalDepthPerCut()},
        {m_percentLowerLimit, data->GetPercentLowerLimit()},   {m_percentUpperLimit, data->GetPercentUpperLimit()},
        {m_constantLowerLimit, data->GetConstantLowerLimit()}, {m_constantUpperLimit, data->GetConstantUpperLimit()},
        {m_lengthInterval, data->GetLengthInterval()},
    };
    for (const auto& [widget, value] : values)
        if (widget)
            widget->set_value(value);
    ShowRange(data->GetRangeType());
    Velkor::UI::FW::SetStringProperty(m_settings, "Title", "Settings");
    Velkor::UICOMP* members[] = {m_nominalStepover,    m_nominalDepthPerCut, m_feedRateRange,
                                 m_percentLowerLimit,  m_percentUpperLimit,  m_constantLowerLimit,
                                 m_constantUpperLimit, m_lengthInterval};
    m_settings->set_members(8, members);
    // Must follow the set_value loop, because Seed records what the fields show at this moment as
    // the last accepted limits.
    m_limits.Seed(data, LimitFields());
}

Velkor::OM::UpdateResult FeedsOptimize::update()
{
    Velkor::CamBuilder::FeedsOptimizationData* data = GetOptimizationData();
    if (!data)
        return Velkor::OM::UpdateNotHandled;
    // An empty answer means that no limit field had the event, so the search goes on below; a
    // refused limit ends here as not handled.
    if (std::optional<bool> accepted = m_limits.Update(data, LimitFields()))
        return *accepted ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    // The number beside each widget is the operation under which WriteOptimizationSetting stores
    // it, so widget and number must stay paired.
    const std::pair<Velkor::UICOMP_double*, int> values[] = {
        {m_nominalStepover, 2}, {m_nominalDepthPerCut, 4}, {m_lengthInterval, 16}};
    for (const auto& [widget, operation] : values)
        if (widget && widget->ask_event()) {
            WriteOptimizationSetting(this, data, operation, widget);
            return Velkor::OM::UpdateHandled;
        }
    if (m_feedRateRange && m_feedRateRange->ask_event()) {
        WriteOptimizationSetting(this, data, 6, m_feedRateRange);
        // Asks the widget again after the write: a refused choice has been put back by then, so
        // the pair shown matches the range the data holds.
        ShowRange(m_feedRateRange->ask_value());
    }
    return Velkor::OM::UpdateHandled;
}

int FeedsOptimize::ask_num_dialog_items() { return m_settings ? OneDialogItem() : 0; }

void FeedsOptimize::ask_dialog_items(MT_item_s* items)
{
    if (m_settings)
        FillSingleChildItem(items, m_settings);
}

} // namespace Velkor::CamUI
