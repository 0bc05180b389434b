// tessaro-host: the spun outlines of a turning part and blank that the
// geometry block's spun-outline rows edit (their options, which generations
// fail, the planes they keep) and the section-plane dialog on its own.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/SpunOutlineBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace SOB = Velkor::CamBuilder;

// What is declared for one outline. The option decides whether the outline is built at all;
// without it the other three fields are ignored.
struct SpunOutlineSide {
    std::optional<int> option;
    std::vector<int> failing;
    std::vector<SOB::SpunOutlineGeom::PlaneSet> planes;
    // Filled for the blank alone, by spun-outline-reused-type.
    std::optional<int> reusedType;
};

struct SpunOutlineScenario {
    // 0 the part's outline, 1 the blank's.
    std::array<SpunOutlineSide, 2> sides;
};

// Finds the geometry block through whichever of the two builder classes holds one. The result is
// null for other builders, so the caller has to test it.
SOB::GeometryCiBuilder* spun_outline_block_of(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FeatureGeomBuilder"))
        return static_cast<SOB::FeatureGeomBuilder*>(builder)->HeldGeometryCiBuilder();
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
        return static_cast<SOB::OperationBuilder*>(builder)->GetGeometryCiBuilder();
    return nullptr;
}

void set_up_spun_outlines(HostSetup& host, Velkor::OM::Object* builder, const SpunOutlineScenario& outlines)
{
    SOB::GeometryCiBuilder* block = spun_outline_block_of(builder);
    if (!block)
        return;
    for (std::size_t side = 0; side < outlines.sides.size(); ++side) {
        const SpunOutlineSide& wanted = outlines.sides[side];
        // A side without an option gets no outline object, even if failures or planes were
        // declared for it.
        if (!wanted.option)
            continue;
        auto* outline = host.make<SOB::SpunOutlineGeom>("Velkor::CamBuilder::SpunOutlineGeom");
        // Index 0 is the part, so it gives true here and index 1 gives false. The
        // SetSpunOutlineGeom call below uses the same test, and the two have to agree.
        outline->SetPart(side == 0);
        outline->SetOption(*wanted.option);
        for (int type : wanted.failing)
            outline->SetGenerationFails(type, true);
        // Assigns the whole list, so a side declared without planes ends with an empty one.
        outline->Planes(2) = wanted.planes;
        if (wanted.reusedType)
            outline->SetReusedOutlineType(*wanted.reusedType);
        // The block receives the outline after its option, failures, planes and reused type are
        // set.
        block->SetSpunOutlineGeom(side == 0, outline);
    }
}

// The side a setting names, or -1.
int spun_outline_side(const std::string& word) { return word_index(word, {"part", "blank"}); }

std::string side_error(const std::string& word) { return not_one_of("an outline (part, blank)", word); }

const ScenarioSettings spunOutlineSettings = {
    {"spun-outline", "wi", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int side = spun_outline_side(a.text(0));
         // Tested before the cast to std::size_t, which would turn -1 into a huge index.
         if (side < 0)
             return side_error(a.text(0));
         if (a.integer(1) < 0 || a.integer(1) > 4)
             return std::string("a spun-outline option is 0 (automatic) to 4 (none)");
         // Replaces an earlier option of the same side; the other side is not touched.
         s.part<SpunOutlineScenario>().sides[static_cast<std::size_t>(side)].option = a.integer(1);
         return std::string();
     }},
    {"spun-outline-fails", "wI", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int side = spun_outline_side(a.text(0));
         if (side < 0)
             return side_error(a.text(0));
         // Starts at 1 because argument 0 is the side. Types are checked and stored one by one:
         // "part 2 5" stores 2, then returns the error for 5.
         for (std::size_t i = 1; i < a.size(); ++i) {
             if (a.integer(i) < 1 || a.integer(i) > 4)
                 return std::string("a generation type is 1 (automatic) to 4 (the part's)");
             s.part<SpunOutlineScenario>().sides[static_cast<std::size_t>(side)].failing.push_back(a.integer(i));
         }
         return std::string();
     }},
    {"spun-outline-planes", "wnni", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int side = spun_outline_side(a.text(0));
         if (side < 0)
             return side_error(a.text(0));
         if (a.integer(3) < 1)
             return std::string("a set has at least one plane");
         // A reference into the scenario, so the push_back below extends the stored list.
         auto& planes = s.part<SpunOutlineScenario>().sides[static_cast<std::size_t>(side)].planes;
         // Starts from the new set's count and adds those already stored for this side; long long
         // keeps the sum from overflowing int. With sets of 3 and 4 stored and a new one of 5, 12
         // is compared with MostPlanes, and a sum equal to that limit is accepted.
         long long all = a.integer(3);
         for (const SOB::SpunOutlineGeom::PlaneSet& set : planes)
             all += set.number;
         if (all > SOB::SpunOutline::MostPlanes)
             return "an outline's sets have at most " + std::to_string(SOB::SpunOutline::MostPlanes) +
                    " planes in all, which the stand-in lists";
         planes.push_back({a.number(1), a.number(2), a.integer(3), 0});
         return std::string();
     }},
    {"spun-outline-planes-refused", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("a refusal answers a code other than 0");
         // One setting registers the same code for both operations, 3 and 4, so they are refused
         // together.
         for (int operation : {3, 4})
             add_refusal(s, "CAM.SpunOutlineGeom", operation, a.integer(0));
         return std::string();
     }},
    {"spun-outline-reused-type", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 1 || a.integer(0) > 4)
             return std::string("a generation type is 1 (automatic) to 4 (the part's)");
         // Takes no side word; index 1 is the blank.
         s.part<SpunOutlineScenario>().sides[1].reusedType = a.integer(0);
         return std::string();
     }},
};

// Hands over the values the settings collected. If neither side has an option, no outline is made
// and the builder's block keeps what it had.
const HostSetupSteps spunOutlineSetupSteps = {
    {SetupMoment::Builder, "spun-outline",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_spun_outlines(host, builder, scenario.part<SpunOutlineScenario>());
     }},
};

} // namespace

} // namespace hostprogram
