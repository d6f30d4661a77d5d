// The controls of a dialog as thin objects over their window handles. Every text read
// is bounded by the caller's buffer size.
#pragma once

#include <string>

#include "platform/DialogHost.h"
#include "platform/WindowSystem.h"

namespace quillo {

class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    // Creates the control's window as a child of `parent`.
    bool Create(WindowSystem& windows, const std::string& className, const std::string& text,
                std::uint32_t style, const Rect& rect, WindowHandle parent, int controlId);
    // Takes over a control that a dialog template created.
    void Attach(WindowSystem& windows, WindowHandle parent, int controlId);
    // Destroys the window, if there is one.
    void Destroy();

    WindowHandle Handle() const { return handle_; }
    int Id() const { return id_; }
    bool Exists() const { return handle_ != 0; }

    // At most bufferSize - 1 characters of the control's text.
    std::string GetText(int bufferSize) const;
    // All of the control's text, however long.
    std::string GetWholeText() const;
    void SetText(const std::string& text) const;
    void SetFont(FontHandle font, bool redraw) const;
    void Move(const Rect& rect, bool repaint) const;
    void Enable(bool enable) const;
    void SetFocus() const;
    // The control's rectangle in its parent's client area.
    Rect RectInParent() const;
    LResult Send(MessageId message, WParam wParam, LParam lParam) const;

protected:
    WindowSystem* windows_ = nullptr;
    WindowHandle handle_ = 0;
    WindowHandle parent_ = 0;
    int id_ = 0;
};

class Button : public Control {
public:
    bool IsChecked() const;
    void SetCheck(bool checked) const;
};

// A button that draws itself when its dialog receives WM_DRAWITEM for it.
class OwnerDrawButton : public Button {
public:
    virtual void DrawItem(const DrawItemInfo& item) = 0;
};

class Edit : public Control {
public:
    // Selects characters [start, end); -1 as the end selects to the end of the text.
    void SetSel(int start, int end) const;
};
class Static : public Control {};

// Combo boxes and list boxes share their operations; only the message ids differ.
class ListControl : public Control {
public:
    void ResetContent() const;
    int AddString(const std::string& text) const;
    int GetCount() const;
    int GetCurSel() const;  // -1 when nothing is selected
    void SetCurSel(int index) const;
    // The item's text, at most bufferSize - 1 characters; empty for a bad index.
    std::string GetItemText(int index, int bufferSize) const;
    void SetItemData(int index, LParam data) const;
    LParam GetItemData(int index) const;
    // Selects the first entry that begins with `prefix` in any case; false, and the
    // selection as it was, when none does.
    bool SelectString(const std::string& prefix) const;

protected:
    struct Messages {
        MessageId addString, resetContent, getCount, getCurSel, setCurSel, getText, getTextLen,
            setItemData, getItemData, selectString;
    };
    explicit ListControl(const Messages& messages) : messages_(messages) {}

private:
    Messages messages_;
};

class ComboBox : public ListControl {
public:
    ComboBox();
};

class ListBox : public ListControl {
public:
    ListBox();
};

}  // namespace quillo
