// What a screen reader reads through MSAA from the standard controls' own
// proxies. Wine's oleacc gives each window's name from its text, its location
// and the states every window has (focusable, focused, invisible); the roles,
// a check box's checked state and a combo box's name from its label come from
// Windows' own proxies only.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "support/RunningForm.h"
#include "window/usetup.h"

namespace {

struct Accessible {
    std::wstring name;
    long state = 0;
    RECT location{};
};

Accessible Read(HWND window) {
    Accessible read;
    IAccessible* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    if (object == nullptr) {
        return read;
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK) {
        read.name = name;
    }
    SysFreeString(name);
    VARIANT state;
    VariantInit(&state);
    object->get_accState(self, &state);
    read.state = state.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, self);
    read.location = {left, top, left + width, top + height};
    object->Release();
    return read;
}

bool Surrounds(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The label MSAA names a control by when it has no text of its own: the
// static text before it in the window order, searched no further back than a
// control that starts a group with a tab stop.
HWND LabelOf(HWND control) {
    for (HWND before = GetWindow(control, GW_HWNDPREV); before != nullptr; before = GetWindow(before, GW_HWNDPREV)) {
        wchar_t windowClass[16];
        GetClassNameW(before, windowClass, 16);
        if (lstrcmpiW(windowClass, L"Static") == 0) {
            return before;
        }
        const LONG_PTR style = GetWindowLongPtrW(before, GWL_STYLE);
        if ((style & (WS_GROUP | WS_TABSTOP)) == (WS_GROUP | WS_TABSTOP)) {
            break;
        }
    }
    return nullptr;
}

class AccessibilityTest : public testing::Test {
protected:
    AccessibilityTest() : form(settings) {
        CoInitialize(nullptr);
        form.CheckBox2.setChecked(true);
        form.RadioGroup1.setSelectedIndex(1);
    }
    ~AccessibilityTest() override { CoUninitialize(); }

    void Run(const std::function<void(HWND)>& steps) {
        const auto platform = ui::CreatePlatform();
        RunForm(*platform, form, DispatchDirectly, steps);
    }

    SetupSettings settings;
    TForm1 form;
};

TEST_F(AccessibilityTest, JazykLanguageNamesTheComboBox) {
    Run([](HWND window) {
        const HWND label = LabelOf(ChildOfClass(window, L"ComboBox"));
        ASSERT_NE(label, nullptr) << "no label before the combo box";
        EXPECT_EQ(Read(label).name, L"Jazyk / Language");
    });
}

TEST_F(AccessibilityTest, BitDepthSurroundsItsRadioButtons) {
    Run([](HWND window) {
        const HWND group = ChildWithText(window, L"Button", "BitDepth");
        const Accessible frame = Read(group);
        EXPECT_EQ(frame.name, L"BitDepth");
        HWND item = group;
        for (const wchar_t* text : {L"16-bit", L"32-bit"}) {
            item = GetWindow(item, GW_HWNDNEXT);
            const Accessible read = Read(item);
            EXPECT_EQ(read.name, text);
            EXPECT_TRUE(Surrounds(frame.location, read.location))
                << Describe(read.location) << " is outside " << Describe(frame.location);
            EXPECT_EQ(read.state & STATE_SYSTEM_INVISIBLE, 0);
        }
    });
}

TEST_F(AccessibilityTest, EachCheckBoxHasItsTextAndTheFocusedOneSaysSo) {
    Run([](HWND window) {
        const HWND audio = ChildWithText(window, L"Button", "Audio");
        SetFocus(audio);
        for (const char* text : {"DepthBuffer", "HardwareTL", "Antialiasing", "Audio"}) {
            const HWND box = ChildWithText(window, L"Button", text);
            ASSERT_NE(box, nullptr) << text;
            const Accessible read = Read(box);
            EXPECT_EQ(read.name, std::wstring(text, text + strlen(text)));
            EXPECT_EQ(read.state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_FOCUSABLE), STATE_SYSTEM_FOCUSABLE) << text;
            EXPECT_EQ((read.state & STATE_SYSTEM_FOCUSED) != 0, box == audio) << text;
        }
    });
}

TEST_F(AccessibilityTest, HiddenSoundBoxIsNotShownToScreenReaders) {
    Run([](HWND window) {
        const HWND sound = ChildWithText(window, L"Button", "Sound");
        ASSERT_NE(sound, nullptr);
        EXPECT_NE(Read(sound).state & STATE_SYSTEM_INVISIBLE, 0);
    });
}

}  // namespace
