// What a looping encounter clip costs: a 322 x 195 video area shown on the offscreen
// platform, the ORC clip played over and over through the encounter window's
// notification handler for five seconds, and the processor time that took.
// Run: build/<dir>/bench/qlm_clip_bench [seconds]

#include "encounter/MM.h"
#include "media/Art.h"
#include "media/Resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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

  const double cpuBefore = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  mm.Notify = true;
  mm.FileName = gameName;
  mm.Command(QStringLiteral("Open"));
  QEventLoop loop;
  QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  const double cpu = CpuSeconds() - cpuBefore;
  const double elapsed = double(wall.elapsed()) / 1000.0;
  const bool stillPlaying = mm.IsPlaying();
  mm.Command(QStringLiteral("Close"));
  qlm::DeleteTempFile(gameName);

  std::printf("clip ORC looping in a 322 x 195 area for %.2f s\n", elapsed);
  std::printf("  frames shown      %d (%.1f per second)\n", mm.FramesShown(), mm.FramesShown() / elapsed);
  std::printf("  notifications     %d, still playing at the end: %s\n", notifications, stillPlaying ? "yes" : "no");
  std::printf("  processor time    %.3f s = %.1f %% of one core\n", cpu, 100.0 * cpu / elapsed);
  return stillPlaying ? 0 : 1;
}
