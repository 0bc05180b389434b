// The rotary move pages in tessaro-host: whether their builders have an
// offset builder (and the face its point lies on) and a tool-positioning
// builder, with the machine's alternative tool positions.
#include <array>
#include <string>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/RotaryMoveBuilders.hxx"

namespace hostprogram {

namespace {

// The limit is tested before a position is added, so the sixteenth rotary-solution line is
// accepted and the seventeenth refused.
constexpr std::size_t RotaryMostSolutions = 16;

// All three settings write into one shared set-up, which the scenario keeps by its type, and the
// set-up step below reads the same one.
artisan::RotaryMoveSetUp& rotary_move_of(Scenario& s) { return s.part<artisan::RotaryMoveSetUp>(); }

const ScenarioSettings rotaryMoveSettings = {
    {"rotary-offset", "w n? n? n?", true, nullptr,
     [](Scenario& s, Args a, int) {
         artisan::RotaryMoveSetUp& rotary = rotary_move_of(s);
         const int kind = word_index(a.text(0), {"face", "fixed", "none"});
         if (kind < 0)
             return not_one_of("an offset (face, fixed or none)", a.text(0));
         // The index follows the order of the words above: face (0) sets both flags, fixed (1)
         // only the offset, none (2) neither. Reordering the words changes what these comparisons
         // mean.
         rotary.offset = kind != 2;
         rotary.onFace = kind == 0;
         if (kind != 0)
             return a.has(1) ? std::string("only a face takes a normal") : std::string();
         // The word itself is argument 0, so the normal is arguments 1 to 3, and having the third
         // implies the other two.
         if (!a.has(3))
             return std::string("a face takes its normal: NX NY NZ");
         for (std::size_t i = 0; i < 3; ++i)
             rotary.faceNormal[i] = a.number(i + 1);
         // Only an exactly zero normal is refused. Any other length is kept as given, without
         // normalising it.
         if (rotary.faceNormal == std::array<double, 3>{0.0, 0.0, 0.0})
             return std::string("a zero normal has no direction");
         return std::string();
     }},
    {"rotary-positioning", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int kind = word_index(a.text(0), {"none", "no-data", "on"});
         if (kind < 0)
             return not_one_of("a tool positioning (none, no-data or on)", a.text(0));
         // Two flags carry three cases: none gives false and false, no-data true and false, on
         // true and true.
         rotary_move_of(s).positioning = kind != 0;
         rotary_move_of(s).solutionData = kind == 2;
         return std::string();
     }},
    {"rotary-solution", "n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         artisan::RotaryMoveSetUp& rotary = rotary_move_of(s);
         if (rotary.positions.size() >= RotaryMostSolutions)
             return "at most " + std::to_string(RotaryMostSolutions) + " solutions";
         rotary.positions.push_back({a.number(0), a.number(1), a.number(2)});
         return std::string();
     }},
};

const HostSetupSteps rotaryMoveSetupSteps = {
    {SetupMoment::Builder, "rotary-move",
     [](HostSetup&, Velkor::OM::Object*, const Scenario& scenario) {
         // Handed over whole, whichever builder the dialog has.
         artisan::set_rotary_moves(scenario.part<artisan::RotaryMoveSetUp>());
     }},
};

} // namespace

} // namespace hostprogram
