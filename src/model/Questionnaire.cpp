/*
 * Holds the questions of a yes/no personality test and turns the answers into a score per cycle
 * and a closing message. A table entry is a six-character code, a tab and the question text. An
 * answer is kept as that code plus ".0" or ".1", so an eight-character string carries both the
 * answer that counts and the answer given. Answers are recorded one by one under their code, where
 * a later answer replaces an earlier one, and scoring then compares the two digits in each string.
 * Scoring needs no access to the table, but it relies on fixed character positions, so the code
 * format, the recording and the scoring have to change together.
 */
#include "model/Questionnaire.h"

#include <string>

namespace pelmora::model {

// The questions are shown translated: QCoreApplication::translate
// ("Questionnaire", QuestionText(entry)); the codes are not shown.
// Categories: 1 Intellectual (self-image and honesty), 2 Intuitional (hunches
// and luck), 3 Physical (health and body), 4 Emotional (moods and
// irritations). The last digit of the code is the answer that counts.
const std::array<std::string_view, QuestionCount> QuestionTable = {
    "4.20.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you smile and laugh as often as other people?"),
    "1.01.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you want people to think about you better that you are?"),
    "2.01.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do you guess the right answer quickly when playing different games?"),
    "3.01.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you smoke?"),
    "4.01.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you get irritated by small things?"),
    "1.02.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you sometimes pretend to know more than you do?"),
    "3.19.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Have you been ill more than twice in the last year?"),
    "4.19.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you stay calm when someone criticises you?"),
    "2.02.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do you often know who is calling before you answer the phone?"),
    "3.02.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you often feel tired in the afternoon?"),
    "4.02.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Does your mood change several times a day?"),
    "1.03.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you always admit your mistakes at once?"),
    "2.03.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Have your first impressions of people usually proved right?"),
    "3.03.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you catch colds easily?"),
    "4.03.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you take offence easily?"),
    "3.20.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Does your strength vary much from one day to the next?"),
    "1.04.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you always tell the truth, even when it costs you?"),
    "2.04.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do you sometimes feel that something is about to happen before it does?"),
    "3.04.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you do sports or exercise at least twice a week?"),
    "4.04.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do sad films or books bring you to tears?"),
    "1.05.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Does praise from others matter much to you?"),
    "2.05.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you consider yourself a lucky person?"),
    "3.05.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you sleep well most nights?"),
    "4.05.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you lose your temper in traffic?"),
    "1.06.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you worry about what other people say about you?"),
    "3.21.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you sometimes feel dizzy when you stand up quickly?"),
    "2.06.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you trust your hunches when you have to decide quickly?"),
    "3.06.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you get headaches when the weather changes?"),
    "4.06.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you worry for a long time after a quarrel?"),
    "1.07.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you find it hard to accept criticism?"),
    "2.07.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Have you ever dreamt of something that later came true?"),
    "3.07.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do you feel your heartbeat after climbing a few flights of stairs?"),
    "4.07.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do noisy neighbours spoil your whole day?"),
    "1.08.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Are you content with the person you are?"),
    "3.18.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you often need a rest after a meal?"),
    "2.08.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you often find lost things by following a sudden feeling?"),
    "3.08.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you wake up rested in the morning?"),
    "4.08.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you feel low for no clear reason now and then?"),
    "1.09.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you sometimes make a story sound better than it was?"),
    "2.09.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you sense the mood of a room as soon as you enter it?"),
    "3.09.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Can you work hard physically for a whole day?"),
    "4.09.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Are you upset when plans change at the last moment?"),
    "1.10.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you often compare yourself with other people?"),
    "2.10.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Have you ever won a prize in a lottery or a draw?"),
    "3.10.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Does your appetite change much from day to day?"),
    "4.10.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you find it hard to hide your feelings?"),
    "1.11.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you keep your word even in small things?"),
    "3.17.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you have days when everything seems to tire you?"),
    "2.11.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do you often think of a person shortly before you meet him or her?"),
    "3.11.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you drink more than two cups of coffee a day?"),
    "4.11.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you get nervous while waiting for someone who is late?"),
    "1.12.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Can you laugh at yourself easily?"),
    "4.18.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do other people's moods rub off on you?"),
    "2.12.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire",
        "Do you sometimes avoid a place because of a bad feeling you cannot explain?"),
    "3.12.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you have trouble falling asleep?"),
    "4.12.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Does a bad night make you short-tempered the next day?"),
    "1.13.0\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you feel at ease when others know more than you?"),
    "3.13.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do your joints or back ache now and then?"),
    "4.13.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you sometimes regret words said in anger?"),
    "3.14.0\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you feel fit most of the time?"),
    "4.14.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do crowds make you restless?"),
    "2.13.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you often guess the end of a film long before it comes?"),
    "3.15.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you get out of breath quickly when you run?"),
    "4.15.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Are you easily moved by music?"),
    "3.16.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you feel the cold more than other people?"),
    "1.14.0\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Would you give back extra change that a cashier gave you by mistake?"),
    "4.16.1\t" PELMORA_TRANSLATABLE("Questionnaire",
                                    "Do you feel anxious before important events?"),
    "2.14.1\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Do things tend to work out for you when you follow your instinct?"),
    "3.22.1\t" PELMORA_TRANSLATABLE("Questionnaire", "Do you sit for most of your working day?"),
    "4.17.0\t" PELMORA_TRANSLATABLE(
        "Questionnaire", "Can you say that you are satisfied with your life in general?"),
};

