// The surface-contour dialog opened by the host on a surface-contour
// operation builder, whose drive-method builders the drive panels edit, with
// the operation's drive method as the host's legacy services keep it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "DialogFixture.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Geometry.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

class SurfaceContourTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        useOperation("Velkor::SCOPR");
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    // Later dialogs open on an operation of `paramClass` with a surface-contour builder of its own.
    void useOperation(const char* paramClass)
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        OM_delete_object(m_cut);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("CONTOUR_AREA_1");
        m_param->SetTypeName("CONTOUR_AREA");
        m_contour = host_create<Velkor::CamBuilder::SurfaceContourBuilder>("Velkor::CamBuilder::SurfaceContourBuilder");
        m_contour->SetParamObject(m_param);
        m_cut = host_create<Velkor::CamBuilder::MillCutParameters>("Velkor::CamBuilder::MillCutParameters");
        m_contour->SetCutParameters(m_cut);
        m_builder = m_contour;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Contour Area");
        m_data->SetParamObject(m_param);
    }

    // The operation mills areas with cut pattern `pattern`; without the
    // object the host keeps no drive-method object for it.
    Velkor::DPM* millAreas(int pattern, bool withObject = true)
    {
        m_contour->SetDriveMethodType(100);
        areaMilling()->GetCutPatternBuilder()->SetCutPattern(pattern);
        return contora::set_drive_method(m_param, 100, withObject);
    }

    Velkor::DPMAM* areaMillingObject() const
    {
        return static_cast<Velkor::DPMAM*>(SCOPR_ask_dpm(static_cast<Velkor::SCOPR*>(m_param)));
    }

    Velkor::CamUI::SurfaceContour* open(std::initializer_list<int> codes)
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::SurfaceContour");
        return dialog();
    }

    Velkor::CamUI::SurfaceContour* dialog() const
    {
        return static_cast<Velkor::CamUI::SurfaceContour*>(m_session->dialog());
    }

    Velkor::CamBuilder::DmAmBuilder* areaMilling() const { return m_contour->GetDmAmBuilder(); }

    // The user gives `widget` the value `text` and the host delivers the change.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The user clicks `button`; a rebuild the dialog asked for happens.
    void click(Velkor::UICOMP* button) { m_session->deliver(button); }

    Velkor::CamBuilder::SurfaceContourBuilder* m_contour = nullptr;
    Velkor::CamBuilder::MillCutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_items;
};
