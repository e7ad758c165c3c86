#pragma once
#include <QString>
#include <functional>
#include <memory>

// Plays the program's event sounds (PlaySound on Windows).
namespace platform {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  // Starts playing the file asynchronously, looped until Stop when bLoop;
  // false when it cannot be played.
  virtual bool Play(const QString& strFile, bool bLoop) = 0;
  virtual void Stop() = 0;
  // Called when playing fails after Play has returned (a file that turns out
  // not to decode, no audio output).
  std::function<void()> m_onError;
};

// QMediaPlayer with QAudioOutput.
std::unique_ptr<ISoundPlayer> CreateMediaSoundPlayer();

// The player in force: the real one unless a test installed its own (the
// caller keeps ownership; nullptr restores the real one).
ISoundPlayer& SoundPlayer();
void SetSoundPlayer(ISoundPlayer* pPlayer);

}  // namespace platform
