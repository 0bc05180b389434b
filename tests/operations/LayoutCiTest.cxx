#include "HostFixture.hxx"
#include "geometry/GroupFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/LayoutCiBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "machina/Param.hxx"
#include "machina/ViewStates.hxx"
#include "navis/DataObject.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "scribe/Journal.hxx"
#include "vellum/Layouts.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal_answers;

// The feature-geometry dialog of a milling workpiece group with its "Save
// Layout/Layer" block; the user works the block as the host delivers events.
class LayoutCiDialogTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_group = useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder");
        layoutBuilder()->SetLayoutName("SETUP");
        ItemList items{{4071, ""}};
        openGroup<FeatureGeom>(items, "Velkor::CamUI::MillGeom");
        m_block = static_cast<FeatureGeom*>(m_session->dialog())->GetParamLayout();
        ASSERT_NE(m_block, nullptr);
        ASSERT_NE(m_block->GetSaveButton(), nullptr);
    }

    CamBuilder::LayoutCiBuilder* layoutBuilder() { return m_group->GetLayoutCiBuilder(); }

    void type(const char* name)
    {
        m_block->GetLayoutString()->set_value(name);
        m_session->deliver(m_block->GetLayoutString());
    }

    void toggleLayers(bool on)
    {
        m_block->GetSaveSettingsToggle()->set_value(on);
        m_session->deliver(m_block->GetSaveSettingsToggle());
    }

    void pressSave() { m_session->deliver(m_block->GetSaveButton()); }

    const char* field() const { return m_block->GetLayoutString()->ask_value(); }

    // "Input Validation" messages, each as "call: lines".
    static std::vector<std::string> messages()
    {
        std::vector<std::string> shown;
        for (const char* call : {"mtErrorDialog", "mtQuestionDialog"})
            for (const auto& entry : standin::calls(call))
                shown.push_back(std::string(call) + ": " + entry.args);
        return shown;
    }

    static LAYOUT* layout(const char* name) { return vellum::find_layout(CONTEXT_ask_work_part(), name); }

    CamBuilder::FeatureGeomBuilder* m_group = nullptr;
    LayoutCi* m_block = nullptr;
};

std::string LayoutCiError(const std::string& lines, int count = 1)
{
    return "mtErrorDialog: \"Input Validation\", \"" + lines + "\", " + std::to_string(count) + ", 0";
}

} // namespace

// The block is made on a parameter object; without one, or on data of another
// kind, it stays empty and hands out no widget.
TEST_F(HostTest, LayoutBlockIsMadeOnlyOnAParameterObject)
{
    auto* builder = host_create<CamBuilder::LayoutCiBuilder>("Velkor::CamBuilder::LayoutCiBuilder");
    builder->SetLayoutName("SETUP");
    auto* param = host_create<PARAM>("Velkor::PARAM");

    LayoutCi* made = LayoutCiFactory::Create(param, builder);
    ASSERT_NE(made->GetLayoutString(), nullptr);
    EXPECT_STREQ(made->GetLayoutString()->ask_value(), "SETUP");
    EXPECT_EQ(made->GetSaveButton()->ask_icon(), "filesave");
    EXPECT_EQ(standin::calls("OM__log").size(), 1u);

    LayoutCi* withoutParam = LayoutCiFactory::Create(nullptr, builder);
    EXPECT_EQ(withoutParam->GetSaveButton(), nullptr);
    EXPECT_EQ(standin::calls("OM__log").size(), 1u) << "an uninitialised block is not logged for undo";

    auto* other = CstdBuilderDataObjectFactory::Create(nullptr);
    auto* onOtherData = create<LayoutCi>("Velkor::CamUI::LayoutCi");
    onOtherData->init(other);
    EXPECT_EQ(onOtherData->GetSaveButton(), nullptr);

    for (OM::Object* object :
         {static_cast<OM::Object*>(made), static_cast<OM::Object*>(withoutParam), static_cast<OM::Object*>(onOtherData),
          static_cast<OM::Object*>(other), static_cast<OM::Object*>(param), static_cast<OM::Object*>(builder)})
        OM_delete_object(object);
}

