// The builder of an operation's cut pattern: the pattern it holds (the
// property "cut_pattern", which a bound choice list writes) and which
// patterns the operation accepts.
#pragma once

#include <set>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class CutPatternBuilder : public JAX_BUILDER {
public:
    // The values run without gaps from 0 to CutPatternFromCurveZigZagWithLifts.
    static constexpr int CutPatternFromCurveZigZagWithLifts = 32;

    int GetCutPattern() const;
    // Whether the operation can use the pattern.
    bool IsCutPatternAccepted(int pattern) const;
    // Takes the lowest accepted pattern when the one held is not accepted.
    void ResetCutPattern();
    // The builder's own setter; the journal does not see it.
    void SetJaCutPattern(int pattern);
    // The cut method (0 to 10) of the pattern held, by which the planar
    // dialogs build their cutting lists: the one set up, else 0.
    int GetCutMethod() const;
    void SetCutMethod(int method) { m_cutMethod = method; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the patterns accepted (every one by default).
    void SetAcceptedCutPatterns(std::set<int> patterns) { m_accepted = std::move(patterns); }
    void SetCutPattern(int pattern);
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::set<int> m_accepted = AllCutPatterns();
    int m_cutMethod = 0;
    static std::set<int> AllCutPatterns();
};

} // namespace Velkor::CamBuilder
