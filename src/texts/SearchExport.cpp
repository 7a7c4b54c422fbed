#include "texts/SearchExport.h"

#include "model/Classification.h"
#include "model/DayWaves.h"
#include "texts/ICalendarText.h"
#include "texts/ShownWords.h"

#include <QCoreApplication>

namespace pelmora::texts {

using namespace std::chrono;

namespace {

// Average percents of found days, from the day values the search used.
class DayAverages {
public:
    explicit DayAverages(const SearchSubject& subject)
        : birth_(subject.birth),
          weights_(model::MakeAverageWeights(subject.scores, subject.average)),
          waves_(subject.scores) {}

    int Percent(year_month_day date) {
        const year_month month = date.year() / date.month();
        // known_ forces the first calculation, since month_ starts as a value that stands for no
        // real month. Dates in another order would still work and only cost more FirstPhases
        // calls.
        if (!known_ || month != month_) {
            known_ = true;
            month_ = month;
            firstPhases_ = model::FirstPhases(sys_days{month / 1}, birth_);
        }
        // Works on a copy, because the next date of the same month counts from day 1 again.
        model::CyclePhases phases = firstPhases_;
        const int x = int(unsigned(date.day())) - 1;
        for (model::ComponentKind cycle : model::Cycles) {
            int& phase = phases[model::CycleIndex(cycle)];
            // The cached phases belong to day 1, so day 15 adds 14: a phase of 20 in a period of
            // 23 becomes 34 % 23 = 11.
            phase = (phase + x) % model::CyclePeriod(cycle);
        }
        return model::ShownPercent(waves_.Average(phases, weights_));
    }

private:
    sys_days birth_;
    model::AverageWeights weights_;
    model::DayWaves waves_;
    bool known_ = false;
    year_month month_{};
    model::CyclePhases firstPhases_{};
};

} // namespace

QString FoundDaysHeader(bool best) {
    return best ? QCoreApplication::translate("SearchExport", "Best days")
                : QCoreApplication::translate("SearchExport", "Worst days");
}

QString FoundDaysHeader(bool best, std::size_t count) {
    QString pattern;
    if (best) {
        //: the head of the list of best days after a search, %1 how many were found
        pattern = QCoreApplication::translate("SearchExport", "Best days (%1)");
    } else {
        //: the head of the list of worst days after a search, %1 how many were found
        pattern = QCoreApplication::translate("SearchExport", "Worst days (%1)");
    }
    return FillIn(pattern, {QString::number(count)});
}

std::vector<FoundDay> CollectFoundDays(const std::vector<year_month_day>& bestDays,
                                       const std::vector<year_month_day>& worstDays,
                                       const SearchSubject& subject) {
    std::vector<FoundDay> days;
    days.reserve(bestDays.size() + worstDays.size());
    DayAverages averages(subject);
    auto best = bestDays.begin();
    auto worst = worstDays.begin();
    while (best != bestDays.end() || worst != worstDays.end()) {
        // On a date in both lists the best day goes first: best 3, 9 and worst 3, 5 give 3 best, 3
        // worst, 5 worst, 9 best. Once best has run out, the loop condition ensures that worst
        // still has a day to read.
        const bool takeBest =
            best != bestDays.end() && (worst == worstDays.end() || *best <= *worst);
        const year_month_day date = takeBest ? *best++ : *worst++;
        days.push_back({date, takeBest, averages.Percent(date)});
    }
    return days;
}

std::string FoundDaysCsv(const std::vector<FoundDay>& days) {
    std::string out = "Date,Kind,Average percent\r\n";
    // "yyyy-mm-dd,Worst,100\r\n" is at most 23 characters.
    out.reserve(out.size() + days.size() * 23);
    for (const FoundDay& d : days) {
        AppendDate(out, d.date, true);
        out += d.best ? ",Best," : ",Worst,";
        AppendNumber(out, d.percent, 1);
        out += "\r\n";
    }
    return out;
}

std::string FoundDaysICalendar(const std::vector<FoundDay>& days, std::string_view personName,
                               sys_seconds stamp) {
    std::string out;
    out.reserve(days.size() * 200);
    BeginCalendar(out, "Best and worst days");
    const std::string dtstamp = StampLine(stamp);

    // The summary is read by a person in a calendar, so it is in the shown
    // language; the UID stays the same in every language.
    const QString name = QString::fromUtf8(personName.data(), qsizetype(personName.size()));
    QString bestPattern;
    QString worstPattern;
    if (name.isEmpty()) {
        //: a found day in an exported calendar, %2 the Average percent
        bestPattern = QCoreApplication::translate("SearchExport", "Best day (Average %2%)");
        //: a found day in an exported calendar, %2 the Average percent
        worstPattern = QCoreApplication::translate("SearchExport", "Worst day (Average %2%)");
    } else {
        //: a found day in an exported calendar, %1 the person's name, %2 the Average percent
        bestPattern = QCoreApplication::translate("SearchExport", "Best day for %1 (Average %2%)");
        //: a found day in an exported calendar, %1 the person's name, %2 the Average percent
        worstPattern =
            QCoreApplication::translate("SearchExport", "Worst day for %1 (Average %2%)");
    }
    // Built by appending: gcc 12 at -O3 warns wrongly (-Wrestrict) about a
    // literal + std::string here.
    std::string uidTail;
    if (!personName.empty()) {
        uidTail.append("-").append(StableTag(personName));
    }
    uidTail.append("@pelmora");
    for (const FoundDay& d : days) {
        std::string uid;
        AppendDate(uid, d.date, false);
        uid += d.best ? "-best" : "-worst";
        uid += uidTail;
        const QString summary =
            FillIn(d.best ? bestPattern : worstPattern, {name, QString::number(d.percent)});
        AppendAllDayEvent(out, uid, dtstamp, d.date, EscapeText(summary.toStdString()), {});
    }
    EndCalendar(out);
    return out;
}

} // namespace pelmora::texts
