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

double ShownLimit(const Velkor::UICOMP_double* field) { return field ? field->ask_value() : 0.0; }

struct LimitEdit {
    int range;
    bool lower;
    Velkor::UICOMP_double* field;
    Velkor::UICOMP_double* partner;
    int operation;
};

} // namespace

void FeedsLimits::Seed(Velkor::CamBuilder::FeedsOptimizationData* data, const FeedsLimitFields& fields)
{
    m_accepted[0][0] = ShownLimit(fields.percentLower);
    m_accepted[0][1] = ShownLimit(fields.percentUpper);
    m_accepted[1][0] = ShownLimit(fields.constantLower);
    m_accepted[1][1] = ShownLimit(fields.constantUpper);
    if (!data)
        return;
    const int range = data->GetRangeType() == Velkor::CamBuilder::FeedsOptimizationData::ConstantRange ? 1 : 0;
    data->SetPrevLowerLimitValue(m_accepted[range][0]);
    data->SetPrevUpperLimitValue(m_accepted[range][1]);
}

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
        if (!(lower < upper)) {
            ReportOnDialog(edit.field, LimitMessageCode, edit.lower ? LowerLimitMessage : UpperLimitMessage, 0);
            edit.field->set_value(accepted);
            return false;
        }
        accepted = value;
        if (data) {
            if (edit.lower)
                data->SetPrevLowerLimitValue(value);
            else
                data->SetPrevUpperLimitValue(value);
            AcceptedOrReported(
                edit.field,
                Journalled(OptimizationDataInterface)->Call(edit.operation, {OM_ask_object_tag(data), value}));
        }
        return true;
    }
    return std::nullopt;
}

} // namespace Velkor::CamUI
