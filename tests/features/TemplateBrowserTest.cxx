// The template browse button and the template part validation behind it.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "features/CamUI_TemplateFileBrowser.hxx"
#include "features/CamUI_TemplatePart.hxx"
#include "featscan/Templates.hxx"
#include "kernos/Memory.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// Checks template part validation directly and then through the browse dialog that uses it. The
// helpers build part descriptions that a test either offers to the template manager, to be loaded
// on demand, or enters as already loaded. Validation splits a path into directory and name, asks
// the manager to load the part if needed, and turns the answer into a yes or no, a name and
// perhaps an error message. The dialog tests choose files in one of two inner browsers and watch
// whether validation ran and whether the value changed.
featscan::TemplateObject objectOf(const char* name, const char* className = "Velkor::FBM_geom")
{
    featscan::TemplateObject object;
    object.name = name;
    object.className = className;
    return object;
}

// Without an object list the part holds one POCKET of the default class, which is enough to count
// as a usable template.
featscan::TemplatePart templatePartOf(const std::string& name, int code,
                                      std::vector<featscan::TemplateObject> objects = {objectOf("POCKET")})
{
    featscan::TemplatePart part;
    // The directory is fixed, so a test must ask for /templates/NAME.prt or overwrite this field
    // before offering the part.
    part.directory = "/templates";
    part.name = name;
    // The code the manager answers when this part is loaded.
    part.loadCode = code;
    part.objects = std::move(objects);
    return part;
}

// The lines of the last "Template part error" message, "" when none was shown.
std::string lastTemplateError()
{
    // Searches from the newest entry back, so an earlier message cannot hide the last one. The
    // whole argument text is returned, which lets a case also match what follows the message.
    std::vector<standin::LogEntry> shown = standin::calls("mtErrorDialog");
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
        if (entry->args.find("\"Template part error\"") != std::string::npos)
            return entry->args;
    return "";
}

} // namespace

class TemplatePartTest : public HostTest {};

// One manager answer with the objects found in the part, and the outcome expected from the pair.
// The objects matter because the same code can end either way.
struct TemplateCodeCase {
    int code;
    std::vector<featscan::TemplateObject> objects;
    bool valid;
    const char* message; // part of the message shown, "" for none
};

class TemplatePartCodeTest : public HostTest, public ::testing::WithParamInterface<TemplateCodeCase> {};

TEST_P(TemplatePartCodeTest, AnswersAndShowsWhatTheTemplateManagerCodeCallsFor)
{
    const TemplateCodeCase& c = GetParam();
    featscan::offer_template_part(templatePartOf("HOLES", c.code, c.objects));
    // A marker value: the name may be overwritten only when the part is valid, so a refusal must
    // leave "before" in place.
    std::string name = "before";
    EXPECT_EQ(ValidateTemplatePart("/templates/HOLES.prt", name, 1), c.valid);
    EXPECT_EQ(name, c.valid ? "HOLES" : "before");
    // An empty expected text means that no template error may appear at all, not that its text is
    // unchecked.
    if (*c.message)
        EXPECT_NE(lastTemplateError().find(c.message), std::string::npos) << lastTemplateError();
    else
        EXPECT_EQ(lastTemplateError(), "");
    // One load is expected even for a refused part; validation does not try again.
    ASSERT_EQ(standin::calls("Cam::TemplateManager::Load").size(), 1u);
    // The path /templates/HOLES.prt arrives split into the directory and the leaf without its
    // extension, and the caller's third argument is passed on.
    EXPECT_EQ(standin::calls("Cam::TemplateManager::Load")[0].args, "\"/templates\", \"HOLES\", 1");
}

// Code 1981004 stands here twice: with a POCKET it is valid, with objects of two other classes the
// part is refused for having no process templates. The last code has no text of its own and falls
// to the general message with the full path. Where an expected text runs past the closing quote,
// it also pins the two numbers that follow the message.
INSTANTIATE_TEST_SUITE_P(
    Codes, TemplatePartCodeTest,
    ::testing::Values(
        TemplateCodeCase{1981000, {objectOf("POCKET")}, true, ""},
        TemplateCodeCase{1981002, {objectOf("POCKET")}, false, "A template with the same name already exists."},
        TemplateCodeCase{1981004, {objectOf("POCKET")}, true, ""},
        TemplateCodeCase{1981004,
                         {objectOf("FP", "Velkor::FeatureProcessGeometry"), objectOf("OTHER", "Velkor::PARAM")},
                         false,
                         "Template file does not contain any feature process templates."},
        TemplateCodeCase{1981005, {objectOf("POCKET")}, false,
                         "Part has no manufacturing environment - | cannot serve as a template.\", 2, 1"},
        TemplateCodeCase{1981014, {objectOf("POCKET")}, false, "Template units incompatible with current part.\", 1, 1"},
        TemplateCodeCase{1981099, {objectOf("POCKET")}, false,
                         "Error while retrieving template part /templates/HOLES.prt\", 1, 0"}));

