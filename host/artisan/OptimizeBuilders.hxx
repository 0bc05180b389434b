// The builders of tool-path optimisation: the optimisation of a selection
// of operations and groups (three options and the selected objects, in
// selection order), and the optimisation group with its four avoidance
// points.
//
// Journalled: "CAM.CAMSetup" 28 (setup, count, object tags, consolidate
// tools, minimize tool changes, create optimization group) optimises;
// "CAM.OptimizeTraverseGroupBuilder" 143 (builder) checks the group's
// builder (non-zero: it fails); "CAM.NCGroupCollection" 38 (setup, group,
// out builder) makes one.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamBuilder {

class NcmAvoidancePointBuilder;

class OptimizeBuilder : public CamBuilder {
public:
    bool GetConsolidateTools() const { return m_consolidateTools; }
    bool GetMinimizeToolChanges() const { return m_minimizeToolChanges; }
    bool GetCreateOptimizationGroup() const { return m_createOptimizationGroup; }
    void SetConsolidateTools(bool on);
    void SetMinimizeToolChanges(bool on);
    void SetCreateOptimizationGroup(bool on);
    // The selected operations and groups, in selection order.
    int GetSelectedObjectCount() const;
    // The object at `index`, null outside the selection or when it is gone.
    PARAM* GetSelectedObject(int index) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetSelectedObjects(const std::vector<PARAM*>& objects);
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_consolidateTools = false;
    bool m_minimizeToolChanges = false;
    bool m_createOptimizationGroup = false;
    std::vector<OM::tag_t> m_selected;
};
extern int OptimizeBuilderClassId;

class OptimizeTraverseGroupBuilder : public ParamBuilder {
public:
    static constexpr const char* Interface = "CAM.OptimizeTraverseGroupBuilder";
    static constexpr int CollectionOperation = 38;
    static constexpr int CheckOperation = 143;

    NcmAvoidancePointBuilder* GetAvoidFromCiBuilder();
    NcmAvoidancePointBuilder* GetAvoidStartCiBuilder();
    NcmAvoidancePointBuilder* GetAvoidReturnCiBuilder();
    NcmAvoidancePointBuilder* GetAvoidGoHomeCiBuilder();

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};
extern int OptimizeTraverseGroupBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: what the optimisations "CAM.CAMSetup" 28 ran since the reset
// received, one line each: "tags <t1> <t2> ..., flags c m g". A scripted
// answer ("optimize") refuses one and optimises nothing.
const std::vector<std::string>& optimizations();
#endif
} // namespace artisan
