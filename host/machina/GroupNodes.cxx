/*
 * Keeps one set of group tags marked to go without a row; set_omit_node changes it,
 * NCGEOM_ask_omit_node looks a tag up and records the answer, and a reset empties it.
 */
#include "machina/GroupNodes.hxx"

#include <set>

#include "standin/Standin.hxx"

namespace {

std::set<Velkor::OM::tag_t>& omittedGroupNodes()
{
    static std::set<Velkor::OM::tag_t> groups;
    return groups;
}

const bool groupNodesResetHook = [] {
    standin::on_reset([] { omittedGroupNodes().clear(); });
    return true;
}();

} // namespace

bool NCGEOM_ask_omit_node(Velkor::OM::tag_t group)
{
    // A tag that was never set answers false.
    const bool omit = omittedGroupNodes().count(group) != 0;
    standin::record("NCGEOM_ask_omit_node", standin::args(group), standin::args(omit));
    return omit;
}

namespace machina {
void set_omit_node(Velkor::OM::tag_t group, bool omit)
{
    if (omit)
        omittedGroupNodes().insert(group);
    else
        omittedGroupNodes().erase(group);
}
} // namespace machina
