/*
 * Plays sound files through one QMediaPlayer that is reused from sound to sound. Play checks the
 * file, builds the player on first use and returns false for a failure it can see at once; later
 * failures are logged and reported through m_onError. SoundPlayer hands out the installed
 * replacement or, without one, the shared real player.
 */
#include "desktop/SoundPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "desktop/Logging.h"

namespace platform {
namespace {
class MediaSoundPlayer : public ISoundPlayer {
 public:
  bool Play(const QString& strFile, bool bLoop) override
  {
    const QFileInfo fi(strFile);
    if (!fi.isFile() || !fi.isReadable()) {
      qCWarning(lcDesktop).noquote() << "cannot play" << strFile << "- no readable file";
      return false;
    }
    if (!m_pPlayer) {
      m_pPlayer = std::make_unique<QMediaPlayer>();
      m_pOutput = std::make_unique<QAudioOutput>();
      m_pPlayer->setAudioOutput(m_pOutput.get());
      QObject::connect(m_pPlayer.get(), &QMediaPlayer::errorOccurred, m_pPlayer.get(),
                       [this](QMediaPlayer::Error error, const QString& strError) {
                         if (error == QMediaPlayer::NoError)
                           return;
                         qCWarning(lcDesktop).noquote()
                             << "cannot play" << m_pPlayer->source().toLocalFile() << "-"
                             << strError;
                         // Looked up when the error occurs, so the callback may be set after the
                         // first Play.
                         if (m_onError)
                           m_onError();
                       });
    }
    // The player is reused, so the previous sound is ended before loops and source change.
    m_pPlayer->stop();
    m_pPlayer->setLoops(bLoop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    m_pPlayer->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    m_pPlayer->play();
    if (m_pPlayer->error() == QMediaPlayer::NoError)
      return true;
    qCWarning(lcDesktop).noquote() << "cannot play" << strFile << "-" << m_pPlayer->errorString();
    return false;
  }

  void Stop() override
  {
    if (m_pPlayer)
      m_pPlayer->stop();
  }

 private:
  // Made at the first sound, so a start without sounds loads no media backend.
  std::unique_ptr<QMediaPlayer> m_pPlayer;
  std::unique_ptr<QAudioOutput> m_pOutput;
};

ISoundPlayer* g_pPlayer = nullptr;
}  // namespace

std::unique_ptr<ISoundPlayer> CreateMediaSoundPlayer()
{
  return std::make_unique<MediaSoundPlayer>();
}

ISoundPlayer& SoundPlayer()
{
  if (g_pPlayer)
    return *g_pPlayer;
  // Built at the first request without a replacement and kept until the program exits, so
  // references to it stay valid.
  static std::unique_ptr<ISoundPlayer> real = CreateMediaSoundPlayer();
  return *real;
}

void SetSoundPlayer(ISoundPlayer* pPlayer)
{
  g_pPlayer = pPlayer;
}

}  // namespace platform
