#include "navis/SubopDisplay.hxx"

#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

const int pathDisplayClass =
    OM::registry::add_host_class_of<PathDisplay>("Velkor::CamUI::PathDisplay", "Velkor::OM::MethodicObject");

} // namespace

void ISubopDisplay::Reserved() {}
void ISubopDisplay::HideDisplay() {}
void ISubopDisplay::RestoreDisplay() {}
ISubopDisplay::~ISubopDisplay() = default;

void PathDisplay::SetMode(int mode)
{
    standin::record("PathDisplay::SetMode", standin::args(this, mode));
    m_mode = mode;
}

int PathDisplay::AskMode()
{
    standin::record("PathDisplay::AskMode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

void PathDisplay::ShowSubops(Cam::SubopList* subops)
{
    standin::record("PathDisplay::ShowSubops", standin::args(this));
    m_shown = subops ? static_cast<int>(subops->Size()) : 0;
}

void PathDisplay::Refresh() { standin::record("PathDisplay::Refresh", standin::args(this)); }

void PathDisplay::Empty()
{
    standin::record("PathDisplay::Empty", standin::args(this));
    m_shown = 0;
    ++m_emptied;
}

PathDisplay* PathDisplayFactory::Create(CamBuilder::ISubopRootContainer*, PATH_entity* path, int size, int flag,
                                        int option, void*, int ownDisplay)
{
    auto* display = static_cast<PathDisplay*>(OM::registry::create(pathDisplayClass, 1, nullptr));
    standin::record("PathDisplayFactory::Create", standin::args(path, size, flag, option, ownDisplay),
                    standin::describe(display));
    return display;
}

} // namespace Velkor::CamUI

namespace {

Velkor::OM::tag_t subop_tag(Velkor::Cam::ISubop* subop)
{
    const auto* object = dynamic_cast<const Velkor::OM::Object*>(subop);
    return object ? OM_ask_object_tag(object) : 0;
}

} // namespace

Velkor::EASYTL_node_t SUBOP_TREE_add_subop(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent,
                                          Velkor::Cam::ISubop* subop)
{
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t tag = subop_tag(subop);
    auto* known = dynamic_cast<Velkor::Cam::Subop*>(subop);
    const bool added = app && tag && app->AddNode(parent, tag, known ? known->name().c_str() : "", "");
    standin::record("SUBOP_TREE_add_subop", standin::args(parent, tag), std::to_string(added ? tag : 0));
    return added ? tag : 0;
}

Velkor::EASYTL_node_t SUBOP_TREE_ask_subop_node(Velkor::EASYTL_tree_list* list, Velkor::Cam::ISubop* subop)
{
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t tag = subop_tag(subop);
    const Velkor::EASYTL_node_t node = app && tag && app->HasNode(tag) ? tag : 0;
    standin::record("SUBOP_TREE_ask_subop_node", standin::args(tag), std::to_string(node));
    return node;
}

Velkor::Cam::SubopList* SUBOP_TREE_get_current_subops(Velkor::EASYTL_tree_list* list)
{
    auto* subops = new Velkor::Cam::SubopList;
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    std::string rows;
    for (Velkor::EASYTL_node_t node : app ? app->AskSelectedNodes() : std::vector<Velkor::EASYTL_node_t>{}) {
        auto* subop = dynamic_cast<Velkor::Cam::Subop*>(OM_ask_object_of_tag(node));
        if (!subop)
            continue;
        subops->PushBack(subop);
        rows += (rows.empty() ? "" : ", ") + subop->name();
    }
    standin::record("SUBOP_TREE_get_current_subops", "", rows);
    return subops;
}
