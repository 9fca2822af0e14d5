#pragma once

#include <QString>

#include <optional>

// The two kinds of program file. Load Test reads a name ending in ".vsp" or ".ysp", in any
// letter case, with that kind's reader whatever the file holds; so a save refuses to give
// a test the other kind's name.
enum class ProgramKind
{
    Viscosity,
    Yield,
};

// The kind the file name of `path` gives, or none for another extension.
std::optional<ProgramKind> programKindNamed(const QString &path);

// The warning that refuses to save a test of `kind` under the other kind's name, or none
// when the name may be used.
std::optional<QString> otherKindsNameRefusal(const QString &path, ProgramKind kind);
