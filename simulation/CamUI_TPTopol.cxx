/*
 * Shows a pattern topology as a tree in a sub-operation navigator. InitCreate builds the root
 * container and hands it to init; implement_init receives it as its data object and puts the
 * navigator on top. The viewer owns the container, so implement_destroy has to undo both,
 * navigator first.
 */
#include "simulation/CamUI_TPTopol.hxx"

#include "artisan/TPTopol.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "pathedit/CamUI_TPTopolDisplay.hxx"
#include "pathedit/CamUI_TPTopolRoot.hxx"

namespace Velkor::CamUI::Debug {

namespace {
constexpr int TopologyTreeHeight = 500;
constexpr int NoDisplayTool = 0;
} // namespace

void TPTopol::InitCreate(Velkor::Cam::PatternTopology* topology, const char* title)
{
    m_container = Velkor::CamBuilder::TPTopolRootFactory::Create(topology);
    // Set before init, because implement_init reads m_title for the navigator's heading; a null or
    // empty title falls back to "TP Topology".
    set_m_title(title);
    init(m_container);
    post_init();
}

void TPTopol::implement_init(Velkor::OM::MethodicObject* data)
{
    set_title("TPTopol Viewer");
    auto* container = dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(data);
    if (!container)
        return;
    ISubopTreeItem* root = TPTopolRootFactory::Create(container);
    set_m_navigator(SubopNavFactory::Create(root, m_title && *m_title ? m_title : "TP Topology", TopologyTreeHeight));
    m_navigator->SetDisplayTool(NoDisplayTool);
    m_navigator->SetDisplayProc(TPTopolDisplayFactory::Create());
}

void TPTopol::implement_destroy()
{
    // The navigator's tree shows the container's nodes: it goes first.
    set_m_navigator(nullptr);
    Velkor::CamBuilder::TPTopolRoot* container = m_container;
    // The member is cleared before the delete, so GetContainer never returns a container that is
    // being destroyed.
    m_container = nullptr;
    OM_delete_object(container);
}

int TPTopol::ask_num_dialog_items() { return OneDialogItem(); }

void TPTopol::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_navigator); }

Velkor::OM::UpdateResult TPTopol::update() { return Velkor::OM::UpdateHandled; }

const char* TPTopol::AskBlockName()
{
    // A derived class has another class id and gets the inherited block name.
    return GetClassId() == TPTopolClassId ? "CamDebugTPTopol" : UICOMP::AskBlockName();
}

} // namespace Velkor::CamUI::Debug
