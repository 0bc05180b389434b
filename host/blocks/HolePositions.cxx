/*
 * Keeps a table of entity facts, manipulator options and hole standards in one shared state object
 * and answers the host's calls from it. Setup functions in holeboss fill the tables, and the
 * Velkor classes and free functions look things up there and record the call with its outcome. An
 * entity must be made before its feature pair is set, and a standard needs a thread table before
 * the hole table is handed out. A reset empties the whole state, so pointers into it do not
 * outlive one.
 */
#include "blocks/HolePositions.hxx"

#include <algorithm>
#include <map>

#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Manip.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace {

struct ThreadTable {
    int unit = 0;
    std::vector<holeboss::ThreadRow> rows;
};

struct HolePositionState {
    std::map<Velkor::OM::tag_t, holeboss::EntityFacts> entities;
    std::map<const Velkor::UICOMP_manip*, holeboss::ManipOptions> manips;
    std::map<std::string, ThreadTable> standards;
};

// A function-local static is built on first use, so initialisers in other translation units may
// reach it whatever order they run in.
HolePositionState& holePositionState()
{
    static HolePositionState state;
    return state;
}

// The constant exists for its initialiser, which registers the reset at program start. Assigning a
// fresh state drops entities, manipulator options and standards together.
const int holePositionResetHook = [] {
    standin::on_reset([] { holePositionState() = HolePositionState{}; });
    return 0;
}();

const holeboss::EntityFacts* interrogated(Velkor::OM::tag_t entity) { return holeboss::entity_facts(entity); }

// The pointer refers into the map and stays good until a reset. A null name is looked up as the
// empty string, so it finds nothing unless a table was set under that key.
const ThreadTable* thread_table(const char* standard)
{
    auto found = holePositionState().standards.find(standard ? standard : "");
    return found == holePositionState().standards.end() ? nullptr : &found->second;
}

Velkor::HoleStandardQuery holeTable;

} // namespace

