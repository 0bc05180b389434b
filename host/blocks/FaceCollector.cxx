// The collector of a face selection block: the faces the block holds, in
// the order picked, once the block is updated; and its filter of picks.
#include <algorithm>

#include "blocks/FaceSelect.hxx"
#include "blocks/ScSelection.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

SC_collector* UICOMP_face_select::ask_sc()
{
    // The collector can be deleted elsewhere while the block still points to it, so it is handed
    // out only while the registry knows it as live.
    return m_collector && OM::registry::is_live(m_collector) ? m_collector : nullptr;
}

// The collector is made with the block's first update.
void UICOMP_face_select::update_selection(bool refresh)
{
    standin::record("UICOMP_face_select::update_selection", standin::args(this, refresh));
    // Also true when an earlier collector has since been deleted; the block then gets a new one.
    if (!ask_sc())
        m_collector = SC_collectorFactory::Create();
    SC_collector* collector = m_collector;
    const std::vector<OM::tag_t> held = selected_tags();
    // A copy, because remove_member changes the collector while the loop below walks its members.
    const std::vector<OM::tag_t> members = collector->members();
    // Faces the block no longer holds go out before the held ones are added. With members {4, 5}
    // and held faces {5, 6}, 4 is removed, then 5 and 6 are passed to add_member.
    for (OM::tag_t member : members)
        if (std::find(held.begin(), held.end(), member) == held.end())
            collector->remove_member(member);
    for (OM::tag_t face : held)
        collector->add_member(face);
}

void UICOMP_face_select::SetInferInterpartSCSelection(bool infer)
{
    standin::record("UICOMP_face_select::SetInferInterpartSCSelection", standin::args(this, infer));
    m_infer = infer;
}

void UICOMP_face_select::set_collector_filter_cb(UICOMP_sc_collector_filter_cb callback, void* clientData)
{
    standin::record("UICOMP_face_select::set_collector_filter_cb", standin::args(this, callback ? "callback" : "none"));
    // Null switches the extra screening off.
    m_collectorFilter = callback;
    m_collectorFilterData = clientData;
}

void UICOMP_face_select::filter(OM::tag_t tag, bool* accept)
{
    UICOMP_selection::filter(tag, accept);
    // Asked only about entities the block's own filter let through, so the callback can narrow the
    // choice but never overrule a refusal.
    if (accept && *accept && m_collectorFilter)
        *accept = m_collectorFilter(m_collectorFilterData, tag);
}

void UICOMP_face_select::cascade_destroy()
{
    SC_collector* collector = m_collector;
    // Cleared before the deletion, so ask_sc answers null while the collector is going away.
    m_collector = nullptr;
    OM::registry::DestroyParts parts;
    parts.run([&] {
        // Skips a collector that was already deleted elsewhere, which would otherwise be deleted
        // twice.
        if (collector && OM::registry::is_live(collector))
            OM_delete_object(collector);
    });
    // The base class is torn down after the collector, and pass_on comes once both parts have run.
    parts.run([&] { UICOMP_selection::cascade_destroy(); });
    parts.pass_on();
}

void SC_collector::set_interpart(bool interpart)
{
    standin::record("SC_collector::set_interpart", standin::args(this, interpart));
    m_interpart = interpart;
}

} // namespace Velkor

namespace {

// "ScCollector" 10 (collector tag, logical): the collector's inter-part setting.
const bool collectorInterpartHandler = [] {
    scribe::set_default_handler("ScCollector", 10, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* collector = scribe::object_argument<Velkor::SC_collector>(arguments, Velkor::SC_collectorClassId);
        const bool* interpart = scribe::argument<bool>(arguments, 1);
        // A missing or mistyped argument returns 1 and leaves the collector unchanged; 0 means the
        // setting was made.
        if (!collector || !interpart)
            return 1;
        collector->set_interpart(*interpart);
        return 0;
    });
    return true;
}();

} // namespace
