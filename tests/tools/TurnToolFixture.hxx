// The turn tool dialog opened by the host by its class name on a turning
// tool (a CUTTER of type 3) and its turn tool builder, with the spindle
// groups of the setup and the user's edits delivered as the host delivers
// them.
#pragma once

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "ToolFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"
#include "framecalc/Csys.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "machina/Cutter.hxx"
#include "machina/SetupViews.hxx"
#include "machina/SpindleGroups.hxx"
#include "numera/WorkCsys.hxx"
#include "tools/CamUI_TurnTool.hxx"

class TurnToolTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        m_tool->SetName("OD_80_L");
        m_tool->SetTypeName("TURN");
        m_tool->SetType(3);
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_toolBuilder = nullptr;
        m_turn = host_create<Velkor::CamBuilder::TurnToolBuilder>("Velkor::CamBuilder::TurnToolBuilder");
        m_turn->SetParamObject(m_tool);
        m_builder = m_turn;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Turn Tool");
        m_data->SetParamObject(m_tool);
    }

    // Another turning tool kind: the tool of `type` on a builder of `builderClass` instead of the turn tool's.
    template <class Builder>
    Builder* useTurningBuilder(const char* builderClass, int type, const char* title)
    {
        m_tool->SetType(type);
        OM_delete_object(m_data);
        OM_delete_object(m_turn);
        m_turn = nullptr;
        auto* builder = host_create<Builder>(builderClass);
        builder->SetParamObject(m_tool);
        m_builder = builder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle(title);
        m_data->SetParamObject(m_tool);
        return builder;
    }

    // Every item of the turn tool and of its base.
    static ItemList allItems()
    {
        ItemList list{{8002, ""}};
        for (int code : {8056, 8058, 8059, 8060, 8061, 8062, 8069, 8070, 8071, 8072, 8057, 8063, 8064, 8065, 8106, 8107,
                         8095, 8096, 8097, 8098, 8099, 8100, 8101, 8102, 8103, 8104, 8121, 8086, 8123, 8120, 8035})
            list.add(code);
        return list;
    }

    Velkor::CamUI::TurnTool* openTurn()
    {
        m_items = allItems();
        return static_cast<Velkor::CamUI::TurnTool*>(ToolTest::open(m_items, "Velkor::CamUI::TurnTool"));
    }

    Velkor::CamUI::TurnTool* turn() const { return static_cast<Velkor::CamUI::TurnTool*>(dialog()); }

    // The user gives a widget a value (an enum: the index of the choice) and the host delivers it.
    void enter(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }
    void enter(Velkor::UICOMP* widget, int index) { enter(widget, std::to_string(index)); }
    void enter(Velkor::CamUI::InheritableDouble* field, double value)
    {
        enter(field->GetDoubleValue(), std::to_string(value));
    }

    // A spindle group in the setup's geometry view (under `parent`, else the root).
    Velkor::TURN_orient* spindleGroup(const char* name, Velkor::OM::Object* parent = nullptr, double x = 0.0)
    {
        const double origin[3] = {x, 0.0, 0.0};
        const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
        return machina::make_spindle_group(name, parent, framecalc::make_csys(origin, axes));
    }

    // The choices a menu offers to the user, in order.
    static std::vector<std::string> offered(const Velkor::UICOMP_enum* menu)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < static_cast<int>(menu->ask_choices().size()); ++i)
            if (menu->ask_option_visibility(i))
                shown.push_back(menu->ask_choices()[static_cast<std::size_t>(i)]);
        return shown;
    }

    static std::string label(Velkor::CamUI::InheritableDouble* field)
    {
        return field ? field->GetDoubleValue()->ask_label() : "(none)";
    }

    Velkor::CamBuilder::TurnToolBuilder* m_turn = nullptr;
    ItemList m_items{};
};
