// Times a 25-step viscosity program through the builder and framing, and back through
// the checksum test and the parser. Prints the mean time of each direction.
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/viscosityprogramparser.h"
#include "programfiles/viscosityprogramtext.h"
#include "units/unitconversions.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdlib>

namespace {

constexpr int rounds = 2000;

ViscosityProgram twentyFiveSteps()
{
    ViscosityProgram program;
    program.instructions = QStringLiteral("Stir for one minute before the first step");
    program.yAxis = 6;
    for (int i = 1; i <= 25; ++i) {
        const QString n = QString::number(i);
        program.steps.append(ViscosityStepRow{
            n + ".50", QStringLiteral("25.0"), 3, QStringLiteral("10"), QStringLiteral("1"),
            QStringLiteral("5"), QStringLiteral("1.05"), 4, 3, n + "00.00", QStringLiteral("2.00"),
            QStringLiteral("0.00"), QStringLiteral("30"), 4, QStringLiteral("10.00"), n + "000.00",
            i % 2 ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return program;
}

} // namespace

int main()
{
    initialiseUnitConversions();
    const ViscosityDisplayUnits units{vu_mPas, ssu_Dpcm2, tu_F, dnu_gpcm3, 0, QLatin1Char('.')};
    const ViscosityProgram program = twentyFiveSteps();
    QTextStream out(stdout);

    QByteArray fileBytes;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        const ViscosityTextResult text = viscosityProgramText(program, units);
        fileBytes = frameProgramText(text.programText()).fileBytes();
    }
    const double buildMicroseconds = timer.nsecsElapsed() / 1000.0 / rounds;

    bool accepted = true;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        const ChecksumTestResult verified = testProgramFileChecksum(fileBytes);
        accepted = accepted && verified.isAccepted() &&
                   parseViscosityProgram(verified.programText(), units).isAccepted();
    }
    const double parseMicroseconds = timer.nsecsElapsed() / 1000.0 / rounds;
    finaliseUnitConversions();

    out << "25 steps, " << fileBytes.size() << " bytes\n"
        << "build and frame:  " << buildMicroseconds << " us\n"
        << "verify and parse: " << parseMicroseconds << " us\n";
    return accepted ? EXIT_SUCCESS : EXIT_FAILURE;
}
