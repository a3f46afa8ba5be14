#include "frontend/video/seek_bar.h"

#include "core/shared_state.h"

namespace moxa {

void barra::PausaPlay() {
  if (videoPlayer->isPlaying()) return videoPlayer->pause();
  videoPlayer->play();
}

void barra::Avanca(int quanto) {
  Quanto = quanto;
  if (quanto != 0) return videoPlayer->pause();
  videoPlayer->play();
}

void barra::onFrame() {
  const auto frames = static_cast<float>(videoPlayer->frameCount());
  // Under a resting finger the same instant would sound again and again.
  videoPlayer->volume = isSoundOn() && !barrando ? 1 : 0;
  if (barrando) return videoPlayer->setFrame(static_cast<int>(std::lrint(frames * track->value)));

  PlayPausaTxt->text = videoPlayer->isPlaying() ? "||" : "Play";
  if (!videoPlayer->isPlaying()) videoPlayer->setFrame(videoPlayer->frame() + Quanto);
  track->value = frames > 0 ? static_cast<float>(videoPlayer->frame()) / frames : 0;
}

// The video may close under a finger, whose release then never arrives.
void barra::onDisable() {
  Quanto = 0;
  barrando = false;
}

}  // namespace moxa
