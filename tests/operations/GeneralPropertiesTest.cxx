/*
 * Opens the General properties page and the Template Setting block in frameset sessions, without a
 * real user, and checks what they leave in builders, objects and the journal. A test prepares host
 * objects, opens a session by class name, sets a widget's value and delivers that widget to the
 * session, then applies or confirms. Results are read from recorded calls, so loops compare with
 * an earlier count or reset the records between passes. Sessions are closed before the objects
 * they were opened on are deleted.
 */
#include <memory>
#include <string>
#include <vector>

#include "../HostFixture.hxx"
#include "../JournalLog.hxx"
#include "artisan/PropertiesBuilders.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "navis/Navigation.hxx"
#include "operations/CamUI_GeneralProperties.hxx"
#include "operations/CamUI_TemplateSetting.hxx"
#include "scribe/Journal.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// A session finds its dialog by this text. The static_cast in openGeneral relies on it naming the
// class cast to, as no check is made at run time; openTemplate depends on the next constant in the
// same way.
constexpr const char* GeneralPropertiesClass = "Velkor::CamUI::GeneralProperties";
constexpr const char* TemplateSettingClass = "Velkor::CamUI::TemplateSetting";

class GeneralPropertiesTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        navis::set_navigator_shown(true);
        m_data = host_create<PropertiesDialogData>("Velkor::PropertiesDialogData");
    }

    // Reverses SetUp: the session goes before the data it was opened on, and the base teardown
    // runs last, after the objects are deleted.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        for (PARAM* param : m_params)
            OM_delete_object(param);
        HostTest::TearDown();
    }

    // The fixture owns the result and deletes it in TearDown, so a test must not delete it itself.
    PARAM* object(const char* name)
    {
        auto* param = host_create<PARAM>("Velkor::PARAM");
        param->SetName(name);
        m_params.push_back(param);
        return param;
    }

    // The tag is stored in m_data before the session is built from it. If opening raises, the
    // assignment does not happen and m_session keeps its former value, so a test can catch the
    // error and open again.
    GeneralProperties* openGeneral(PARAM* param)
    {
        m_data->SetObjects({OM_ask_object_tag(param)});
        m_session = std::make_unique<frameset::Session>(GeneralPropertiesClass, m_data);
        return static_cast<GeneralProperties*>(m_session->dialog());
    }

    // The user types `name` into the page's name field.
    void typeName(GeneralProperties* page, const char* name)
    {
        page->GetNameField()->set_value(name);
        m_session->deliver(page->GetNameField());
    }

    PropertiesDialogData* m_data = nullptr;
    std::vector<PARAM*> m_params;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(GeneralPropertiesTest, DisplayableForExactlyOneCsoObject)
{
    // Both objects are of the accepted class, so the two-object case can fail on the count alone.
    // The data object serves as a live object of a different class.
    PARAM* first = object("PLANAR_MILL");
    PARAM* second = object("FACE_MILL");
    const OM::tag_t notCso = OM_ask_object_tag(m_data);
    const OM::tag_t two[] = {OM_ask_object_tag(first), OM_ask_object_tag(second)};
    struct Case {
        const char* what;
        int count;
        const OM::tag_t* tags;
        bool displayable;
    };
    // The first case passes a filled array with count 0, so the answer has to come from the count
    // and not from the tags behind it.
    const Case cases[] = {
        {"no object", 0, two, false},
        {"one CSO object", 1, two, true},
        {"one object of another class", 1, &notCso, false},
        {"two CSO objects", 2, two, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GeneralProperties::IsDialogDisplayable(c.count, c.tags), c.displayable);
    }
}

TEST_F(GeneralPropertiesTest, ADeletedObjectRaises)
{
    // Made directly instead of with object(), because TearDown would otherwise delete it a second
    // time.
    auto* gone = host_create<PARAM>("Velkor::PARAM");
    const OM::tag_t tag = OM_ask_object_tag(gone);
    OM_delete_object(gone);
    try {
        GeneralProperties::IsDialogDisplayable(1, &tag);
        FAIL() << "a deleted tag was taken";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), OM_err_deleted_tag);
    }
}

