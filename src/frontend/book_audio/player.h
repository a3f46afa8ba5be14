#pragma once

#include "core/keys.h"
#include "frontend/book_audio/audio_library.h"

namespace moxa {

/// Plays the recordings that go with the printed book. It copies them from the platform once, and then needs no
/// network.
class player final : public Behaviour {
 public:
  enum Screen { folderList, trackList, playback };
  enum Finger { down = 1, up };
  /// What keeps a track from the device, from the least pressing up: the download panel names the worst of a pass.
  enum class Trouble {
    none,
    school,    ///< The school answered with no track that plays: an error, nothing, too much, or another kind of file.
    internet,  ///< Something on the way: a cut, or a public network's page.
    offline,   ///< No answer at all.
    disk,
  };

  // The download.
  Ref<Object> PainelDow;
  Ref<Object> barra;
  Ref<Object> Botao;
  Ref<Text> BotaoTexto;
  Ref<Text> TxtErro;
  /// Where the school answered, and it is for a grown-up there to put a track right; in the user's language.
  std::string notAtSchool;

  // The lists.
  Ref<Object> PainelPlayer;
  Ref<Object> PainelPastas;
  Ref<ScrollView> ListaScroll;
  /// Adds the row of a folder or a track to the list.
  std::function<void(const std::string& name)> ItemListaPlayer;

  // Playback.
  Ref<Object> PainelToca;
  Ref<AudioSource> source;
  Ref<Slider> SliderTempo;
  Ref<Object> Animador;
  Ref<Image> btPlay;
  std::array<Picture, 2> ImagensPlayEPause;  ///< While silent, and while playing.
  Ref<Object> repeatMark;
  Ref<Text> TextoLivro;
  Ref<Text> TextoAudio;
  std::array<Ref<Text>, 2> textoTempo;  ///< The position and the length.

  Screen onde = folderList;

  void clicouOK();
  /// Once the download is over: whether its button leads on to the tracks, not back to the shelf.
  bool leadsToTracks() const;
  /// Opens the folder, or the track, that a row names.
  void CarregaAudios(const std::string& pastaa);
  void Pausa();
  void Proxima(bool avanca);
  void Repete();
  void mexeuBolinha(int qual);
  void Volta();

  /// "02:05"
  static std::string timeText(float seconds);

  void onStart() override;
  void onFrame() override;

 private:
  /// What a download pass has found of the listed tracks.
  struct Pass {
    int onDevice = 0;
    int missing = 0;
    Trouble worst = Trouble::none;
  };

  Sequence download();
  /// Fetches what is missing. False once the school no longer answers at all.
  Task<bool> downloadFolder(std::string folder, List<std::string> tracks);
  std::string messageOf(Trouble trouble) const;
  /// Of a pass with tracks still missing: the panel says why, and leads to those that are on the device.
  void endPass(const std::string& message);
  void showMessage(const std::string& message);
  void showButton(const std::string& text);
  void listFolders();
  void showRows(const List<std::string>& names);
  void playTrack(const std::string& aud);
  void resume();

  int book_ = keys::livroEscolhido.get();
  AudioLibrary library_{book_};
  Pass pass_;
  std::string pastaAtualSo;
  List<std::string> ListaDeAudios;
  std::string tocando;
  bool VaiRepetir = false;
  List<Ref<AudioSource>> hushed_;  ///< The music of the scenes beneath.
};

}  // namespace moxa
