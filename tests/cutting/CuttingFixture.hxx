// The cutting panels opened by the host inside floor-and-wall milling, a
// dialog that places the cut pattern (item 0), the stepover (3006) and the
// cut angle (3008), on its builder, whose sub-builders the panels edit. What
// no dialog of the library places yet opens in the cutting test dialog of the
// test support library: the stepover's "Stock per Pass" list, the offsets
// and the resequencing group.
#pragma once

#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_FloorWallMilling.hxx"
#include "testsupport/CamUI_CuttingTestDialog.hxx"

class CuttingTest : public DialogTest {
protected:
    // The patterns the dialog shows each panel for: the "Multiple"
    // stepover rows while the pattern follows the part, the cut angle while
    // it cuts in parallel lines.
    static constexpr int FollowPeriphery = 2;
    static constexpr int ZigZag = 11;

    void SetUp() override
    {
        DialogTest::SetUp();
        auto* floor = useParameterObject<Velkor::CamBuilder::FloorWallMillingBuilder>(
            "Velkor::CamBuilder::FloorWallMillingBuilder", "FLOOR_WALL_1", "FLOOR_WALL", "Floor Wall",
            "Velkor::PMOP_fc");
        // The operation's cut parameters are its milling cut parameters, as in the host.
        floor->SetCutParameters(floor->GetMillCutParameters());
        floor->GetCutPatternBuilder()->SetCutPattern(FollowPeriphery);
        m_planar = floor;
    }

    void TearDown() override
    {
        m_session.reset();
        DialogTest::TearDown();
    }

    // Opens floor-and-wall milling (or its base, floor milling) on an item list of `codes`.
    Velkor::CamUI::FloorMilling* open(std::initializer_list<int> codes,
                                      const char* className = "Velkor::CamUI::FloorWallMilling")
    {
        openItems(codes, className);
        return dialog();
    }

    Velkor::CamUI::FloorMilling* dialog() const
    {
        return static_cast<Velkor::CamUI::FloorMilling*>(m_session->dialog());
    }

    // Opens the cutting test dialog on an item list of `codes`.
    Velkor::CamUI::CuttingTestDialog* openTestDialog(std::initializer_list<int> codes)
    {
        openItems(codes, "Velkor::CamUI::CuttingTestDialog");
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

private:
    void openItems(std::initializer_list<int> codes, const char* className)
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, className);
    }
};
