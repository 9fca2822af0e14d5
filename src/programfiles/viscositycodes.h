#pragma once

#include <QtGlobal>

// The numbers a viscosity program file stores for the step grid's end condition,
// end operation and QC type lists.

struct EndTypeItems
{
    int endType = 0; // end condition position
    int endOp = 0;   // end operation position
};

// Conditions 0 to 2 ignore the operation; conditions 3 to 5 give operation × 3 +
// condition, and 15 with the rise operation. Expects positions within their lists.
qint32 endTypeCode(int endType, int endOp);

// Every code decodes: 15 is Temperature with the rise, an unknown code Time with "=".
EndTypeItems endTypeItems(qint32 code);

// "None" (the last item) is 0, any other QC type its position plus 1.
qint32 qcTypeCode(int qcType);

// The list position of a stored QC code; outside the list for a code above 6 or below 0.
int qcTypeItem(qint32 code);
