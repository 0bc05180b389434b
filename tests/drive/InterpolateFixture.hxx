// The interpolated tool-axis dialogs opened by the host as the variable tool
// axis of a surface-contour operation opens them: "Interpolate Vector" on
// its interpolate-vector builder, the angle dialog on the variable tool-axis
// builder itself. Each builder starts with the data points a test gives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/List.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_InterpolateAngle.hxx"
#include "drive/CamUI_InterpolateAngleList.hxx"
#include "drive/CamUI_InterpolateVector.hxx"
#include "drive/CamUI_InterpolateVectorList.hxx"
#include "drive/CamUI_ToolAxisInterpolateAngle.hxx"
#include "drive/CamUI_ToolAxisInterpolateVector.hxx"
#include "frameset/Session.hxx"
#include "machina/Geometry.hxx"

class InterpolateTest : public HostTest {
protected:
    using DataPoint = Velkor::CamBuilder::InterpolateDataPoint;

    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::SCOPR");
        m_param->SetName("VARIABLE_CONTOUR_1");
        m_param->SetTypeName("VARIABLE_CONTOUR");
        m_operation = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
        m_operation->SetParamObject(m_param);
        m_axis = host_create<Velkor::CamBuilder::ToolAxisVariable>("Velkor::CamBuilder::ToolAxisVariable");
        m_axis->SetOwningBuilder(m_operation);
        drive(30);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_axis);
        OM_delete_object(m_operation);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // The operation's drive method.
    void drive(int code) { contora::set_drive_method(m_param, code, true); }

    static DataPoint point(double x, double y, bool system, const std::vector<double>& vector = {0, 0, 1},
                           double lead = 0.0, double tilt = 0.0, int rail = 0)
    {
        DataPoint data;
        data.point[0] = x;
        data.point[1] = y;
        data.point[2] = 0.0;
        for (int k = 0; k < 3; ++k)
            data.vector[k] = vector[static_cast<std::size_t>(k)];
        data.system = system;
        data.lead = lead;
        data.tilt = tilt;
        data.rail = rail;
        data.u = x / 100.0;
        return data;
    }

    Velkor::CamBuilder::InterpolateVector* vectors() { return m_axis->GetInterpolateVectorBuilder(); }
    Velkor::CamBuilder::InterpolateAngle* angles() { return m_axis->GetInterpolateAnglePartBuilder(); }

    void hold(Velkor::CamBuilder::ToolAxisInterpolate* builder, const std::vector<DataPoint>& points)
    {
        for (const DataPoint& data : points)
            builder->AddDataPoint(data);
    }

    Velkor::CamUI::ToolAxisInterpolateVector* openVector()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisInterpolateVector", vectors());
        return static_cast<Velkor::CamUI::ToolAxisInterpolateVector*>(m_session->dialog());
    }

    // The angle dialog of axis code 11 (to the part) or 12 (to the drive).
    Velkor::CamUI::ToolAxisInterpolateAngle* openAngle(int code = 11)
    {
        m_axis->SetAxisType(code);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisInterpolateAngle", m_axis);
        return static_cast<Velkor::CamUI::ToolAxisInterpolateAngle*>(m_session->dialog());
    }

    // The rows' column `column`, live rows only, in order.
    static std::vector<std::string> column(Velkor::UICOMP_list* rows, int column)
    {
        std::vector<std::string> texts;
        for (int place = 0; place < rows->place_count(); ++place)
            if (rows->place_component(place))
                texts.push_back(rows->row_texts(place)[static_cast<std::size_t>(column)]);
        return texts;
    }

    // The place of live row `row`.
    static int place(Velkor::UICOMP_list* rows, int row)
    {
        for (int at = 0, live = 0; at < rows->place_count(); ++at)
            if (rows->place_component(at) && live++ == row)
                return at;
        return -1;
    }

    // The X of each data point of the builder, in its order.
    static std::vector<double> xs(const Velkor::CamBuilder::ToolAxisInterpolate* builder)
    {
        std::vector<double> values;
        for (const DataPoint& data : builder->data_points())
            values.push_back(data.point[0]);
        return values;
    }

    // The user gives field `field` of live row `row` the value.
    bool edit(Velkor::UICOMP_list* rows, int row, const std::string& field, const std::string& value)
    {
        std::string problem;
        const bool done = rows->user_edit(place(rows, row), field, value, problem);
        EXPECT_TRUE(done) << problem;
        return done;
    }

    static std::size_t reported(int code)
    {
        std::size_t count = 0;
        for (const standin::LogEntry& entry : standin::calls("UIFW::error"))
            count += shown_error(entry).rfind(std::to_string(code) + ",", 0) == 0 ? 1 : 0;
        return count;
    }

    static bool shown(const char* call, const std::string& text)
    {
        for (const standin::LogEntry& entry : standin::calls(call))
            if (entry.args.find(text) != std::string::npos)
                return true;
        return false;
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::ParamBuilder* m_operation = nullptr;
    Velkor::CamBuilder::ToolAxisVariable* m_axis = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};