// What the host's validation and the work part's layouts make of a name:
// the message the user reads and whether the layout may be saved under it.
TEST_F(LayoutCiDialogTest, ValidateLayoutNameByResultAndExistingLayout)
{
    const std::string longName(35, 'A');
    struct Case {
        const char* label;
        std::string name;
        int forcedResult; // scripted validation answer; -1: the host's rules
        int answer;       // the answer to the replace question; 0: none queued
        bool accepted;
        std::vector<std::string> shown;
        std::string finalName;
    };
    const std::vector<Case> cases = {
        {"valid, no layout of that name", "MY_VIEW", -1, 0, true, {}, "MY_VIEW"},
        {"1 empty", "", -1, 0, false, {LayoutCiError("No layout name entered.")}, ""},
        {"2 reserved", "none", -1, 0, false, {LayoutCiError("The layout name you entered is reserved.")}, "none"},
        {"3 characters",
         "MY VIEW",
         -1,
         0,
         false,
         {LayoutCiError("The layout name you entered contains characters that are not valid. | Valid characters "
                        "are letters, digits, periods, underscores, and dashes.",
                        2)},
         "MY VIEW"},
        {"4 first character",
         "_VIEW",
         -1,
         0,
         false,
         {LayoutCiError("The layout name must begin with a letter or a number.")},
         "_VIEW"},
        {"5 too long",
         "MY_VIEW",
         5,
         0,
         false,
         {LayoutCiError("Layout name must be 30 characters or less.")},
         "MY_VIEW"},
        {"out of range", "MY_VIEW", 7, 0, false, {LayoutCiError("The layout name could not be validated.")}, "MY_VIEW"},
        {"cut to 30 characters", longName, -1, 0, true, {}, std::string(30, 'A')},
        {"system-defined layout",
         "TWO_VIEWS",
         -1,
         0,
         false,
         {LayoutCiError("The layout named TWO_VIEWS is a system defined layout. | Cannot replace a system defined "
                        "layout.",
                        2)},
         "TWO_VIEWS"},
        {"user layout, replaced",
         "MINE",
         -1,
         1,
         true,
         {"mtQuestionDialog: \"Input Validation\", \"The layout name MINE is already used. | Replace this layout "
          "with the current layout?\", 2, 0"},
         "MINE"},
        {"user layout, kept",
         "MINE",
         -1,
         2,
         false,
         {"mtQuestionDialog: \"Input Validation\", \"The layout name MINE is already used. | Replace this layout "
          "with the current layout?\", 2, 0"},
         "MINE"},
    };
    vellum::add_user_layout(CONTEXT_ask_work_part(), "MINE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.forcedResult >= 0)
            standin::script_answer("name validate", c.forcedResult);
        if (c.answer != 0)
            standin::script_answer("modal", c.answer);
        const std::size_t before = standin::log().size();
        std::string name = c.name;
        EXPECT_EQ(m_block->ValidateLayoutName(name), c.accepted);
        EXPECT_EQ(name, c.finalName);
        std::vector<std::string> shown;
        const auto& log = standin::log();
        for (std::size_t i = before; i < log.size(); ++i)
            if (log[i].call == "mtErrorDialog" || log[i].call == "mtQuestionDialog")
                shown.push_back(log[i].call + ": " + log[i].args);
        EXPECT_EQ(shown, c.shown);
        // The host validated the cut name, with the first-character rule.
        const standin::LogEntry validated = standin::calls("CAM_name_validate").back();
        EXPECT_EQ(validated.args,
                  std::to_string(LAYOUT_baseClassId) + ", \"" + c.name.substr(0, machina::LayoutNameLimit) + "\", 1");
    }
    // Validating saves nothing and stores nothing.
    EXPECT_EQ(standin::count("PARAM_save_view_state"), 0u);
    EXPECT_TRUE(journal_answers("CAM.LayoutCiBuilder", 4).empty());
}

