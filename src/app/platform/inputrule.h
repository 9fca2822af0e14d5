#pragma once

#include <QString>

#include <functional>

// What the operator may put into an edit: which characters, and how many at most.
// Program code setting a text is not bound by it.
struct InputRule
{
    std::function<bool(QChar)> accepts; // empty: every character
    // The whole texts the input kind leads to, such as a number's shape; empty: any.
    std::function<bool(const QString &resulting)> fits;
    int maxLength = 0; // 0: no limit
    // Applied to each inserted character before it is judged, e.g. the other decimal
    // separator becoming the locale's; empty: none.
    std::function<QChar(QChar)> translate;
    // Applied last to what was inserted and the text it leaves, for a filter that looks
    // at the whole text (a number's form); empty: none. Deleting is never tested.
    std::function<bool(const QString &inserted, const QString &resulting)> admits;
};

// Checks one operator edit that turned `before` into `after`, with the cursor at `cursor`
// just behind what was inserted (typing, pasting, dropping). The inserted characters are
// translated first, `after` changed with them. Returns false when the inserted characters
// hold one that the rule refuses, when nothing of them fits in the length left, or when
// `fits` or `admits` refuses the insertion; the edit is then undone. Otherwise the
// inserted characters are cut to what fits, `after` and `cursor` adjusted, and true
// returned.
// Deleting is always allowed, also when a text set by code is longer than the limit.
bool admitOperatorEdit(const InputRule &rule, const QString &before, QString &after, int &cursor);
