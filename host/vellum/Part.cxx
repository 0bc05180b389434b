/*
 * Holds the work part's tag, the units set for parts and the part objects handed out in one state,
 * which a reset replaces with its defaults. The queries read that state and log their answers,
 * while the setters change it without logging. A part object carries nothing but its tag, which
 * tag_of_part reads back.
 */
#include "vellum/Part.hxx"

#include <map>
#include <string>
#include <vector>

#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

struct PART_s {
    Velkor::OM::tag_t tag = 0;
};

namespace {

struct Parts {
    Velkor::OM::tag_t workPart = vellum::DefaultWorkPart;
    std::map<Velkor::OM::tag_t, int> units;
    // The part objects handed out, one for each part's tag.
    std::map<Velkor::OM::tag_t, PART_s> objects;
};

Parts& parts()
{
    static Parts current;
    return current;
}

const int partResetHook = [] {
    standin::on_reset([] { parts() = Parts{}; });
    return 0;
}();

// "Part" 1 (a part's tag, where the answer goes): the part's journal object,
// which here is the part itself; no part, no object.
const int partJournalHook = [] {
    // Answers 1 and writes nothing when an argument is missing, the tag is 0 or the output pointer
    // is null.
    scribe::set_default_handler("Part", 1, [](std::vector<Velkor::JAM::Argument>& arguments) {
        const Velkor::OM::tag_t* part = scribe::argument<Velkor::OM::tag_t>(arguments, 0);
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 1);
        if (!part || *part == 0 || !out || !*out)
            return 1;
        **out = *part;
        return 0;
    });
    return 0;
}();

} // namespace

Velkor::OM::tag_t CONTEXT_ask_work_part()
{
    Velkor::OM::tag_t part = parts().workPart;
    standin::record("CONTEXT_ask_work_part", {}, std::to_string(part));
    return part;
}

PART_s* CONTEXT_ask_work_part_p()
{
    const Velkor::OM::tag_t tag = parts().workPart;
    // Map entries keep their address as others are added, so a part gets the same pointer each
    // time until a reset destroys it. Work part 0 adds no entry.
    PART_s* part = tag ? &parts().objects[tag] : nullptr;
    if (part)
        part->tag = tag;
    standin::record("CONTEXT_ask_work_part_p", {}, part ? std::to_string(tag) : "null");
    return part;
}

int PART_ask_units(Velkor::OM::tag_t part)
{
    auto found = parts().units.find(part);
    int units = found == parts().units.end() ? vellum::Metric : found->second;
    standin::record("PART_ask_units", std::to_string(part), std::to_string(units));
    return units;
}

namespace vellum {

void set_work_part(Velkor::OM::tag_t part) { parts().workPart = part; }

Velkor::OM::tag_t tag_of_part(const PART_s* part) { return part ? part->tag : 0; }

void set_part_units(Velkor::OM::tag_t part, int units) { parts().units[part] = units; }

// The units stay with the part that is the work part now; a later set_work_part does not carry
// them over.
void set_work_part_units(int units) { parts().units[parts().workPart] = units; }

} // namespace vellum
