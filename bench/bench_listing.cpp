// Lists a generated image (bench_listing [ENTRIES], 40,000 entries unless
// told: one folder of 20,000 files, the rest in folders of 100 files)
// through the run handle and the listing reader that the pages use, next
// to a raw "7z l" of the same image; then shows the 20,000-entry folder in
// the page's table next to a bare QTableWidget filled with the same texts.
// A 5 ms timer on the interface thread measures the longest wait of its
// event loop while the image lists and while the Extract and Edit pages
// list it and fill their trees.
#include "support/TestSupport.h"

#include "edit/CPage4.h"
#include "extract/CPage2.h"
#include "widgets/FolderView.h"
#include "support/EditPageDriver.h"
#include "model/ListingReader.h"
#include "services/ArchiveTool.h"
#include "services/ToolRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <time.h>
#include <sys/resource.h>

namespace {

const int kDefaultEntries = 40000;
const int kFilesPerFolder = 100;
const int kBigFolderFiles = 20000;
const int kRounds = 5;
const int kProbeMs = 5;
const double kGapGoalMs = 100;

// Processor time the calling thread has used.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The longest time the interface thread's event loop went without turning,
// measured by a timer that asks to run every kProbeMs; and the most
// processor time the thread itself spent between two turns (on a machine
// shared with other work, the rest of a gap is time the thread waited for
// a processor).
struct Gap {
    double wallMs = 0;
    double ownMs = 0;
    Gap longer(const Gap& other) const { return {qMax(wallMs, other.wallMs), qMax(ownMs, other.ownMs)}; }
};

class GapProbe
{
public:
    GapProbe()
    {
        m_Timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { turn(); });
    }
    void start()
    {
        m_Since.start();
        m_CpuSince = threadCpuMs();
        m_Timer.start(kProbeMs);
    }
    // The longest gap since start(), the last one (up to now) included.
    Gap stop()
    {
        m_Timer.stop();
        turn();
        return m_Longest;
    }

private:
    void turn()
    {
        const double cpu = threadCpuMs();
        m_Longest = m_Longest.longer({m_Since.nsecsElapsed() / 1e6, cpu - m_CpuSince});
        m_Since.start();
        m_CpuSince = cpu;
    }

    QTimer m_Timer;
    QElapsedTimer m_Since;
    double m_CpuSince = 0;
    Gap m_Longest;
};

QString makeImage(int entries)
{
    const QString root = QDir::tempPath() + QString("/quillmere-bench-listing-%1").arg(entries);
    const QString iso = root + "/listing.iso";
    if (QFileInfo(iso).size() > 0)
        return iso;
    const int bigFiles = qMin(kBigFolderFiles, entries / 2);
    const int folders = qMax(0, (entries - bigFiles - 1) / (kFilesPerFolder + 1));
    const QString source = root + "/source";
    QDir(source).removeRecursively();
    for (int folder = 0; folder < folders; ++folder) {
        const QString dir = QString("%1/folder %2").arg(source).arg(folder, 5, 10, QChar('0'));
        QDir().mkpath(dir);
        for (int file = 0; file < kFilesPerFolder; ++file)
            TestSupport::writeFile(QString("%1/file %2.txt").arg(dir).arg(file), QByteArray::number(file));
    }
    const QString big = source + "/big";
    QDir().mkpath(big);
    for (int file = 0; file < bigFiles; ++file)
        TestSupport::writeFile(QString("%1/entry%2.dat").arg(big).arg(file, 5, 10, QChar('0')), "x");
    int exitCode = -1;
    TestSupport::runTool("mkisofs", {"-quiet", "-J", "-R", "-o", iso, source}, &exitCode, 3600000);
    QDir(source).removeRecursively();
    if (exitCode != 0)
        qFatal("mkisofs failed");
    return iso;
}

double rawListingMs(const QString& iso)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ArchiveTool::program(), ArchiveTool::listArgs(iso));
    process.waitForFinished(-1);
    const QByteArray output = process.readAll();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!output.contains("-------------------"))
        qFatal("raw listing failed");
    return ms;
}

