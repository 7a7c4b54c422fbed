#pragma once

#include "model/Average.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::model {

// What the best and worst days search looks at.
struct SearchInputs {
    int startMonth = 1;                 // 1 .. 12
    int startYear = 2000;               // 1 .. 9999
    int yearsForward = 1;               // N, 1 .. 999: the span is 12 * N months
    CycleScores scores = DefaultScores; // the person's test results
    AverageSettings average;            // members and use of test results
};

// How the search talks to its caller while it runs.
struct SearchHooks {
    // The person's birth date, read once when the search starts; it may
    // throw PelmoraError (an unreadable date), and then nothing is searched.
    std::function<std::chrono::sys_days()> readBirthDate;
    // The thresholds in percent, read anew for every day tested:
    // best B (51 .. 99) and worst W (1 .. 49).
    std::function<int()> bestThreshold;
    std::function<int()> worstThreshold;
    // Called after every month with the days searched so far and the total
    // days of the span; lets pending events run and returns true when a stop
    // was requested. May be empty.
    std::function<bool(std::int64_t daysSearched, std::int64_t totalDays)> afterMonth;
};

// Day texts stored back to back in one buffer. A long search lists hundreds
// of thousands of days; one allocation per text would cost more than the
// search itself.
class DayTextList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const DayTextList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++index_;
            return old;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const DayTextList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](std::size_t i) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    bool Contains(std::string_view text) const;

    void push_back(std::string_view text);
    void clear();
    // Room for this many characters of texts, so a long list is not copied
    // while it grows (the runs are few, about one a month, and grow cheaply).
    void reserve(std::size_t chars);
    std::vector<std::string> ToVector() const;

    bool operator==(const DayTextList& other) const = default;

private:
    // Texts of one length in a row (the days of a month) form a run; the
    // place of a text follows from its run, so no end is stored per text.
    struct Run {
        std::uint32_t firstText = 0; // index of the run's first text
        std::uint32_t firstChar = 0; // where it starts in chars_
        std::uint32_t length = 0;    // characters of each text of the run
        bool operator==(const Run& other) const = default;
    };

    std::string chars_;
    std::vector<Run> runs_;
    std::size_t size_ = 0;
};

struct SearchResult {
    DayTextList bestDays; // FormatSearchDay texts, calendar order
    DayTextList worstDays;
    std::int64_t daysSearched = 0;
    std::int64_t totalDays = 0;
    bool stopped = false; // ended by a stop request before the span was done
};

// Goes through every day of the span and lists the days on which the Average
// line, always in the Enhanced shape, is at least B percent (best) or else at
// most W percent (worst). Throws PelmoraError, searching nothing, when the
// birth date cannot be read or the span would end after the year 9999.
SearchResult SearchBestWorstDays(const SearchInputs& inputs, const SearchHooks& hooks);

// "January 05, 2000": the month name, the two-digit day, a comma and the year.
std::string FormatSearchDay(std::chrono::year_month_day date);

// The date of a FormatSearchDay text: the first month, January first, whose
// name occurs in the text, the two digits after the name and a blank, and the
// year after the day, a comma and a blank (any number of digits, so that
// years below 1000 read back too). Nothing when the text is not such a day.
std::optional<std::chrono::year_month_day> ParseSearchDay(std::string_view text);

// The message of a span that would end after 9999.
inline constexpr const char* SearchSpanError = "The search would end after the year 9999.";

} // namespace pelmora::model
