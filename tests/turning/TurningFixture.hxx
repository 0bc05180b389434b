// The rough turning dialog opened by the host on a rough turning operation
// builder with its turning cutting parameters, whose strategy builders the
// turning panels edit.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "turning/CamUI_RoughTurning.hxx"

class TurningTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_rough = useParameterObject<Velkor::CamBuilder::RoughTurningBuilder>(
            "Velkor::CamBuilder::RoughTurningBuilder", "ROUGH_TURN_OD_1", "ROUGH_TURN_OD", "Rough Turn OD",
            "Velkor::TROPR");
        m_cut = host_create<Velkor::CamBuilder::TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters");
        m_cut->SetParamObject(m_param);
        m_rough->SetCutParameters(m_cut);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    // Opens `className` on an item list of `codes`.
    void open(std::initializer_list<int> codes, const char* className = "Velkor::CamUI::RoughTurning")
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, className);
    }

    Velkor::CamUI::RoughTurning* dialog() const
    {
        return static_cast<Velkor::CamUI::RoughTurning*>(m_session->dialog());
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    int finishStrategy() const { return m_cut->GetTrfoperCutMethodBuilder()->GetValue(); }
    int roughStrategy() const { return m_rough->GetRoughCutMethodBuilder()->GetValue(); }
    // The key of the picture the dialog shows beside its items ("" without one).
    std::string picture() const { return shown_picture(m_session->tree().tree()); }

    Velkor::CamBuilder::RoughTurningBuilder* m_rough = nullptr;
    Velkor::CamBuilder::TurnCutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_items;
};
