// A move to a monitor of another dpi, as Windows reports it with
// WM_DPICHANGED (Wine never sends it): the settings window is placed again
// from its 96-dpi table, in a font made again at the new size.
#include <gtest/gtest.h>

#include <map>

#include "support/RunningForm.h"
#include "ui/Scaling.h"
#include "window/usetup.h"

namespace {

RECT ToRect(const ui::Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.left + bounds.width, bounds.top + bounds.height};
}

ui::Bounds ToBounds(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

int TextWidth(HWND window) {
    wchar_t text[64];
    const int length = GetWindowTextW(window, text, 64);
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, length, &extent);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return extent.cx;
}

// The frame Windows suggests: the whole window scaled, which need not give the
// form's own client size.
RECT SuggestedFrame(HWND window, double factor) {
    RECT frame;
    GetWindowRect(window, &frame);
    const auto scaled = [factor](LONG length) { return static_cast<LONG>(length * factor); };
    return {frame.left, frame.top, frame.left + scaled(frame.right - frame.left),
            frame.top + scaled(frame.bottom - frame.top)};
}

void ChangeDpi(HWND window, int dpi, double factor) {
    RECT suggested = SuggestedFrame(window, factor);
    EXPECT_EQ(SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested)), 0);
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
}

class DpiChangeTest : public testing::Test {
protected:
    DpiChangeTest() : form(settings) {
        form.ComboBox1.setSelectedIndex(1);
        form.RadioGroup1.setSelectedIndex(0);
        form.CheckBox2.setChecked(true);
    }

    // Every child window's rectangle, by window.
    std::map<HWND, RECT> Rectangles(HWND window) {
        std::map<HWND, RECT> rectangles;
        for (HWND child : Children(window)) {
            rectangles[child] = ClientRectOf(child);
        }
        return rectangles;
    }

    // The window shows what the form holds, with the focus on `focus`.
    void ExpectStateKept(HWND window, HWND focus) {
        EXPECT_EQ(GetFocus(), focus);
        wchar_t language[16];
        GetWindowTextW(ChildOfClass(window, L"ComboBox"), language, 16);
        EXPECT_STREQ(language, L"English");
        EXPECT_EQ(SendMessageW(ChildWithText(window, L"Button", "16-bit"), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(ChildWithText(window, L"Button", "Antialiasing"), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(ChildWithText(window, L"Button", "Audio"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_EQ(form.ComboBox1.selectedIndex(), 1);
        EXPECT_EQ(form.RadioGroup1.selectedIndex(), 0);
    }

    SetupSettings settings;
    TForm1 form;
};

TEST_F(DpiChangeTest, AtFirstEachControlIsWhereItsRowPutsIt) {
    const auto platform = ui::CreatePlatform();
    RunForm(*platform, form, DispatchDirectly, [&](HWND window) {
        for (const ui::Control* control : form.controls()) {
            const HWND native = control == &form.ComboBox1 ? ChildOfClass(window, L"ComboBox")
                                                           : ChildWithText(window, nullptr, control->text());
            ASSERT_NE(native, nullptr) << control->name();
            const RECT expected = ToRect(control->bounds());
            const RECT actual = ClientRectOf(native);
            if (control == &form.Label1) {
                // A label grows where the font on this system is wider.
                EXPECT_EQ(ToRect({actual.left, actual.top, control->bounds().width, actual.bottom - actual.top}),
                          expected) << Describe(actual);
            } else {
                EXPECT_EQ(actual, expected) << control->name() << ": " << Describe(actual);
            }
        }
    });
}

TEST_F(DpiChangeTest, At144DpiEveryControlIsItsTableRowScaledAndBackAt96ItIsTheTableAgain) {
    const auto platform = ui::CreatePlatform();
    RunForm(*platform, form, DispatchDirectly, [&](HWND window) {
        const HWND audio = ChildWithText(window, L"Button", "Audio");
        const HWND label = ChildWithText(window, L"Static", form.Label1.text());
        SetFocus(audio);
        const std::map<HWND, RECT> at96 = Rectangles(window);
        ASSERT_EQ(at96.size(), 11u) << "label, combo box, group box, 2 items, 5 check boxes, button";

        ChangeDpi(window, 144, 1.5);
        const ui::Scaling scaling(144);
        RECT client;
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, scaling(form.clientWidth()));
        EXPECT_EQ(client.bottom, scaling(form.clientHeight()));
        for (const auto& [child, table] : at96) {
            RECT expected = ToRect(scaling(ToBounds(table)));
            const RECT actual = ClientRectOf(child);
            if (child == label) {
                expected.right = std::max(expected.right, expected.left + TextWidth(label));
            }
            EXPECT_EQ(actual, expected) << Describe(table) << " at 96 dpi is " << Describe(actual);
            EXPECT_EQ(FontOf(child).lfHeight, scaling(-11));
        }
        ExpectStateKept(window, audio);

        ChangeDpi(window, 96, 1 / 1.5);
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, form.clientWidth());
        EXPECT_EQ(client.bottom, form.clientHeight());
        EXPECT_EQ(Rectangles(window), at96);
        EXPECT_EQ(FontOf(label).lfHeight, -11);
        ExpectStateKept(window, audio);
    });
}

TEST_F(DpiChangeTest, FontIsMicrosoftSansSerifWithTheCaron) {
    const auto platform = ui::CreatePlatform();
    RunForm(*platform, form, DispatchDirectly, [&](HWND window) {
        const HWND combo = ChildOfClass(window, L"ComboBox");
        EXPECT_STREQ(FontOf(combo).lfFaceName, L"Microsoft Sans Serif");
        HDC dc = GetDC(combo);
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        WORD glyph = 0;
        GetGlyphIndicesW(dc, L"\u010C", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
        SelectObject(dc, previous);
        ReleaseDC(combo, dc);
        EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_TRUETYPE) << "a bitmap font scales in steps";
        EXPECT_NE(glyph, 0xFFFF) << "no \u010C";
    });
}

}  // namespace
