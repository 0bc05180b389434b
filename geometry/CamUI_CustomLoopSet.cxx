/*
 * Sets up the row of one loop, keeping the loop as its builder without taking over its deletion,
 * and reports an event of the "Ignore" toggle as handled.
 */
#include "geometry/CamUI_CustomLoopSet.hxx"

#include "artisan/GeometrySetBuilder.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void CustomLoopSet::implement_init(Velkor::OM::MethodicObject* data)
{
    // The row edits the loop's builder; the loops builder owns it.
    if (auto* loop = dynamic_cast<Velkor::CamBuilder::CustomLoopSet*>(data)) {
        set_delete_builder_on_destroy(false);
        SetBuilder(loop);
    }
    create_tree(data, data != nullptr);
    if (m_ignored)
        m_ignored->set_label("Ignore");
}

void CustomLoopSet::InitCreate(Velkor::CamBuilder::CustomLoopSet* loop)
{
    // Without a loop the row is initialised on null, and implement_init then sets no builder.
    if (loop) {
        InitCreateOnBuilder(this, loop);
        return;
    }
    init(nullptr);
    post_init();
}

Velkor::CamBuilder::CustomLoopSet* CustomLoopSet::GetLoop() const
{
    // Null if the row's builder is not a loop.
    return dynamic_cast<Velkor::CamBuilder::CustomLoopSet*>(GetBuilder());
}

Velkor::OM::UpdateResult CustomLoopSet::update()
{
    return m_ignored && m_ignored->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
