#include "storage/PersonNameOrder.h"

#include <QCollator>
#include <algorithm>
#include <utility>
#include <vector>

namespace pelmora::storage {

QStringList SortByName(const QStringList& names) {
    QCollator collator;
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        keys.emplace_back(collator.sortKey(names[i].toCaseFolded()), i);
    }
    std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        if (order != 0) {
            return order < 0;
        }
        return names[a.second].compare(names[b.second], Qt::CaseInsensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys) {
        sorted.append(names[key.second]);
    }
    return sorted;
}

} // namespace pelmora::storage
