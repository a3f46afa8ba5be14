#pragma once

#include "engine/engine.h"
#include "engine/video/video_player.h"

namespace moxa {

/// The video lessons of a Pellow book: the child opens a lesson, picks one of its videos and watches it.
class ControleMenuVideo final : public Behaviour {
 public:
  // In the list's own units.
  static constexpr float kRowStep = 58;
  static constexpr float kPanelRoom = 300;

  int QualAberto = -1;  ///< The open lesson.
  Ref<ScrollView> list;
  Ref<Object> L0;  ///< The first row's place.
  std::function<Ref<Object>(int index, const std::string& title)> GOLesson;
  /// Makes the panel at `at`, with its card centred on `middle` and a thumbnail for each video.
  std::function<void(Vec2 at, Vec2 middle, const List<std::string>& videos)> GOPainel;
  Ref<Object> videoWindow;
  Ref<VideoPlayer> VideoP;
  Ref<Image> poster;  ///< The chosen video's thumbnail, seen until its first frame.
  Ref<Object> Load;
  Ref<Object> TelaErro;
  Ref<Text> Titulo;

  void onStart() override;
  void onFrame() override;

  /// Builds the rows afresh from the list that is held.
  void Continua();
  void Clicou(int qual, const List<std::string>& videos);
  void Toca(const std::string& video);
  void FechaVideo() { videoWindow->hide(); }
  void Volta();

 private:
  Sequence downloadList();
  void Atualiza(const List<std::string>& videos);
  void TocaAgora();
  void VideoP_errorReceived(const std::string& why);

  List<Ref<Object>> Licoes;
  std::string listaLesson;
  bool awaitsList_ = false;
};

/// A lesson's row, or a video's thumbnail. A row shows its first video's picture, for a child who cannot read.
class item final : public Behaviour {
 public:
  List<std::string> videos;  ///< Of a row.
  int id = 0;                ///< Of a row.
  std::string NomeVideo;     ///< Of a thumbnail.
  Ref<Image> thumbnail;

  void onStart() override;
  void Clicou();
  void ClicouPlay();

 private:
  Sequence downloadThumbnail(std::string video);
};

}  // namespace moxa
