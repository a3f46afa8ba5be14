#pragma once

#include <optional>

#include "core/books.h"
#include "engine/engine.h"

/// The schools' web platform. Await a call in a sequence: `const auto answer = co_await web::login(user, password);`.
namespace moxa::web {

struct Answer {
  std::string error;                   ///< Empty when the request went through.
  std::optional<std::string> payload;  ///< Empty when it did not, or the page was not one of the platform's.

  static Answer of(const Response& response);

  bool failed() const { return !error.empty(); }
  /// The platform said no. Any other failure means that the device is offline.
  bool refused() const { return contains(error, "400 Bad Request"); }
  /// No fields without a payload.
  List<std::string> fields(char separator) const { return payload ? split(*payload, separator) : List<std::string>{}; }
  /// Empty when the payload is.
  std::optional<char> firstCharacter() const;
};

// Accounts.
Task<Answer> login(const std::string& usuario, const std::string& senha);
Task<Answer> envia_email(const std::string& email);
Task<Answer> existe(const std::string& usuario);
Task<Answer> veja_codigo(const std::string& codigo);

struct Registration {
  std::string birthDate;
  std::string codigo;
  std::string usuario;
  std::string senha;
  std::string email;
  bool mayShare = false;
  int nivel = 0;
  int sexo = 1;
};
Task<Answer> cadastra(const Registration& form);

// Avatars.
Task<Answer> pega_avatar(const std::string& id_aluno);
Task<Answer> countAvatarsNamed(const std::string& nome);
Task<Answer> cadastra_avatar(const std::string& id_aluno, const std::string& nome, int classe);
Task<Answer> pega_rank(int id_avatar);
Task<Answer> experienceNeeded(int level);

// Stored texts and results. These two come from the sync's host if `forSync` is set.
Task<Answer> gravaDados(const std::string& vlr, const std::string& texto_gravar, bool forSync = false);
Task<Answer> pegaDados(const std::string& vlr, bool forSync = false);
// The two requests of a result. The library never sends one of them again by itself: the upload does, when it must.
/// The form of "gravaDados" that feeds the rankings.
Task<Answer> gravaPontos(int id_aluno, LessonKind kind, int book, int lesson, int points);
Task<Answer> trabalho_aluno(int id_aluno, LessonKind kind, const std::string& livro, int lesson, int points,
                            const std::string& hini, const std::string& hfim);

// Rankings.
Task<Answer> ranking_nacional(int categoria, const std::string& idAluno);
Task<Answer> ranking_nacional_livro(int categoria, int idLivro, const std::string& idAluno);
Task<Answer> ranking_escola(const std::string& idEscola, const std::string& idAluno);
Task<Answer> ranking_escola_livro(int idLivro, const std::string& idEscola, const std::string& idAluno);
Task<Answer> ranking_grupo(const std::string& idGrupo);
Task<Answer> ranking_grupo_livro(const std::string& idGrupo, int idLivro);
/// The classes of a student or of a teacher. Unless the code is all digits, nothing is sent and the call fails.
Task<Answer> select_lista(const std::string& studentCode, bool isTeacher);

/// The folders of a book's audio or, given a folder, its files.
Task<Answer> pega_pasta(int book, const std::string& folder = "");

// The most that each kind of answer may take: past it the request fails as offline, and nothing of it is kept.
inline constexpr size_t kLargestCommandAnswer = size_t{1} << 20;
inline constexpr size_t kLargestReachabilityPage = size_t{4} << 20;
/// A book's recording may be a long WAV: an hour of one takes 635 MB, and a little less than this in studio quality.
inline constexpr size_t kLargestTrack = size_t{1} << 30;
inline constexpr size_t kLargestVideoList = size_t{256} << 10;
inline constexpr size_t kLargestThumbnail = size_t{4} << 20;

// The addresses of static files, for `fetch`.
std::string siteRoot();
std::string bookAudioUrl(int book, const std::string& folder, const std::string& file);
std::string videoListUrl(int book);
std::string videoUrl(int book, const std::string& video);
std::string thumbnailUrl(int book, const std::string& video);
std::string avatarPictureUrl(int classe, bool isMale, int level, bool large);

/// Whether the address answers. The waiting sign shows meanwhile.
Task<bool> checkInternetConnection(std::string url, Ref<Object> loadInternet);

}  // namespace moxa::web
