// The cutting panels opened by the host inside their test dialog, on a
// planar operation builder whose sub-builders the panels edit.
#pragma once

#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "cutting/CamUI_CuttingTestDialog.hxx"
#include "frameset/Widgets.hxx"

class CuttingTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_planar = useParameterObject<Velkor::CamBuilder::PlanarOperationBuilder>(
            "Velkor::CamBuilder::PlanarOperationBuilder", "FLOOR_WALL_1", "FLOOR_WALL", "Floor Wall");
    }

    void TearDown() override
    {
        m_session.reset();
        DialogTest::TearDown();
    }

    Velkor::CamUI::CuttingTestDialog* open(std::initializer_list<int> codes)
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::CuttingTestDialog");
        return dialog();
    }

    Velkor::CamUI::CuttingTestDialog* dialog() const
    {
        return static_cast<Velkor::CamUI::CuttingTestDialog*>(m_session->dialog());
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    Velkor::CamBuilder::CutPatternBuilder* cutPatternBuilder() const { return m_planar->GetCutPatternBuilder(); }
    Velkor::CamBuilder::StepoverBuilder* stepoverBuilder() const { return m_planar->GetBndStepoverBuilder(); }
    Velkor::CamBuilder::CutAngle* cutAngleBuilder() const { return m_planar->GetMillCutParameters()->GetCutAngle(); }

    Velkor::CamBuilder::PlanarOperationBuilder* m_planar = nullptr;
    std::unique_ptr<ItemList> m_items;
};
