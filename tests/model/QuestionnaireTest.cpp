/*
 * Checks the question table, the list of recorded answers and the scores worked out from them. A
 * table entry is a six-character code, a tab and the question; the code's first digit picks the
 * cycle and its last is the answer that earns points, 1 for Yes and 0 for No. In the scoring tests
 * AnswerAll runs a rule over the table, the list it returns goes to ScoreTest, and Score picks one
 * cycle from the outcome. The expected numbers rest on the mix of codes, so a changed code or an
 * added question moves them.
 */
#include "model/Questionnaire.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace pelmora::model {
namespace {

// The order itself is checked: entry i of the table must carry code i, so swapping two questions
// fails OrderAndForm even though the set of codes stays the same.
const char* const AskedOrder[QuestionCount] = {
    "4.20.0", "1.01.1", "2.01.1", "3.01.1", "4.01.1", "1.02.1", "3.19.1", "4.19.0", "2.02.1",
    "3.02.1", "4.02.1", "1.03.0", "2.03.1", "3.03.1", "4.03.1", "3.20.1", "1.04.0", "2.04.1",
    "3.04.0", "4.04.1", "1.05.1", "2.05.1", "3.05.0", "4.05.1", "1.06.1", "3.21.1", "2.06.1",
    "3.06.1", "4.06.1", "1.07.1", "2.07.1", "3.07.1", "4.07.1", "1.08.0", "3.18.1", "2.08.1",
    "3.08.0", "4.08.1", "1.09.1", "2.09.1", "3.09.0", "4.09.1", "1.10.1", "2.10.1", "3.10.1",
    "4.10.1", "1.11.0", "3.17.1", "2.11.1", "3.11.1", "4.11.1", "1.12.0", "4.18.1", "2.12.1",
    "3.12.1", "4.12.1", "1.13.0", "3.13.1", "4.13.1", "3.14.0", "4.14.1", "2.13.1", "3.15.1",
    "4.15.1", "3.16.1", "1.14.0", "4.16.1", "2.14.1", "3.22.1", "4.17.0"};

int Score(const TestOutcome& o, ComponentKind kind) {
    return o.scores[ComponentIndex(kind)];
}

// Answers every question in the order asked.
AnswerList AnswerAll(bool (*answer)(std::string_view code)) {
    AnswerList list;
    for (std::string_view entry : QuestionTable) {
        // The rule sees just the code, so it can answer by c[5], the expected answer, without
        // looking at the question.
        list.Record(QuestionCode(entry), answer(QuestionCode(entry)));
    }
    return list;
}

TEST(QuestionTableTest, OrderAndForm) {
    std::set<std::string_view> codes;
    for (int i = 0; i < QuestionCount; ++i) {
        const std::string_view entry = QuestionTable[i];
        EXPECT_EQ(QuestionCode(entry), AskedOrder[i]) << i;
        // Fatal, unlike the checks around it: the lines below index the tab at 6 and the first
        // letter of the text, and a shorter entry would be read past its end.
        ASSERT_GT(entry.size(), 8u) << i;
        EXPECT_EQ(entry[6], '\t') << i;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(QuestionText(entry)[0]))) << entry;
        EXPECT_EQ(QuestionText(entry).back(), '?') << entry;
        EXPECT_EQ(QuestionText(entry).find('\t'), std::string_view::npos) << entry;
        codes.insert(QuestionCode(entry));
    }
    // A set drops duplicates, so 70 distinct codes mean that no question was entered twice.
    EXPECT_EQ(codes.size(), 70u);
}

TEST(QuestionTableTest, GivenQuestions) {
    EXPECT_EQ(QuestionText(QuestionTable[0]), "Do you smile and laugh as often as other people?");
    EXPECT_EQ(QuestionText(QuestionTable[1]),
              "Do you want people to think about you better that you are?");
    EXPECT_EQ(QuestionText(QuestionTable[2]),
              "Do you guess the right answer quickly when playing different games?");
    EXPECT_EQ(QuestionText(QuestionTable[3]), "Do you smoke?");
    EXPECT_EQ(QuestionText(QuestionTable[69]),
              "Can you say that you are satisfied with your life in general?");
}

