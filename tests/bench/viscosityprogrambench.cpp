// Times a 25-step viscosity program through the builder and framing, and back through
// the checksum test and the parser. Prints the mean time of each direction. Then loads
// files up to the largest size a program file may have, each built to cost the reader
// most (sections or keys repeated or each of its own, one long value), from the disk
// through the checksum test and both readers, and prints the time of each and the
// process's peak memory after it.
#include "programfiles/checksumtest.h"
#include "programfiles/crc.h"
#include "programfiles/framing.h"
#include "programfiles/programfilereader.h"
#include "programfiles/programfilesize.h"
#include "programfiles/viscosityprogramparser.h"
#include "programfiles/viscosityprogramtext.h"
#include "programfiles/yieldprogramparser.h"
#include "units/unitconversions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <functional>

#include <sys/resource.h>

namespace {

// Each timing loop runs this many rounds, and the printed time is the total divided by it, giving
// the mean of one round.
constexpr int rounds = 2000;

// Builds a 25-step program in which each step differs only in the values derived from its number.
// For i = 3 those are "3.50", "300.00" and "3000.00", and the odd/even flag is "1", so no two
// steps format the same.
ViscosityProgram twentyFiveSteps()
{
    ViscosityProgram program;
    program.instructions = QStringLiteral("Stir for one minute before the first step");
    program.yAxis = 6;
    for (int i = 1; i <= 25; ++i) {
        const QString n = QString::number(i);
        program.steps.append(ViscosityStepRow{n + ".50",
                                              QStringLiteral("25.0"),
                                              3,
                                              QStringLiteral("10"),
                                              QStringLiteral("1"),
                                              QStringLiteral("5"),
                                              QStringLiteral("1.05"),
                                              4,
                                              3,
                                              n + "00.00",
                                              QStringLiteral("2.00"),
                                              QStringLiteral("0.00"),
                                              QStringLiteral("30"),
                                              4,
                                              QStringLiteral("10.00"),
                                              n + "000.00",
                                              i % 2 ? QStringLiteral("1") : QStringLiteral("0"),
                                              {}});
    }
    // The bench builds this program once and reuses it for every build round.
    return program;
}

// A file the checksum test accepts, of at most MaxProgramFileSize bytes: the start, then
// the piece (its "%1" numbered when given) as often as it fits.
QByteArray floodFile(const QString &start, const QString &piece)
{
    // Leaves room for the trailing checksum line at its longest five-digit shape. sizeof also
    // counts the terminating null, so 12 bytes are kept back.
    const qsizetype room = MaxProgramFileSize - qsizetype(sizeof "CRC=65535\r\n");
    QString text = start;
    // The loop ends only through the break, once the next piece would no longer fit.
    for (int i = 0;; ++i) {
        // Numbering the piece makes each copy distinct. With i = 7, "[STEP %1]\nSpeed=1\n" becomes
        // "[STEP 7]\nSpeed=1\n".
        const QString next = piece.contains(QLatin1String("%1")) ? piece.arg(i) : piece;
        if (text.size() + next.size() > room)
            break;
        text += next;
    }
    // The checksum is computed over the text before the checksum line, then appended as decimal
    // digits with the "\r\n" ending the loader expects.
    return text.toLatin1() + "CRC=" + QByteArray::number(ComputeCRC(text)) + "\r\n";
}

// A named file body, printed beside its time so each result can be traced to its case.
struct HostileFile
{
    const char *name;
    QByteArray bytes;
};

QList<HostileFile> hostileFiles()
{
    // Every case except the long section name opens with the same GENERAL section, so the flood
    // follows a valid header.
    const QString general = QStringLiteral("[GENERAL]\nSteps=25\n");
    return {
        {"two sections repeated", floodFile(general, QStringLiteral("[GENERAL]\n[STEP 1]\n"))},
        {"a step section repeated with keys",
         floodFile(general, QStringLiteral("[STEP 1]\nSpeed=1\nDensity=1\n"))},
        {"sections of their own", floodFile(general, QStringLiteral("[STEP %1]\nSpeed=1\n"))},
        {"sections of their own, beyond ASCII",
         floodFile(general, QStringLiteral("[\u00C4%1]\nk=\n"))},
        {"keys of their own", floodFile(general, QStringLiteral("K%1=1\n"))},
        {"one key repeated", floodFile(general, QStringLiteral("Steps=1\n"))},
        {"one long instruction", floodFile(general + "Instructions=", QStringLiteral("i"))},
        {"a long section name, then keys",
         floodFile(QStringLiteral("[") + QString(500000, QLatin1Char('n')) + "]\n",
                   QStringLiteral("k%1=\n"))},
        {"empty lines", floodFile(general, QStringLiteral("\n"))},
        {"lone carriage returns", floodFile(general, QStringLiteral("\r"))},
    };
}

// ru_maxrss is the peak resident size since the process began, so each printed value is the peak
// so far, not the cost of one file alone.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reads the file as the loader does, through the checksum test and the reader of each
// filter; false when any step refuses it.
bool loadsUnderBothFilters(const QString &path, const ViscosityDisplayUnits &units)
{
    // Goes through the disk like the loader, so read time counts too; any outcome but Read refuses
    // the file.
    const ProgramFileBytes file = readProgramFileBytes(path);
    if (file.outcome() != ProgramFileBytes::Outcome::Read)
        return false;
    const ChecksumTestResult verified = testProgramFileChecksum(file.bytes());
    if (!verified.isAccepted())
        return false;
    // Both readers always run, even when the first refuses, so each time covers both filters.
    const bool viscosity = parseViscosityProgram(verified.programText(), units).isAccepted();
    const bool yield =
        parseYieldProgram(verified.programText(), YieldFileContext{ssu_Dpcm2, tu_F, false})
            .isLoaded();
    return viscosity && yield;
}

} // namespace