// Until the second separator has been read into the tree, as the page
// sees the listing end; the end of the process is also measured. The
// tree of the round before is emptied first, as a new load empties it.
double runnerListingMs(const QString& iso, CTree& tree, double* processEndMs, Gap* gap)
{
    ListingReader reader(tree);
    QEventLoop loop;
    QElapsedTimer timer;
    double completeMs = -1;
    ToolRun run;
    run.setRawOutput(true);
    QObject::connect(&run, &ToolRun::standoutputbytes, &loop, [&](const QByteArray& bytes) {
        if (reader.ReadOutput(bytes))
            completeMs = timer.nsecsElapsed() / 1e6;
    });
    QObject::connect(&run, &ToolRun::sigfinished, &loop, [&] {
        *processEndMs = timer.nsecsElapsed() / 1e6;
        loop.quit();
    });
    GapProbe probe;
    probe.start();
    timer.start();
    reader.Start(iso);
    run.start(ArchiveTool::program(), ArchiveTool::listArgs(iso));
    loop.exec();
    *gap = probe.stop();
    if (completeMs < 0)
        qFatal("listing did not complete");
    return completeMs;
}

// The Extract page lists the image and fills its tree and table.
Gap extractPageGap(const QString& iso)
{
    CPage2 page;
    page.InitializeUI();
    page.show();
    QSignalSpy ended(&page, &CPage2::listingEnded);
    GapProbe probe;
    probe.start();
    page.OpenImage(iso);
    if (!TestSupport::waitUntil([&] { return ended.count() == 1; }, 600000) || !ended.at(0).at(0).toBool())
        qFatal("the Extract page did not list the image");
    QCoreApplication::processEvents(); // the views' first paint
    return probe.stop();
}

// The reader alone, fed the same lines from memory.
double readerOnlyMs(const QString& iso)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ArchiveTool::program(), ArchiveTool::listArgs(iso));
    process.waitForFinished(-1);
    const QByteArray output = process.readAll();
    CTree tree;
    ListingReader reader(tree);
    QElapsedTimer timer;
    timer.start();
    reader.Start(iso);
    reader.ReadOutput(output);
    return timer.nsecsElapsed() / 1e6;
}

// Kept out of line, so that callgrind can count each fill on its own
// (--toggle-collect='*pageTableMs*' and so on).
__attribute__((noinline)) double pageTableMs(QTableWidget& table, const Item* folder)
{
    QElapsedTimer timer;
    timer.start();
    FolderView::FillTable(&table, folder);
    return timer.nsecsElapsed() / 1e6;
}

__attribute__((noinline)) double bareTableMs(QTableWidget& table, const QVector<QStringList>& rows)
{
    QElapsedTimer timer;
    timer.start();
    table.setRowCount(0);
    table.setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 4; ++column)
            table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
    return timer.nsecsElapsed() / 1e6;
}

// CPU time of this process's own threads (the tool is a child of its own).
double ownCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The Edit page's table of the same folder: its own fill, with the search
// filter and each row's entry. gap: the longest gap while the page lists
// the image (and unpacks it) until its views are filled; unpackingGap:
// from then until the unpacking has ended.
double editPageTableMs(const QString& iso, int* rows, Gap* gap, Gap* unpackingGap)
{
    EditPageDriver driver;
    CPage4* page = driver.openPage();
    GapProbe probe;
    probe.start();
    if (!driver.startLoad(page, iso))
        qFatal("the Edit page did not list the image");
    QCoreApplication::processEvents();
    *gap = probe.stop();
    QTableWidget* list = EditPageDriver::table(page);
    list->setCurrentCell(EditPageDriver::rowOf(page, "big"), 1);
    page->OnListViewDoubleClicked();
    QVector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        page->RefreshTable();
        times << timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }
    *rows = list->rowCount();
    GapProbe unpacking;
    unpacking.start();
    TestSupport::waitUntil([page] { return !page->isExtracting(); }, 3600000);
    QCoreApplication::processEvents();
    *unpackingGap = unpacking.stop();
    delete page;
    return *std::min_element(times.begin(), times.end());
}

