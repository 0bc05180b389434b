// The "Optimize Tool Paths" dialog: the options of an optimisation of the
// selected operations and groups, written into the host's optimisation
// builder as they change. OK checks the selection inside the undo mark
// "Optimization" and then has the setup optimise it.
#pragma once

#include <vector>

#include "CamUI_Optimize_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class PARAM;
namespace CamBuilder {
class OptimizeBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Optimize : public Velkor::UICOMP {
    CAMUI_CLASS(Optimize)
public:
    static constexpr const char* SetupInterface = "CAM.CAMSetup";
    static constexpr int OptimizeOperation = 28;
    static constexpr const char* MarkName = "Optimization";

    Velkor::OM::UpdateResult update() override;
    // 0 always: the dialog closes whether or not anything was optimised.
    int on_okay() override;

    Velkor::CamBuilder::OptimizeBuilder* GetOptimizeBuilder() const;
    Velkor::UICOMP_toggle* GetConsolidateTools() const { return m_consolidateTools; }
    Velkor::UICOMP_toggle* GetMinimizeToolChanges() const { return m_minimizeToolChanges; }
    Velkor::UICOMP_toggle* GetCreateOptimizationGroup() const { return m_createOptimizationGroup; }

    // Whether the user lets the selection go on although some of it cannot
    // join an optimisation group.
    bool ConfirmGroupMembers(const std::vector<Velkor::PARAM*>& selected);
    // False (after one warning) when two selected objects of one group are
    // not next to each other there.
    bool CheckConsecutive(const std::vector<Velkor::PARAM*>& selected);
};

} // namespace Velkor::CamUI
