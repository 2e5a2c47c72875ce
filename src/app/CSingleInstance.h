#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Keeps the program to one running instance per user: a lock file and a
// local socket in the user's private folder. The first instance holds the
// lock and listens; a later start finds the lock held and asks the running
// instance, through the socket, to show its window. A lock left behind by an
// instance that crashed is taken over.
class CSingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Result {
    kFirst,    // this is the running instance now
    kRunning,  // another instance holds the lock
    kFailed,   // the lock could not be created
  };

  // The lock "pelk.lock" and the socket "pelk.socket" in the folder.
  explicit CSingleInstance(const QString& folder);
  ~CSingleInstance() override;

  // Takes the lock, or tells why not. The first instance then listens for
  // the requests of later starts.
  Result Acquire();
  // Asks the running instance to show its window; false when it could not
  // be reached.
  bool RequestShow() const;

  QString LockPath() const;
  QString SocketPath() const;

 signals:
  // A later start asked to see this instance's window.
  void ShowRequested();

 private:
  void Listen();
  void OnConnection();

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};