double best(const QVector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    AppResources::init();
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? QString(argv[1]).toInt() : kDefaultEntries;
    if (wanted < 2)
        qFatal("usage: bench_listing [ENTRIES] (at least 2)");
    const QString iso = makeImage(wanted);

    QVector<double> raw, listed, processEnd, readerOnly, ownCpu;
    Gap listingGap;
    CTree tree;
    for (int round = 0; round < kRounds; ++round) {
        raw << rawListingMs(iso);
        double endMs = 0;
        Gap roundGap;
        const double cpuBefore = ownCpuMs();
        listed << runnerListingMs(iso, tree, &endMs, &roundGap);
        ownCpu << ownCpuMs() - cpuBefore;
        listingGap = listingGap.longer(roundGap);
        processEnd << endMs;
        readerOnly << readerOnlyMs(iso);
    }
    const Item* big = tree.GetItem("big");
    const int entries = big ? big->m_Children.size() : 0;
    std::printf("image: %s (%d entries, %d in big)\n", qPrintable(iso), wanted, entries);
    std::printf("raw 7z l:               %8.1f ms (best of %d)\n", best(raw), kRounds);
    std::printf("listing into tree:      %8.1f ms (best of %d; process end seen after %.1f ms)\n",
                best(listed), kRounds, best(processEnd));
    std::printf("own CPU while listing:  %8.1f ms (runner thread and interface thread, best of %d)\n",
                best(ownCpu), kRounds);
    std::printf("reader alone:           %8.1f ms (the same lines from memory)\n", best(readerOnly));
    std::printf("listing ratio:          %8.2f (goal <= 1.3)\n", best(listed) / best(raw));
    const Gap extractGap = extractPageGap(iso);

    QTableWidget table(0, 4);
    table.resize(561, 350);
    table.show();
    QTableWidget bare(0, 4);
    bare.resize(561, 350);
    bare.show();
    QVector<QStringList> rows;
    FolderView::FillTable(&table, big);
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << table.item(row, column)->text();
        rows << texts;
    }
    QVector<double> pageTimes, bareTimes;
    for (int round = 0; round < kRounds; ++round) {
        pageTimes << pageTableMs(table, big);
        QCoreApplication::processEvents();
        bareTimes << bareTableMs(bare, rows);
        QCoreApplication::processEvents();
    }
    std::printf("page table (%d rows):  %8.1f ms (best of %d)\n", table.rowCount(), best(pageTimes), kRounds);
    std::printf("bare QTableWidget:      %8.1f ms (best of %d)\n", best(bareTimes), kRounds);
    std::printf("table ratio:            %8.2f (goal <= 1.5)\n", best(pageTimes) / best(bareTimes));
    int editRows = 0;
    Gap editGap;
    Gap unpackingGap;
    const double editMs = editPageTableMs(iso, &editRows, &editGap, &unpackingGap);
    std::printf("Edit page table (%d):  %8.1f ms (best of %d); ratio to bare %.2f\n", editRows, editMs, kRounds,
                editMs / best(bareTimes));
    const auto showGap = [](const char* what, const Gap& gap) {
        std::printf("event-loop gap, %-22s %6.1f ms (%.1f ms the thread's own work)\n", what, gap.wallMs, gap.ownMs);
    };
    showGap("listing:", listingGap);
    showGap("Extract page:", extractGap);
    showGap("Edit page:", editGap);
    showGap("Edit unpacking to end:", unpackingGap);
    const Gap longest = listingGap.longer(extractGap).longer(editGap);
    std::printf("longest event-loop gap: %8.1f ms (goal <= %.0f; %d ms probe; %.1f ms the thread's own work)\n",
                longest.wallMs, kGapGoalMs, kProbeMs, longest.ownMs);
    return 0;
}