// The first six characters, e.g. "4.20.0" from the first entry. The view points into the entry, so
// it lives no longer than the entry's characters, and a tab follows it rather than a terminating
// null: copy it before handing it to something that expects a C string.
std::string_view QuestionCode(std::string_view entry) {
    return entry.substr(0, 6);
}

// The text starts at index 7, after six code characters and the tab.
std::string_view QuestionText(std::string_view entry) {
    // The length test comes first because substr throws when its start lies past the end; an entry
    // with nothing after the tab gives an empty text.
    return entry.size() > 7 ? entry.substr(7) : std::string_view{};
}

// Takes the first character of a code. '4' has no case of its own: it reaches Emotional through
// the default, as does any other character. ScoreTest does not call this but repeats the same
// assignment through its counters, so a change of categories has to be made in both places.
ComponentKind CategoryComponent(char categoryDigit) {
    switch (categoryDigit) {
    case '1':
        return ComponentKind::Intellectual;
    case '2':
        return ComponentKind::Intuitional;
    case '3':
        return ComponentKind::Physical;
    default:
        return ComponentKind::Emotional;
    }
}

int AnswerList::Find(std::string_view code) const {
    for (const char* given : {".0", ".1"}) {
        const std::string entry = std::string(code) + given;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i] == entry) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Replacing the entry found under the same code keeps one answer per question, which ScoreTest
// depends on, since it would count a second matching entry again. A changed answer stays at its
// old position in the list; a first answer goes to the end.
void AnswerList::Record(std::string_view code, bool yes) {
    std::string entry = std::string(code) + (yes ? ".1" : ".0");
    const int i = Find(code);
    if (i >= 0) {
        entries_[i] = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
}

// Tells an unanswered question (None) from one answered with no.
Answer AnswerList::Stored(std::string_view code) const {
    const int i = Find(code);
    if (i < 0) {
        return Answer::None;
    }
    // The last character is the answer given. The entry cannot be empty here, because Find matched
    // it against a string ending in ".0" or ".1".
    return entries_[i].back() == '1' ? Answer::Yes : Answer::No;
}

std::string TestClosingMessage(const CycleScores& scores) {
    return FillInScores(TestClosingText, scores);
}

// Copies the pattern in a single pass, putting the scores in place of %1 to %4 and rewriting line
// breaks. Inserted numbers are not scanned again, so they cannot form new placeholders.
std::string FillInScores(std::string_view pattern, const CycleScores& scores) {
    // Gives the placeholders their meaning: %1 is the first cycle here and %4 the last. With "%3",
    // next - '1' is 2, which picks the Intellectual score.
    const ComponentKind order[] = {ComponentKind::Physical, ComponentKind::Emotional,
                                   ComponentKind::Intellectual, ComponentKind::Intuitional};
    std::string text;
    // Counts the line breaks met so far, because the second one is written differently from the
    // others.
    int breaks = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character there is no next one; the null makes the digit test fail, so a '%'
        // at the end is copied as it stands.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // One digit is read, so "%12" gives the first score followed by a "2". A '%' before
        // anything but 1 to 4 is ordinary text.
        if (pattern[i] == '%' && next >= '1' && next <= '4') {
            text += std::to_string(scores[ComponentIndex(order[next - '1'])]);
            // Steps over the digit, which would otherwise be copied after the score.
            ++i;
        } else if (pattern[i] == '\n') {
            // The second '\n' of the pattern becomes "\n\r", each other one "\r\n".
            text += ++breaks == 2 ? "\n\r" : "\r\n";
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Counts per category the answers equal to the one that counts, then scales the counts to percent.
// Unanswered questions add nothing, so an empty list gives 20 for each cycle. The order of the
// answers has no effect.
TestOutcome ScoreTest(const AnswerList& answers) {
    // Matching answers per category '1' .. '4'.
    std::array<int, 4> counter{};
    for (const std::string& entry : answers.Entries()) {
        if (entry.size() == 8 && entry[0] >= '1' && entry[0] <= '4' && entry[5] == entry[7]) {
            ++counter[entry[0] - '1'];
        }
    }
    TestOutcome outcome;
    auto& s = outcome.scores;
    // Counters follow the category digits, not the component order, so each score is assigned by
    // name. The table has 14 questions in each of categories 1 and 2, so these two scores reach at
    // most 20 + 5 * 14 = 90.
    s[ComponentIndex(ComponentKind::Intellectual)] = 20 + 5 * counter[0];
    s[ComponentIndex(ComponentKind::Intuitional)] = 20 + 5 * counter[1];
    // The step is smaller because these categories have more questions: 22 Physical ones give at
    // most 20 + 3 * 22 = 86, and 20 Emotional ones at most 80.
    s[ComponentIndex(ComponentKind::Physical)] = 20 + 3 * counter[2];
    s[ComponentIndex(ComponentKind::Emotional)] = 20 + 3 * counter[3];
    // Must follow the four assignments, since s refers to the outcome's own scores and the message
    // is filled in from them.
    outcome.message = TestClosingMessage(s);
    return outcome;
}

} // namespace pelmora::model
