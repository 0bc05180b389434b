// The feeds of a wire-EDM operation, geometry group or method: the feed
// builders by parameter index, the option of which moves get a feed rate
// in the output, and whether the output states the feed units.
#pragma once

#include <set>

#include "artisan/OperationBuilder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableIntBuilder;
class InheritableFeedBuilder;

class FeedsWedmBuilder : public FeedsBaseBuilder {
public:
    static constexpr const char* UnitsToggleProperty = "units_toggle";
    // The feed rates option: none output, rapid moves only, or all moves.
    static constexpr int NoFeedRates = 0;
    static constexpr int RapidOnly = 1;
    static constexpr int AllMoves = 2;

    InheritableIntBuilder* GetFeedRatesOptionBuilder();
    // The units toggle is the builder's "units_toggle".
    bool GetUnitsToggle() const;
    void SetUnitsToggle(bool on);
    // The feed of a parameter index, 9 to 19 (17 is the cut feed); null for
    // another index or a feed the builder does not have.
    InheritableFeedBuilder* GetFeedBuilder(int paramIndex);

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the parameter object of every feed builder; a feed
    // the builder does not have.
    void SetUpValues(PARAM* param);
    void WithholdFeed(int paramIndex) { m_withheld.insert(paramIndex); }
#endif

    void cascade_destroy() override;

protected:
    using FeedsBaseBuilder::FeedsBaseBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
    std::set<int> m_withheld;
};
extern int FeedsWedmBuilderClassId;

} // namespace Velkor::CamBuilder
