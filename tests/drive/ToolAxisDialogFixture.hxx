// The tool-axis sub-dialogs opened by class name, as the variable tool-axis
// block opens them, on the variable tool axis of a surface-contour operation.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

class ToolAxisDialogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::SCOPR");
        m_param->SetName("CONTOUR_AREA_1");
        m_contour = host_create<Velkor::CamBuilder::SurfaceContourBuilder>("Velkor::CamBuilder::SurfaceContourBuilder");
        m_contour->SetParamObject(m_param);
        m_axis = m_contour->GetToolAxisVariable();
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_contour);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // Opens `className` on the variable tool axis holding the axis code `code`.
    Velkor::UICOMP* open(const char* className, int code)
    {
        m_axis->SetAxisType(code);
        m_session = std::make_unique<frameset::Session>(className, m_axis);
        return m_session->dialog();
    }

    // The shown widget labelled `label` (the `nth` of that label, from 0), or null.
    Velkor::UICOMP* shown(const std::string& label, int nth = 0) const
    {
        std::vector<Velkor::UICOMP*> found;
        collect(m_session->tree().tree(), label, found);
        return nth < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(nth)] : nullptr;
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        ASSERT_NE(widget, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The bound widgets the dialog shows, in order: "label=property".
    std::vector<std::string> boundWidgets() const
    {
        std::vector<std::string> bound;
        bound_in(m_session->tree().tree(), bound);
        return bound;
    }

    double number(const char* property) const
    {
        const auto value = m_axis->GetProperty(property);
        const double* held = std::get_if<double>(&value);
        return held ? *held : -1e9;
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::SurfaceContourBuilder* m_contour = nullptr;
    Velkor::CamBuilder::ToolAxisVariable* m_axis = nullptr;
    std::unique_ptr<frameset::Session> m_session;

private:
    static void collect(const std::vector<frameset::Node>& nodes, const std::string& label,
                        std::vector<Velkor::UICOMP*>& found)
    {
        for (const frameset::Node& node : nodes) {
            if (label == node.component->ask_label())
                found.push_back(node.component);
            collect(node.children, label, found);
        }
    }

    static void bound_in(const std::vector<frameset::Node>& nodes, std::vector<std::string>& bound)
    {
        for (const frameset::Node& node : nodes) {
            if (!node.component->bound_property().empty())
                bound.push_back(std::string(node.component->ask_label()) + "=" + node.component->bound_property());
            bound_in(node.children, bound);
        }
    }
};
