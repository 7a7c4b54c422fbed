#pragma once

#include "model/Average.h"
#include "model/Components.h"
#include "model/Translatable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::model {

inline constexpr int QuestionCount = 70;

// The questionnaire in the order asked. Each entry is the six-character code
// "c.nn.a", one tab and the question: c is the category (1 Intellectual,
// 2 Intuitional, 3 Physical, 4 Emotional), nn numbers the question within it,
// a is the answer that counts ("1" Yes, "0" No).
extern const std::array<std::string_view, QuestionCount> QuestionTable;

// The code of an entry (its first six characters) and the text shown (the
// entry without code and tab).
std::string_view QuestionCode(std::string_view entry);
std::string_view QuestionText(std::string_view entry);

// The cycle a category digit ('1' .. '4') stands for.
ComponentKind CategoryComponent(char categoryDigit);

enum class Answer { None, Yes, No };

// The answers of one run of the questionnaire: entries "c.nn.a.g", the code,
// "." and the given answer g ("1" Yes, "0" No); at most one per question.
class AnswerList {
public:
    // Replaces the entry of the code in place, or appends a new one.
    void Record(std::string_view code, bool yes);
    // Yes, No or None for a code.
    Answer Stored(std::string_view code) const;
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    // Index of the entry of a code (first one ending ".0", then ".1"), or -1.
    int Find(std::string_view code) const;
    std::vector<std::string> entries_;
};

// The order in which the scores are written to the person file.
inline constexpr std::array<ComponentKind, CycleCount> TestResultWriteOrder = {
    ComponentKind::Emotional, ComponentKind::Physical, ComponentKind::Intellectual,
    ComponentKind::Intuitional};

struct TestOutcome {
    CycleScores scores = {}; // component order: Physical .. Intuitional
    std::string message;     // the closing message of the questionnaire
};

// Counts the matching answers per category: Intellectual and Intuitional
// 20 + 5 per match, Physical and Emotional 20 + 3 per match.
TestOutcome ScoreTest(const AnswerList& answers);

// The closing message of the questionnaire: %1 .. %4 stand for the scores of
// Physical, Emotional, Intellectual and Intuitional in percent. The dialog
// shows it translated, FillInScores(QCoreApplication::translate
// ("Questionnaire", TestClosingText), scores).
//: %1 .. %4 the scores in percent of Physical, Emotional, Intellectual and
//: Intuitional; the tabs line the scores up
inline constexpr const char* TestClosingText = PELMORA_TRANSLATABLE(
    "Questionnaire", "You have answered all questions.\nThank you for patience!\n"
                     "______________________\nInfluence of biorhythm components\n"
                     "on your general conditions:\n\nPhysical  \t\t%1%\nEmotional\t\t%2%\n"
                     "Intellectual\t%3%\nIntuitional\t\t%4%");

// A closing message (TestClosingText or its translation, UTF-8) as the
// message box shows it: %1 .. %4 replaced by the scores' numbers, the second
// line break made "\n\r" and every other "\r\n", the breaks the message has
// always had.
std::string FillInScores(std::string_view pattern, const CycleScores& scores);

// The closing message for four scores (component order), in English.
std::string TestClosingMessage(const CycleScores& scores);

} // namespace pelmora::model
