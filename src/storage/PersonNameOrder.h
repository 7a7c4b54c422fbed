#pragma once

#include <QStringList>
#include <vector>

namespace pelmora::storage {

// Names in alphabetical order without regard to case, in the user's
// language where it orders letters beyond A to Z (so "Émile" stands among
// the E's). Every list of persons that is shown in name order uses it.
// Sorting 100,000 names takes about 40 ms: PersonStore keeps the order of
// its list (ListPersonsByName).
QStringList SortByName(const QStringList& names);
// The indices of the names in the order SortByName puts them in.
std::vector<qsizetype> NameOrder(const QStringList& names);

// The names in that order together with the indices.
struct NameOrdered {
    std::vector<qsizetype> order;
    QStringList names;
};
NameOrdered NamesInOrder(const QStringList& names);

} // namespace pelmora::storage
