/*
 * Gives the three page structs their equality by tying the members that count into tuples and
 * comparing those tuples element by element.
 */
#include "programfiles/viscosityprogram.h"

#include <tuple>

namespace {

// A member added to one of these structs takes part in == only once it is listed in the matching
// tie here.
auto fields(const ViscosityStepRow &r)
{
    return std::tie(r.speed, r.temperature, r.dataCol, r.intTime, r.collectPointAtEnd, r.avgTime,
                    r.density, r.endType, r.endOp, r.endVal, r.endTolerance, r.maxDrop,
                    r.stablePeriod, r.qcType, r.qcLow, r.qcHigh, r.calcAvrg);
}

auto fields(const ViscosityDisplayUnits &u)
{
    return std::tie(u.viscosity, u.stress, u.temperature, u.density, u.speedUnit,
                    u.decimalSeparator);
}

auto fields(const ViscosityProgram &p)
{
    // The steps compare as whole vectors: the same count, and each row equal by the row operator
    // above.
    return std::tie(p.spindle, p.instructions, p.resultsPath, p.useResultsPath, p.resultsScreen,
                    p.xAxis, p.yAxis, p.mathModel, p.testAveraging, p.steps);
}

} // namespace

bool ViscosityStepRow::operator==(const ViscosityStepRow &other) const
{
    return fields(*this) == fields(other);
}

bool ViscosityDisplayUnits::operator==(const ViscosityDisplayUnits &other) const
{
    return fields(*this) == fields(other);
}

bool ViscosityProgram::operator==(const ViscosityProgram &other) const
{
    return fields(*this) == fields(other);
}