TEST_F(GeneralPropertiesTest, PageShowsAndStoresTheObjectName)
{
    PARAM* param = object("PLANAR_MILL");
    GeneralProperties* page = openGeneral(param);
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->ask_title(), "General");
    EXPECT_STREQ(page->ask_help_context(), "properties_general_cam");
    // Opening the page creates its builder exactly once. RefusedBuilderAndRefusedCommitRaise
    // refuses this same call to make the opening fail.
    ASSERT_EQ(journal("PropertiesManager 4").size(), 1u);
    EXPECT_EQ(page->GetCamObject(), OM_ask_object_tag(param));
    EXPECT_STREQ(page->GetNameField()->ask_value(), "PLANAR_MILL");
    EXPECT_EQ(page->GetObjectName(), "PLANAR_MILL");
    EXPECT_TRUE(page->GetNameField()->is_sensitive());
    const std::vector<UICOMP*> members = page->GetGeneralGroup()->ask_members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], page->GetNameField());
    EXPECT_EQ(members[2], page->GetInformation());
    EXPECT_EQ(page->GetInformation()->ask_icon(), "information");

    // "Information" hands the builder's tag over.
    page->GetInformation()->run_press_callback();
    // The whole list is compared, so a second call fails the test just as a wrong tag does.
    EXPECT_EQ(
        journal("Cam.CamGeneralPropertiesBuilder 4"),
        std::vector<std::string>{"Cam.CamGeneralPropertiesBuilder 4 (" + journal_log::tag(page->GetBuilder()) + ")"});
}

TEST_F(GeneralPropertiesTest, AFixedNameCannotBeEdited)
{
    PARAM* param = object("NONE");
    // Set before the page opens, so the field is expected to be insensitive from the start.
    artisan::set_name_fixed(OM_ask_object_tag(param), true);
    GeneralProperties* page = openGeneral(param);
    EXPECT_FALSE(page->GetNameField()->is_sensitive());
}

TEST_F(GeneralPropertiesTest, AnInvalidNameIsRefusedWithAMessageThenAValidOneRenamesOnApply)
{
    PARAM* param = object("PLANAR_MILL");
    GeneralProperties* page = openGeneral(param);
    auto* builder = static_cast<JAX_BASE_BUILDER*>(page->GetBuilder());

    // Three ways to be invalid: empty, a leading underscore and a blank inside. ROUGH_1 further
    // down shows that an underscore elsewhere is accepted.
    for (const char* invalid : {"", "_ROUGH", "ROUGH CUT"}) {
        SCOPED_TRACE(invalid);
        const std::size_t shown = standin::count("mtErrorDialog");
        typeName(page, invalid);
        // An assertion that stops the test, since back() on the next line needs at least one
        // recorded call. The count is relative because earlier passes have already shown their own
        // messages.
        ASSERT_EQ(standin::count("mtErrorDialog"), shown + 1);
        EXPECT_NE(standin::calls("mtErrorDialog").back().args.find("\"Name\""), std::string::npos);
        EXPECT_STREQ(page->GetNameField()->ask_value(), "PLANAR_MILL");
        EXPECT_EQ(std::get<std::string>(builder->GetProperty("name")), "PLANAR_MILL");
    }
    // Only refused names have been typed so far, so apply succeeds with nothing to do: the object
    // keeps its name and no node is refreshed.
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_STREQ(param->AskName(), "PLANAR_MILL");
    EXPECT_TRUE(artisan::refreshed_nodes().empty());

    const std::size_t shown = standin::count("mtErrorDialog");
    typeName(page, "ROUGH_1");
    EXPECT_EQ(standin::count("mtErrorDialog"), shown);
    EXPECT_EQ(std::get<std::string>(builder->GetProperty("name")), "ROUGH_1");
    EXPECT_TRUE(m_session->ok());
    EXPECT_STREQ(param->AskName(), "ROUGH_1");
    // The braces build a list holding this one tag, not a list of that length. Equality therefore
    // means one refresh, of the renamed object.
    EXPECT_EQ(artisan::refreshed_nodes(), std::vector<OM::tag_t>{OM_ask_object_tag(param)});
}

