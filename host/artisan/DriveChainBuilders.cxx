/*
 * Makes the item and list builders of a curve drive's chain and keeps track of them until the
 * reset. The journal operation checks its arguments, has the item factory make a builder for the
 * section, appends its tag to the curve builder's list and hands the tag back. Objects made
 * through make_drive_chain_object are noted in one shared list of tags, which the reset hook
 * empties. The curve list itself is outside that record: its DmCurveBuilder makes it on demand and
 * deletes it in cascade_destroy.
 */
#include "artisan/DriveChainBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PropertyReads.hxx"
#include "blocks/Section.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The class ids are kept because the factories below create their objects by id.
const int driveChainItemClass = OM::registry::add_host_class_of<DriveChainItemBuilder>(
    "Velkor::CamBuilder::DriveChainItemBuilder", "Velkor::JAX_BUILDER");
const int driveChainListClass = OM::registry::add_host_class_of<DriveChainListBuilder>(
    "Velkor::CamBuilder::DriveChainListBuilder", "Velkor::JAX_BUILDER");

// What the host made here; it goes with the reset.
std::vector<OM::tag_t>& driveChainMade()
{
    // A function-local static is built on first use, so the record is ready however early a caller
    // needs it.
    static std::vector<OM::tag_t> made;
    return made;
}

const int DriveChainResetHook = [] {
    standin::on_reset([] {
        std::vector<OM::tag_t> made;
        // Swapping first leaves the shared record empty while objects are being deleted, so no tag
        // from this round is met again at the next reset.
        made.swap(driveChainMade());
        // Deletion runs from newest to oldest: an item made first and its feed made second go as
        // feed, then item. Tags are looked up at this point, so an object that has already gone is
        // skipped.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (OM::Object* object = OM_ask_object_of_tag(*it))
                OM_delete_object(object);
    });
    return 0;
}();

// The cast is unchecked, so classId must name a class whose host type is T.
template <class T>
T* make_drive_chain_object(int classId)
{
    auto* object = static_cast<T*>(OM::registry::create(classId, 1, nullptr));
    driveChainMade().push_back(OM_ask_object_tag(object));
    return object;
}

// "CAM.DmCurveBuilder" 1 (curve builder, section, &item builder).
const int curveJournal = [] {
    scribe::set_default_handler(
        "CAM.DmCurveBuilder", DriveChainItemBuilder::CreateOperation, [](std::vector<JAM::Argument>& arguments) {
            auto* curve =
                scribe::object_argument<DmCurveBuilder>(arguments, OM_ask_class_id("Velkor::CamBuilder::DmCurveBuilder"));
            const OM::tag_t* sectionTag = scribe::argument<OM::tag_t>(arguments, 1);
            OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
            auto* section = sectionTag ? dynamic_cast<SC_section*>(OM_ask_object_of_tag(*sectionTag)) : nullptr;
            // Both the out argument and the address it carries are tested, since the tag is
            // written through the two of them. A tag that is not a section fails the dynamic_cast
            // and also ends here with 1.
            if (!curve || !section || !out || !*out)
                return 1;
            // A prepared refusal is returned before an item is made, so the list and the caller's
            // tag stay as they were.
            const int refused = standin::next_answer("CAM.DmCurveBuilder", 0);
            if (refused != 0)
                return refused;
            DriveChainItemBuilder* item = DriveChainItemBuilderFactory::Create(curve->GetParamObject(), section);
            // The first append also creates the list, through GetCurveJaList.
            curve->GetCurveJaList()->Append(OM_ask_object_tag(item));
            **out = OM_ask_object_tag(item);
            return 0;
        });
    return 0;
}();

} // namespace

void DriveChainItemBuilder::SetParamObject(PARAM* param)
{
    standin::record("DriveChainItemBuilder::SetParamObject", standin::args(this, param));
    m_param = param;
}

void DriveChainItemBuilder::SetScSection(SC_section* section)
{
    standin::record("DriveChainItemBuilder::SetScSection", standin::args(this, section));
    m_section = section;
}

// The flag lives in the "feedrate_flag" property, not in a member, with false as the fallback.
bool DriveChainItemBuilder::GetFeedRateFlag() const { return FlagProperty(*this, "feedrate_flag", false); }

void DriveChainItemBuilder::SetFeedRateFlag(bool on)
{
    standin::record("DriveChainItemBuilder::SetFeedRateFlag", standin::args(this, on));
    SetProperty("feedrate_flag", on);
}

// The feed is made once and `which` is applied only then: after a first call with 69, later calls
// return that same builder. A feed given through SetFeedCutBuilder is returned with its index
// untouched.
InheritableFeedBuilder* DriveChainItemBuilder::GetInheritableFeed(int which)
{
    standin::record("DriveChainItemBuilder::GetInheritableFeed", standin::args(this, which));
    if (!m_feed) {
        m_feed = make_drive_chain_object<InheritableFeedBuilder>(
            OM_ask_class_id("Velkor::CamBuilder::InheritableFeedBuilder"));
        m_feed->SetParamIndex(which);
    }
    return m_feed;
}

// Replacing a feed does not delete the earlier one; if it was made here, it stays in the record
// until the reset.
void DriveChainItemBuilder::SetFeedCutBuilder(InheritableFeedBuilder* feed)
{
    standin::record("DriveChainItemBuilder::SetFeedCutBuilder", standin::args(this, feed));
    m_feed = feed;
}

// Leaves a record of the call and changes no state.
void DriveChainItemBuilder::FeedChanged() { standin::record("DriveChainItemBuilder::FeedChanged", standin::args(this)); }

void DriveChainListBuilder::SetParamObject(PARAM* param)
{
    standin::record("DriveChainListBuilder::SetParamObject", standin::args(this, param));
    m_param = param;
}

void DriveChainListBuilder::SetJAList(UICOMPJA_list* list)
{
    standin::record("DriveChainListBuilder::SetJAList", standin::args(this, list));
    m_list = list;
}

// The fields are written directly, as the factory is a friend, so one Create record stands for the
// whole set-up.
DriveChainListBuilder* DriveChainListBuilderFactory::Create(PARAM* param, UICOMPJA_list* list, DmCurveBuilder* curve)
{
    auto* builder = make_drive_chain_object<DriveChainListBuilder>(driveChainListClass);
    builder->m_param = param;
    builder->m_list = list;
    builder->m_curve = curve;
    standin::record("DriveChainListBuilderFactory::Create", standin::args(param, list, curve),
                    standin::describe(builder));
    return builder;
}

// Set-up goes through the public setters, so each new item leaves two records, the parameter
// object before the section.
DriveChainItemBuilder* DriveChainItemBuilderFactory::Create(PARAM* param, SC_section* section)
{
    auto* builder = make_drive_chain_object<DriveChainItemBuilder>(driveChainItemClass);
    builder->SetParamObject(param);
    builder->SetScSection(section);
    return builder;
}

// The curve drive's list is made with it and goes with it.
UICOMPJA_list* DmCurveBuilder::GetCurveJaList()
{
    if (!m_curves)
        m_curves = artisan::make_object_list();
    return m_curves;
}

void DmCurveBuilder::cascade_destroy()
{
    // The list may have been deleted elsewhere by now, so it is deleted only while the registry
    // still knows it. Clearing the pointer keeps a repeated call from reaching it again.
    if (m_curves && OM::registry::is_live(m_curves))
        OM_delete_object(m_curves);
    m_curves = nullptr;
    DriveMethodBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
