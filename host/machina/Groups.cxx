/*
 * Holds the parent links of parameter objects and a few scripted setup answers. SetParentGroup
 * stores a parent's tag by kind and flags the object as changed; the generated queries read the
 * tags back, and InheritFromParents clears the flag. The setters in machina fill a shared state
 * that the setup queries read; a reset renews that state but leaves the links, which live in the
 * objects.
 */
#include "machina/Groups.hxx"

#include <set>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Zero until the initialiser below has registered the classes, so other static initialisers must
// not rely on these ids.
int NCMTHDClassId = 0;
int NCGEOMClassId = 0;
int NCMCTClassId = 0;
int NCTASKClassId = 0;

namespace {

const int groupClasses = [] {
    NCMTHDClassId = OM::registry::add_host_class_of<NCMTHD>("Velkor::NCMTHD", "Velkor::PARAM");
    NCGEOMClassId = OM::registry::add_host_class_of<NCGEOM>("Velkor::NCGEOM", "Velkor::PARAM");
    NCMCTClassId = OM::registry::add_host_class_of<NCMCT>("Velkor::NCMCT", "Velkor::PARAM");
    NCTASKClassId = OM::registry::add_host_class_of<NCTASK>("Velkor::NCTASK", "Velkor::PARAM");
    return 0;
}();

struct SetupState {
    OM::tag_t mctNull = 0;
    bool showToolDescription = false;
    std::set<OM::tag_t> toolQueries;
};

SetupState& setup()
{
    static SetupState state;
    return state;
}

const int groupsResetHook = [] {
    standin::on_reset([] { setup() = SetupState{}; });
    return 0;
}();

// Indexed by parent kind, so the order must match the numbers passed to MACHINA_PARENT_QUERY: 3 is
// the reference tool.
const char* const parentQueries[] = {"PARAM::AskMethodGroup", "PARAM::AskGeometryGroup", "PARAM::AskToolGroup",
                                     "PARAM::AskReferenceTool", "PARAM::AskProgramGroup"};

} // namespace

namespace {
// A deleted group is no parent any more.
OM::tag_t live_tag(OM::tag_t tag) { return tag && OM_ask_object_of_tag(tag) ? tag : 0; }
} // namespace

// The stored tag is resolved at each call: if kind 2 holds tag 40 and that object is deleted,
// AskToolGroup returns and records 0, while the stored 40 stays.
#define MACHINA_PARENT_QUERY(Name, kind)                                                                            \
    OM::tag_t PARAM::Name() const                                                                                   \
    {                                                                                                               \
        OM::tag_t tag = live_tag(m_parentGroups[kind]);                                                             \
        standin::record(parentQueries[kind], standin::args(this), std::to_string(tag));                             \
        return tag;                                                                                                 \
    }

MACHINA_PARENT_QUERY(AskMethodGroup, 0)
MACHINA_PARENT_QUERY(AskGeometryGroup, 1)
MACHINA_PARENT_QUERY(AskToolGroup, 2)
MACHINA_PARENT_QUERY(AskReferenceTool, 3)
MACHINA_PARENT_QUERY(AskProgramGroup, 4)

#undef MACHINA_PARENT_QUERY

void PARAM::SetParentGroup(int kind, PARAM* group)
{
    // Guards the index into m_parentGroups; a kind such as 5 changes neither the links nor the
    // flag.
    if (kind < 0 || kind > 4)
        return;
    m_parentGroups[kind] = group ? OM_ask_object_tag(group) : 0;
    // Set even when the same group is stored again or null clears the link.
    m_parentsChanged = true;
}

bool PARAM::AskIsNullGroup() const
{
    standin::record("PARAM::AskIsNullGroup", standin::args(this), standin::arg_text(m_nullGroup));
    return m_nullGroup;
}

bool PARAM::AskParentsChanged() const
{
    standin::record("PARAM::AskParentsChanged", standin::args(this), standin::arg_text(m_parentsChanged));
    return m_parentsChanged;
}

void PARAM::InheritFromParents()
{
    standin::record("PARAM::InheritFromParents", standin::args(this));
    m_parentsChanged = false;
}

void PARAM::MarkPathOutOfDate() { standin::record("PARAM::MarkPathOutOfDate", standin::args(this)); }

} // namespace Velkor

namespace machina {
void set_mct_null(Velkor::PARAM* group) { Velkor::setup().mctNull = group ? OM_ask_object_tag(group) : 0; }
void set_show_tool_description(bool show) { Velkor::setup().showToolDescription = show; }
void set_tool_query(Velkor::PARAM* operation, bool offered)
{
    if (offered)
        Velkor::setup().toolQueries.insert(OM_ask_object_tag(operation));
    else
        Velkor::setup().toolQueries.erase(OM_ask_object_tag(operation));
}
} // namespace machina

Velkor::PARAM* SETUP_ask_mct_null()
{
    // The cast is unchecked, so the tag must be that of a PARAM, which the argument type of
    // set_mct_null ensures.
    auto* group = static_cast<Velkor::PARAM*>(OM_ask_object_of_tag(Velkor::setup().mctNull));
    standin::record("SETUP_ask_mct_null", {}, standin::describe(group));
    return group;
}

bool CCD_ask_show_tool_description()
{
    standin::record("CCD_ask_show_tool_description", {}, standin::arg_text(Velkor::setup().showToolDescription));
    return Velkor::setup().showToolDescription;
}

const void* OPR_ask_tool_query(Velkor::PARAM* operation)
{
    const auto& queries = Velkor::setup().toolQueries;
    // The operation's own address serves as the non-null answer, so it tells only that a query is
    // offered. Null is tested first, so its tag is not asked for.
    const void* query = operation && queries.count(OM_ask_object_tag(operation)) ? operation : nullptr;
    standin::record("OPR_ask_tool_query", standin::args(operation), query ? "query" : "null");
    return query;
}