int main()
{
    // Unit tables must be ready before text is built or parsed, and are released at the end.
    initialiseUnitConversions();
    const ViscosityDisplayUnits units{vu_mPas, ssu_Dpcm2, tu_F, dnu_gpcm3, 0, QLatin1Char('.')};
    const ViscosityProgram program = twentyFiveSteps();
    QTextStream out(stdout);

    // Holds the last round's bytes, which the verify-and-parse loop then reads.
    QByteArray fileBytes;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        const ViscosityTextResult text = viscosityProgramText(program, units);
        fileBytes = frameProgramText(text.programText()).fileBytes();
    }
    // Nanoseconds to microseconds, per round. For example, 2000 rounds taking 40 ms give 20 us.
    const double buildMicroseconds = timer.nsecsElapsed() / 1000.0 / rounds;

    // Gathers every acceptance, from the parse loop and from each hostile file, into the exit
    // code.
    bool accepted = true;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        const ChecksumTestResult verified = testProgramFileChecksum(fileBytes);
        accepted = accepted && verified.isAccepted() &&
                   parseViscosityProgram(verified.programText(), units).isAccepted();
    }
    const double parseMicroseconds = timer.nsecsElapsed() / 1000.0 / rounds;

    out << "25 steps, " << fileBytes.size() << " bytes\n"
        << "build and frame:  " << buildMicroseconds << " us\n"
        << "verify and parse: " << parseMicroseconds << " us\n\n"
        << "files of up to " << MaxProgramFileSize
        << " bytes, read, verified and parsed under both filters:\n";
    // Flushing before the slow loads makes the header appear at once.
    out.flush();

    QTemporaryDir folder;
    double slowest = 0;
    for (const HostileFile &hostile : hostileFiles()) {
        // Every case reuses one path, and Truncate drops the previous case's longer bytes.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("hostile.vsp"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(hostile.bytes) != hostile.bytes.size())
            return EXIT_FAILURE;
        file.close();
        // Restarted after the file is written, so only reading, verifying and parsing are timed.
        timer.restart();
        const bool loaded = loadsUnderBothFilters(path, units);
        const double milliseconds = timer.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, milliseconds);
        // A refused hostile file still prints its time but makes the bench exit with failure.
        accepted = accepted && loaded;
        out << "  " << hostile.name << ", " << hostile.bytes.size() << " bytes: " << milliseconds
            << " ms" << (loaded ? "" : " (refused)") << ", peak " << peakKilobytes() / 1024
            << " MiB\n";
        out.flush();
    }
    // The final peak is the largest across the whole run.
    out << "slowest: " << slowest << " ms; peak memory of the process: " << peakKilobytes() / 1024
        << " MiB\n";
    finaliseUnitConversions();
    return accepted ? EXIT_SUCCESS : EXIT_FAILURE;
}