TEST_F(TemplatePartTest, APartAlreadyLoadedIsValidWithoutLoadingItAgain)
{
    featscan::load_template_part(templatePartOf("HOLES", 1981004));
    std::string name;
    // The directory differs from the part's own /templates, so the loaded part is recognised by
    // its name alone.
    EXPECT_TRUE(ValidateTemplatePart("/elsewhere/HOLES.prt", name, 0));
    EXPECT_EQ(name, "HOLES");
    EXPECT_EQ(standin::count("Cam::TemplateManager::Load"), 0u);
}

TEST_F(TemplatePartTest, ABareNameIsLookedUpInTheDirectoryOfTheWorkPartsUnits)
{
    // Both directories are set to different values, so choosing the wrong one would show up in the
    // logged load.
    setenv("VQII_CAM_TEMPLATE_PART_METRIC_DIR", "/metric", 1);
    setenv("VQII_CAM_TEMPLATE_PART_ENGLISH_DIR", "/english", 1);
    auto english = templatePartOf("HOLES", 1981000);
    english.directory = "/english";
    featscan::offer_template_part(english);
    // Inch units select the English directory: HOLES.prt is then loaded as HOLES from /english.
    vellum::set_work_part_units(vellum::Inch);
    std::string name;
    EXPECT_TRUE(ValidateTemplatePart("HOLES.prt", name, 1));
    EXPECT_EQ(standin::calls("Cam::TemplateManager::Load").at(0).args, "\"/english\", \"HOLES\", 1");
    // The environment belongs to the whole process, so both variables are removed again for the
    // tests that run later.
    unsetenv("VQII_CAM_TEMPLATE_PART_METRIC_DIR");
    unsetenv("VQII_CAM_TEMPLATE_PART_ENGLISH_DIR");
}

TEST_F(TemplatePartTest, APartOfTheOtherUnitSystemIsRefused)
{
    auto inch = templatePartOf("HOLES", 1981004);
    // With the same load code and objects a part is accepted in the cases above, so only the units
    // can cause this refusal.
    inch.units = vellum::Inch;
    featscan::offer_template_part(inch);
    std::string name;
    EXPECT_FALSE(ValidateTemplatePart("/templates/HOLES.prt", name, 1));
    EXPECT_NE(lastTemplateError().find("Template units incompatible with current part."), std::string::npos);
}

// A leaf that is all extension gives no template name: the part is refused
// with a message rather than answered valid under an empty name.
TEST_F(TemplatePartTest, AFileWithoutATemplateNameIsInvalidWithAMessage)
{
    std::string name = "before";
    EXPECT_FALSE(ValidateTemplatePart("/templates/.prt", name, 1));
    EXPECT_EQ(name, "before");
    EXPECT_NE(lastTemplateError().find("Error while retrieving template part /templates/.prt"), std::string::npos);
    // The refusal comes before the manager is asked, as there is no name to load.
    EXPECT_EQ(standin::count("Cam::TemplateManager::Load"), 0u);
}

TEST_F(TemplatePartTest, AFileNameThatCannotBeSplitFailsWithoutAMessage)
{
    std::string name;
    // A path ending in a slash has no leaf at all. Unlike the bare extension above, this fails
    // silently.
    EXPECT_FALSE(ValidateTemplatePart("/templates/", name, 1));
    EXPECT_EQ(lastTemplateError(), "");
}

// Keeps the browser in a session of its own beside what the base fixture sets up. openBrowser()
// must run first, and the pointer it returns lives as long as that session.
class TemplateFileBrowserTest : public DialogTest {
protected:
    TemplateFileBrowser* openBrowser()
    {
        m_browserSession = std::make_unique<frameset::Session>("Velkor::CamUI::TemplateFileBrowser", m_data);
        return static_cast<TemplateFileBrowser*>(m_browserSession->dialog());
    }

    void TearDown() override
    {
        // The browser was opened on the base fixture's data object, so it has to close before the
        // base fixture cleans up.
        m_browserSession.reset();
        DialogTest::TearDown();
    }

    std::unique_ptr<frameset::Session> m_browserSession;
};

