/*
 * Exercises smart selection collectors from two dialogs and throws their answers away. SCTestMain
 * makes two collectors in the work part when it opens, and an event on one of its selections runs
 * SCTestDialog on the matching collector. SCTestDialog takes the collector back from its own
 * selection widget, once at the start and again on each update. Both dialogs end in WalkCollector,
 * which only asks.
 */
#include "simulation/CamUI_SCTestDialog.hxx"

#include "blocks/WireSelect.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ScCollectorClassName = "Velkor::SC_collector";

// The collector of a tag, as the host turns a tag into an object of a class.
Velkor::SC_collector* ScTestCollectorOfTag(Velkor::OM::tag_t tag)
{
    // The cast below is static and verifies nothing, so a raised checking level has the tag's
    // class checked first.
    if (MACH__checking_level > 0)
        OM_check_tag_class(tag, ScCollectorClassName, "CamUI_SCTestMain");
    return static_cast<Velkor::SC_collector*>(ObjectOfTagOfClass(tag, Velkor::SC_collectorClassId));
}

Velkor::SC_collector* ScTestMakeCollector()
{
    // The call writes the new tag through the pointer passed last. A nonzero answer is an error
    // code and is raised with its decoded text.
    Velkor::OM::tag_t tag = 0;
    if (int refused = Velkor::JAM::ClassInitializer::GetUnjournalledInterface("ScCollectorCollection")
                          ->Call(1, {CONTEXT_ask_work_part(), &tag}))
        ERROR_raise(__FILE__, __LINE__, refused, "%s", ERROR_decode(refused));
    return ScTestCollectorOfTag(tag);
}

} // namespace

void WalkCollector(Velkor::SC_collector* collector)
{
    if (!collector)
        return;
    const int sections = collector->AskSectionCount();
    for (int i = 0; i < sections; ++i) {
        // A section with tag 0 for its transform skips the transform queries; its two values are
        // still asked.
        if (const Velkor::OM::tag_t xform = collector->AskSectionXform(i)) {
            double matrix[12] = {};
            XFORM_is_xform_dumb(xform);
            XFORM_ask_xform(xform, matrix);
        }
        int first = 0;
        int second = 0;
        collector->AskSectionValues(i, &first, &second);
    }
    // Asked once for the whole collector, so a collector without sections gets this query too.
    std::vector<Velkor::OM::tag_t> eids;
    collector->AskVqEids(eids);
}

void SCTestDialog::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, data != nullptr);
    DebugSC();
}

void SCTestDialog::set_default_configuration()
{
    set_title("SC test - selection");
    // Without its widgets the dialog keeps just the title set above.
    if (!m_group0 || !m_selection0)
        return;
    m_group0->set_label("Selection");
    Velkor::UICOMP* members[] = {m_selection0};
    m_group0->set_members(1, members);
    m_selection0->set_scope(3);
    m_selection0->set_cue("Select face");
    m_selection0->SetUpdateOption(2);
    m_selection0->SetStepStatus(1);

    ::SEL_filter_s filter = m_selection0->max_filter();
    m_selection0->set_face_method(1, UI_SC_getAllFaceMethodMask(), 16);
    // The flag is true in this first call alone, so faces have to be enabled before the calls that
    // widen the filter.
    SEL_enable_all_faces(&filter, true);
    m_selection0->set_wireframe_method(1, UI_SC_getAllWireMethodMask(), 5);
    // Faces are in the filter already: wires, edges and bodies only widen it.
    SEL_enable_all_wires_and_edges(&filter, false);
    m_selection0->SetBodyMethod(1, UI_SC_getAllBodyMethodMask(), 64);
    SEL_enable_all_bodies(&filter, false);
    // The calls above changed a local copy of the filter; the selection gets it here.
    SEL_load_maxFilter(m_selection0, &filter);
}

Velkor::OM::UpdateResult SCTestDialog::update()
{
    DebugSC();
    return Velkor::OM::UpdateNotHandled;
}

void SCTestDialog::DebugSC()
{
    Velkor::SC_collector* collector = m_selection0 ? m_selection0->ask_sc() : nullptr;
    if (!collector)
        return;
    if (MACH__checking_level > 0)
        OM_check_tag_class(OM_ask_object_tag(collector), ScCollectorClassName, "CamUI_SCTestDialog");
    WalkCollector(collector);
}

void SCTestMain::implement_init(Velkor::OM::MethodicObject*)
{
    // The object passed in is ignored: this dialog works on collectors of its own making.
    create_tree(nullptr, false);
    SetCollector1(ScTestMakeCollector());
    SetCollector2(ScTestMakeCollector());
}

void SCTestMain::set_default_configuration()
{
    set_title("SC test - Main");
    if (!m_group0 || !m_selection1 || !m_selection2)
        return;
    m_selection1->set_label("Selection 1");
    m_selection2->set_label("Selection 2");
    Velkor::UICOMP* members[] = {m_selection1, m_selection2};
    m_group0->set_members(2, members);
}

Velkor::OM::UpdateResult SCTestMain::update()
{
    Velkor::SC_collector* collector = nullptr;
    // Selection 1 is asked first, so if both raised an event only the first collector is run.
    if (m_selection1 && m_selection1->ask_event())
        collector = m_collector1;
    else if (m_selection2 && m_selection2->ask_event())
        collector = m_collector2;
    else
        return Velkor::OM::UpdateNotHandled;
    // The main dialog shows nothing of what the selection dialog did.
    static_cast<void>(InvokeDialog("Velkor::CamUI::SCTestDialog", collector, 1));
    // Walked whatever the inner dialog answered, a cancel included.
    WalkCollector(collector);
    return Velkor::OM::UpdateHandled;
}

// The setters name the attribute to the object model instead of assigning the member themselves.
void SCTestMain::SetList1(Velkor::SELECT_OBJECT_list* list) { Velkor::OM::SetReferencedObject(this, m_selList1AttId, list); }
void SCTestMain::SetList2(Velkor::SELECT_OBJECT_list* list) { Velkor::OM::SetReferencedObject(this, m_selList2AttId, list); }
void SCTestMain::SetCollector1(Velkor::SC_collector* collector)
{
    Velkor::OM::SetReferencedObject(this, m_collector1AttId, collector);
}
void SCTestMain::SetCollector2(Velkor::SC_collector* collector)
{
    Velkor::OM::SetReferencedObject(this, m_collector2AttId, collector);
}

} // namespace Velkor::CamUI
