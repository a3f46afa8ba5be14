#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/books.h"
#include "engine/storage/prefs.h"

namespace moxa {

/// A saved key with its type. One that was never written reads as 0 or empty text.
template <class T>
struct SavedKey {
  std::string name;

  T get() const { return prefs().get<T>(name); }
  void set(T value) const { prefs().set(name, std::move(value)); }
  bool exists() const { return prefs().has(name); }
  /// Keeps the higher of the stored value and this one.
  void raise(T value) const {
    if (value > get()) set(value);
  }
};

using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;
using TextKey = SavedKey<std::string>;

/// Every saved key is spelled here and nowhere else. Children's progress hangs on these spellings.
namespace keys {

// The log-in.
inline const TextKey AlunoLogado{"AlunoLogado"};
inline const TextKey CodAluno{"CodAluno"};
inline const TextKey usuarioMoxa{"usuarioMoxa"};
inline const TextKey loginSalvo{"loginSalvo"};
inline const TextKey Nome{"Nome"};
inline const TextKey sexo{"sexo"};
inline const TextKey email{"email"};
inline const TextKey IdUnidade{"IdUnidade"};
inline const TextKey NomeAvatar{"NomeAvatar"};
inline const IntKey idPais{"idPais"};
inline const TextKey tipoUsuario{"tipoUsuario"};

// The registration form, from panel to panel. The password is never stored.
inline const TextKey codigoCadastro{"codigoCadastro"};
inline const TextKey nomeCadastro{"nomeCadastro"};
inline const TextKey dataAniCadastro{"dataAniCadastro"};
inline const TextKey emailCadastro{"emailCadastro"};
inline const TextKey nomeAvatar{"nomeAvatar"};
inline const IntKey classeAvatar{"classeAvatar"};
inline const TextKey generoAvatar{"generoAvatar"};
inline const TextKey podeCompartilhar{"podeCompartilhar"};
inline const TextKey nivel{"nivel"};

// The user's settings.
inline const IntKey idiomaSel{"VirelMoxaAdventure_idiomaSel"};
inline const TextKey pararSom{"pararSom"};
inline const TextKey senha{"senha"};
inline const FloatKey posXT{"posXT"};
inline const FloatKey posYT{"posYT"};

/// 1 once all of that book's audio is on this device.
inline IntKey baixado(int book) { return {fmt::format("baixado{}", book)}; }

// Where the child is.
inline const IntKey livroEscolhido{"livroEscolhido"};
inline const TextKey gameTipo{"gameTipo"};
inline const IntKey gameAtual{"gameAtual"};
inline const TextKey CenaChamada{"CenaChamada"};
inline const TextKey peronagemVaiParaInicio{"peronagemVaiParaInicio"};

/// Begins the keys of this student in the chosen book.
inline std::string studentBookPrefix() { return fmt::format("{}{}", livroEscolhido.get(), CodAluno.get()); }
/// Ends the keys of the Pellow map and the Kettlor stages.
inline std::string playerSuffix() { return fmt::format("{}{}", usuarioMoxa.get(), livroEscolhido.get()); }

// Results.
inline const IntKey totalJogo{"totalJogo"};
/// The platform keeps all the completion values of a kind under this name.
inline std::string completionList(LessonKind kind) { return studentBookPrefix() + nameOf(kind) + "_Comp"; }
inline IntKey completion(LessonKind kind, int lesson) { return {completionList(kind) + std::to_string(lesson)}; }
inline TextKey resultQueue(LessonKind kind) { return {studentBookPrefix() + nameOf(kind) + "_Rel"}; }
/// Beside the queue: a copy of each queued result whose points the platform has answered, in the queue's form.
inline TextKey resultPointsAnswered(LessonKind kind) { return {studentBookPrefix() + nameOf(kind) + "_RelPontos"}; }
inline constexpr std::array<std::string_view, 2> kBestLessonScores{"_VOQZ_PTSC", "_VOQZ_PTSD"};
inline IntKey bestLessonScore(LessonKind kind, int lesson) {
  return {fmt::format("{}{}", kBestLessonScores[kind == LessonKind::CHALLENGE ? 0 : 1], lesson)};
}
inline IntKey jogoSelecionado(const std::string& sigla) { return {studentBookPrefix() + sigla + "_jogoSelecionado"}; }

// The Rombel map.
inline FloatKey mapPosition(char axis) { return {fmt::format("{}{}{}", CodAluno.get(), livroEscolhido.get(), axis)}; }
inline TextKey PassouPlanta() { return {studentBookPrefix() + "PassouPlanta"}; }
inline TextKey PassouExplosao() { return {studentBookPrefix() + "PassouExplosao"}; }
inline TextKey PassouBoi() { return {studentBookPrefix() + "PassouBoi"}; }
inline TextKey PassouPonte() { return {studentBookPrefix() + "PassouPonte"}; }
inline TextKey viuAnimacao() { return {studentBookPrefix() + "viuAnimacao"}; }
inline IntKey atual() { return {studentBookPrefix() + "atual"}; }

// The Pellow map and the Kettlor stages.
inline IntKey faseAtual() { return {"faseAtual" + playerSuffix()}; }
inline TextKey retornouDoDidatico() { return {"retornouDoDidatico" + playerSuffix()}; }

// The Pellow map.
/// An "N" or an "S" for each game, with bars between.
inline constexpr std::string_view kPellowDone = "atvCompletasZX";
inline constexpr std::string_view kPellowDoneCount = "totalAtvCompletasZX";
inline TextKey atvCompletasZX() { return {std::string{kPellowDone} + playerSuffix()}; }
inline IntKey totalAtvCompletasZX() { return {std::string{kPellowDoneCount} + playerSuffix()}; }
inline TextKey caminhoLiberadoZX() { return {"caminhoLiberadoZX" + playerSuffix()}; }
inline IntKey atvJogadaZX() { return {"atvJogadaZX" + playerSuffix()}; }

// The Kettlor stages and their challenges.
inline IntKey atvJogadaKtl() { return {"atvJogadaKtl" + playerSuffix()}; }
/// What a Kettlor list of completions is called before the player's suffix.
inline std::string kettlorListName(LessonKind kind) {
  return kind == LessonKind::DICTATION ? "dicsCompletos" : "chasCompletos";
}
inline TextKey kettlorCompletos(LessonKind kind) { return {kettlorListName(kind) + playerSuffix()}; }
inline const IntKey acertosCalc{"acertosCalc"};
inline const IntKey errosCalc{"errosCalc"};

// Rewards.
inline std::string rombelSuffix(int book) { return book == kRombel2 ? "_qz2" : book == kRombel3 ? "_qz3" : ""; }
/// Carries the number of the lesson just finished to the book's score scene.
inline IntKey rewardLesson(int book) { return {"GG" + rombelSuffix(book)}; }
inline TextKey reward(int book, int number) {
  return {fmt::format("{}recompensa{}{}", studentBookPrefix(), number, rombelSuffix(book))};
}

// Purses and the reward store.
inline constexpr std::array<std::string_view, 2> kPurses{"_premiacao_moeda", "_premiacao_dinheiro"};
inline constexpr std::string_view kOwnedObjects = "_objsComprados";
inline IntKey purse(const std::string& sigla, bool banknotes) {
  return {studentBookPrefix() + sigla + std::string{kPurses[banknotes ? 1 : 0]}};
}
inline TextKey objsComprados(const std::string& sigla) {
  return {studentBookPrefix() + sigla + std::string{kOwnedObjects}};
}
/// The platform keeps the list of purchases under this name.
inline std::string purchaseRecord(const std::string& lesson) {
  return fmt::format("REC_DIC_{}_{}_{}", CodAluno.get(), livroEscolhido.get(), lesson);
}

// The stickers of Rombel 3. They belong to the device.
inline const TextKey EhBonus{"EhBonus"};
inline const IntKey chosenBonus{"GG_qz3bonus"};
inline TextKey dictationPlayed(int lesson) { return {fmt::format("didaticosJogadosQZ3{}", lesson)}; }
inline TextKey bonusTaken(int sticker) { return {fmt::format("didaticosJogadosQZ3_bonus{}", sticker)}; }

// Question-and-answer lessons.
inline const TextKey PontosGuardados{"PontosGuardados"};
inline IntKey activityScore(const std::string& scene) { return {CodAluno.get() + scene + "_Pontuacao"}; }

// Within a lesson.
inline const IntKey FimDrag{"FimDrag"};

// The older activity ends.
inline const TextKey nomeJogador_in1Carregado{"nomeJogador_in1Carregado"};
inline const IntKey pontoFinalJogoInmediato1{"pontoFinalJogoInmediato1"};
inline IntKey olderBestScore(const std::string& nomePrefabs) { return {nomePrefabs + nomeJogador_in1Carregado.get()}; }

/// How a key that the game wrote before it could read the stored keys meets its stored value. The value that the game
/// wrote did not start from the stored one, so a key that the game adds to or extends keeps both.
enum class Joining {
  written,   ///< The new value stands, such as the log-in of a child who had to log in again.
  appended,  ///< Text: the stored records and then the new ones.
  higher,    ///< A number that only ever rises keeps the higher one.
  added,     ///< A count of what was earned: the stored amount and what came meanwhile.
  marked,    ///< Items with bars between: an item that either list has marked stays marked.
};
struct JoinRule {
  Joining how = Joining::written;
  /// For marked items, what an unmarked item reads; an empty item is unmarked too.
  std::string_view unmarked;
};

/// Of any student, book and player.
inline JoinRule joinRuleOf(std::string_view name) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const std::string_view withoutNumber{name.begin(),
                                       std::ranges::find_if_not(name.rbegin(), name.rend(), isDigit).base()};
  const bool isNumbered = withoutNumber.size() < name.size();
  const auto anyKind = [](auto&& matches) { return std::ranges::any_of(kLessonKinds, matches); };
  if (anyKind([&](LessonKind kind) {
        return name.ends_with(nameOf(kind) + "_Rel") || name.ends_with(nameOf(kind) + "_RelPontos");
      })) {
    return {Joining::appended};
  }
  const bool isCompletion =
      isNumbered && anyKind([&](LessonKind kind) { return withoutNumber.ends_with(nameOf(kind) + "_Comp"); });
  const bool isBestScore = isNumbered && std::ranges::find(kBestLessonScores, withoutNumber) != kBestLessonScores.end();
  // The map counts its list again at each start and after each game.
  if (isCompletion || isBestScore || name.starts_with(kPellowDoneCount)) return {Joining::higher};
  if (std::ranges::any_of(kPurses, [&](std::string_view purse) { return name.ends_with(purse); })) {
    return {Joining::added};
  }
  if (name.ends_with(kOwnedObjects)) return {Joining::marked, "false"};
  if (name.starts_with(kPellowDone) ||
      anyKind([&](LessonKind kind) { return name.starts_with(kettlorListName(kind)); })) {
    return {Joining::marked, "N"};
  }
  return {};
}

}  // namespace keys
}  // namespace moxa