TEST_F(TemplateFileBrowserTest, ShowsTheNativeBrowserOnAPlainInstallation)
{
    TemplateFileBrowser* browser = openBrowser();
    // Both inner browsers exist whatever the installation; the choice between them is made by
    // visibility.
    ASSERT_TRUE(browser && browser->NativeBrowser() && browser->DataManagerBrowser());
    EXPECT_TRUE(browser->NativeBrowser()->is_visible());
    EXPECT_FALSE(browser->DataManagerBrowser()->is_visible());
    EXPECT_EQ(browser->NativeBrowser()->ask_browser_title(), "Select Template");
    // Presentation 1 reduces the browser to its button: the two inner widgets checked are hidden
    // and the width is 0.
    browser->SetPresentation(1);
    EXPECT_EQ(browser->NativeBrowser()->ask_presentation(), 1);
    EXPECT_TRUE(browser->NativeBrowser()->inner_widget_hidden(0) && browser->NativeBrowser()->inner_widget_hidden(1));
    EXPECT_EQ(browser->NativeBrowser()->ask_browser_width(), 0);
}

TEST_F(TemplateFileBrowserTest, WithTheDataManagerActiveNativeOnlyOperationsDoNothing)
{
    // Must come before the dialog opens, since the checks that follow expect the right browser to
    // be visible from the start.
    toolbelt::set_vqmanager_active(true);
    TemplateFileBrowser* browser = openBrowser();
    ASSERT_TRUE(browser);
    EXPECT_FALSE(browser->NativeBrowser()->is_visible());
    EXPECT_TRUE(browser->DataManagerBrowser()->is_visible());
    EXPECT_EQ(browser->DataManagerBrowser()->ask_browser_title(), "Select Template");
    browser->SetFilter(3);
    browser->SetMode(1);
    browser->SetInitialDir("/templates");
    browser->DisableBrowseButton(true);
    browser->set_title("Template");
    // The counts are unsigned and cannot cancel out, so a sum of 0 proves that none of the four
    // calls reached the native browser.
    EXPECT_EQ(standin::count("NativeFileBrowser::SetFilter") + standin::count("NativeFileBrowser::SetMode") +
                  standin::count("NativeFileBrowser::SetInitialDir") +
                  standin::count("NativeFileBrowser::DisableBrowseButton"),
              0u);
    // Value and presentation are not native-only: they still reach the data-management browser.
    browser->SetValue("HOLES");
    EXPECT_EQ(browser->GetValue(), "HOLES");
    browser->SetPresentation(1);
    EXPECT_TRUE(browser->DataManagerBrowser()->inner_widget_hidden(0));
    // The data-management browser takes a file without validating it.
    EXPECT_TRUE(featscan::user_chooses_file(browser->DataManagerBrowser(), "/templates/HOLES.prt"));
    EXPECT_EQ(standin::count("Cam::TemplateManager::IsLoaded"), 0u);
}

TEST_F(TemplateFileBrowserTest, AValidTemplateIsLoadedAndBecomesTheValue)
{
    featscan::offer_template_part(templatePartOf("HOLES", 1981004));
    TemplateFileBrowser* browser = openBrowser();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(featscan::user_chooses_file(browser->NativeBrowser(), "/templates/HOLES.prt"));
    EXPECT_EQ(browser->GetValue(), "HOLES");
    // Choosing the file also loads the part, so a later validation of HOLES would find it in
    // place.
    EXPECT_EQ(featscan::loaded_part_names(), std::vector<std::string>{"HOLES"});
}

TEST_F(TemplateFileBrowserTest, AnInvalidTemplateIsRejectedAndTheValueStays)
{
    featscan::offer_template_part(templatePartOf("PLAIN", 1981005));
    TemplateFileBrowser* browser = openBrowser();
    ASSERT_TRUE(browser);
    // Gives the dialog a value to lose, so the check after the refusal can tell "kept" from "was
    // empty anyway".
    browser->SetValue("HOLES");
    EXPECT_FALSE(featscan::user_chooses_file(browser->NativeBrowser(), "/templates/PLAIN.prt"));
    EXPECT_EQ(browser->GetValue(), "HOLES");
    EXPECT_NE(lastTemplateError().find("Part has no manufacturing environment -"), std::string::npos);
}

TEST_F(TemplateFileBrowserTest, TheHostsOwnRefusalIsNotValidated)
{
    TemplateFileBrowser* browser = openBrowser();
    ASSERT_TRUE(browser);
    // Scripts the host's own check to answer 4. The browser then returns 0 without asking whether
    // the template is loaded, so our validation runs only after the host has accepted the file.
    standin::script_answer("NativeFileBrowser::IsSelectionValid", 4);
    EXPECT_EQ(browser->NativeBrowser()->IsSelectionValid("/templates/HOLES.prt", 0), 0);
    EXPECT_EQ(standin::count("Cam::TemplateManager::IsLoaded"), 0u);
}

} // namespace Velkor::CamUI
