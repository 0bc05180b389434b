/*
 * Guards the lower and upper limits of the feed optimization, which exist once as percentages and
 * once as constants. Seed records what the fields show as the accepted values, and must run before
 * Update, which falls back on them. Update takes one edited field per call, checks it against its
 * partner, writes it through WriteOptimizationSetting and only then records it as accepted.
 */
#include "operations/CamUI_FeedsLimits.hxx"

#include "artisan/FeedsBuilder.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* OptimizationDataInterface = "CAM.FeedsOptimizationData";
constexpr const char* LowerLimitMessage = "The Lower Limit must be less than Upper Limit.";
constexpr const char* UpperLimitMessage = "The Upper Limit must be greater than Lower Limit.";
constexpr int LimitMessageCode = 0;

// A missing field counts as 0, so a limit whose partner is missing is compared with 0.
double ShownLimit(const Velkor::UICOMP_double* field) { return field ? field->ask_value() : 0.0; }

struct LimitEdit {
    // Row in m_accepted: 0 for the percent limits, 1 for the constant ones.
    int range;
    bool lower;
    Velkor::UICOMP_double* field;
    Velkor::UICOMP_double* partner;
    // Code of the journalled write; HeldSetting uses the same code to find the matching getter.
    int operation;
};

// What the data holds for the setting written by `operation`.
double HeldSetting(const Velkor::CamBuilder::FeedsOptimizationData& data, int operation)
{
    switch (operation) {
    case 2:
        return data.GetNominalStepover();
    case 4:
        return data.GetNominalDepthPerCut();
    case 6:
        return data.GetRangeType();
    case 8:
        return data.GetPercentLowerLimit();
    case 10:
        return data.GetPercentUpperLimit();
    case 12:
        return data.GetConstantLowerLimit();
    case 14:
        return data.GetConstantUpperLimit();
    default:
        // The length interval has no case of its own, so a new operation code needs one or it
        // would read this value back.
        return data.GetLengthInterval();
    }
}

} // namespace

bool WriteOptimizationSetting(const Velkor::UICOMP* component, Velkor::CamBuilder::FeedsOptimizationData* data,
                              int operation, Velkor::UICOMP* widget)
{
    // The widget's real type decides which kind of value is sent; one that is neither a choice nor
    // a number is refused before any write.
    auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(widget);
    auto* number = dynamic_cast<Velkor::UICOMP_double*>(widget);
    if (!data || (!choice && !number))
        return false;
    return WrittenOrShowingHeld(
        component,
        [&] {
            Velkor::JAM::Interface* settings = Journalled(OptimizationDataInterface);
            return choice ? settings->Call(operation, {OM_ask_object_tag(data), choice->ask_value()})
                          : settings->Call(operation, {OM_ask_object_tag(data), number->ask_value()});
        },
        [&] {
            const double held = HeldSetting(*data, operation);
            // The range type travelled through a double; small whole codes survive that exactly.
            if (choice)
                choice->set_value(static_cast<int>(held));
            else
                number->set_value(held);
        });
}

void FeedsLimits::Seed(Velkor::CamBuilder::FeedsOptimizationData* data, const FeedsLimitFields& fields)
{
    m_accepted[0][0] = ShownLimit(fields.percentLower);
    m_accepted[0][1] = ShownLimit(fields.percentUpper);
    m_accepted[1][0] = ShownLimit(fields.constantLower);
    m_accepted[1][1] = ShownLimit(fields.constantUpper);
    if (!data)
        return;
    // The data keeps a single previous pair, so it gets the pair of the range type in force, while
    // m_accepted holds both.
    const int range = data->GetRangeType() == Velkor::CamBuilder::FeedsOptimizationData::ConstantRange ? 1 : 0;
    data->SetPrevLowerLimitValue(m_accepted[range][0]);
    data->SetPrevUpperLimitValue(m_accepted[range][1]);
}

// No value means no limit field had an event, false that the edit was not taken, true that it was
// accepted.
std::optional<bool> FeedsLimits::Update(Velkor::CamBuilder::FeedsOptimizationData* data,
                                        const FeedsLimitFields& fields)
{
    const LimitEdit edits[] = {
        {0, true, fields.percentLower, fields.percentUpper, 8},
        {0, false, fields.percentUpper, fields.percentLower, 10},
        {1, true, fields.constantLower, fields.constantUpper, 12},
        {1, false, fields.constantUpper, fields.constantLower, 14},
    };
    for (const LimitEdit& edit : edits) {
        if (!edit.field || !edit.field->ask_event())
            continue;
        const double value = edit.field->ask_value();
        const double lower = edit.lower ? value : ShownLimit(edit.partner);
        const double upper = edit.lower ? ShownLimit(edit.partner) : value;
        double& accepted = m_accepted[edit.range][edit.lower ? 0 : 1];
        // With accepted percent limits of 50 and 150, a lower limit of 160 fails 160 < 150, so the
        // message appears and the field returns to 50. Equal limits are refused too.
        if (!(lower < upper)) {
            ReportOnDialog(edit.field, LimitMessageCode, edit.lower ? LowerLimitMessage : UpperLimitMessage, 0);
            edit.field->set_value(accepted);
            return false;
        }
        // A limit the data did not take is neither the last accepted nor the previous one.
        if (data && !WriteOptimizationSetting(edit.field, data, edit.operation, edit.field))
            return false;
        // Without data the limit is still accepted, but only within the dialog.
        accepted = value;
        if (data) {
            if (edit.lower)
                data->SetPrevLowerLimitValue(value);
            else
                data->SetPrevUpperLimitValue(value);
        }
        return true;
    }
    return std::nullopt;
}

} // namespace Velkor::CamUI
