// The path routines and the special-folder tokens, against a fake folder provider.
// Input: the letter-case rule (1 byte: as given, lower, upper, word capitals), then a
// text (see fuzzText) of lines: the last line is the path; the lines before it are the
// temporary folder, the current folder, and the folders of numbers 5, 40, 26, 46, 0 and
// 16 in that order (an empty line: no such folder). Properties:
// - DisplayPath(FullPath(p)) == DisplayPath(p), and DisplayPath of a displayed path is
//   itself; FullPath ends in a delimiter; DisplayPath drops only trailing delimiters;
//   UpperName keeps the length;
// - BuildShellName then ReplaceShellName gives back DisplayPath(p) when a token was put
//   in, and p as it stands when none was, both in the case rule (a path that itself
//   starts with "%" and got no token is left out: the token syntax claims it).

#include "support/fuzzinput.h"
#include "support/property.h"

#include "settings/pathtext.h"
#include "settings/sfpathlist.h"
#include "settings/support/fakefolderprovider.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

void checkPathText(const QString &path)
{
    const QString displayed = DisplayPath(path);
    const QString full = FullPath(path);
    const QString where = QStringLiteral("path ") + shown(path) + QStringLiteral(", displayed ") +
                          shown(displayed) + QStringLiteral(", full ") + shown(full);
    FUZZ_REQUIRE(DisplayPath(full) == displayed, where);
    FUZZ_REQUIRE(DisplayPath(displayed) == displayed, where);
    FUZZ_REQUIRE(path.isEmpty() == full.isEmpty() && (full.isEmpty() || full.endsWith(PathDelim)),
                 where);
    FUZZ_REQUIRE(displayed == PathDelim || !displayed.endsWith(PathDelim), where);
    FUZZ_REQUIRE(path.startsWith(displayed), where);
    for (qsizetype i = displayed.size(); i < path.size(); ++i)
        FUZZ_REQUIRE(path.at(i) == PathDelim, where);
    FUZZ_REQUIRE(UpperName(path).size() == path.size(), QStringLiteral("UpperName ") + shown(path) +
                                                            QStringLiteral(": ") +
                                                            shown(UpperName(path)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const TPathCase pathCase = TPathCase(input.takeByte() % 4);
    QStringList lines = input.restAsText().split(QLatin1Char('\n'));
    const QString path = lines.takeLast();
    checkPathText(path);

    FakeFolderProvider provider;
    const int numbers[] = {5, 40, 26, 46, 0, 16};
    for (int i = 0; i < lines.size(); ++i) {
        checkPathText(lines.at(i));
        if (i == 0)
            provider.temporary = lines.at(i);
        else if (i == 1)
            provider.current = lines.at(i);
        else if (i - 2 < int(std::size(numbers)) && !lines.at(i).isEmpty())
            provider.folders.insert(numbers[i - 2], lines.at(i));
    }
    TSFPathList list(provider);
    list.SetPathCase(pathCase);
    const QString token = list.BuildShellName(path);
    const QString back = list.ReplaceShellName(token);
    const QString where = QStringLiteral("path ") + shown(path) + QStringLiteral(" became ") +
                          shown(token) + QStringLiteral(" and came back as ") + shown(back) +
                          QStringLiteral(" with ") + shown(list.List().join(QLatin1Char(';'))) +
                          QStringLiteral(" in case rule %1").arg(int(pathCase));
    if (token != path)
        FUZZ_REQUIRE(back == list.ChangeCase(DisplayPath(path)), where);
    else if (!path.startsWith(QLatin1Char('%')))
        FUZZ_REQUIRE(back == list.ChangeCase(path), where);
    return 0;
}
