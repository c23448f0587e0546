#pragma once
// A SELECT with its values, bound in order: what a list fill runs and what a report reads.
#include <QString>
#include <QVariantList>

namespace Lists {

struct Kueri {
    QString sql;
    QVariantList nilai;
};

}  // namespace Lists
