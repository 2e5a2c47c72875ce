#include "CSingleInstance.h"

#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int kWaitMs = 2000;
const QByteArray kShowRequest("show\n");

}  // namespace

CSingleInstance::CSingleInstance(const QString& folder)
    : folder_(folder), lock_(QDir(folder).filePath(QStringLiteral("pelk.lock"))) {
  // Only a lock whose process is gone is stale, however old it is.
  lock_.setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance() {
  server_.close();
  if (lock_.isLocked()) lock_.unlock();
}

QString CSingleInstance::LockPath() const { return QDir(folder_).filePath(QStringLiteral("pelk.lock")); }

QString CSingleInstance::SocketPath() const {
  return QDir(folder_).filePath(QStringLiteral("pelk.socket"));
}

CSingleInstance::Result CSingleInstance::Acquire() {
  if (folder_.isEmpty()) return Result::kFailed;
  if (lock_.tryLock(0)) {
    Listen();
    return Result::kFirst;
  }
  return lock_.error() == QLockFile::LockFailedError ? Result::kRunning : Result::kFailed;
}

// A socket left by a crashed instance is removed: this instance holds the lock.
void CSingleInstance::Listen() {
  QLocalServer::removeServer(SocketPath());
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
  server_.listen(SocketPath());
}

void CSingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
      if (socket->readAll().contains(kShowRequest)) emit ShowRequested();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    if (socket->bytesAvailable() > 0) read();
  }
}

bool CSingleInstance::RequestShow() const {
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kShowRequest);
  const bool sent = socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  return sent;
}
