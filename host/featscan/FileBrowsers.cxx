#include "featscan/FileBrowsers.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::UI::Comp {

namespace {
// The ints are not read again; they exist so that their initialisers register the classes during
// static initialisation, before a block is created by its name.
[[maybe_unused]] const int nativeFileBrowserClass = OM::registry::add_host_class_of<NativeFileBrowser>(
    "Velkor::UI::Comp::NativeFileBrowser", "Velkor::UICOMP");
[[maybe_unused]] const int nativeFolderBrowserClass =
    OM::registry::add_host_class_of<NativeFolderBrowser>("Velkor::UI::Comp::NativeFolderBrowser", "Velkor::UICOMP");
[[maybe_unused]] const int jqMgrFileBrowserClass = OM::registry::add_host_class_of<JQMgrFileBrowser>(
    "Velkor::UI::Comp::JQMgrFileBrowser", "Velkor::UICOMP");

// Gives the name a call is recorded under, so "NativeFileBrowser" and "GetValue" become
// "NativeFileBrowser::GetValue".
std::string browserCall(const char* prefix, const char* operation)
{
    return std::string(prefix) + "::" + operation;
}
} // namespace

const char* FileBrowserBase::GetValue()
{
    standin::record(browserCall(callPrefix(), "GetValue"), standin::args(this), standin::arg_text(m_value));
    // The pointer refers to the held string, so a caller must copy the text before the value is
    // next changed.
    return m_value.c_str();
}

void FileBrowserBase::SetPresentation(int presentation)
{
    standin::record(browserCall(callPrefix(), "SetPresentation"), standin::args(this, presentation));
    m_presentation = presentation;
}

void FileBrowserBase::SetWidth(int width)
{
    standin::record(browserCall(callPrefix(), "SetWidth"), standin::args(this, width));
    m_width = width;
}

void FileBrowserBase::SetPrompt(const char* prompt)
{
    standin::record(browserCall(callPrefix(), "SetPrompt"), standin::args(this, prompt));
}

void FileBrowserBase::SetBrowserTitle(const char* title)
{
    standin::record(browserCall(callPrefix(), "SetBrowserTitle"), standin::args(this, title));
    // A null title is held as an empty string, because a std::string must not be assigned from a
    // null pointer.
    m_browserTitle = title ? title : "";
}

void FileBrowserBase::SetInitialValue(const char* value)
{
    standin::record(browserCall(callPrefix(), "SetInitialValue"), standin::args(this, value));
}

void FileBrowserBase::RetainStringValue(bool retain)
{
    standin::record(browserCall(callPrefix(), "RetainStringValue"), standin::args(this, retain));
}

void FileBrowserBase::SetValue(const char* value)
{
    standin::record(browserCall(callPrefix(), "SetValue"), standin::args(this, value));
    m_value = value ? value : "";
}

int FileBrowserBase::IsSelectionValid(const char* file, int mode)
{
    // The answer is fetched before the call is recorded, since it is part of the record. Without a
    // prepared answer it is 0, which takes the selection.
    int answer = standin::next_answer(browserCall(callPrefix(), "IsSelectionValid"), 0);
    standin::record(browserCall(callPrefix(), "IsSelectionValid"), standin::args(this, file, mode),
                    std::to_string(answer));
    return answer;
}

void FileBrowserBase::HideInnerWidget(int which)
{
    standin::record(browserCall(callPrefix(), "HideInnerWidget"), standin::args(this, which));
    // The index goes into a two-element array, so a number other than 0 or 1 is recorded but
    // changes nothing.
    if (which >= 0 && which < 2)
        m_innerHidden[which] = true;
}

void FileBrowserBase::Refresh()
{
    standin::record(browserCall(callPrefix(), "Refresh"), standin::args(this));
    refresh_dialog();
}

void NativeFolderBrowser::SetMode(int mode)
{
    standin::record("NativeFolderBrowser::SetMode", standin::args(this, mode));
}

void NativeFileBrowser::DisableBrowseButton(bool disable)
{
    standin::record("NativeFileBrowser::DisableBrowseButton", standin::args(this, disable));
}

void NativeFileBrowser::SetFilter(int filter)
{
    standin::record("NativeFileBrowser::SetFilter", standin::args(this, filter));
}

void NativeFileBrowser::SetTextFilter(const char* pattern)
{
    standin::record("NativeFileBrowser::SetTextFilter", standin::args(this, pattern));
    m_textFilter = pattern ? pattern : "";
}

void NativeFileBrowser::SetInitialDir(const char* directory)
{
    standin::record("NativeFileBrowser::SetInitialDir", standin::args(this, directory));
}

void NativeFileBrowser::SetMode(int mode)
{
    standin::record("NativeFileBrowser::SetMode", standin::args(this, mode));
}

} // namespace Velkor::UI::Comp

namespace featscan {

bool user_chooses_file(Velkor::UI::Comp::FileBrowserBase* browser, const std::string& file)
{
    standin::record("featscan::user_chooses_file", standin::args(browser, file));
    // This has to be a copy: held_value returns a reference to the very string that take_chosen
    // overwrites next.
    const std::string before = browser->held_value();
    browser->take_chosen(file);
    if (browser->IsSelectionValid(file.c_str(), 0) != 0) {
        // Puts back the former value even if an override of IsSelectionValid called SetValue
        // meanwhile. No event is delivered for a rejected file.
        browser->take_chosen(before);
        return false;
    }
    Velkor::UIFW_events::Deliver(browser);
    return true;
}

} // namespace featscan
