// The handlers' access to the boxes by name, the GBK crossing, and event dispatch.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/control_text.h"
#include "calc/handlers.h"
#include "fake_toolkit.h"
#include "shell/event_dispatch.h"
#include "shell/fatal_error.h"
#include "shell/gbk.h"
#include "shell/program.h"

namespace {

using shell_test::FakeToolkit;

// Every event the shell reports, as the owning row (if any) and the event number. record_event is
// a free function handed to listen_to_events, so the record lives at namespace scope and SetUp
// clears it for each test.
std::vector<std::pair<std::optional<shell::Row>, int>> events;
void record_event(std::optional<shell::Row> owner, int event_number) { events.emplace_back(owner, event_number); }

struct Boxes : ::testing::Test {
    FakeToolkit toolkit;
    // Declared after toolkit, so it is built after it and destroyed before it; while it exists,
    // calc's box functions reach this toolkit.
    shell::InstalledToolkit installed{toolkit};

    void SetUp() override {
        toolkit.create_main_window();
        events.clear();
        shell::listen_to_events(record_event);
    }
    // Removes the listener so record_event is not called after the fixture ends.
    void TearDown() override { shell::listen_to_events(nullptr); }
};

#ifdef _WIN32
const auto fatal_exit = ::testing::ExitedWithCode(shell::fatal_exit_status);
#else
// Elsewhere the exit code is masked to its low 8 bits, the part of an exit status the waiting
// process sees.
const auto fatal_exit = ::testing::ExitedWithCode(shell::fatal_exit_status & 0xFF);
#endif

TEST_F(Boxes, ReadAfterWriteGivesTheBytesWritten) {
    // Decimal text, signs, GBK bytes, padding spaces and a 40000-byte string must all round-trip
    // byte for byte.
    const std::string cases[] = {"142.8571428571",   "-1.#INF", "\xA3\xB1\xA3\xB2\xA3\xAE\xA3\xB5",
                                 "\xC3\xAB\xC0\xFB", "  7 ",    std::string(40000, '9')};
    for (const std::string& written : cases) {
        calc::set_control_text("毛利额编辑框3", written);
        EXPECT_EQ(calc::get_control_text("毛利额编辑框3"), written);
    }
    // The last case went into the toolkit as 40000 UTF-16 characters, one per ASCII byte.
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("毛利额编辑框3")].size(), 40000u);
}

TEST_F(Boxes, AnEmptyBoxReadsAsNoText) {
    EXPECT_EQ(calc::get_control_text("增长率编辑框3"), std::nullopt);  // on the hidden page, too
    calc::set_control_text("销售成本编辑框2", "12");
    // Writing an empty string over "12" brings the box back to reading as no text, not as an empty
    // string.
    calc::set_control_text("销售成本编辑框2", "");
    EXPECT_EQ(calc::get_control_text("销售成本编辑框2"), std::nullopt);
}

TEST_F(Boxes, WritingAnEditBoxRaisesItsContentChangedEventOnce) {
    // Exactly one content-changed event for the edit box, owned by that box's row.
    calc::set_control_text("上期数编辑框2", "3");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, FakeToolkit::row("上期数编辑框2"));
    EXPECT_EQ(events[0].second, shell::edit_box_event::content_changed);
    calc::set_control_text("标签9", "\xC3\xAB");  // labels take text too, and raise nothing
    EXPECT_EQ(calc::get_control_text("标签9"), "\xC3\xAB");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Boxes, AnUnknownNameIsFatal) {
    // The death test expects the fatal exit code and output that contains the unknown name.
    EXPECT_EXIT(calc::get_control_text("不存在的编辑框"), fatal_exit, "不存在的编辑框");
    EXPECT_EXIT(calc::set_control_text("不存在的编辑框", "1"), fatal_exit, "不存在的编辑框");
}

TEST_F(Boxes, NoWindowToLookInIsFatal) {
    toolkit.window_exists = false;
    EXPECT_EXIT(calc::get_control_text("毛利额编辑框3"), fatal_exit, "主窗口不存在");
}

// Characters that the converter drops without a trace read as "?", like every character GBK lacks.
TEST_F(Boxes, CharactersWithoutWidthReadAsQuestionMarks) {
    // The fake converter drops U+200B and U+FEFF, so the "?" they read as must come from the
    // shell's own marking. U+1F600 turns into one "?" in the fake converter, which gives "?" for
    // the high surrogate and skips the low one.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"\u200B", "?"},         {u"1\u200B5", "1?5"},     {u"１\uFEFF\u00AD", "\xA3\xB1??"},
        {u"a\U0001F600b", "a?b"}, {u"a\U000E0001b", "a?b"},  // a tag: one "?" for the surrogate pair
        {u"\u200A", "?"},                                    // not ignorable: GBK lacks it
    };
    for (const auto& [typed, bytes] : cases) {
        toolkit.type("上期数编辑框2", typed);
        EXPECT_EQ(calc::get_control_text("上期数编辑框2"), bytes);
    }
}

