/*
 * Forwards settings to one of two file browsers, depending on whether the data manager is active.
 * Some calls go to whichever browser is active, while others reach only the native one and are
 * dropped when the data manager runs. The two derived browsers at the end cut the display down to
 * the browse button, and the native one also validates the chosen file as a template part and
 * keeps only its bare name.
 */
#include "features/CamUI_TemplateFileBrowser.hxx"

#include "features/CamUI_TemplatePart.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamUI {

namespace {

// The text field and the label of a host browser: hidden so that only its
// browse button shows, at no width of its own.
void ShowBrowseButtonOnly(Velkor::UI::Comp::FileBrowserBase* browser)
{
    browser->HideInnerWidget(0);
    browser->HideInnerWidget(1);
    browser->SetWidth(0);
}

} // namespace

void TemplateFileBrowser::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, false);
    bool managed = RTENV_ask_vqmanager_active();
    if (m_nativeBrowser)
        m_nativeBrowser->set_visibility(!managed);
    if (m_jqMgrBrowser)
        m_jqMgrBrowser->set_visibility(managed);
    SetBrowserTitle("Select Template");
}

Velkor::UI::Comp::FileBrowserBase* TemplateFileBrowser::ActiveBrowser() const
{
    // A setting reaches only the browser active at the time of the call and is not copied to the
    // other.
    if (RTENV_ask_vqmanager_active())
        return m_jqMgrBrowser;
    return m_nativeBrowser;
}

NativeTemplateBrowser* TemplateFileBrowser::NativeOnly() const
{
    // Null makes the callers skip the call without a sign, so a filter or start directory set
    // under the data manager has no effect.
    return RTENV_ask_vqmanager_active() ? nullptr : m_nativeBrowser;
}

OM::UpdateResult TemplateFileBrowser::update()
{
    Velkor::UI::Comp::FileBrowserBase* active = ActiveBrowser();
    // A missing browser counts as one without an event.
    return active && active->ask_event() ? OM::UpdateHandled : OM::UpdateNotHandled;
}

std::string TemplateFileBrowser::GetValue()
{
    Velkor::UI::Comp::FileBrowserBase* active = ActiveBrowser();
    const char* value = active ? active->GetValue() : nullptr;
    // A null value becomes "", because a std::string must not be built from a null pointer.
    return value ? value : "";
}

void TemplateFileBrowser::SetPresentation(int presentation)
{
    if (auto* active = ActiveBrowser())
        active->SetPresentation(presentation);
}

void TemplateFileBrowser::SetWidth(int width)
{
    if (auto* active = ActiveBrowser())
        active->SetWidth(width);
}

void TemplateFileBrowser::DisableBrowseButton(bool disable)
{
    if (auto* native = NativeOnly())
        native->DisableBrowseButton(disable);
}

void TemplateFileBrowser::SetFilter(int filter)
{
    if (auto* native = NativeOnly())
        native->SetFilter(filter);
}

void TemplateFileBrowser::SetPrompt(const char* prompt)
{
    if (auto* active = ActiveBrowser())
        active->SetPrompt(prompt);
}

void TemplateFileBrowser::SetBrowserTitle(const char* title)
{
    if (auto* active = ActiveBrowser())
        active->SetBrowserTitle(title);
}

void TemplateFileBrowser::SetInitialValue(const char* value)
{
    if (auto* active = ActiveBrowser())
        active->SetInitialValue(value);
}

void TemplateFileBrowser::SetInitialDir(const char* directory)
{
    if (auto* native = NativeOnly())
        native->SetInitialDir(directory);
}

void TemplateFileBrowser::SetMode(int mode)
{
    if (auto* native = NativeOnly())
        native->SetMode(mode);
}

void TemplateFileBrowser::RetainStringValue(bool retain)
{
    if (auto* active = ActiveBrowser())
        active->RetainStringValue(retain);
}

void TemplateFileBrowser::SetValue(const char* value)
{
    if (auto* active = ActiveBrowser())
        active->SetValue(value);
}

void TemplateFileBrowser::set_title(const char* title)
{
    if (auto* native = NativeOnly())
        native->set_title(title);
}

void NativeTemplateBrowser::SetPresentation(int presentation)
{
    Velkor::UI::Comp::NativeFileBrowser::SetPresentation(presentation);
    // Comes after the base call so that the hiding has the last word over what the presentation
    // set up.
    ShowBrowseButtonOnly(this);
}

int NativeTemplateBrowser::IsSelectionValid(const char* file, int mode)
{
    // The host's own answer is the host's business: whatever it refuses is
    // not ours to validate, and the browser then takes nothing more from us.
    if (Velkor::UI::Comp::NativeFileBrowser::IsSelectionValid(file, mode) != 0)
        return 0;
    std::string templateName;
    // No message is added here; the ones the user sees come from ValidateTemplatePart.
    if (!ValidateTemplatePart(file, templateName, 1))
        return 1;
    // The browser is given the template's name in place of the path: "/parts/mill.prt" becomes
    // "mill".
    SetValue(templateName.c_str());
    return 0;
}

void KestrumTemplateBrowser::SetPresentation(int presentation)
{
    Velkor::UI::Comp::JQMgrFileBrowser::SetPresentation(presentation);
    ShowBrowseButtonOnly(this);
}

} // namespace Velkor::CamUI
