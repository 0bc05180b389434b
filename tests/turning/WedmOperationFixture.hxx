// The wire-EDM operation dialog opened by the host on a stand-in wire-EDM
// operation (its parameter object of a cut type, its builder) with an item
// list; the tests of its panels, rows and geometry actions open it too.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/WedmGeometry.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "turning/CamUI_TabPointList.hxx"
#include "turning/CamUI_WedmArcOutputTypeCi.hxx"
#include "turning/CamUI_WedmOperation.hxx"
#include "turning/CamUI_WedmPointDefinition.hxx"
#include "turning/CamUI_WedmStatusControlCi.hxx"

class WedmOperationTest : public DialogTest {
protected:
    using Builder = Velkor::CamBuilder::WedmOperationBuilder;

    void SetUp() override
    {
        DialogTest::SetUp();
        m_wedm = useParameterObject<Builder>("Velkor::CamBuilder::WedmOperationBuilder", "WIRE_EDM_1", "WEDM",
                                             "Wire EDM", "Velkor::WEOP");
        // As the operation collection makes it: with its cut parameters.
        static_cast<void>(m_wedm->GetWedmCutParameters());
    }

    void TearDown() override
    {
        m_session.reset();
        DialogTest::TearDown();
    }

    // Every item the dialog answers, as a main dialog holding all of them.
    static std::vector<int> all_items()
    {
        return {4024, 4025, 4026, 4027, 4032, 4036, 4049, 4050, 4052, 4054, 4055, 4056, 4057, 4061, 4063, 4064,
                4065, 4066, 4067, 4068, 4069, 4070, 4071, 4073, 4074, 4075, 4112, 4115, 4120, 4123, 4140, 4141,
                4142, 4144, 4145, 4146, 4247, 4248, 4249, 4250, 4251, 4252, 4253, 4254, 4255, 4256};
    }

    // Opens the dialog on `codes` for an operation of `cutType`.
    Velkor::CamUI::WedmOperation* open(const std::vector<int>& codes, int cutType = 0)
    {
        machina::set_wedm_cut_type(m_param, cutType);
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::WedmOperation");
        return dialog();
    }

    Velkor::CamUI::WedmOperation* open_all(int cutType = 0) { return open(all_items(), cutType); }

    Velkor::CamUI::WedmOperation* dialog() const
    {
        return static_cast<Velkor::CamUI::WedmOperation*>(m_session->dialog());
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    Velkor::CamBuilder::WedmCutParameters* cut() const { return m_wedm->GetWedmCutParameters(); }
    Velkor::CamBuilder::NcmWedmBuilder* ncm() const { return m_wedm->GetNcmWedmBuilder(); }

    Builder* m_wedm = nullptr;
    std::unique_ptr<ItemList> m_items;
};