TEST_F(GeneralPropertiesTest, AfterApplyARefusedNameReturnsToTheAppliedName)
{
    PARAM* param = object("PLANAR_MILL");
    GeneralProperties* page = openGeneral(param);
    typeName(page, "ROUGH_1");
    EXPECT_EQ(m_session->apply(), 0);
    // The refused text falls back to ROUGH_1, the name last applied, not to PLANAR_MILL from the
    // opening. The second apply then has no change to store, which is why the refresh count stays
    // at 1.
    typeName(page, "BAD NAME");
    EXPECT_STREQ(page->GetNameField()->ask_value(), "ROUGH_1");
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_STREQ(param->AskName(), "ROUGH_1");
    EXPECT_EQ(artisan::refreshed_nodes().size(), 1u);
}

TEST_F(GeneralPropertiesTest, RefusedBuilderAndRefusedCommitRaise)
{
    PARAM* param = object("PLANAR_MILL");
    // The refusal is used up by the first opening, so the same call succeeds when the page is
    // opened again below.
    scribe::refuse("PropertiesManager", 4, 3775021, 1);
    try {
        openGeneral(param);
        FAIL() << "the page opened without a builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775021);
        EXPECT_STREQ(error.what(), "Create GeneralPropertiesBuilder failed");
    }

    GeneralProperties* page = openGeneral(param);
    typeName(page, "ROUGH_1");
    scribe::refuse("Builder", 1, 3775022, 1);
    try {
        m_session->apply();
        FAIL() << "a refused commit was taken";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775022);
        EXPECT_STREQ(error.what(), "Commit failed");
    }
    // The new name was already in the builder when the commit was refused. It must not reach the
    // object, and no node may be refreshed.
    EXPECT_STREQ(param->AskName(), "PLANAR_MILL");
    EXPECT_TRUE(artisan::refreshed_nodes().empty());
}

class TemplateSettingTest : public GeneralPropertiesTest {
protected:
    // The template session and its builder go first, because the base teardown deletes the objects
    // whose tags the builder holds.
    void TearDown() override
    {
        closeTemplate();
        GeneralPropertiesTest::TearDown();
    }

    // Can be called repeatedly: clearing m_builder keeps TearDown from deleting it again after a
    // test has closed the block itself. It also copes with a test that made no builder.
    void closeTemplate()
    {
        m_template.reset();
        if (m_builder)
            OM_delete_object(m_builder);
        m_builder = nullptr;
    }

    // Makes the given number of objects, named OPERATION_0 upwards, and hands their tags to the
    // builder before the session opens. Call closeTemplate before opening again, as m_builder is
    // overwritten here and the earlier builder would be left undeleted.
    TemplateSetting* openTemplate(int objects)
    {
        m_builder = host_create<CamBuilder::TemplateSettingBuilder>("Velkor::CamBuilder::TemplateSettingBuilder");
        std::vector<OM::tag_t> tags;
        for (int i = 0; i < objects; ++i)
            tags.push_back(OM_ask_object_tag(object(("OPERATION_" + std::to_string(i)).c_str())));
        m_builder->SetObjects(tags);
        m_tags = tags;
        m_template = std::make_unique<frameset::Session>(TemplateSettingClass, m_builder);
        return static_cast<TemplateSetting*>(m_template->dialog());
    }

    // Writes the tags as the recorded template calls show them, in the order given to the builder:
    // tags 7, 8 and 9 become "[7 8 9]", and no tags become "[]".
    std::string tagsText() const
    {
        std::string text = "[";
        for (std::size_t i = 0; i < m_tags.size(); ++i)
            text += (i ? " " : "") + std::to_string(m_tags[i]);
        return text + "]";
    }

