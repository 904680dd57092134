/*
 * Plays mixed sound on the default audio device from a background thread, and holds the one output
 * that the rest of the program sends its sounds to. `Open` starts the thread and makes its mixer
 * the current output; a timer on that thread then renders samples into whatever room the device's
 * buffer has. Without a device the thread ends early, and the mixer stays the output though
 * nothing renders it.
 */
#include "engine/ui/audio.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <memory>

#include "engine/ui/mixer.h"

namespace quenby::Audio {
namespace {

constexpr int BUFFER_MICROSECONDS = 80'000;
constexpr int REFILL_MILLISECONDS = 10;

// Feeds the device from a thread of its own: finding a device can take long, and a slow frame must
// not make the sound stutter.
class Speaker : public QThread {
 public:
  Speaker() { start(); }
  ~Speaker() override {
    // `run` borrows `mixer`, so its event loop must end and the thread finish before the members
    // are destroyed.
    quit();
    wait();
  }

  Mixer mixer;

 private:
  void run() override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(Mixer::RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(BUFFER_MICROSECONDS));
    QIODevice* stream = sink.start();
    if (!stream) return;

    std::vector<int16_t> block;
    QTimer refill;
    // Connected without a context object, so this runs on the thread that owns the timer, beside
    // the sink.
    connect(&refill, &QTimer::timeout, [&] {
      if (sink.state() == QAudio::StoppedState) return quit();  // the device has gone
      block.resize(std::min(sink.bytesFree(), sink.bufferSize()) / sizeof(int16_t));
      if (block.empty()) return;
      mixer.Render(block);
      stream->write(reinterpret_cast<const char*>(block.data()), block.size() * sizeof(int16_t));
    });
    refill.start(REFILL_MILLISECONDS);
    exec();
  }
};

std::unique_ptr<Speaker> speaker;
AudioOutput* current = nullptr;

}  // namespace

void Open() {
  if (speaker) return;
  speaker = std::make_unique<Speaker>();
  SetOutput(&speaker->mixer);
  qAddPostRoutine([] {
    // Cleared first, so that `Output` never hands out a mixer that is being destroyed.
    SetOutput(nullptr);
    speaker.reset();
  });
}

AudioOutput* Output() {
  return current;
}

void SetOutput(AudioOutput* output) {
  current = output;
}

double Length(std::string_view path) {
  return Clip::Load(path).Seconds();
}

}  // namespace quenby::Audio
