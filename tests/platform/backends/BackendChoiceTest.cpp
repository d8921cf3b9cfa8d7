#include "BackendChoice.h"

#include "GenericWindowSystem.h"
#include "NamedRow.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Three windowing systems of the test's own: whether each one's display is named and what its
// start check says are set by each case; the check notes the plugin it was asked about.
struct FakeDisplay {
    bool named = false;
    std::string problem;
    std::string checkedPlugin;
};

std::array<FakeDisplay, 3> displays;

template <std::size_t kRow> WindowingRow FakeRow(const char* qtPlatform) {
    return {
        .qtPlatform = qtPlatform,
        .runsPlugin =
            [](std::string_view plugin) {
                return plugin.starts_with(kRow == 0 ? "a" : kRow == 1 ? "b" : "c");
            },
        .displayNamed = [] { return displays[kRow].named; },
        .startProblem =
            [](std::string_view programName, std::string_view plugin) {
                displays[kRow].checkedPlugin = plugin;
                return displays[kRow].problem.empty()
                           ? std::string()
                           : std::string(programName) + ": " + displays[kRow].problem;
            },
    };
}

const std::array kRows{FakeRow<0>("a"), FakeRow<1>("b"), FakeRow<2>("c")};

struct ChoiceCase : quorvel::test::NamedRow {
    // QT_QPA_PLATFORM; unset when null.
    const char* qpaPlatform;
    std::array<bool, 3> named;
    std::array<const char*, 3> problems;
    // The Qt platform of the chosen row, empty for the default row; the problem; the platform
    // asked of Qt afterwards (unset when null).
    std::string row;
    std::string problem;
    const char* askedOfQt;
};

// Sets QT_QPA_PLATFORM, unset for null, for as long as it lives; then puts the user's back.
class QpaPlatform {
public:
    explicit QpaPlatform(const char* value)
        : saved_(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                     ? std::optional(qgetenv("QT_QPA_PLATFORM"))
                     : std::nullopt) {
        Set(value);
    }
    ~QpaPlatform() { Set(saved_ ? saved_->constData() : nullptr); }
    QpaPlatform(const QpaPlatform&) = delete;
    QpaPlatform& operator=(const QpaPlatform&) = delete;

private:
    static void Set(const char* value) {
        if (value != nullptr) {
            qputenv("QT_QPA_PLATFORM", value);
        } else {
            qunsetenv("QT_QPA_PLATFORM");
        }
    }

    std::optional<QByteArray> saved_;
};

void SetDisplays(const std::array<bool, 3>& named, const std::array<const char*, 3>& problems) {
    for (std::size_t i = 0; i < displays.size(); ++i) {
        displays[i] = {named[i], problems[i], ""};
    }
}

class BackendChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(BackendChoiceTest, ChoosesTheRowAndSaysWhyItCannotShowTheWindow) {
    const ChoiceCase& c = GetParam();
    const QpaPlatform qpaPlatform(c.qpaPlatform);
    SetDisplays(c.named, c.problems);
    const PlatformChoice choice = ChooseQtPlatform("quorvel", kRows);
    EXPECT_EQ(choice.row.qtPlatform, c.row);
    EXPECT_EQ(choice.problem, c.problem);
    if (c.askedOfQt != nullptr) {
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.askedOfQt);
    } else {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

const ChoiceCase kChoiceCases[] = {
    // A named platform is the user's: its row alone is checked, on the plugin named, whatever the
    // displays; Qt is asked for nothing else.
    {"NamedPlatformIsChecked",
     "b-egl;a",
     {true, true, true},
     {"", "no b", ""},
     "b",
     "quorvel: no b",
     "b-egl;a"},
    {"NamedPlatformThatCanShow", "c", {true, true, false}, {"", "", ""}, "c", "", "c"},
    {"NamedPlatformOfNoRow",
     "offscreen",
     {true, true, true},
     {"no a", "no b", "no c"},
     "",
     "",
     "offscreen"},
    // None named: the first row whose display is named and answers, asked of Qt.
    {"FirstDisplayThatAnswers", nullptr, {false, true, true}, {"", "", ""}, "b", "", "b"},
    {"FirstNamedRefusesTheNextAnswers",
     nullptr,
     {true, true, true},
     {"no a", "", ""},
     "b",
     "",
     "b"},
    {"EmptyNameIsNoneNamed", "", {false, false, true}, {"", "", ""}, "c", "", "c"},
    // All refuse: the first named display's problem, and Qt is asked for nothing.
    {"AllRefuse",
     nullptr,
     {false, true, true},
     {"no a", "no b", "no c"},
     "b",
     "quorvel: no b",
     nullptr},
    // No display named: the first row's problem.
    {"NoDisplayNamed",
     nullptr,
     {false, false, false},
     {"no a", "", ""},
     "a",
     "quorvel: no a",
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Choices, BackendChoiceTest, testing::ValuesIn(kChoiceCases),
                         quorvel::test::RowName());

// A named platform is checked on the plugin the user named; a row chosen among the displays, on
// its own plugin.
TEST(BackendChoice, TheStartCheckIsAskedAboutThePluginQtWillLoad) {
    {
        const QpaPlatform qpaPlatform("B-EGL:option;a");
        SetDisplays({true, true, true}, {"", "", ""});
        ChooseQtPlatform("quorvel", kRows);
        EXPECT_EQ(displays[1].checkedPlugin, "b-egl");
        EXPECT_EQ(displays[0].checkedPlugin, "") << "only the named row is checked";
    }
    {
        const QpaPlatform qpaPlatform(nullptr);
        SetDisplays({false, true, true}, {"", "", ""});
        ChooseQtPlatform("quorvel", kRows);
        EXPECT_EQ(displays[1].checkedPlugin, "b");
        EXPECT_EQ(displays[2].checkedPlugin, "") << "the rows after the chosen one are not checked";
    }
}

// The table's order is the preference: where every display answers, the first row is chosen.
TEST(BackendChoice, TheRowOrderIsThePreference) {
    const std::array reversed{kRows[2], kRows[1], kRows[0]};
    for (const auto& [rows, first] :
         {std::pair{std::span(kRows), "a"}, std::pair{std::span(reversed), "c"}}) {
        const QpaPlatform qpaPlatform(nullptr);
        SetDisplays({true, true, true}, {"", "", ""});
        EXPECT_EQ(std::string(ChooseQtPlatform("quorvel", rows).row.qtPlatform), first);
    }
}

// The window system of a platform that no row runs is the generic one, as is the default row's.
TEST(BackendChoice, APlatformOfNoRowTakesTheDefaultRow) {
    const WindowingRow& none = RowForQtPlatform("offscreen", kRows);
    EXPECT_EQ(std::string(none.qtPlatform), "");
    EXPECT_FALSE(none.displayNamed());
    EXPECT_EQ(none.recordedSessionBus(), "");
    EXPECT_NE(dynamic_cast<GenericWindowSystem*>(none.create().get()), nullptr);
    EXPECT_EQ(&RowForQtPlatform("", kRows), &none) << "none named";
    EXPECT_EQ(&RowForQtPlatform("b", kRows), &kRows[1]);
}

} // namespace
