// QtNameFilters: the '|'-separated filter pairs of a file dialog request as Qt name filters;
// SuffixOfNameFilter: the suffix one of them gives a bare name.
#include "file_filter.h"

#include <QRegularExpression>

namespace orvane {

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        if (patterns.isEmpty())
            continue;
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // Qt reads the patterns from the last bracket pair, so the description keeps none.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        if (description.isEmpty())
            description = patterns.join(u' ');
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return filters;
}

QString SuffixOfNameFilter(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    const QStringList patterns =
        nameFilter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
    if (patterns.isEmpty() || !patterns.front().startsWith(QLatin1String("*.")))
        return {};
    const QString suffix = patterns.front().mid(2);
    static const QRegularExpression plain(QStringLiteral("^[^*?\\[\\]./]+$"));
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

}  // namespace orvane
