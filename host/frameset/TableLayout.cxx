/*
 * Registers the table layout as a host class under the component group and builds its instances
 * through the registry, then sets the column count, hands over the members and logs the result.
 */
#include "frameset/TableLayout.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::UI::Comp {

namespace {

const int tableLayoutClass =
    OM::registry::add_host_class_of<TableLayout>("Velkor::UI::Comp::TableLayout", "Velkor::UICOMP_group");

} // namespace

TableLayout* TableLayoutFactory::Create(int count, UICOMP** members, int columns)
{
    auto* table = static_cast<TableLayout*>(OM::registry::create(tableLayoutClass, 1, nullptr));
    table->m_columns = columns;
    table->set_members(count, members);
    standin::record("TableLayoutFactory::Create", standin::args(count, columns), standin::describe(table));
    return table;
}

} // namespace Velkor::UI::Comp
