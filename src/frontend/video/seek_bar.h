#pragma once

#include "engine/engine.h"
#include "engine/video/video_player.h"

namespace moxa {

/// A video's controls: the child pauses it, winds it, or drags the bar to a place in it.
class barra final : public Behaviour {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<Text> PlayPausaTxt;
  Ref<Slider> track;

  void PausaPlay();
  /// Winds by that many frames in each frame; 0 plays on.
  void Avanca(int quanto);
  void InicioToqueBarra() { barrando = true; }
  void FimToqueBarra() { barrando = false; }

  void onFrame() override;

 private:
  void onDisable() override;

  int Quanto = 0;
  bool barrando = false;
};

}  // namespace moxa
