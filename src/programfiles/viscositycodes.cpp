/*
 * Maps the step grid's end condition, end operation and QC type positions to the codes a viscosity
 * file stores, and back.
 */
#include "programfiles/viscositycodes.h"

#include "programfiles/viscosityprogram.h"

namespace {

constexpr int firstConditionWithOperation = 3;
constexpr qint32 riseCode = 15;

} // namespace

qint32 endTypeCode(int endType, int endOp)
{
    if (endType < firstConditionWithOperation)
        return endType;
    if (endOp == ViscosityLists::endOpRise)
        return riseCode;
    // Condition 4 with operation 2 gives 2 × 3 + 4 = 10; endTypeItems(10) decodes it as 10 % 3 + 3
    // = 4 and 10 / 3 − 1 = 2.
    return endOp * 3 + endType;
}

EndTypeItems endTypeItems(qint32 code)
{
    if (code == riseCode)
        return {ViscosityLists::endTypeTemperature, ViscosityLists::endOpRise};
    if (code >= 0 && code < firstConditionWithOperation)
        return {code, 0};
    if (code >= firstConditionWithOperation && code < riseCode)
        return {code % 3 + firstConditionWithOperation, code / 3 - 1};
    return {0, 0};
}

qint32 qcTypeCode(int qcType)
{
    return qcType == ViscosityLists::qcNone ? 0 : qcType + 1;
}

int qcTypeItem(qint32 code)
{
    if (code < 0)
        return -1;
    return code == 0 ? ViscosityLists::qcNone : code - 1;
}
