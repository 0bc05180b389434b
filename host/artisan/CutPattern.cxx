/*
 * Keeps the cut pattern in the "cut_pattern" property rather than in a member, so the setters, the
 * getter and the journal handler all work on one value. Storing a pattern does not check it
 * against m_accepted; ResetCutPattern makes that check afterwards and replaces a pattern outside
 * the set.
 */
#include "artisan/CutPattern.hxx"

#include <string>
#include <variant>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int cutPatternBuilderClass =
    OM::registry::add_host_class_of<CutPatternBuilder>("Velkor::CamBuilder::CutPatternBuilder", "Velkor::JAX_BUILDER");

constexpr const char* CutPatternProperty = "cut_pattern";

// "CAM.CutPatternBuilder" operation 1 sets the pattern: the builder's tag, the value.
const int cutPatternJournal = [] {
    scribe::set_default_handler("CAM.CutPatternBuilder", 1, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<CutPatternBuilder>(arguments, cutPatternBuilderClass);
        const int* pattern = scribe::argument<int>(arguments, 1);
        // A missing or mistyped argument ends the operation with 1 before the builder is touched.
        if (!builder || !pattern)
            return 1;
        builder->SetCutPattern(*pattern);
        return 0;
    });
    return 0;
}();

} // namespace

std::set<int> CutPatternBuilder::AllCutPatterns()
{
    std::set<int> all;
    // The bound is inclusive: 0 to 32 gives 33 patterns.
    for (int pattern = 0; pattern <= CutPatternFromCurveZigZagWithLifts; ++pattern)
        all.insert(pattern);
    return all;
}

int CutPatternBuilder::GetCutPattern() const
{
    PropertyValue value = GetProperty(CutPatternProperty);
    // A property that holds no int reads as pattern 0.
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

bool CutPatternBuilder::IsCutPatternAccepted(int pattern) const { return m_accepted.count(pattern) != 0; }

void CutPatternBuilder::ResetCutPattern()
{
    standin::record("CutPatternBuilder::ResetCutPattern", standin::args(this));
    // The set is ordered, so begin() is its lowest pattern: with {3, 7} accepted, 5 becomes 3 and
    // 7 stays. An empty set has no replacement to offer, so the held pattern is kept.
    if (!IsCutPatternAccepted(GetCutPattern()) && !m_accepted.empty())
        SetCutPattern(*m_accepted.begin());
}

void CutPatternBuilder::SetJaCutPattern(int pattern)
{
    standin::record("CutPatternBuilder::SetJaCutPattern", standin::args(this, pattern));
    SetCutPattern(pattern);
}

void CutPatternBuilder::SetCutPattern(int pattern) { SetProperty(CutPatternProperty, pattern); }

int CutPatternBuilder::GetCutMethod() const
{
    standin::record("CutPatternBuilder::GetCutMethod", standin::args(this), std::to_string(m_cutMethod));
    return m_cutMethod;
}

} // namespace Velkor::CamBuilder
