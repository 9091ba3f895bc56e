// Reading written data back, next to the plain tools over the same data:
//   - a 1 GiB image written to a loop device standing in for a stick, read
//     back and compared (ReadBack, O_DIRECT) next to "cmp -n LENGTH IMAGE
//     DEVICE";
//   - the same image's files unpacked into a folder, compared with the
//     image (ContentComparison: 7-Zip streams the image's files) next to
//     "sha256sum" of the unpacked files.
// Before every run the written side is dropped from the system's cache
// (the device's buffers and the loop's backing file; each unpacked file),
// so both sides read it from the disk; the image itself stays cached, as
// it is after the writing that a verification follows. Rounds alternate
// which side runs first; the best and the median are printed with ratios.
// Needs root and loop devices for the first part.
#include "support/TestSupport.h"

#include "platform/disktools/ReadBack.h"
#include "services/ArchiveTool.h"
#include "services/ContentComparison.h"
#include "support/LoopDisk.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

const int kRounds = 3;
const qint64 kMiB = 1024 * 1024;

// About 1 GiB, in files of the sizes an installer image holds.
QString buildImage(const QString& dir)
{
    const QString root = dir + "/root";
    QDir().mkpath(root + "/big");
    QDir().mkpath(root + "/modules");
    QDir().mkpath(root + "/small");
    QStringList script;
    for (int i = 0; i < 3; ++i)
        script << QString("head -c %1 /dev/urandom > %2/big/part%3.bin").arg(256 * kMiB).arg(root).arg(i);
    script << QString("for i in $(seq 200); do head -c %1 /dev/urandom > %2/modules/m$i.ko; done").arg(kMiB).arg(root);
    script << QString("for i in $(seq 2000); do head -c 4000 /dev/urandom > %1/small/s$i.txt; done").arg(root);
    runTool("sh", {"-c", script.join(" && ")}, nullptr, 600000);
    const QString iso = dir + "/verify.iso";
    runTool("genisoimage", {"-quiet", "-R", "-J", "-o", iso, root}, nullptr, 600000);
    QDir(root).removeRecursively();
    return QFileInfo(iso).size() > 900 * kMiB ? iso : QString();
}

void dropCached(const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ioctl(fd, BLKFLSBUF, 0); // a block device's buffers; nothing for a file
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

void keepCached(const QString& path)
{
    runTool("sh", {"-c", "cat \"$0\" > /dev/null", path});
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    files.sort();
    return files;
}

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

struct Figures
{
    QList<double> ours;
    QList<double> theirs;
};

double best(const QList<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void print(const char* what, const char* tool, const Figures& figures, double goal)
{
    std::printf("%-34s best %6.2f s, median %6.2f s\n", what, best(figures.ours), median(figures.ours));
    std::printf("%-34s best %6.2f s, median %6.2f s\n", tool, best(figures.theirs), median(figures.theirs));
    std::printf("%-34s best %.3f, median %.3f (goal at most %.2f)\n\n", "ratio", best(figures.ours) / best(figures.theirs),
                median(figures.ours) / median(figures.theirs), goal);
}

// Rounds of ours and theirs, alternating which runs first; prepare runs
// before each side.
Figures rounds(const std::function<bool()>& ours, const std::function<bool()>& theirs,
               const std::function<void()>& prepare)
{
    Figures figures;
    for (int round = 1; round <= kRounds; ++round) {
        bool sound = true;
        double ourTime = 0;
        double theirTime = 0;
        auto runOurs = [&] { prepare(); ourTime = seconds([&] { sound = ours() && sound; }); };
        auto runTheirs = [&] { prepare(); theirTime = seconds([&] { sound = theirs() && sound; }); };
        if (round % 2 == 1) {
            runOurs();
            runTheirs();
        } else {
            runTheirs();
            runOurs();
        }
        if (!sound)
            std::printf("round %d: a side found a difference or failed\n", round);
        std::printf("round %d: ours %.2f s, theirs %.2f s\n", round, ourTime, theirTime);
        figures.ours << ourTime;
        figures.theirs << theirTime;
    }
    return figures;
}

void deviceReadBack(const QString& iso)
{
    const qint64 length = QFileInfo(iso).size();
    LoopDisk stick(length + 16 * kMiB);
    if (!stick.isValid()) {
        std::printf("no loop device could be made\n");
        return;
    }
    int status = -1;
    runTool("dd", {"if=" + iso, "of=" + stick.device(), "bs=4M", "oflag=direct", "conv=fsync", "status=none"},
            &status, 600000);
    if (status != 0) {
        std::printf("the image could not be written to %s\n", qPrintable(stick.device()));
        return;
    }
    const Figures figures = rounds(
        [&] { return ReadBack::compare(iso, stick.device(), length, {}).ok; },
        [&] {
            int same = -1;
            runTool("cmp", {"-n", QString::number(length), iso, stick.device()}, &same, 600000);
            return same == 0;
        },
        [&] {
            keepCached(iso);
            dropCached(stick.device());
            dropCached(stick.imagePath());
        });
    print("read-back of the device (ReadBack)", "cmp -n LENGTH IMAGE DEVICE", figures, 1.10);
}

void fileComparison(const QString& iso, const QString& dir)
{
    const QString folder = dir + "/unpacked";
    int status = -1;
    runTool(ArchiveTool::program(), {"x", "-y", "-spd", "-o" + folder, "--", iso}, &status, 600000);
    const QStringList files = filesBelow(folder);
    if (status != 0 || files.isEmpty()) {
        std::printf("the image could not be unpacked\n");
        return;
    }
    ContentComparison::Setup setup;
    setup.image = iso;
    setup.folder = folder;
    const Figures figures = rounds(
        [&] { return ContentComparison::run(setup, {}).good(); },
        [&] {
            int done = -1;
            runTool("sha256sum", files, &done, 600000);
            return done == 0;
        },
        [&] {
            keepCached(iso);
            for (const QString& file : files)
                dropCached(file);
        });
    print("file comparison (ContentComparison)", "sha256sum of the unpacked files", figures, 1.25);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = freshDir("bench-verify");
    std::printf("building an image of about 1 GiB...\n");
    const QString iso = buildImage(dir);
    if (iso.isEmpty()) {
        std::printf("could not build the image\n");
        return 1;
    }
    std::printf("image: %lld bytes\n\n", QFileInfo(iso).size());
    if (geteuid() == 0 && QFileInfo("/usr/sbin/losetup").isExecutable())
        deviceReadBack(iso);
    else
        std::printf("read-back of a device skipped: needs root and losetup\n\n");
    fileComparison(iso, dir);
    return 0;
}
