// A tool dialog opened by the host on a milling tool: the tool (a CUTTER),
// its end mill's builder and the data object that carries both.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillToolBuilders.hxx"
#include "artisan/ToolBuilders.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "tools/CamUI_Tool.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

class ToolTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        m_tool->SetName("END_MILL_10");
        m_tool->SetTypeName("MILL");
        m_param = m_tool;
        m_toolBuilder = host_create<Velkor::CamBuilder::MillToolBuilder>("Velkor::CamBuilder::MillToolBuilder");
        m_toolBuilder->SetParamObject(m_tool);
        m_builder = m_toolBuilder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Milling Tool");
        m_data->SetParamObject(m_tool);
    }

    void TearDown() override
    {
        m_session.reset();
        for (auto it = m_extra.rbegin(); it != m_extra.rend(); ++it)
            OM_delete_object(*it);
        DialogTest::TearDown();
    }

    Velkor::CamUI::Tool* open(ItemList& list, const char* className = "Velkor::CamUI::MillTool")
    {
        DialogTest::open(list, className);
        return dialog();
    }

    Velkor::CamUI::Tool* dialog() const { return static_cast<Velkor::CamUI::Tool*>(m_session->dialog()); }

    // The host tool display the dialog's preview draws with (null: none yet).
    Velkor::CamUI::ToolDisplay* hostDisplay() const
    {
        Velkor::CamUI::ToolDisplayDynamic* display = dialog()->GetToolDisplay();
        return display ? display->GetToolDisplay() : nullptr;
    }

    // Where the host log stands now, to read what happens after.
    static std::size_t mark() { return standin::log().size(); }

    // How often `call` was made since `from`.
    static std::size_t countSince(std::size_t from, const std::string& call)
    {
        std::size_t count = 0;
        const auto& log = standin::log();
        for (std::size_t i = from; i < log.size(); ++i)
            count += log[i].call == call ? 1 : 0;
        return count;
    }

    // What the host tool display drew since `from`, in order: the tool's dimensions each time.
    static std::vector<std::string> drawn(std::size_t from = 0)
    {
        std::vector<std::string> results;
        const auto& log = standin::log();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].call == "ToolDisplay::Display" || log[i].call == "ToolDisplay::Show")
                results.push_back(log[i].result);
        return results;
    }

    // A host object that the test deletes at its end.
    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        m_extra.push_back(object);
        return object;
    }

    Velkor::CUTTER* m_tool = nullptr;
    Velkor::CamBuilder::MillingToolBuilder* m_toolBuilder = nullptr;
    std::vector<Velkor::OM::Object*> m_extra;
};