    CamBuilder::TemplateSettingBuilder* m_builder = nullptr;
    std::vector<OM::tag_t> m_tags;
    std::unique_ptr<frameset::Session> m_template;
};

TEST_F(TemplateSettingTest, TogglesWriteTheBuilderAndOneCallAppliesToEveryObject)
{
    struct Case {
        bool inspection;
        const char* call;
    };
    // The application kind selects the setup call, so it is set before the block opens and both
    // kinds run through the same steps.
    for (const Case c : {Case{false, "CAM.CAMSetup 29"}, Case{true, "CAM.InspectionSetup 8"}}) {
        SCOPED_TRACE(c.call);
        simulo::set_inspection_application(c.inspection);
        TemplateSetting* block = openTemplate(3);
        EXPECT_STREQ(block->ask_title(), "Template Setting");
        EXPECT_FALSE(block->GetTemplateStatus()->ask_value());
        block->GetTemplateStatus()->set_value(true);
        m_template->deliver(block->GetTemplateStatus());
        block->GetPropagateTemplate()->set_value(true);
        m_template->deliver(block->GetPropagateTemplate());
        EXPECT_TRUE(m_builder->GetTemplateStatus());
        EXPECT_TRUE(m_builder->GetPropagateTemplate());

        EXPECT_TRUE(m_template->ok());
        // One entry carrying all three tags proves a single call for the whole selection; a call
        // per object would give three entries.
        EXPECT_EQ(artisan::template_calls(),
                  std::vector<std::string>{std::string(c.call) + ": " + tagsText() + " true true"});
        EXPECT_EQ(journal("CAM.CAMSetup 29").size(), c.inspection ? 0u : 1u);
        EXPECT_EQ(journal("CAM.InspectionSetup 8").size(), c.inspection ? 1u : 0u);
        closeTemplate();
        // Clears the records for the next pass. Otherwise the inspection pass would still find the
        // CAMSetup call of the first one, where it expects none.
        standin::reset();
    }
}

TEST_F(TemplateSettingTest, ARefusedSetupCallIsShownAndKeepsTheDialogOpen)
{
    TemplateSetting* block = openTemplate(2);
    block->GetTemplateStatus()->set_value(true);
    m_template->deliver(block->GetTemplateStatus());
    // This refusal comes back as an error code: apply returns non-zero and reports one error. The
    // Raise variant below leaves apply as an exception instead.
    scribe::refuse("CAM.CAMSetup", 29, 3775023, 1);
    const std::size_t reported = standin::calls("UIFW::error").size();
    EXPECT_NE(m_template->apply(), 0);
    EXPECT_EQ(standin::calls("UIFW::error").size(), reported + 1);
    EXPECT_TRUE(artisan::template_calls().empty());
    // The pool goes also when the host raises.
    scribe::refuse("CAM.CAMSetup", 29, 3775024, 1, scribe::Refusal::Raise);
    EXPECT_THROW(m_template->apply(), Error::Exception);
    // Both refusals are spent by now, so the same session can still finish, and exactly one
    // template call is recorded over the three attempts.
    EXPECT_TRUE(m_template->ok());
    EXPECT_EQ(artisan::template_calls().size(), 1u);
}

TEST_F(TemplateSettingTest, WithoutABuilderTheBlockIsEmptyAndAppliesNothing)
{
    // The session is opened on the properties data instead of a template builder. The block then
    // has no toggles, and apply reports success without any setup call.
    m_template = std::make_unique<frameset::Session>(TemplateSettingClass, m_data);
    auto* block = static_cast<TemplateSetting*>(m_template->dialog());
    EXPECT_EQ(block->GetTemplateStatus(), nullptr);
    EXPECT_EQ(m_template->apply(), 0);
    EXPECT_TRUE(journal("CAM.CAMSetup 29").empty());
    EXPECT_TRUE(journal("CAM.InspectionSetup 8").empty());
}

} // namespace

} // namespace Velkor::CamUI
