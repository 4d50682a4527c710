// What a looping encounter clip costs: a 322 x 195 video area shown on the offscreen
// platform, the ORC clip played over and over through the encounter window's
// notification handler for five seconds, the processor time that took, and the
// resident memory without a clip, while it plays and after it has closed.
// Run: build/<dir>/bench/qlm_clip_bench [seconds]

#include "media/Art.h"
#include "media/Resources.h"
#include "windows/MM.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Resident memory in MB, from /proc/self/statm.
double ResidentMB() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;

  const QString gameName = QStringLiteral("\\bnch.qz");
  if (!qlm::Extract(QStringLiteral("ORC"), QStringLiteral("AVI"), gameName)) {
    std::fprintf(stderr, "The clip ORC could not be extracted.\n");
    return 1;
  }

  QWidget area;
  area.resize(322, 195);
  area.show();

  qlm::MM mm;
  mm.setDisplay(&area);
  mm.DeviceType = QStringLiteral("AVIVideo");
  int notifications = 0;
  QObject::connect(&mm, &qlm::MM::Done, &mm, [&mm, &notifications](int code) {
    ++notifications;
    mm.Command(QStringLiteral("Close"));
    mm.Command(QStringLiteral("Open"));
    if (code != qlm::MM::Aborted) mm.Command(QStringLiteral("Play"));
  });

  RunFor(200);
  const double residentBefore = ResidentMB();
  // The first "Open" (which may load and read more than the looping costs) is timed
  // apart; the loop is timed from its first notification on.
  const double cpuOpen = CpuSeconds();
  QElapsedTimer wallOpen;
  wallOpen.start();
  mm.Notify = true;
  mm.FileName = gameName;
  mm.Command(QStringLiteral("Open"));
  const double openCpu = CpuSeconds() - cpuOpen;
  const double openWall = double(wallOpen.elapsed()) / 1000.0;
  const int shownBefore = mm.FramesShown();
  const double cpuBefore = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  RunFor(int(seconds * 1000));
  const double cpu = CpuSeconds() - cpuBefore;
  const double elapsed = double(wall.elapsed()) / 1000.0;
  const bool stillPlaying = mm.IsPlaying();
  const double residentPlaying = ResidentMB();
  mm.Command(QStringLiteral("Close"));
  qlm::DeleteTempFile(gameName);
  RunFor(200);
  const double residentAfter = ResidentMB();

  std::printf("clip ORC looping in a 322 x 195 area for %.2f s\n", elapsed);
  std::printf("  first Open        %.1f ms processor time, %.1f ms wall time\n", openCpu * 1000, openWall * 1000);
  const int shown = mm.FramesShown() - shownBefore;
  std::printf("  frames shown      %d (%.1f per second)\n", shown, shown / elapsed);
  std::printf("  notifications     %d, still playing at the end: %s\n", notifications, stillPlaying ? "yes" : "no");
  std::printf("  processor time    %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / elapsed);
  std::printf("  resident memory   %.1f MB without a clip, %.1f MB playing (+%.1f), %.1f MB closed (+%.1f)\n",
              residentBefore, residentPlaying, residentPlaying - residentBefore, residentAfter,
              residentAfter - residentBefore);
  return stillPlaying ? 0 : 1;
}