// Pressing the button saves the view of the group under the field's name with
// the toggle's flag, then stores the name in the builder.
TEST_F(LayoutCiDialogTest, SaveButtonSavesTheLayoutAndStoresTheName)
{
    type("MY_VIEW");
    toggleLayers(true);
    const std::string builder = journal_log::tag(layoutBuilder());
    ASSERT_EQ(journal_answers("CAM.LayoutCiBuilder", 2), std::vector<std::string>{builder + ", true -> 0"});
    pressSave();

    const LAYOUT* saved = layout("MY_VIEW");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->savedFrom(), OM_ask_object_tag(m_param));
    EXPECT_TRUE(saved->layersSaved());
    EXPECT_EQ(standin::calls("PARAM_save_view_state").back().result, "1");
    const std::vector<std::string> stored = {builder + ", \"MY_VIEW\" -> 0", builder + ", \"MY_VIEW\" -> 0"};
    EXPECT_EQ(journal_answers("CAM.LayoutCiBuilder", 4), stored) << "typed, then saved";
    EXPECT_STREQ(layoutBuilder()->GetLayoutName(), "MY_VIEW");
    EXPECT_TRUE(messages().empty());
}

// Refused names, a declined replacement and a view the host cannot save
// leave the layouts and the builder as they were.
TEST_F(LayoutCiDialogTest, NothingIsSavedOrStoredWhenTheSaveIsRefusedOrFails)
{
    vellum::add_user_layout(CONTEXT_ask_work_part(), "MINE");
    struct Case {
        const char* label;
        const char* name;
        const char* answerName; // a scripted host answer, with `answer`
        int answer;
        std::size_t saveCalls;
    };
    for (const Case& c :
         {Case{"invalid name", "_VIEW", nullptr, 0, 0}, Case{"system-defined layout", "ONE_VIEW", nullptr, 0, 0},
          Case{"replacement declined", "MINE", "modal", 2, 0}, Case{"view not saved", "OTHER", "view state", 0, 1}}) {
        SCOPED_TRACE(c.label);
        m_block->GetLayoutString()->set_value(c.name); // shown, not typed: the builder keeps "SETUP"
        if (c.answerName)
            standin::script_answer(c.answerName, c.answer);
        const std::size_t saves = standin::count("PARAM_save_view_state");
        pressSave();
        EXPECT_EQ(standin::count("PARAM_save_view_state"), saves + c.saveCalls);
        EXPECT_TRUE(journal_answers("CAM.LayoutCiBuilder", 4).empty());
        EXPECT_STREQ(layoutBuilder()->GetLayoutName(), "SETUP");
        EXPECT_STREQ(field(), c.name);
    }
    EXPECT_EQ(layout("MINE")->saves(), 0);
    EXPECT_EQ(layout("ONE_VIEW")->saves(), 0);
    EXPECT_EQ(layout("OTHER"), nullptr);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// A user layout is replaced once the user agrees; a name cut to 30
// characters is what the field shows, the layout is saved under and the
// builder holds once saved.
TEST_F(LayoutCiDialogTest, ReplacedAndCutNamesAreSavedAndStored)
{
    vellum::add_user_layout(CONTEXT_ask_work_part(), "MINE");
    type("MINE");
    standin::script_answer("modal", 1);
    pressSave();
    EXPECT_EQ(layout("MINE")->saves(), 1);
    EXPECT_FALSE(layout("MINE")->layersSaved());

    const std::string cut(30, 'B');
    type((cut + "CDEFG").c_str());
    pressSave();
    EXPECT_STREQ(field(), cut.c_str());
    ASSERT_NE(layout(cut.c_str()), nullptr);
    EXPECT_EQ(layout(cut.c_str())->saves(), 1);
    EXPECT_STREQ(layoutBuilder()->GetLayoutName(), cut.c_str());

    // A cut name that is then refused is shown cut, and neither stored nor saved:
    // the builder keeps the name typed before the press.
    const std::string refused = "_" + cut;
    type(refused.c_str());
    const std::size_t stored = journal_answers("CAM.LayoutCiBuilder", 4).size();
    pressSave();
    EXPECT_STREQ(field(), refused.substr(0, 30).c_str());
    EXPECT_EQ(journal_answers("CAM.LayoutCiBuilder", 4).size(), stored);
    EXPECT_EQ(layoutBuilder()->GetLayoutName(), refused);
    EXPECT_EQ(layout(field()), nullptr);
}

// Typing a name stores it without saving a layout.
TEST_F(LayoutCiDialogTest, ATypedNameIsStoredWithoutSaving)
{
    type("TYPED");
    EXPECT_EQ(journal_answers("CAM.LayoutCiBuilder", 4),
              std::vector<std::string>{journal_log::tag(layoutBuilder()) + ", \"TYPED\" -> 0"});
    EXPECT_STREQ(layoutBuilder()->GetLayoutName(), "TYPED");
    EXPECT_EQ(standin::count("PARAM_save_view_state"), 0u);
    EXPECT_EQ(standin::count("CAM_name_validate"), 0u);
    EXPECT_EQ(layout("TYPED"), nullptr);
}

// A name or flag the builder refuses is reported once and the widget shows
// what the builder still holds, whichever widget wrote it.
TEST_F(LayoutCiDialogTest, RefusedWritesAreReportedAndShowTheBuildersValue)
{
    enum class Path { Field, Toggle, Button };
    struct Case {
        const char* label;
        Path path;
        int operation;
    };
    for (const Case& c : {Case{"typed name", Path::Field, 4}, Case{"layer toggle", Path::Toggle, 2},
                          Case{"saved name", Path::Button, 4}}) {
        SCOPED_TRACE(c.label);
        const std::size_t reportedBefore = standin::count("UIFW::error");
        scribe::refuse("CAM.LayoutCiBuilder", c.operation, 3520031, 1);
        switch (c.path) {
        case Path::Field:
            type("OTHER");
            break;
        case Path::Toggle:
            toggleLayers(true);
            break;
        case Path::Button:
            m_block->GetLayoutString()->set_value("SAVED");
            pressSave();
            // The host saved the view before the builder refused the name.
            ASSERT_NE(layout("SAVED"), nullptr);
            break;
        }
        EXPECT_STREQ(layoutBuilder()->GetLayoutName(), "SETUP");
        EXPECT_STREQ(field(), "SETUP");
        EXPECT_FALSE(layoutBuilder()->GetSaveLayerSettings());
        EXPECT_FALSE(m_block->GetSaveSettingsToggle()->ask_value());
        const auto reported = standin::calls("UIFW::error");
        ASSERT_EQ(reported.size(), reportedBefore + 1);
        EXPECT_EQ(shown_error(reported.back()), "3520031, \"\", 0");
    }
}

// A name or flag the host raises on is not left in the widget either; the
// host reports what it raised.
TEST_F(LayoutCiDialogTest, RaisedWritesShowTheBuildersValue)
{
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle ? "layer toggle" : "typed name");
        scribe::refuse("CAM.LayoutCiBuilder", toggle ? 2 : 4, 3520031, 1, scribe::Refusal::Raise);
        const std::size_t reportedBefore = standin::count("UIFW::error");
        if (toggle)
            EXPECT_ANY_THROW(toggleLayers(true));
        else
            EXPECT_ANY_THROW(type("OTHER"));
        EXPECT_STREQ(layoutBuilder()->GetLayoutName(), "SETUP");
        EXPECT_STREQ(field(), "SETUP");
        EXPECT_FALSE(layoutBuilder()->GetSaveLayerSettings());
        EXPECT_FALSE(m_block->GetSaveSettingsToggle()->ask_value());
        EXPECT_EQ(standin::count("UIFW::error"), reportedBefore);
    }
}

} // namespace Velkor::CamUI