namespace Velkor {

// Success depends on the entity being known, not on `type`: a null `type` still answers true, and
// an unknown entity leaves the output as it was.
bool IEntityInterrogator::GetGeometryTypeOfEntity(int* type)
{
    const holeboss::EntityFacts* facts = interrogated(m_entity);
    if (facts && type)
        *type = facts->geometryType;
    standin::record("IEntityInterrogator::GetGeometryTypeOfEntity", standin::args(m_entity),
                    facts ? std::to_string(facts->geometryType) : "failed");
    return facts != nullptr;
}

bool IEntityInterrogator::IsBoss(bool* boss)
{
    const holeboss::EntityFacts* facts = interrogated(m_entity);
    // A negative value means undecided and counts as failure, which keeps "cannot tell" apart from
    // "is a hole". With boss 0 the call answers true and writes false; with -1 it answers false
    // and writes nothing.
    const bool known = facts && facts->boss >= 0;
    if (known && boss)
        *boss = facts->boss == 1;
    standin::record("IEntityInterrogator::IsBoss", standin::args(m_entity),
                    known ? standin::arg_text(facts->boss == 1) : "failed");
    return known;
}

bool IEntityInterrogator::IsModelFeature()
{
    const holeboss::EntityFacts* facts = interrogated(m_entity);
    // An unknown entity gives the same false as a known one outside a threaded feature.
    const bool model = facts && facts->modelFeature;
    standin::record("IEntityInterrogator::IsModelFeature", standin::args(m_entity), standin::arg_text(model));
    return model;
}

bool IEntityInterrogator::GetFeaturePair(OM::tag_t* first, OM::tag_t* second)
{
    const holeboss::EntityFacts* facts = interrogated(m_entity);
    // The first tag alone decides whether there is a pair, so a pair set with a zero first tag
    // reads as none even if the second is filled.
    const bool paired = facts && facts->pairFirst;
    if (paired) {
        if (first)
            *first = facts->pairFirst;
        if (second)
            *second = facts->pairSecond;
    }
    standin::record("IEntityInterrogator::GetFeaturePair", standin::args(m_entity), paired ? "ok" : "failed");
    return paired;
}

bool IEntityInterrogator::GetThreadStarts(int* starts)
{
    const holeboss::EntityFacts* facts = interrogated(m_entity);
    const bool threaded = facts && facts->threadStarts > 0;
    if (threaded && starts)
        *starts = facts->threadStarts;
    standin::record("IEntityInterrogator::GetThreadStarts", standin::args(m_entity),
                    threaded ? std::to_string(facts->threadStarts) : "failed");
    return threaded;
}

// The entity is not checked here; an unknown tag shows up later as failed queries. The coordinate
// system and mode go into the record and have no effect on the answers. The caller gives the
// object back through Destroy.
IEntityInterrogator* IEntityInterrogatorFactory::Create(OM::tag_t entity, OM::tag_t csys, int mode)
{
    standin::record("IEntityInterrogatorFactory::Create", standin::args(entity, csys, mode));
    return new IEntityInterrogator(entity);
}

void IEntityInterrogatorFactory::Destroy(IEntityInterrogator* interrogator) { delete interrogator; }

void UICOMP_manip_SetOriginUnspecified(UICOMP_manip* manip)
{
    standin::record("UICOMP_manip::SetOriginUnspecified", standin::args(manip));
    // Indexing adds the manipulator with default options when it is new, so setting one option
    // leaves the others at their defaults, such as origin dragging on.
    holePositionState().manips[manip].originUnspecified = true;
}

void UICOMP_manip_SetEnableOriginDrag(UICOMP_manip* manip, bool enable)
{
    standin::record("UICOMP_manip::SetEnableOriginDrag", standin::args(manip, enable));
    holePositionState().manips[manip].originDrag = enable;
}

void UICOMP_manip_SetEnableClientDragOrigin(UICOMP_manip* manip, bool enable)
{
    standin::record("UICOMP_manip::SetEnableClientDragOrigin", standin::args(manip, enable));
    holePositionState().manips[manip].clientDragOrigin = enable;
}

void UICOMP_manip_SetDoubleClickFlipSupport(UICOMP_manip* manip, bool flip)
{
    standin::record("UICOMP_manip::SetDoubleClickFlipSupport", standin::args(manip, flip));
    holePositionState().manips[manip].doubleClickFlip = flip;
}

// The form and type attributes are recorded but do not narrow the result; the standard alone picks
// the table.
bool HoleStandardQuery::GetScrewSizes(const char* standard, const char* formAttr, const char* typeAttr,
                                      std::vector<std::string>* sizes)
{
    const ThreadTable* table = thread_table(standard);
    standin::record("HoleStandardQuery::GetScrewSizes", standin::args(standard, formAttr, typeAttr),
                    table ? std::to_string(table->rows.size()) : "failed");
    if (!table || !sizes)
        return false;
    sizes->clear();
    // A size occurs once per fit in the rows, so repeats are dropped and first-seen order is kept.
    // Rows M6/Close, M6/Loose, M8/Close give M6, M8, while the record above shows the row count,
    // 3.
    for (const holeboss::ThreadRow& row : table->rows)
        if (std::find(sizes->begin(), sizes->end(), row.size) == sizes->end())
            sizes->push_back(row.size);
    return true;
}

bool HoleStandardQuery::GetHoleFits(const char* standard, const char* formAttr, const char* typeAttr,
                                    const char* size, std::vector<std::string>* fits)
{
    const ThreadTable* table = thread_table(standard);
    standin::record("HoleStandardQuery::GetHoleFits", standin::args(standard, formAttr, typeAttr, size),
                    table ? "ok" : "failed");
    if (!table || !fits)
        return false;
    fits->clear();
    // A size without rows still answers true with an empty list; false is kept for a missing table
    // or a null output.
    for (const holeboss::ThreadRow& row : table->rows)
        if (row.size == (size ? size : ""))
            fits->push_back(row.fit);
    return true;
}

bool HoleStandardQuery::GetThreadHoleParameters(const char* standard, const char* formAttr, const char* typeAttr,
                                                const char* size, const char* fit, double values[4])
{
    const ThreadTable* table = thread_table(standard);
    const holeboss::ThreadRow* found = nullptr;
    // The loop does not stop at a match, so of duplicate size and fit rows the last one wins. A
    // null size or fit matches rows where that text is empty.
    for (std::size_t i = 0; table && i < table->rows.size(); ++i)
        if (table->rows[i].size == (size ? size : "") && table->rows[i].fit == (fit ? fit : ""))
            found = &table->rows[i];
    standin::record("HoleStandardQuery::GetThreadHoleParameters",
                    standin::args(standard, formAttr, typeAttr, size, fit), found ? "ok" : "failed");
    if (!found)
        return false;
    // Callers read by position, so this order is part of the contract. On failure the array is
    // left untouched.
    values[0] = found->pitch;
    values[1] = found->major;
    values[2] = found->minor;
    values[3] = found->tapDrill;
    return true;
}

int HoleStandardQuery::GetStandardUnit(const char* standard)
{
    const ThreadTable* table = thread_table(standard);
    // Zero stands for an unknown standard, and cannot be told from a table that was set with unit
    // 0.
    const int unit = table ? table->unit : 0;
    standin::record("HoleStandardQuery::GetStandardUnit", standin::args(standard), std::to_string(unit));
    return unit;
}

const char* StandardCollection::ThreadFormAttrName = "ThreadForm";
const char* StandardCollection::ThreadTypeAttrName = "ThreadType";

} // namespace Velkor

