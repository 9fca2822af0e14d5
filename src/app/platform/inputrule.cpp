/*
 * Judges an operator's edit by comparing the texts before and after it. Stripping their common
 * start and end leaves the inserted run, which is translated, checked character by character, cut
 * to the length limit and finally tested as a whole text.
 */
#include "app/platform/inputrule.h"

#include <algorithm>

bool admitOperatorEdit(const InputRule &rule, const QString &before, QString &after, int &cursor)
{
    // The inserted part ends at the cursor; what stands before and after it is unchanged.
    const int end = std::clamp(cursor, 0, int(after.size()));
    int prefix = 0;
    const int prefixLimit = std::min(end, int(before.size()));
    while (prefix < prefixLimit && before.at(prefix) == after.at(prefix))
        ++prefix;
    int suffix = 0;
    // Example: "12" becoming "1a2" with the cursor at 2 gives prefix 1, suffix 1 and inserted "a";
    // the limit keeps the suffix behind the cursor and clear of the prefix.
    const int suffixLimit = std::min(int(after.size()) - end, int(before.size()) - prefix);
    while (suffix < suffixLimit &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    QString inserted = after.mid(prefix, after.size() - suffix - prefix);
    if (rule.translate) {
        for (QChar &c : inserted)
            c = rule.translate(c);
        after = after.left(prefix) + inserted + after.right(suffix);
    }

    if (rule.accepts && !std::all_of(inserted.cbegin(), inserted.cend(), rule.accepts))
        return false;
    // Only a growing text is cut: with limit 5 and a 7-character result holding 3 inserted, room
    // is 1, so one character is kept and the cursor set behind it.
    if (rule.maxLength > 0 && after.size() > rule.maxLength && after.size() > before.size()) {
        const int room = rule.maxLength - int(after.size() - inserted.size());
        if (room <= 0)
            return false;
        inserted = inserted.left(room);
        after = after.left(prefix) + inserted + after.right(suffix);
        cursor = prefix + room;
    }
    if (inserted.isEmpty())
        return true;
    return (!rule.fits || rule.fits(after)) && (!rule.admits || rule.admits(inserted, after));
}
