#pragma once

#include "activities/framework/lesson_scene.h"
#include "activities/framework/questions/controller.h"
#include "activities/games.h"

namespace moxa {

/// The frame of a question-and-answer lesson. Fill in the two records, add the instances of "Pergunta" and "Resposta",
/// and call `assemble`. It starts as one round of all the lesson's words, which no number of errors ends.
class QuestionScene : public LessonScene {
 public:
  enum class Controller { base, hearAndClick };

  QuestionScene(Scene& scene, const Lesson& lesson, TipoJogos type, Controller controller = Controller::base);

  Ref<QuestionController> game;
  VarPadrao activity;
  PerguntasPadrao questions;

  /// A question for each word: the lesson's `ask` sentence, answered by the word's picture.
  void askForEachWord();
  /// Makes the object an instance of a template, for `assemble` to number.
  static void makeInstance(const Ref<Object>& object, const std::string& prefab);
  /// The title shows the current question.
  void addQuestionTitle() const;
  /// Binds the records, numbers the instances and sets them at the places given, and adds the start window.
  void assemble(const std::string& instruction, const List<Vec2>& questionPlaces, const List<Vec2>& answerPlaces);

 private:
  Scene& scene_;
  const Lesson& lesson_;
};

/// The green tick above the listen button. It is pale until it is made interactable.
Ref<Object> addCheckButton(const Ref<Object>& parent, const std::string& name);

void buildBingo(Scene& scene, const Lesson& lesson);
void buildBubbles(Scene& scene, const Lesson& lesson);
void buildDressingUp(Scene& scene, const Lesson& lesson);
void buildWordLines(Scene& scene, const Lesson& lesson);
void buildTypedInput(Scene& scene, const Lesson& lesson);
void buildShadowLines(Scene& scene, const Lesson& lesson);

}  // namespace moxa
