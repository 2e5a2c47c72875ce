#include "app/CSingleInstance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QHostInfo>
#include <QSysInfo>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AppTestFolder.h"
#include "WaitFor.h"

namespace {

// The id of a process that has ended.
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(CSingleInstanceTest, OnlyTheFirstHoldsTheLockUntilItEnds) {
  TempFolder folder("lock");
  const QString path = QString::fromStdString(folder.Str());
  auto first = std::make_unique<CSingleInstance>(path);
  ASSERT_EQ(first->Acquire(), CSingleInstance::Result::kFirst);

  CSingleInstance second(path);
  EXPECT_EQ(second.Acquire(), CSingleInstance::Result::kRunning);

  first.reset();
  CSingleInstance third(path);
  EXPECT_EQ(third.Acquire(), CSingleInstance::Result::kFirst);
}

TEST(CSingleInstanceTest, ALaterStartAsksTheRunningInstanceToShowItsWindow) {
  TempFolder folder("show");
  const QString path = QString::fromStdString(folder.Str());
  CSingleInstance first(path);
  ASSERT_EQ(first.Acquire(), CSingleInstance::Result::kFirst);
  int requests = 0;
  QObject::connect(&first, &CSingleInstance::ShowRequested, [&requests] { ++requests; });

  CSingleInstance second(path);
  ASSERT_EQ(second.Acquire(), CSingleInstance::Result::kRunning);
  EXPECT_TRUE(second.RequestShow());
  EXPECT_TRUE(WaitFor([&requests] { return requests == 1; }));
}

// A crashed instance leaves its lock file and its socket behind.
TEST(CSingleInstanceTest, TheLockAndSocketOfACrashedInstanceAreTakenOver) {
  TempFolder folder("stale");
  const QString path = QString::fromStdString(folder.Str());
  CSingleInstance first(path);
  std::ofstream(first.LockPath().toStdString())
      << EndedProcessId() << "\n" << QCoreApplication::applicationName().toStdString() << "\n"
      << QSysInfo::machineHostName().toStdString() << "\n";
  std::ofstream(first.SocketPath().toStdString()) << "left over";

  ASSERT_EQ(first.Acquire(), CSingleInstance::Result::kFirst);
  int requests = 0;
  QObject::connect(&first, &CSingleInstance::ShowRequested, [&requests] { ++requests; });
  CSingleInstance second(path);
  EXPECT_EQ(second.Acquire(), CSingleInstance::Result::kRunning);
  EXPECT_TRUE(second.RequestShow());
  EXPECT_TRUE(WaitFor([&requests] { return requests == 1; }));
}

TEST(CSingleInstanceTest, WithoutAUsableFolderTheLockFails) {
  TempFolder folder("missing");
  for (const QString& path : {QString(), QString::fromStdString(folder.Str() + "/gibt-es-nicht")}) {
    CSingleInstance instance(path);
    EXPECT_EQ(instance.Acquire(), CSingleInstance::Result::kFailed) << path.toStdString();
  }
}

}  // namespace