TEST(GbkMarking, TheEndsOfEachIgnorableRange) {
    // The first and last code point of each range the shell counts as default-ignorable.
    for (char32_t c : {0x00ADU, 0x034FU, 0x061CU,  0x115FU,  0x1160U,  0x17B4U,  0x17B5U,  0x180BU, 0x180FU, 0x200BU,
                       0x200FU, 0x202AU, 0x202EU,  0x2060U,  0x206FU,  0x3164U,  0xFE00U,  0xFE0FU, 0xFEFFU, 0xFFA0U,
                       0xFFF0U, 0xFFF8U, 0x1BCA0U, 0x1BCA3U, 0x1D173U, 0x1D17AU, 0xE0000U, 0xE0FFFU})
        EXPECT_TRUE(shell::is_default_ignorable(c)) << std::hex << unsigned(c);
    // Neighbours just outside those ranges, for example 0x00AC and 0x00AE around 0x00AD, 0x200A
    // before 0x200B, and 0xE1000 past 0xE0FFF.
    for (char32_t c : {0x00ACU, 0x00AEU, 0x200AU, 0x2010U, 0x3000U, 0xFEFEU, 0xFF10U, 0x1F600U, 0xE1000U})
        EXPECT_FALSE(shell::is_default_ignorable(c)) << std::hex << unsigned(c);
    // Text with nothing to mark gives nullopt instead of a copy.
    EXPECT_EQ(shell::mark_default_ignorable(u"12.5"), std::nullopt);
    EXPECT_EQ(shell::mark_default_ignorable(u"\U000E0001\u200B"), u"??");
    // A high surrogate with no low one after it isn't read as a tag character, so nothing is
    // marked.
    EXPECT_EQ(shell::mark_default_ignorable(u"\xDB40"), std::nullopt) << "a lone high surrogate is no tag";
}

TEST_F(Boxes, AsciiTextNeverReachesTheConverter) {
    toolkit.type("本期数编辑框1", u"  -12.5e3 ");
    EXPECT_EQ(calc::get_control_text("本期数编辑框1"), "  -12.5e3 ");
    // Text that is ASCII only is passed on without calling encode_gbk at all.
    EXPECT_EQ(toolkit.encodings, 0);
    toolkit.type("本期数编辑框1", u"12毛");
    // Once one character is outside ASCII, the whole text goes through one call; the fake's table
    // supplies the bytes for 毛.
    EXPECT_EQ(calc::get_control_text("本期数编辑框1"), "12\xC3\xAB");
    EXPECT_EQ(toolkit.encodings, 1);
}

// While a handler runs, each box is converted once however often it is read; its own writes count.
TEST_F(Boxes, AHandlerConvertsEachBoxOnce) {
    toolkit.type("销售额收入编辑框1", u"１２");  // read three times by the handler
    toolkit.type("销售成本编辑框2", u"５");      // read twice
    shell::dispatch_event(FakeToolkit::row("毛利率计算结果"), shell::button_event::click);
    EXPECT_EQ(toolkit.encodings, 2);
    // 12 − 5 = 7 for the gross profit, and 7 / 12 × 100 = 58.33333333333 for the margin.
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("毛利额编辑框3")], u"7");
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("毛利率编辑框4")], u"58.33333333333");
    toolkit.type("商品成本编辑框5", u"１００");
    toolkit.type("商品毛利率编辑框6", u"２５");
    shell::dispatch_event(FakeToolkit::row("售价计算结果1"), shell::button_event::click);
    // A cost of 100 at a margin of 25 gives 100 / (1 − 0.25) = 133.3333333333. Box 8 then holds
    // 133.3333333333 − 100.
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("销售价格编辑框7")], u"133.3333333333");
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("销售价格编辑框8")], u"33.3333333333") << "read back after its write";
    // Outside a handler every read converts afresh.
    const int before = toolkit.encodings;
    calc::get_control_text("销售额收入编辑框1");
    calc::get_control_text("销售额收入编辑框1");
    EXPECT_EQ(toolkit.encodings, before + 2);
}

TEST_F(Boxes, HeldEventsRunNoHandler) {
    toolkit.type("本期数编辑框1", u"5");
    const shell::Row clear = FakeToolkit::row("清空按钮3");
    shell::raise_event_hold();
    // While the hold is raised the click runs no handler, and the box keeps its "5".
    shell::dispatch_event(clear, shell::button_event::click);
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("本期数编辑框1")], u"5");
    shell::lower_event_hold();
    shell::dispatch_event(clear, shell::button_event::click);
    EXPECT_EQ(toolkit.texts[FakeToolkit::row("本期数编辑框1")], u"");
    // The listener saw both clicks, held or not. The one handled click cleared four boxes, which
    // raised one content-changed event each.
    EXPECT_EQ(events.size(), 2u + 4u) << "two clicks and four content-changed events";
}

TEST_F(Boxes, AnEventOfAnUnknownControlIsFatal) {
    // controls.size() is one past the last row, so no control owns the event.
    EXPECT_EXIT(shell::dispatch_event(shell::controls.size(), 0), fatal_exit, "");
}

}  // namespace
