// The row lists of the tool dialogs on their list builders (tool sections,
// holder steps, drill steps, tracking points, a form tool's nose segments),
// opened inside the tool dialog that holds them: the user adds, deletes,
// moves and edits rows, and the test reads what the builder holds and what
// the list shows.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "JournalLog.hxx"
#include "ListRows.hxx"
#include "ToolFixture.hxx"
#include "artisan/ToolListBuilder.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "frameset/Widgets.hxx"

class ToolListTest : public ToolTest {
protected:
    // Later dialogs open on a new tool builder of class B for the same tool;
    // an open dialog is closed first.
    template <class B>
    B* useToolBuilder(const char* builderClass)
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        auto* builder = host_create<B>(builderClass);
        builder->SetParamObject(m_tool);
        if constexpr (std::is_base_of_v<Velkor::CamBuilder::MillingToolBuilder, B>)
            m_toolBuilder = builder;
        else
            m_toolBuilder = nullptr;
        m_builder = builder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Milling Tool");
        m_data->SetParamObject(m_tool);
        return builder;
    }

    // The numbers of a list's rows, row by row.
    using Rows = std::vector<std::vector<double>>;

    // What the builder holds, row by row.
    static Rows held(const Velkor::CamBuilder::ToolListBuilder* builder)
    {
        return builder->rows();
    }

    // The texts of column `column` of every live row, as the list shows them.
    static std::vector<std::string> column(Velkor::UICOMP_list* list, int column)
    {
        return list_rows::column(list, column);
    }

    // The place of live row `row` (deleted rows keep their places), or -1.
    static int placeOf(Velkor::UICOMP_list* list, int row) { return list_rows::placeOf(list, row); }

    // The user selects live row `row`.
    static void select(Velkor::UICOMP_list* list, int row) { list_rows::select(list, row); }

    // The user types `text` into the field labelled `label` of live row `row`.
    static void edit(Velkor::UICOMP_list* list, int row, const std::string& label, const std::string& text)
    {
        list_rows::edit(list, row, label, text);
    }

    // The codes the framework's error display showed, in order.
    static std::vector<std::string> reportedErrors() { return list_rows::reportedErrors(); }

    // The journalled calls of `interfaceName`, each "NAME N (arguments)".
    static std::vector<std::string> journal(const std::string& interfaceName)
    {
        return journal_log::journal(interfaceName + " ");
    }
};
