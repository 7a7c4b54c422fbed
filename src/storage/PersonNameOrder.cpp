#include "storage/PersonNameOrder.h"

#include "storage/PersonName.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace pelmora::storage {

namespace {

// Whether name a goes before name b: by their sort keys, and names whose
// keys are equal by their letters without regard to case.
bool Before(const QStringList& names, const QCollatorSortKey& keyA, const QCollatorSortKey& keyB,
            qsizetype a, qsizetype b) {
    const int byKey = keyA.compare(keyB);
    if (byKey != 0) {
        return byKey < 0;
    }
    return names[a].compare(names[b], Qt::CaseInsensitive) < 0;
}

} // namespace

std::vector<qsizetype> NameOrder(const QStringList& names) {
    QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        keys.push_back(collator.sortKey(CaseFoldedName(name)));
    }
    // The indices are sorted, not the keys: moving a key would touch its
    // shared data each time.
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::sort(order.begin(), order.end(), [&names, &keys](qsizetype a, qsizetype b) {
        return Before(names, keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)],
                      a, b);
    });
    return order;
}

NameOrdered NamesInOrder(const QStringList& names) {
    NameOrdered ordered;
    ordered.order = NameOrder(names);
    ordered.names.reserve(names.size());
    for (const qsizetype i : ordered.order) {
        ordered.names.append(names[i]);
    }
    return ordered;
}

QStringList SortByName(const QStringList& names) {
    return NamesInOrder(names).names;
}

} // namespace pelmora::storage