TEST(QuestionTableTest, CategoriesMapToCycles) {
    EXPECT_EQ(CategoryComponent('1'), ComponentKind::Intellectual);
    EXPECT_EQ(CategoryComponent('2'), ComponentKind::Intuitional);
    EXPECT_EQ(CategoryComponent('3'), ComponentKind::Physical);
    EXPECT_EQ(CategoryComponent('4'), ComponentKind::Emotional);
}

TEST(ScoreTestTest, FixedAnswerPatterns) {
    // Each score is 20 plus a gain for each matching answer: 5 for Intellectual and Intuitional, 3
    // for Physical and Emotional. Physical has 22 questions, 17 expecting Yes and 5 expecting No,
    // so all Yes gives 20 + 51 = 71, all No 20 + 15 = 35 and all expected 20 + 66 = 86.
    const struct {
        const char* name;
        bool (*answer)(std::string_view);
        int intellectual, intuitional, physical, emotional;
    } rows[] = {
        {"all Yes", [](std::string_view) { return true; }, 55, 90, 71, 71},
        {"all No", [](std::string_view) { return false; }, 55, 20, 35, 29},
        {"all expected", [](std::string_view c) { return c[5] == '1'; }, 90, 90, 86, 80},
        {"none expected", [](std::string_view c) { return c[5] != '1'; }, 20, 20, 20, 20},
    };
    for (const auto& r : rows) {
        const TestOutcome o = ScoreTest(AnswerAll(r.answer));
        EXPECT_EQ(Score(o, ComponentKind::Intellectual), r.intellectual) << r.name;
        EXPECT_EQ(Score(o, ComponentKind::Intuitional), r.intuitional) << r.name;
        EXPECT_EQ(Score(o, ComponentKind::Physical), r.physical) << r.name;
        EXPECT_EQ(Score(o, ComponentKind::Emotional), r.emotional) << r.name;
    }
}

TEST(ScoreTestTest, ClosingMessage) {
    const TestOutcome o = ScoreTest(AnswerAll([](std::string_view c) { return c[5] == '1'; }));
    EXPECT_EQ(o.message, "You have answered all questions.\r\nThank you for patience!\n\r"
                         "______________________\r\nInfluence of biorhythm components\r\n"
                         "on your general conditions:\r\n\r\n"
                         "Physical  \t\t86%\r\nEmotional\t\t80%\r\nIntellectual\t90%\r\n"
                         "Intuitional\t\t90%");
}

TEST(ScoreTestTest, LastQuestionCounts) {
    AnswerList list = AnswerAll([](std::string_view c) { return c[5] == '1'; });
    // Code 4.17.0 expects No, so a recorded Yes earns nothing and the No that replaces it adds 3.
    // It is the table's last question, the one a loop ending too early would miss.
    list.Record("4.17.0", true);
    const int yes = Score(ScoreTest(list), ComponentKind::Emotional);
    list.Record("4.17.0", false);
    EXPECT_EQ(Score(ScoreTest(list), ComponentKind::Emotional), yes + 3);
}

TEST(AnswerListTest, ChangedAnswerReplacesItsEntryInPlace) {
    AnswerList list;
    EXPECT_EQ(list.Stored("3.01.1"), Answer::None);
    list.Record("4.20.0", true);
    list.Record("3.01.1", false);
    list.Record("1.01.1", true);
    EXPECT_EQ(list.Stored("3.01.1"), Answer::No);
    list.Record("3.01.1", true);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"4.20.0.1", "3.01.1.1", "1.01.1.1"}));
    EXPECT_EQ(list.Stored("3.01.1"), Answer::Yes);
    EXPECT_EQ(list.Stored("4.20.0"), Answer::Yes);
    // Counted once: Physical 20 + 3, Intellectual 20 + 5, Emotional 20.
    const TestOutcome o = ScoreTest(list);
    EXPECT_EQ(Score(o, ComponentKind::Physical), 23);
    EXPECT_EQ(Score(o, ComponentKind::Intellectual), 25);
    EXPECT_EQ(Score(o, ComponentKind::Emotional), 20);
}

} // namespace
} // namespace pelmora::model
