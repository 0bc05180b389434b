// The builder of a machine tool group: its tool change time and rapid feed.
//
// Journalled: "CAM.MachineGroupBuilder" 155 (builder, out integer) answers
// whether the two fields apply to the machine, 143 (builder) checks the
// builder (non-zero: it fails), 3 (builder) updates the operation navigator
// after a change of the machine. "CAM.NCGroupCollection" 39 and
// "CAM.InspectionGroupCollection" 8 (setup, group, out builder) make one.
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableFeedBuilder;

class MachineGroupBuilder : public ParamBuilder {
public:
    static constexpr const char* Interface = "CAM.MachineGroupBuilder";
    static constexpr int CollectionOperation = 39;
    static constexpr int InspectionCollectionOperation = 8;
    static constexpr int UpdateNavigatorOperation = 3;
    static constexpr int CheckOperation = 143;
    static constexpr int ShowsTimesOperation = 155;

    InheritableDoubleBuilder* GetToolChangeBuilder();
    InheritableFeedBuilder* GetRapidFeedBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in: whether operation 155 answers that the fields apply (default yes).
    void SetShowsTimes(bool shows) { m_showsTimes = shows; }
    bool ShowsTimes() const { return m_showsTimes; }
    // How often the navigator was updated for this builder.
    int NavigatorUpdates() const { return m_navigatorUpdates; }
    void CountNavigatorUpdate() { ++m_navigatorUpdates; }
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
    bool m_showsTimes = true;
    int m_navigatorUpdates = 0;
};
extern int MachineGroupBuilderClassId;

} // namespace Velkor::CamBuilder
