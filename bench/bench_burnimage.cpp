// Writes a 1 GiB image byte for byte onto a loop device standing in for a
// USB stick with the disk tools' "diskutil writeImage" (what the Burn page's
// disk-image way runs) and with
//   dd if=IMAGE of=DEVICE bs=4M oflag=direct conv=fsync
// onto the same device, over rounds that alternate which one goes first,
// and prints the times and their ratio (goal: at most 1.05). Needs root
// and loop devices.
#include "support/TestSupport.h"

#include "services/Util.h"
#include "support/LoopDisk.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

using namespace TestSupport;

namespace {

const qint64 kImageBytes = qint64(1) << 30;
const qint64 kStickBytes = kImageBytes + (qint64(64) << 20);
const int kRounds = 5;
const double kGoal = 1.05;

// Seconds the program took; negative when it failed.
double timed(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    runTool("sync", {});
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double seconds = timer.elapsed() / 1000.0;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::printf("%s failed: %s\n", qPrintable(program), process.readAll().right(300).constData());
        return -1;
    }
    return seconds;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

double best(const QVector<double>& values)
{
    return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString missing = LoopDisk::missingReason();
    if (!missing.isEmpty()) {
        std::printf("skipped: %s\n", qPrintable(missing));
        return 0;
    }
    const QString image = freshDir("bench-image") + "/image.iso";
    runTool("sh", {"-c", QString("head -c %1 /dev/urandom > '%2'").arg(kImageBytes).arg(image)}, nullptr, 600000);
    LoopDisk stick(kStickBytes);
    if (!stick.isValid() || QFileInfo(image).size() != kImageBytes) {
        std::printf("no loop device or no image\n");
        return 1;
    }
    const QString diskutil = Util::GetCurrentExePath() + "/disktools/diskutil";
    const QProcessEnvironment usb = stick.usbEnvironment();
    QVector<double> ours;
    QVector<double> dd;
    for (int round = 0; round < kRounds; ++round) {
        double writer = 0;
        double reference = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side + round) % 2 == 0)
                writer = timed(diskutil, {"writeImage", stick.device(), image}, usb);
            else
                reference = timed("dd", {"if=" + image, "of=" + stick.device(), "bs=4M", "oflag=direct", "conv=fsync"},
                                  usb);
        }
        if (writer < 0 || reference < 0)
            return 1;
        ours << writer;
        dd << reference;
        std::printf("round %d: diskutil writeImage %.2f s, dd %.2f s, ratio %.3f\n", round + 1, writer, reference,
                    writer / reference);
    }
    const QByteArray head = stick.head(1 << 20);
    QFile written(image);
    if (!written.open(QIODevice::ReadOnly) || written.read(1 << 20) != head) {
        std::printf("the stick does not hold the image\n");
        return 1;
    }
    std::printf("1 GiB image onto a loop device: diskutil writeImage best %.2f s (%.0f MB/s), median %.2f s\n",
                best(ours), kImageBytes / 1e6 / best(ours), median(ours));
    std::printf("dd bs=4M oflag=direct conv=fsync:  best %.2f s (%.0f MB/s), median %.2f s\n", best(dd),
                kImageBytes / 1e6 / best(dd), median(dd));
    std::printf("ratio writeImage / dd: best %.3f, median %.3f (goal at most %.2f)\n", best(ours) / best(dd),
                median(ours) / median(dd), kGoal);
    return 0;
}