// Null until some standard has a table. The object returned holds no data of its own, so it sees
// tables added later.
Velkor::HoleStandardQuery* HolePackageGetThreadHoleTable()
{
    const bool any = !holePositionState().standards.empty();
    standin::record("HolePackageGetThreadHoleTable", "", any ? "table" : "null");
    return any ? &holeTable : nullptr;
}

int CCD_ask_hole_boss_geo_col()
{
    standin::record("CCD_ask_hole_boss_geo_col", "", "186");
    return 186;
}

// Of the axes, the third row (elements 6 to 8) is recorded, together with the origin and style.
void DSS_TEMP_display_coordinate_system(const double origin[3], const double axes[9], int style)
{
    standin::record("DSS_TEMP_display_coordinate_system",
                    standin::args(origin[0], origin[1], origin[2], axes[6], axes[7], axes[8], style));
}

namespace holeboss {

Velkor::OM::tag_t make_entity(const EntityFacts& facts)
{
    const Velkor::OM::tag_t tag = vellum::make_entity(facts.name, facts.type, facts.subtype);
    vellum::set_entity_type(tag, facts.type);
    // The facts are copied under the new tag, so later changes to the caller's struct do not reach
    // the table.
    holePositionState().entities[tag] = facts;
    return tag;
}

const EntityFacts* entity_facts(Velkor::OM::tag_t entity)
{
    auto found = holePositionState().entities.find(entity);
    return found == holePositionState().entities.end() ? nullptr : &found->second;
}

// Changes this entity's facts alone; the partner needs its own call. An unknown entity is ignored.
void set_feature_pair(Velkor::OM::tag_t entity, Velkor::OM::tag_t first, Velkor::OM::tag_t second)
{
    auto found = holePositionState().entities.find(entity);
    if (found == holePositionState().entities.end())
        return;
    found->second.pairFirst = first;
    found->second.pairSecond = second;
}

Velkor::OM::tag_t entity_named(const std::string& name)
{
    // The map runs in ascending tag order, so of several entities with one name the lowest tag is
    // returned.
    for (const auto& [tag, facts] : holePositionState().entities)
        if (facts.name == name)
            return tag;
    return 0;
}

void set_thread_table(const std::string& standard, int unit, const std::vector<ThreadRow>& rows)
{
    // Replaces the standard's earlier unit and rows as a whole; nothing is merged.
    holePositionState().standards[standard] = ThreadTable{unit, rows};
}

ManipOptions manip_options(const Velkor::UICOMP_manip* manip)
{
    // Looked up without indexing, so asking about an unknown manipulator returns the defaults and
    // adds no entry.
    auto found = holePositionState().manips.find(manip);
    return found == holePositionState().manips.end() ? ManipOptions{} : found->second;
}

const std::vector<Velkor::OM::tag_t>& logged_for_deletion() { return undo::entities_logged_for_deletion(); }

} // namespace holeboss
