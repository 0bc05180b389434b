// The host's table layout: its members in rows of a fixed number of columns.
#pragma once

#include "frameset/Widgets.hxx"

namespace Velkor::UI::Comp {

class TableLayout : public UICOMP_group {
protected:
    TableLayout(int memoryType, void* owner) : UICOMP_group(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct TableLayoutFactory;

public:
#ifdef TESSARO_STANDIN
    int ask_columns() const { return m_columns; }
#endif

private:
    int m_columns = 1;
};

struct TableLayoutFactory {
    // The members row by row.
    static TableLayout* Create(int count, UICOMP** members, int columns);
};

} // namespace Velkor::UI::Comp
