/*
 * Converts a pipe-separated filter into Qt name filters by reading the parts in pairs as
 * description and patterns. The patterns are split on semicolons and widened to their upper and
 * lower case forms. The description loses a trailing copy of its own raw patterns before the
 * widened list is appended in parentheses.
 */
#include "app/platform/filefilters.h"

namespace {

QStringList patternsOf(const QString &patterns)
{
    QStringList result;
    for (const QString &part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        // Variants come in the order original, upper, lower, with duplicates skipped: "*.vsp"
        // gives "*.vsp" and "*.VSP".
        for (const QString &variant : {pattern, pattern.toUpper(), pattern.toLower()})
            if (!variant.isEmpty() && !result.contains(variant))
                result << variant;
    }
    return result;
}

QString withoutNamedPatterns(const QString &description, const QString &patterns)
{
    const QString named = QStringLiteral("(") + patterns + QStringLiteral(")");
    if (description.trimmed().endsWith(named, Qt::CaseInsensitive))
        return description.left(description.lastIndexOf(named, -1, Qt::CaseInsensitive)).trimmed();
    return description.trimmed();
}

} // namespace

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // An odd last part, a description with no patterns after it, is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = patternsOf(parts.at(i + 1));
        result << withoutNamedPatterns(parts.at(i), parts.at(i + 1).trimmed()) +
                      QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
    }
    return result;
}
