// The host's file browser blocks: the native one, and the one of the
// data-management environment. Each shows a text field, a label and a browse
// button; a chosen file is offered to IsSelectionValid before it is taken.
#pragma once

#include <string>

#include "frameset/UICOMP.hxx"

namespace Velkor::UI::Comp {

class FileBrowserBase : public UICOMP {
public:
    virtual const char* GetValue();
    virtual void SetPresentation(int presentation);
    virtual void SetWidth(int width);
    virtual void SetPrompt(const char* prompt);
    virtual void SetBrowserTitle(const char* title);
    virtual void SetInitialValue(const char* value);
    virtual void RetainStringValue(bool retain);
    virtual void SetValue(const char* value);
    // 0 takes the selection; non-zero rejects it.
    virtual int IsSelectionValid(const char* file, int mode);
    // The text field (0) and the label (1) beside the browse button.
    void HideInnerWidget(int which);
    // The host browser's operation 271: it shows again what its builder
    // holds, when it is bound to a builder property; else it keeps its value.
    void Refresh();

#ifdef TESSARO_STANDIN
    // Stand-in state.
    int ask_presentation() const { return m_presentation; }
    int ask_browser_width() const { return m_width; }
    const std::string& ask_browser_title() const { return m_browserTitle; }
    bool inner_widget_hidden(int which) const { return which >= 0 && which < 2 && m_innerHidden[which]; }
    // The value a user's choice gives, without the library's SetValue.
    void take_chosen(const std::string& value) { m_value = value; }
    const std::string& held_value() const { return m_value; }
#endif

protected:
    FileBrowserBase(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    virtual const char* callPrefix() const = 0;

private:
    std::string m_value;
    std::string m_browserTitle;
    int m_presentation = 0;
    int m_width = 1;
    bool m_innerHidden[2] = {false, false};
};

class NativeFileBrowser : public FileBrowserBase {
public:
    virtual void DisableBrowseButton(bool disable);
    virtual void SetFilter(int filter);
    // A filter given as its pattern ("*.*").
    virtual void SetTextFilter(const char* pattern);
#ifdef TESSARO_STANDIN
    const std::string& ask_text_filter() const { return m_textFilter; }
#endif
    virtual void SetInitialDir(const char* directory);
    virtual void SetMode(int mode);

protected:
    NativeFileBrowser(int memoryType, void* owner) : FileBrowserBase(memoryType, owner) {}
    const char* callPrefix() const override { return "NativeFileBrowser"; }
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_textFilter;
};
extern int NativeFileBrowserClassId;

// Chooses a folder rather than a file.
class NativeFolderBrowser : public FileBrowserBase {
public:
    virtual void SetMode(int mode);

protected:
    NativeFolderBrowser(int memoryType, void* owner) : FileBrowserBase(memoryType, owner) {}
    const char* callPrefix() const override { return "NativeFolderBrowser"; }
    friend struct OM::detail::RegistryAccess;
};

class JQMgrFileBrowser : public FileBrowserBase {
protected:
    JQMgrFileBrowser(int memoryType, void* owner) : FileBrowserBase(memoryType, owner) {}
    const char* callPrefix() const override { return "JQMgrFileBrowser"; }
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::UI::Comp

namespace featscan {
#ifdef TESSARO_STANDIN
// Stand-in: the user chooses `file` with the browse button of `browser`. The
// browser takes the file as its value and asks IsSelectionValid (a browser
// of the library may set another value there); a rejected file leaves the
// value it had. When it takes the file, its event is delivered (a bound
// browser's value moves into its builder first). False when it was rejected.
bool user_chooses_file(Velkor::UI::Comp::FileBrowserBase* browser, const std::string& file);
#endif
} // namespace featscan
