#include "CuttingSetup.hxx"

#include <set>

#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "blocks/Directions.hxx"
#include "kernos/Registry.hxx"
#include "machenv/CamEnvironment.hxx"

namespace hostprogram {

namespace CB = Velkor::CamBuilder;

namespace {

void set_up_cut_pattern(CB::PlanarOperationBuilder* planar, const Scenario::Cutting& cutting)
{
    CB::CutPatternBuilder* pattern = planar->GetCutPatternBuilder();
    if (cutting.acceptedPatterns)
        pattern->SetAcceptedCutPatterns(std::set<int>(cutting.acceptedPatterns->begin(), cutting.acceptedPatterns->end()));
    if (cutting.pattern)
        pattern->SetCutPattern(*cutting.pattern);
    planar->SetRunOnRunOffPatterns(std::set<int>(cutting.runOnPatterns.begin(), cutting.runOnPatterns.end()));
}

void set_up_stepover(CB::StepoverBuilder* stepover, const Scenario::Cutting& cutting)
{
    if (cutting.stepoverMethod)
        stepover->SetProperty("stepover_type", *cutting.stepoverMethod);
    CB::MultipleStepoverBuilder* multiple = stepover->GetMultipleBuilder();
    for (const Scenario::Cutting::Row& row : cutting.stepoverRows)
        multiple->AddRow(row.passes, row.distance, row.units);
    if (cutting.stepoverRowLimit)
        multiple->SetMaximumNumberOfItems(*cutting.stepoverRowLimit);
    if (cutting.stepoverUnits)
        multiple->SetToolDependentDistance(*cutting.stepoverUnits);
    for (const auto& [operation, code] : cutting.stepoverRefusals)
        multiple->RefuseOperation(operation, code);
    for (double stock : cutting.stocks)
        stepover->GetStockPerPassBuilder()->AddStock(stock);
}

void set_up_cut_angle(CB::CutAngle* angle, const Scenario::Cutting& cutting)
{
    if (cutting.cutAngle) {
        angle->SetMethod(cutting.cutAngle->first);
        angle->SetAngle(cutting.cutAngle->second);
    }
    if (cutting.cutAngleDirection) {
        const double origin[3] = {0.0, 0.0, 0.0};
        angle->SetDirection(DIRECTION_create(origin, cutting.cutAngleDirection->data()));
    }
    if (cutting.latheNormal)
        angle->SetLatheWorkPlaneNormal(cutting.latheNormal->data());
}

} // namespace

void set_up_cutting(Velkor::OM::Object* builder, const Scenario::Cutting& cutting)
{
    if (cutting.curveOffset)
        machenv::set_curve_offset_enabled(*cutting.curveOffset);
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::PlanarOperationBuilder"))
        return;
    auto* planar = static_cast<CB::PlanarOperationBuilder*>(builder);
    set_up_cut_pattern(planar, cutting);
    set_up_stepover(planar->GetBndStepoverBuilder(), cutting);
    set_up_cut_angle(planar->GetMillCutParameters()->GetCutAngle(), cutting);
}

} // namespace hostprogram
